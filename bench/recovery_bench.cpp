// The recovery copy of a million-row program: what the GUI thread pays when
// the write begins (the snapshot of the table), and the whole write that
// then runs on the worker thread (file text, encoding, atomic write).

#include "BenchPrograms.h"
#include "uDocument.h"
#include "uRecoveryKeeper.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kRows = 1000000;

class TBenchHost : public IDocumentHost {
public:
    bool AskYesNo(const QString&) override { return false; }
    bool ChooseOpenFile(QString&, int&) override { return false; }
    bool ChooseSaveFile(QString&) override { return false; }
    bool ChooseExportFile(TExportKind, QString&) override { return false; }
    void ShowNotice(const QString&) override {}
    void ReportError(const QString&) override {}
    QStringList CommentLines() override { return {QStringLiteral("Ein langes Programm.")}; }
    void SetCommentLines(const QStringList&) override {}
    void SetFileNamePanel(const QString&) override {}
    void MakeFirstParamCurrent() override {}
};

struct TBenchDocument {
    TBenchDocument() : doc(table, host) {
        FillLargeProgram(table, kRows, 2);
        doc.MarkChanged();
        keeper = std::make_unique<TRecoveryKeeper>(dir.filePath(QStringLiteral("recovery")), table,
                                                   doc, [this] { return host.CommentLines(); });
    }
    QTemporaryDir dir;
    ProgramTable table;
    TBenchHost host;
    TDocument doc;
    std::unique_ptr<TRecoveryKeeper> keeper;
};

// The part of a write that runs on the GUI thread, between two keystrokes.
void BM_RecoveryWriteStartsOnGuiThread(benchmark::State& state) {
    TBenchDocument d;
    for (auto _ : state) {
        d.keeper->WriteNow();
        state.PauseTiming();
        d.keeper->WaitForWrites();
        QCoreApplication::processEvents(); // the report of the write
        state.ResumeTiming();
    }
}

// The whole write, most of it on the worker thread.
void BM_RecoveryWholeWrite(benchmark::State& state) {
    TBenchDocument d;
    for (auto _ : state) {
        d.keeper->WriteNow();
        d.keeper->WaitForWrites();
        QCoreApplication::processEvents();
    }
}
} // namespace

BENCHMARK(BM_RecoveryWriteStartsOnGuiThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecoveryWholeWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
