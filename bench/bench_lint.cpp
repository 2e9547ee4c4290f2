// The analysis commands on large arbos (bench/large_arbo.h), each as its
// command does it in process: the arbo read from its script lines, then
// `check` (the integrity check), `lint`, `graph --format dot` or `coverage`
// (a coverage file read, merged and its shares counted).
//
// Targets, read from the figures of one run:
//   BM_Growth/<command>: the counter exponent (how the time grows from 1,000
//   to 100,000 scenes: log(t100k / t1k) / log(100)) at most 1.15;
//   BM_LintAgainstCheck: at 10,000 scenes, the counter ratio (lint's time over
//   check's) at most 2;
//   BM_CoverageAgainstAwk: at 10,000 scenes, the counter ratio (ours over one
//   awk pass counting the same file's entries per scene, the process
//   included) at most 5.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "large_arbo.h"
#include "lint/coverage.h"
#include "lint/lint.h"
#include "lint/scene_graph_dot.h"
#include "model/arbo_file.h"
#include "model/integrity_check.h"
#include "platform/paths.h"

extern char** environ;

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
  MergeCoverage(total, *ReadCoverage(CoverageText(scenes), error));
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

void Growth(benchmark::State& state, const Command& command) {
  double small = 0;
  double middle = 0;
  double large = 0;
  for (auto _ : state) {
    small = Best(command, 1000);
    middle = Best(command, 10000);
    large = Best(command, 100000);
  }
  state.counters["ms_1k"] = small * 1000;
  state.counters["ms_10k"] = middle * 1000;
  state.counters["ms_100k"] = large * 1000;
  state.counters["exponent"] = std::log(large / small) / std::log(100.0);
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

// awk's wall time for counting the entries and those reached per scene.
double AwkSeconds(const fs::path& file) {
  const std::string program =
      "/^\\[/ { scene = $0; next } /\\t/ { total[scene]++; if ($1 > 0) reached[scene]++ } "
      "END { for (s in total) n++; print n }";
  std::vector<std::string> arguments = {"awk", "-F", "\t", program, file.string()};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    const Wall::time_point start = Wall::now();
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "awk", &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child)
      return 0;
    best = std::min(best, std::chrono::duration<double>(Wall::now() - start).count());
  }
  posix_spawn_file_actions_destroy(&actions);
  return best;
}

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
          MergeCoverage(total, *ReadCoverage(ReadWholeFile(file), error));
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
                                 [command](benchmark::State& state) { Growth(state, command); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
}  // namespace selvarune

BENCHMARK_MAIN();
