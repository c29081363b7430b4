#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The desktop's "open": hands a document or web address to the
// application registered for it. True when one took it.
using TDesktopOpener = std::function<bool(const QUrl&)>;
// Tests put in their own opener, so that nothing is opened; an empty one
// brings back the desktop's.
void SetDesktopOpener(TDesktopOpener opener);
bool OpenWithDesktop(const QUrl& url);

// The short reference that F1 opens.
QString HelpDocumentName();
QString HelpOpenFailedText();
// Where the short reference lies for a program in `programFolder`: beside
// the executable (the build tree, a portable copy), else in the installed
// data folder <programFolder>/../share/tolvar. Empty when neither has it.
QString FindHelpDocument(const QString& programFolder);
// Opens the short reference through the desktop; false when it is missing
// or nothing opened it.
bool OpenHelpDocument(const QString& programFolder);
