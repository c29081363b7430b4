#pragma once

// A machine for engine tests (table, bank, type and starting values) and a
// generator of random programs over the whole instruction set.

#include "ProgramTable.h"
#include "RegisterBank.h"

#include <QStringList>
#include <random>
#include <vector>

struct Machine {
    ProgramTable table;
    RegisterBank bank;
    TDataType type = dtByte;
    std::vector<qint32> start;

    void Prepare() {
        bank.SetDataType(type);
        bank.SetRegisterCount(int(start.size()));
        for (size_t i = 0; i < start.size(); ++i)
            bank.SetRegister(int(i), start[i]);
    }
    std::vector<qint32> Values() const {
        std::vector<qint32> v;
        for (int i = 0; i < bank.Count(); ++i)
            v.push_back(bank.Register(i)->Value());
        return v;
    }
    QString EndOf(const QStringList& errors, int row) const {
        if (!errors.isEmpty()) return QStringLiteral("error");
        return table.DecodeRow(row).command == cmdStp ? QStringLiteral("stp")
                                                      : QStringLiteral("limit");
    }
};

// A random program over the whole instruction set, with the texts a user
// may type: capitals, unknown commands, empty cells, bad and odd parameters.
inline constexpr qint32 kLowest[] = {0, -128, 0, -32768};
inline constexpr qint32 kHighest[] = {255, 127, 65535, 32767};

inline void RandomProgram(std::mt19937& rng, Machine& m) {
    static const QStringList commands{"jmp", "isz", "inc", "dec", "stp", "",
                                      "JMP", "IsZ", "Inc", "DEC", "nop", "jmp"};
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const int rows = 1 + pick(12);
    // Few registers half of the time, so that rows share them.
    const int count = pick(2) ? 1 + pick(4) : 1 + pick(64);
    m.type = TDataType(pick(4));
    m.start.clear();
    // Mostly small values, so that loops count down to zero and "isz"
    // skips; some at the type's edges, where the values wrap.
    for (int i = 0; i < count; ++i) {
        const int kind = pick(10);
        const qint32 v = kind < 6   ? pick(4)
                         : kind < 8 ? (pick(2) ? kHighest[m.type] : kLowest[m.type]) + pick(3) - 1
                                    : qint32(rng() % 70000u) - 35000;
        m.start.push_back(ReduceToType(v, m.type));
    }
    m.table.SetRowCount(rows + 3);
    for (int r = 1; r <= rows; ++r) {
        QString cmd = commands[pick(int(commands.size()))];
        // Mostly the common commands, so that programs loop and count.
        if (pick(3) == 0) cmd = pick(2) ? QStringLiteral("inc") : QStringLiteral("dec");
        QString param;
        switch (pick(8)) {
        case 0:
            param = QString();
            break;
        case 1:
            param = QString::number(pick(3) - 1);
            break; // -1, 0, 1
        case 2:
            param = QStringLiteral("x");
            break;
        case 3:
            param = QStringLiteral("$") + QString::number(1 + pick(4), 16);
            break;
        case 4:
            param = QString::number(count + pick(2));
            break; // last register, one past
        default:
            param = QString::number(1 + pick(rows + 2));
            break;
        }
        m.table.SetCell(1, r, cmd);
        m.table.SetCell(2, r, param);
    }
    m.table.RenumberLabels();
}
