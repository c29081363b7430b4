#pragma once

#include <QString>
#include <functional>

class QWidget;

// The application title: task bar text and caption of every message box.
QString AppTitle();

enum class TMessageKind {
    Plain, // notices and program errors: OK only, no icon
    Error, // the general error report: error icon, OK only
};

struct TMessage {
    TMessageKind kind;
    QString caption;
    QString text;
};

// While a hook is set, message boxes are handed to it instead of being
// shown; tests observe them this way without a modal box blocking them.
using TMessageHook = std::function<void(const TMessage&)>;
void SetMessageHook(TMessageHook hook);

// A modal notice with only an OK button and no icon.
void ShowPlainMessage(QWidget* parent, const QString& text);

// The general error report for a failure that a command does not handle
// itself: error icon, application title, the message with "." appended
// when its last character sorts after ".". The application goes on.
void ShowErrorReport(QWidget* parent, const QString& message);
QString ErrorReportText(const QString& message);
