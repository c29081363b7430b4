#pragma once

// Prints the usual benchmark table, then for each pair the speed of one
// benchmark as a share of another's, from the figures of this same run.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct TBenchRatio {
    std::string label;       // e.g. "engine/floor IncJmp"
    std::string numerator;   // benchmark name, e.g. "BM_EngineIncJmp"
    std::string denominator; // e.g. "BM_FloorIncJmp"
};

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, counters beside each run, as the default reporter writes
    // into a file or a pipe.
    explicit TRatioReporter(std::vector<TBenchRatio> ratios)
        : ConsoleReporter(OO_None), fRatios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end() && run.run_type == Run::RT_Iteration)
                fRate[run.run_name.function_name] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const TBenchRatio& ratio : fRatios) {
            const double top = fRate[ratio.numerator];
            const double bottom = fRate[ratio.denominator];
            if (top > 0 && bottom > 0)
                std::printf("ratio %-22s %.2f  (%.1f M vs %.1f M steps/s)\n", ratio.label.c_str(),
                            top / bottom, top / 1e6, bottom / 1e6);
        }
    }

private:
    std::vector<TBenchRatio> fRatios;
    std::map<std::string, double> fRate;
};
