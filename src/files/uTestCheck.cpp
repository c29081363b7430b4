#include "uTestCheck.h"

#include "RegisterBank.h"
#include "uEngine.h"

#include <QThreadPool>
#include <algorithm>

namespace {

// A case's run ends at the step limit; a stop request counts as
// termination, which ends the run before the next step.
class TCheckHost : public TLimitedEngineHost {
public:
    TCheckHost(qint64 maxSteps, TCheckControl* control)
        : TLimitedEngineHost(maxSteps), fControl(control) {}
    bool Terminating() override {
        return fControl && fControl->cancel.load(std::memory_order_relaxed);
    }

private:
    TCheckControl* fControl;
};

QString ActualEndText(const TTestCaseFile& file, const TCaseResult& result) {
    switch (result.end) {
    case endError:
        return QStringLiteral("Fehler (%1)").arg(result.message);
    case endLimit:
        return QStringLiteral("Schrittgrenze (%1 %2)")
            .arg(file.maxSteps)
            .arg(file.maxSteps == 1 ? QStringLiteral("Schritt") : QStringLiteral("Schritte"));
    default:
        return CaseEndName(result.end);
    }
}

} // namespace

TCaseResult CheckCase(ProgramTable& table, const TTestCaseFile& file, const TTestCase& testCase,
                      TCheckControl* control) {
    RegisterBank bank;
    bank.SetDataType(file.type);
    bank.SetRegisterCount(file.registers);
    for (const TRegisterValue& input : testCase.inputs)
        bank.SetRegister(input.reg - 1, input.value);

    TCheckHost host(file.maxSteps, control);
    TEngine engine(table, bank, host);
    host.Attach(&engine);
    engine.Start();

    TCaseResult result;
    result.steps = engine.Steps();
    // An error ends the run at once; a run cut at the limit may still have
    // executed "stp" as its very last step.
    if (!host.error.isEmpty()) {
        result.end = endError;
        result.message = host.error;
    } else if (table.DecodeRow(host.lastRow).command == cmdStp) {
        result.end = endStp;
    } else if (result.steps >= file.maxSteps) {
        result.end = endLimit;
    } else {
        result.end = endCancelled;
    }
    result.registers.reserve(size_t(bank.Count()));
    for (int i = 0; i < bank.Count(); ++i)
        result.registers.push_back(bank.Register(i)->Value());
    for (const TRegisterValue& expected : testCase.expected)
        if (result.registers[size_t(expected.reg - 1)] != expected.value)
            result.differences.push_back(expected.reg);
    result.firstDifference = result.differences.empty() ? 0 : result.differences.front();
    result.passed = result.end == testCase.end && result.differences.empty();
    return result;
}

std::vector<TCaseResult> CheckCases(const ProgramTable& program, const TTestCaseFile& file,
                                    TCheckControl* control, int threads) {
    const int count = int(file.cases.size());
    std::vector<TCaseResult> results(static_cast<size_t>(count));
    std::atomic<int> next{0};
    // Each worker takes the next case not yet taken, on its own copy of
    // the table; every result has its own slot, so nothing is shared.
    auto work = [&] {
        ProgramTable own;
        own.Assign(program);
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= count) break;
            if (control && control->cancel.load()) break;
            results[size_t(i)] = CheckCase(own, file, file.cases[size_t(i)], control);
            if (control) control->done.fetch_add(1);
        }
    };
    threads = std::clamp(threads, 1, std::max(1, count));
    if (threads == 1) {
        work();
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        for (int t = 0; t < threads; ++t)
            pool.start(work);
        pool.waitForDone();
    }
    return results;
}

QString FailureText(const TTestCaseFile& file, const TTestCase& testCase,
                    const TCaseResult& result) {
    if (result.passed) return QString();
    if (result.end == endCancelled) return CaseEndName(endCancelled);
    if (result.end != testCase.end)
        return QStringLiteral("Ende: %1, erwartet %2")
            .arg(ActualEndText(file, result), CaseEndName(testCase.end));
    QStringList wrong;
    for (const TRegisterValue& expected : testCase.expected)
        if (result.registers[size_t(expected.reg - 1)] != expected.value)
            wrong << QStringLiteral("R%1 = %2, erwartet %3")
                         .arg(expected.reg)
                         .arg(result.registers[size_t(expected.reg - 1)])
                         .arg(expected.value);
    return wrong.join(QStringLiteral("; "));
}

QString ResultText(const TTestCase& testCase, const TCaseResult& result) {
    if (result.end == endCancelled) return CaseEndName(endCancelled);
    QString text;
    if (result.end != endStp || testCase.end != endStp) text = CaseEndName(result.end);
    for (const TRegisterValue& expected : testCase.expected) {
        if (!text.isEmpty()) text += u' ';
        text += u'R' + QString::number(expected.reg) + u'=' +
                QString::number(result.registers[size_t(expected.reg - 1)]);
    }
    return text;
}
