// The analysis commands on large arbos (bench/large_arbo.h), each as its
// command does it in process: the arbo read from its script lines, then
// `check` (the integrity check), `lint`, `graph --format dot` or `coverage`
// (a coverage file read, merged and its shares counted).
//
// Targets, read from the figures of one run:
//   BM_Growth/<command>: the counter exponent (how the time of
//   `selvarune-arb <command>` grows from 1,000 to 100,000 scenes:
//   log(t100k / t1k) / log(100), each the best of three runs of the program)
//   at most 1.15; in_process_exponent is the same for the work alone, in this
//   process, where the smallest arbo stays in the processor's caches between
//   runs, which the program's own runs never see;
//   BM_LintAgainstCheck: at 10,000 scenes, the counter ratio (lint's time over
//   check's) at most 2;
//   BM_CoverageAgainstAwk: at 10,000 scenes, the counter ratio (ours over one
//   awk pass counting the same file's entries per scene, the process
//   included) at most 5.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "large_arbo.h"
#include "lint/coverage.h"
#include "lint/lint.h"
#include "lint/scene_graph_dot.h"
#include "model/arbo_file.h"
#include "model/integrity_check.h"
#include "platform/paths.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;

class NoFiles : public Paths {
 public:
  void SetArboFolder(const std::string&) override {}
  std::optional<std::string> Resolve(std::string_view) const override { return std::nullopt; }
};

const std::vector<ShortString>& Script(int scenes) {
  static std::map<int, std::vector<ShortString>> made;
  auto& script = made[scenes];
  if (script.empty()) script = LargeScript(scenes);
  return script;
}

// A coverage file of the arbo, every third entry reached.
const std::string& CoverageText(int scenes) {
  static std::map<int, std::string> made;
  auto& text = made[scenes];
  if (text.empty()) {
    Arbo arbo;
    ReadLargeArbo(arbo, Script(scenes));
    std::uint64_t n = 0;
    text = WriteCoverage(CoverageOf(arbo, [&n](const ActionEntry&) { return ++n % 3 == 0 ? n : 0; }));
  }
  return text;
}

using Command = std::function<void(int scenes)>;

void Check(int scenes) {
  Arbo arbo;
  QuietModelServices quiet;
  ReadScript(arbo, Script(scenes), quiet.services);
  benchmark::DoNotOptimize(CheckIntegrity(arbo, quiet.boxes, quiet.application));
}

void Lint(int scenes) {
  Arbo arbo;
  ReadLargeArbo(arbo, Script(scenes));
  NoFiles paths;
  KnownFontCatalog fonts;
  benchmark::DoNotOptimize(LintArbo(arbo, LintServices{paths, fonts}));
}

void Dot(int scenes) {
  Arbo arbo;
  ReadLargeArbo(arbo, Script(scenes));
  benchmark::DoNotOptimize(SceneGraphDot(arbo));
}

void CoverageShares(int scenes) {
  std::string error;
  Coverage total;
  MergeCoverage(total, std::move(*ReadCoverage(CoverageText(scenes), error)));
  benchmark::DoNotOptimize(CoverageShares(total));
}

// The best of three runs, in seconds.
double Best(const Command& command, int scenes) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    const Wall::time_point start = Wall::now();
    command(scenes);
    best = std::min(best, std::chrono::duration<double>(Wall::now() - start).count());
  }
  return best;
}

// The best wall time of three runs of a program, its output thrown away; 0 when it does not run.
double ProgramSeconds(const std::vector<std::string>& arguments) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    const Wall::time_point start = Wall::now();
    if (RunQuietly(arguments) < 0) return 0;
    best = std::min(best, std::chrono::duration<double>(Wall::now() - start).count());
  }
  return best;
}

// awk's wall time for counting the entries and those reached per scene.
double AwkSeconds(const fs::path& file) {
  return ProgramSeconds({"awk", "-F", "\t",
                         "/^\\[/ { scene = $0; next } /\\t/ { total[scene]++; if ($1 > 0) reached[scene]++ } "
                         "END { for (s in total) n++; print n }",
                         file.string()});
}

