/*
 * Runs test cases against a program and turns their outcomes into text. CheckCase runs one case
 * headless with the file's type, register count and step limit. It then maps the run's end onto
 * TCaseEnd and compares the expected registers. CheckCases spreads the cases over a thread pool
 * through a shared counter. FailureText and ResultText describe a TCaseResult for the display.
 * When a control is given, its cancel flag is passed to each run and checked between cases, and
 * its done counter rises by one per finished case.
 */
#include "uTestCheck.h"

#include "uHeadlessRun.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <algorithm>

namespace {

QString ActualEndText(const TTestCaseFile& file, const TCaseResult& result) {
    switch (result.end) {
    case endError:
        return QCoreApplication::translate("TTestCheck", "Fehler (%1)").arg(result.message);
    case endLimit:
        // The singular text is used for a limit of exactly 1 step, as in "Schrittgrenze (1
        // Schritt)".
        return (file.maxSteps == 1
                    ? QCoreApplication::translate("TTestCheck", "Schrittgrenze (%1 Schritt)")
                    : QCoreApplication::translate("TTestCheck", "Schrittgrenze (%1 Schritte)"))
            .arg(file.maxSteps);
    default:
        return CaseEndText(result.end);
    }
}

} // namespace

TCaseResult CheckCase(const ProgramTable& table, const TTestCaseFile& file,
                      const TTestCase& testCase, TCheckControl* control) {
    std::vector<THeadlessInput> inputs;
    inputs.reserve(testCase.inputs.size());
    for (const TRegisterValue& input : testCase.inputs)
        inputs.push_back({input.reg, input.value});
    THeadlessResult run = RunHeadless(table, file.type, file.registers, inputs, file.maxSteps,
                                      control ? &control->cancel : nullptr);

    TCaseResult result;
    result.steps = run.steps;
    result.message = run.message;
    switch (run.end) {
    case THeadlessEnd::Halted:
        result.end = endStp;
        break;
    case THeadlessEnd::Error:
        result.end = endError;
        break;
    case THeadlessEnd::StepLimit:
        result.end = endLimit;
        break;
    case THeadlessEnd::Cancelled:
        result.end = endCancelled;
        break;
    }
    result.registers = std::move(run.registers);
    for (const TRegisterValue& expected : testCase.expected)
        if (result.registers[size_t(expected.reg - 1)] != expected.value)
            result.differences.push_back(expected.reg);
    // 0 stands for no difference, since no register is numbered 0.
    result.firstDifference = result.differences.empty() ? 0 : result.differences.front();
    // Registers the case does not name are not compared.
    result.passed = result.end == testCase.end && result.differences.empty();
    return result;
}

std::vector<TCaseResult> CheckCases(const ProgramTable& program, const TTestCaseFile& file,
                                    TCheckControl* control, int threads) {
    const int count = int(file.cases.size());
    // Sized up front so each worker writes only its own slot.
    std::vector<TCaseResult> results(static_cast<size_t>(count));
    std::atomic<int> next{0};
    // Each worker takes the next case not yet taken, on its own copy of
    // the table; every result has its own slot, so nothing is shared.
    auto work = [&] {
        ProgramTable own;
        own.Assign(program);
        for (;;) {
            // fetch_add hands each index to exactly one worker.
            const int i = next.fetch_add(1);
            if (i >= count) break;
            // A worker that sees cancel stops after taking its index, and untaken slots keep a
            // default TCaseResult.
            if (control && control->cancel.load()) break;
            results[size_t(i)] = CheckCase(own, file, file.cases[size_t(i)], control);
            if (control) control->done.fetch_add(1);
        }
    };
    // 3 cases with 8 threads asked for give 3 threads. With 0 cases, 1 thread runs inline and
    // stops at once.
    threads = std::clamp(threads, 1, std::max(1, count));
    if (threads == 1) {
        work();
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        for (int t = 0; t < threads; ++t)
            pool.start(work);
        // Must finish before returning, since `work` captures locals by reference.
        pool.waitForDone();
    }
    return results;
}

QString FailureText(const TTestCaseFile& file, const TTestCase& testCase,
                    const TCaseResult& result) {
    if (result.passed) return QString();
    if (result.end == endCancelled) return CaseEndText(endCancelled);
    // When the end differs, only the ends are shown and the registers are not.
    if (result.end != testCase.end)
        return QCoreApplication::translate("TTestCheck", "Ende: %1, erwartet %2")
            .arg(ActualEndText(file, result), CaseEndText(testCase.end));
    QStringList wrong;
    for (const TRegisterValue& expected : testCase.expected)
        if (result.registers[size_t(expected.reg - 1)] != expected.value)
            wrong << QCoreApplication::translate("TTestCheck", "R%1 = %2, erwartet %3")
                         .arg(expected.reg)
                         .arg(result.registers[size_t(expected.reg - 1)])
                         .arg(expected.value);
    return wrong.join(QStringLiteral("; "));
}

QString ResultText(const TTestCase& testCase, const TCaseResult& result) {
    if (result.end == endCancelled) return CaseEndText(endCancelled);
    QString text;
    // The end shows only when the run's end or the expected end is not stp. Expected stp and
    // halted gives "R3=42", while an error gives "Fehler R3=…".
    if (result.end != endStp || testCase.end != endStp) text = CaseEndText(result.end);
    for (const TRegisterValue& expected : testCase.expected) {
        if (!text.isEmpty()) text += u' ';
        text += u'R' + QString::number(expected.reg) + u'=' +
                QString::number(result.registers[size_t(expected.reg - 1)]);
    }
    return text;
}
