#pragma once

#include "uInstallPaths.h"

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
// Whether the desktop names a program that opens documents of `mimeType`
// (on Linux its MIME defaults; elsewhere the opener itself tells).
bool DesktopHasProgramFor(const QString& mimeType);

QString HelpOpenFailedText();
// Opens the short reference through the desktop; false when it is missing
// or nothing opened it.
bool OpenHelpDocument(const QString& programFolder);
