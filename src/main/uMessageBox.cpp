/*
 * Shows notices and error reports in a modal box captioned with the application title, or hands
 * them to a hook set by SetMessageHook instead. Both kinds pass through Show.
 */
#include "uMessageBox.h"

#include "uVersion.h"
#include "uWindowPlace.h"

#include <QMessageBox>

namespace {
// A function-local static, created at first use and empty until SetMessageHook sets one.
TMessageHook& Hook() {
    static TMessageHook hook;
    return hook;
}

void Show(QWidget* parent, TMessageKind kind, const QString& text) {
    const TMessage message{kind, AppTitle(), text};
    // With a hook set, no box is shown and nothing blocks.
    if (Hook()) {
        Hook()(message);
        return;
    }
    QMessageBox box(kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    message.caption, message.text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("dlgMessage"));
    new TCentreOnShow(&box, CentreOfWindow(parent));
    box.exec();
}
} // namespace

QString AppTitle() {
    return QStringLiteral(TOLVAR_PRODUCT_NAME);
}

void SetMessageHook(TMessageHook hook) {
    Hook() = std::move(hook);
}

void ShowPlainMessage(QWidget* parent, const QString& text) {
    Show(parent, TMessageKind::Plain, text);
}

QString ErrorReportText(const QString& message) {
    // Example: "Datei fehlt" ends in 't', which sorts after '.', and becomes "Datei fehlt.";
    // "Fertig." and "Fehler!" ('!' sorts before '.') stay as they are, and an empty message stays
    // empty.
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void ShowErrorReport(QWidget* parent, const QString& message) {
    Show(parent, TMessageKind::Error, ErrorReportText(message));
}
