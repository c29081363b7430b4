// A run of "inc 1 / jmp 1" at a pause of 0 ms in the real main window
// (offscreen): steps per second, how often the display followed the run,
// and how long a Stop took to end it.
#include "BenchPrograms.h"
#include "RatioReporter.h"
#include "uApplication.h"
#include "uEngine.h"
#include "uFrameRegister.h"
#include "uHeadlessRun.h"
#include "uProgramArea.h"
#include "uStatusBar.h"
#include "ufrmMain.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {
void BM_WindowRunFullSpeed(benchmark::State& state) {
    const int runMs = int(state.range(0));
    std::unique_ptr<TfrmMain> frm = CreateApplicationWindows();
    frm->show();
    if (!QTest::qWaitForWindowExposed(frm.get())) {
        state.SkipWithError("the window was not shown");
        return;
    }
    ProgramTable& table = frm->Table();
    WriteRows(table, kIncJmpLoop);
    frm->findChild<QSlider*>(QStringLiteral("tbSpeed"))->setValue(0);
    auto* btnStart = frm->findChild<QPushButton*>(QStringLiteral("btnStart"));
    auto* btnStop = frm->findChild<QPushButton*>(QStringLiteral("btnStop"));

    qint64 totalSteps = 0;
    double totalSeconds = 0, statusPaints = 0, registerPaints = 0, arrowUpdates = 0, arrowMoves = 0;
    double stopMs = 0;
    double worstStopMs = 0;
    for (auto _ : state) {
        const qint64 statusBefore = frm->StatusBar().PaintCount();
        const qint64 registerBefore = TframeRegister::PaintCount();
        const qint64 arrowBefore = frm->ProgramArea().ArrowUpdateCount();
        const qint64 arrowMovesBefore = frm->ProgramArea().ArrowMoveCount();
        QElapsedTimer clock;
        qint64 stopPressedNs = -1;
        QTimer::singleShot(runMs, Qt::PreciseTimer, frm.get(), [&] {
            // The user's click reaches the button through the event queue.
            stopPressedNs = clock.nsecsElapsed();
            QMetaObject::invokeMethod(btnStop, "click", Qt::QueuedConnection);
        });
        clock.start();
        btnStart->click();
        const qint64 endNs = clock.nsecsElapsed();

        const double seconds = double(endNs) / 1e9;
        state.SetIterationTime(seconds);
        totalSeconds += seconds;
        totalSteps += frm->Engine().Steps();
        statusPaints += double(frm->StatusBar().PaintCount() - statusBefore);
        registerPaints += double(TframeRegister::PaintCount() - registerBefore);
        arrowUpdates += double(frm->ProgramArea().ArrowUpdateCount() - arrowBefore);
        arrowMoves += double(frm->ProgramArea().ArrowMoveCount() - arrowMovesBefore);
        const double stop = stopPressedNs < 0 ? -1 : double(endNs - stopPressedNs) / 1e6;
        stopMs += stop;
        worstStopMs = std::max(worstStopMs, stop);
    }
    const double runs = double(state.iterations());
    state.SetItemsProcessed(totalSteps);
    state.counters["status_paints_per_s"] = statusPaints / totalSeconds;
    state.counters["register_paints_per_s"] = registerPaints / totalSeconds;
    // The arrow is placed with every frame; in this two-row loop the frames
    // always fall after the same step, so it seldom has to move.
    state.counters["arrow_updates_per_s"] = arrowUpdates / totalSeconds;
    state.counters["arrow_moves_per_s"] = arrowMoves / totalSeconds;
    state.counters["stop_ms_mean"] = stopMs / runs;
    state.counters["stop_ms_worst"] = worstStopMs;
}
BENCHMARK(BM_WindowRunFullSpeed)
    ->Arg(1000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same program on the engine alone, without any window (the headless
// run): what the window's run is measured against.
void BM_EngineAloneFullSpeed(benchmark::State& state) {
    ProgramTable table;
    table.SetRowCount(5);
    WriteRows(table, kIncJmpLoop);
    qint64 steps = 0;
    for (auto _ : state) {
        steps += RunHeadless(table, dtByte, 8, {}, 20'000'000).steps;
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_EngineAloneFullSpeed)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The window's run as a share of the engine alone.
    TRatioReporter reporter(
        {{"window/engine", "BM_WindowRunFullSpeed", "BM_EngineAloneFullSpeed"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
