#pragma once

#include "uInstallPaths.h"

#include <QString>
#include <QUrl>
#include <functional>

class QObject;

// The desktop's "open": hands a document or web address to the
// application registered for it. True when one took it.
using TDesktopOpener = std::function<bool(const QUrl&)>;
// Tests put in their own opener, so that nothing is opened; an empty one
// brings back the desktop's.
void SetDesktopOpener(TDesktopOpener opener);
bool OpenWithDesktop(const QUrl& url);

// Hears whether a program was started for a document.
using TOpenDone = std::function<void(bool opened)>;

// Opens a local document of type `mimeType` with the program that the
// desktop names as the default for that type, and tells `done` whether that program started: a
// default whose program is missing counts as nothing opened. The desktop
// is asked without blocking; `done` runs later on the event loop, unless
// `context` is gone by then. Where the desktop cannot be asked that way,
// the desktop's own opener decides.
void OpenDocumentWithDesktop(const QString& path, const QString& mimeType,
                             const QString& workingFolder, QObject* context, TOpenDone done);

// Starts the program of the desktop entry file `entryPath` with `document`
// in `workingFolder`, its field codes filled in. False when the entry has
// no usable Exec line or the program cannot be started.
bool StartDesktopEntry(const QString& entryPath, const QString& document,
                       const QString& workingFolder);

QString HelpOpenFailedText();
// The file name of the short reference in the chosen language:
// "Tolvar Computer XP - Kurzreferenz.pdf" in German.
QString HelpDocumentNameInLanguage();
// The short reference of the chosen language for a program in
// `programFolder`; the German one where that is missing. Empty when
// neither is there.
QString FindHelpDocumentInLanguage(const QString& programFolder);
// Opens the short reference of the chosen language through the desktop;
// `done` hears false when it is missing or nothing opened it.
void OpenHelpDocument(const QString& programFolder, QObject* context, TOpenDone done);
