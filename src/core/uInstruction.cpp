#include "uInstruction.h"

#include <QCoreApplication>

QString RowErrorMessage(TRowEffect effect, int row) {
    switch (effect) {
    case TRowEffect::EmptyRow:
        return QCoreApplication::translate("TInstruction",
                                           "Zeiger steht auf leerem Programmplatz.");
    case TRowEffect::BadJump:
        return QCoreApplication::translate("TInstruction",
                                           "Ungültige Sprungadresse bei Befehl Nr. %1.")
            .arg(row);
    case TRowEffect::BadRegister:
        return QCoreApplication::translate("TInstruction", "Ungültiges Register bei Befehl Nr. %1.")
            .arg(row);
    case TRowEffect::Continue:
    case TRowEffect::Halt:
    case TRowEffect::Breakpoint:
        break;
    }
    return QString();
}