// The files the program reads: the script, or the coverage file for coverage.
class GrowthFiles {
 public:
  GrowthFiles() : folder_(fs::temp_directory_path() / ("selvarune-bench-lint-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
  }
  ~GrowthFiles() { fs::remove_all(folder_); }
  fs::path For(const std::string& command, int scenes) {
    const fs::path file = folder_ / (command + std::to_string(scenes) + ".txt");
    std::ofstream out(file, std::ios::binary);
    if (command == "coverage") {
      out << CoverageText(scenes);
    } else {
      for (const ShortString& line : Script(scenes)) out << line.View() << '\n';
    }
    return file;
  }

 private:
  fs::path folder_;
};

void Growth(benchmark::State& state, const std::string& name, const Command& command) {
  std::map<int, double> program;
  std::map<int, double> inProcess;
  GrowthFiles files;
  for (auto _ : state) {
    for (int scenes : {1000, 10000, 100000}) {
      inProcess[scenes] = Best(command, scenes);
      std::vector<std::string> arguments = {SELVARUNE_ARB_PROGRAM};
      std::istringstream words(name == "dot" ? "graph --format dot" : name);
      for (std::string word; words >> word;) arguments.push_back(word);
      arguments.push_back(files.For(name, scenes).string());
      program[scenes] = ProgramSeconds(arguments);
    }
  }
  if (program[1000] == 0) {
    state.SkipWithError("selvarune-arb did not run");
    return;
  }
  for (const auto& [scenes, seconds] : program)
    state.counters["ms_" + std::to_string(scenes / 1000) + "k"] = seconds * 1000;
  state.counters["exponent"] = std::log(program[100000] / program[1000]) / std::log(100.0);
  state.counters["in_process_exponent"] = std::log(inProcess[100000] / inProcess[1000]) / std::log(100.0);
}

void BM_LintAgainstCheck(benchmark::State& state) {
  double lint = 0;
  double check = 0;
  for (auto _ : state) {
    lint = Best(Lint, 10000);
    check = Best(Check, 10000);
  }
  state.counters["lint_ms"] = lint * 1000;
  state.counters["check_ms"] = check * 1000;
  state.counters["ratio"] = lint / check;
}
BENCHMARK(BM_LintAgainstCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CoverageAgainstAwk(benchmark::State& state) {
  const fs::path file = fs::temp_directory_path() / ("selvarune-bench-coverage-" + std::to_string(::getpid()));
  std::ofstream(file, std::ios::binary) << CoverageText(10000);
  double ours = 0;
  double awk = 0;
  for (auto _ : state) {
    ours = Best(
        [&file](int) {
          std::string error;
          Coverage total;
          MergeCoverage(total, std::move(*ReadCoverage(ReadWholeFile(file), error)));
          benchmark::DoNotOptimize(CoverageShares(total));
        },
        10000);
    awk = AwkSeconds(file);
  }
  fs::remove(file);
  if (awk == 0) {
    state.SkipWithError("awk did not run");
    return;
  }
  state.counters["ours_ms"] = ours * 1000;
  state.counters["awk_ms"] = awk * 1000;
  state.counters["ratio"] = ours / awk;
}
BENCHMARK(BM_CoverageAgainstAwk)->Unit(benchmark::kMillisecond)->Iterations(1);

const bool kRegistered = [] {
  const std::pair<const char*, Command> commands[] = {
      {"check", Check}, {"lint", Lint}, {"dot", Dot}, {"coverage", CoverageShares}};
  for (const auto& [name, command] : commands) {
    benchmark::RegisterBenchmark((std::string("BM_Growth/") + name).c_str(),
                                 [name, command](benchmark::State& state) { Growth(state, name, command); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
}  // namespace selvarune

BENCHMARK_MAIN();
