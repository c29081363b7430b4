#pragma once

#include <QString>
#include <QStringList>

// The default applications of a mimeapps.list file. A MIME type's value is
// a list of desktop entry ids, the first that exists wins. Every other line
// of the file stays as it was.

// The ids listed for `mime` under [Default Applications], in order.
QStringList DefaultApplications(const QString& path, const QString& mime);

// Puts `id` at the front of the list of `mime`. What stood there before
// stays behind it, so that taking `id` out again brings it back.
bool PutDefaultApplicationFirst(const QString& path, const QString& mime, const QString& id);

// Takes `ids` out of the list of `mime`; the line goes when it is empty.
bool RemoveDefaultApplications(const QString& path, const QString& mime, const QStringList& ids);
