/*
 * Turns the steps kept in a run history into trace lines, oldest first. Each line gets its step
 * number and instruction text, and, for a step that wrote a register, that register's values
 * before and after.
 */
#include "uTrace.h"

#include <algorithm>

QList<TTraceLine> TraceLines(const TRunHistory& history, const ProgramTable& table, qint64 limit) {
    const qint64 size = history.Size();
    // Example: a limit of 50 with 1,000 kept steps gives count 50, so i runs over positions 950 to
    // 999.
    const qint64 count = limit > 0 ? std::min(limit, size) : size;
    QList<TTraceLine> lines;
    lines.reserve(count);
    for (qint64 i = size - count; i < size; ++i) {
        const TStepRecord& record = history.At(i);
        TTraceLine line;
        line.step = history.StepNumber(i);
        line.row = record.row;
        line.instruction = table.InstructionText(record.row);
        if (record.reg >= 0) {
            line.reg = record.reg + 1;
            line.before = history.OldValue(record);
            line.after = history.NewValue(record);
        }
        lines.append(line);
    }
    return lines;
}
