// Writes and reads a program of a million rows in each file format and
// reports the time and the peak memory (resident set) of each.

#include "ProgramTable.h"
#include "uExchangeFile.h"
#include "uProgramFile.h"
#include "uTextExport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int kRows = 1000000;

double StatusMb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::string(key).size())) / 1024.0;
    return 0;
}
// The peak resident set counts from here on.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double PeakMb() {
    return StatusMb("VmHWM:");
}
double ResidentMb() {
    return StatusMb("VmRSS:");
}

// A program as people write them, a million rows long: every tenth row
// empty, register numbers 1 to 64, jump targets all over the table.
std::unique_ptr<ProgramTable> MakeProgram() {
    auto table = std::make_unique<ProgramTable>();
    table->SetRowCount(kRows + 1);
    static const char* const commands[] = {"inc", "dec", "isz", "jmp"};
    for (int r = 1; r <= kRows; ++r) {
        if (r % 10 == 0) continue;
        const int kind = r % 4;
        table->SetCell(ProgramTable::ColCmd, r, QString::fromLatin1(commands[kind]));
        const int param = kind == 3 ? int((qint64(r) * 7919) % kRows) + 1 : r % 64 + 1;
        table->SetCell(ProgramTable::ColParam, r, QString::number(param));
    }
    table->RenumberLabels();
    return table;
}

const QStringList kComment{QStringLiteral("Eine Million Zeilen."), QString(),
                           QStringLiteral("Zählt und springt.")};

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}
QString FilePath(const char* name) {
    return Folder().filePath(QString::fromLatin1(name));
}

// The program to write, kept between the write benchmarks and dropped
// before the reads, so that their peaks show the reading alone.
std::unique_ptr<ProgramTable> gProgram;
const ProgramTable& Program() {
    if (!gProgram) gProgram = MakeProgram();
    return *gProgram;
}

void Report(benchmark::State& state, const QString& file, double startMb) {
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["start_MB"] = startMb;
    state.counters["peak_MB"] = PeakMb();
    state.counters["file_MB"] = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
}

void BM_BuildTable(benchmark::State& state) {
    gProgram.reset();
    for (auto _ : state) {
        state.PauseTiming();
        const double before = ResidentMb();
        state.ResumeTiming();
        auto table = MakeProgram();
        state.PauseTiming();
        state.counters["table_MB"] = ResidentMb() - before;
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

template <class Write> void WriteBenchmark(benchmark::State& state, const char* name, Write write) {
    const ProgramTable& program = Program();
    const QString path = FilePath(name);
    ResetPeak();
    const double startMb = ResidentMb();
    for (auto _ : state)
        write(path, program);
    Report(state, path, startMb);
}

void BM_SaveProgram(benchmark::State& state) {
    WriteBenchmark(state, "million.tlp", [](const QString& path, const ProgramTable& program) {
        SaveProgram(path, program, kComment);
    });
}

void BM_ExportExchange(benchmark::State& state) {
    WriteBenchmark(state, "million.tlc", [](const QString& path, const ProgramTable& program) {
        ExportExchange(path, program);
    });
}

void BM_ExportText(benchmark::State& state) {
    WriteBenchmark(state, "million.txt", [](const QString& path, const ProgramTable& program) {
        ExportText(path, QStringLiteral("/home/anna/million.tlp"), program, kComment);
    });
}

template <class Read> void ReadBenchmark(benchmark::State& state, const char* name, Read read) {
    const QString path = FilePath(name);
    if (!QFile::exists(path)) {
        // Written by a child process when no write benchmark ran before, so
        // the memory of building the program does not stay with this one.
        if (const pid_t child = fork(); child == 0) {
            SaveProgram(FilePath("million.tlp"), Program(), kComment);
            ExportExchange(FilePath("million.tlc"), Program());
            _exit(0);
        } else if (child > 0) {
            waitpid(child, nullptr, 0);
        }
    }
    gProgram.reset();
    ResetPeak();
    const double startMb = ResidentMb();
    for (auto _ : state) {
        // The window's table, holding a program of its own as it would.
        ProgramTable table;
        QStringList comment{QStringLiteral("alt")};
        read(path, table, comment);
        benchmark::DoNotOptimize(table.RowCount());
        state.PauseTiming();
        if (table.RowCount() < kRows) state.SkipWithError("the file lost rows");
        state.ResumeTiming();
    }
    Report(state, path, startMb);
}

void BM_LoadProgram(benchmark::State& state) {
    ReadBenchmark(state, "million.tlp",
                  [](const QString& path, ProgramTable& table, QStringList& comment) {
                      LoadProgram(path, table, comment);
                  });
}

void BM_ImportExchange(benchmark::State& state) {
    ReadBenchmark(state, "million.tlc",
                  [](const QString& path, ProgramTable& table, QStringList& comment) {
                      ImportExchange(path, table, comment);
                  });
}
} // namespace

BENCHMARK(BM_BuildTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportExchange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportExchange)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
