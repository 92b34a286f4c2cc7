#pragma once
// The goals a benchmark program is held to, printed after its run against what that run measured: each
// time as measured / goal (at most 1 meets it), each speed-up as slow / fast against the least asked, and
// each overhead as one time over another against the most allowed.
//
//   int main(int argc, char** argv) {
//       return bench::runWithGoals(argc, argv, {{"a still frame", "BM_Frame/0", 5.0}}, {});
//   }

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MemoryPolicy.h"

namespace bench {

struct TimeGoal {
    std::string what;
    std::string benchmark;
    double goalMs;
};

struct SpeedupGoal {
    std::string what;
    std::string slow;
    std::string fast;
    double atLeast;
};

struct OverheadGoal {
    std::string what;
    std::string measured;
    std::string against;
    double atMost;
};

// One time's line, for a program that measures it itself.
inline void printTime(const std::string& what, double ms, double goalMs) {
    std::printf("  %-58s %9.3f ms  goal <= %.3g ms  ratio %.2f %s\n", what.c_str(), ms, goalMs, ms / goalMs,
                ms <= goalMs ? "met" : "MISSED");
}

// One overhead's line, for a program that measures its two times itself.
inline void printOverhead(const std::string& what, double ratio, double atMost) {
    std::printf("  %-58s %9.2f x   goal <= %.3g x   ratio %.2f %s\n", what.c_str(), ratio, atMost,
                ratio / atMost, ratio <= atMost ? "met" : "MISSED");
}

// The console's report, keeping each benchmark's wall time per iteration (frames are drawn by several
// threads), the least of its repetitions when it is repeated (--benchmark_repetitions=N): on a machine busy
// with other work, the least is the one least disturbed.
class GoalReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0) continue;
            const double ms = run.real_accumulated_time * 1000 / double(run.iterations);
            auto [it, added] = millis_.emplace(run.benchmark_name(), ms);
            if (!added) it->second = std::min(it->second, ms);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const double* millis(const std::string& name) const {
        auto it = millis_.find(name);
        return it == millis_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, double> millis_;
};

inline int runWithGoals(int argc, char** argv, const std::vector<TimeGoal>& times,
                        const std::vector<SpeedupGoal>& speedups,
                        const std::vector<OverheadGoal>& overheads = {}) {
    // The figures are the client's, under its memory policy.
    engine::keepFreedMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nGoals (measured in this run):\n");
    for (const TimeGoal& g : times) {
        const double* ms = reporter.millis(g.benchmark);
        if (ms) printTime(g.what, *ms, g.goalMs);
    }
    for (const SpeedupGoal& g : speedups) {
        const double* slow = reporter.millis(g.slow);
        const double* fast = reporter.millis(g.fast);
        if (!slow || !fast || *fast <= 0) continue;
        const double speedup = *slow / *fast;
        std::printf("  %-58s %9.1f x   goal >= %.3g x   ratio %.2f %s\n", g.what.c_str(), speedup, g.atLeast,
                    speedup / g.atLeast, speedup >= g.atLeast ? "met" : "MISSED");
    }
    for (const OverheadGoal& g : overheads) {
        const double* measured = reporter.millis(g.measured);
        const double* against = reporter.millis(g.against);
        if (!measured || !against || *against <= 0) continue;
        printOverhead(g.what, *measured / *against, g.atMost);
    }
    return 0;
}

}  // namespace bench
