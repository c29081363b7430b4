#pragma once

#include <QString>
#include <stdexcept>

// The base of the program's own errors: a failure whose Message() is a
// complete German text for the user. what() carries the same text as UTF-8,
// so a handler that only knows std::exception still reads it intact.
class TUserError : public std::runtime_error {
public:
    explicit TUserError(const QString& message)
        : std::runtime_error(message.toStdString()), fMessage(message) {}
    const QString& Message() const { return fMessage; }

private:
    QString fMessage;
};
