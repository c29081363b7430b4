/*
 * Builds the German message shown for a row error.
 */
#include "uInstruction.h"

QString RowErrorMessage(TRowEffect effect, int row) {
    switch (effect) {
    case TRowEffect::EmptyRow:
        return QStringLiteral("Zeiger steht auf leerem Programmplatz.");
    case TRowEffect::BadJump:
        return QStringLiteral("Ungültige Sprungadresse bei Befehl Nr. ") + QString::number(row) +
               u'.';
    case TRowEffect::BadRegister:
        return QStringLiteral("Ungültiges Register bei Befehl Nr. ") + QString::number(row) + u'.';
    // These effects end no run with an error and get an empty string.
    case TRowEffect::Continue:
    case TRowEffect::Halt:
    case TRowEffect::Breakpoint:
        break;
    }
    return QString();
}
