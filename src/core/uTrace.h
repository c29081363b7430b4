#pragma once

#include "ProgramTable.h"
#include "uRunHistory.h"

#include <QList>
#include <QString>

// One line of the trace of a run: a step as a student writes it down.
struct TTraceLine {
    qint64 step = 0; // the step number as the step-count panel counts it
    qint32 row = 0;
    QString instruction; // "r: cmd(param)" as ProgramTable::InstructionText
    int reg = -1;        // the register number written (from 1), -1: none
    // The register's value before and after the step, as its type shows it;
    // both 0 when no register was written.
    qint32 before = 0;
    qint32 after = 0;
};

// The trace of the last `limit` steps kept in `history` (all of them when
// `limit` is 0 or less), oldest first: a snapshot taken now, with the
// instructions as `table` holds them (every edit of the program ends the
// history, so they are the texts that ran).
QList<TTraceLine> TraceLines(const TRunHistory& history, const ProgramTable& table, qint64 limit);
