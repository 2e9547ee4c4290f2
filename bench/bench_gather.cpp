// Gathering an arbo of many media files against what a user would do by hand:
// `cp -r` of the same files followed by `sync -f` of the target (the same
// flush of one file system that the gathering ends with), timed in the same
// iteration, one after the other.
//
// Targets, read from the figures of one run:
//   BM_GatherAgainstCopyAndSync/2000 and /4000: the counter ratio within 1.5;
//   the time per file of /4000 within 1.15 x that of /2000 (linear planning);
//   BM_GatherLargeFileMemory: peak_growth_mb under 16, whatever the file's size.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gather/gather_plan.h"
#include "gather/gathering.h"
#include "platform/desktop/desktop_paths.h"

extern char** environ;

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kFileBytes = 100 * 1024;

struct Workspace {
  explicit Workspace(const std::string& name)
      : root(fs::temp_directory_path() / ("selvarune-bench-gather-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::create_directories(root / "arbo" / "IMAGES");
    std::ofstream(root / "selvarune-run") << "#!/bin/sh\n";
  }
  ~Workspace() { fs::remove_all(root); }
  fs::path root;
};

// `count` pictures of 100 KB, each named by one BMP entry of the start scene.
void PrepareArbo(const Workspace& space, int count, Arbo& arbo) {
  std::string bytes(kFileBytes, '\0');
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("A"));
  arbo.startScene = &scene;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "F%05d.BMP", i);
    bytes[0] = static_cast<char>(i);
    bytes[1] = static_cast<char>(i >> 8);
    std::ofstream(space.root / "arbo" / "IMAGES" / name, std::ios::binary) << bytes;
    auto entry = std::make_unique<ActionEntry>();
    entry->kind = ActionKind::BMP;
    entry->text = std::string("IMAGES\\") + name;
    scene.init.push_back(std::move(entry));
  }
}

GatherRequest RequestInto(const Workspace& space, const fs::path& target) {
  GatherRequest request;
  request.arboFolder = space.root / "arbo";
  request.runtimeFile = space.root / "selvarune-run";
  request.executableName = "Go";
  request.folders = {target / "IMAGES", target / "VIDEOS", target / "SONS", target / "MUSIQUES", target};
  return request;
}

bool Spawn(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  std::vector<std::string> copy = words;
  for (std::string& word : copy) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void BM_GatherAgainstCopyAndSync(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Workspace space("files");
  Arbo arbo;
  PrepareArbo(space, count, arbo);
  DesktopPaths paths([](const std::string&) { return std::optional<std::string>(); }, "/");
  double gathering = 0;
  double planning = 0;
  double reference = 0;
  for (auto _ : state) {
    fs::remove_all(space.root / "cd");
    fs::remove_all(space.root / "copy");
    Spawn({"sync", "-f", space.root.string()});

    const Clock::time_point start = Clock::now();
    const GatherRequest request = RequestInto(space, space.root / "cd");
    const GatherPlan plan = PlanGathering(arbo, paths, request);
    planning += Seconds(start);
    const GatherSummary summary = CarryOutGathering(arbo, plan, request.options, nullptr);
    const double took = Seconds(start);
    if (summary.copied != count) state.SkipWithError("not every file was gathered");

    const Clock::time_point copyStart = Clock::now();
    fs::create_directories(space.root / "copy");
    if (!Spawn({"cp", "-r", (space.root / "arbo" / "IMAGES").string(), (space.root / "copy").string()}) ||
        !Spawn({"sync", "-f", (space.root / "copy").string()}))
      state.SkipWithError("cp or sync failed");
    const double copyTook = Seconds(copyStart);

    state.SetIterationTime(took);
    gathering += took;
    reference += copyTook;
  }
  state.counters["reference_ms"] = benchmark::Counter(reference * 1000, benchmark::Counter::kAvgIterations);
  state.counters["plan_ms"] = benchmark::Counter(planning * 1000, benchmark::Counter::kAvgIterations);
  state.counters["us_per_file"] = benchmark::Counter(gathering * 1e6 / count, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = reference > 0 ? gathering / reference : 0;
  fs::remove_all(space.root / "cd");
  fs::remove_all(space.root / "copy");
}
BENCHMARK(BM_GatherAgainstCopyAndSync)
    ->Arg(2000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// One picture file of 256 MiB: the process's peak memory must not follow it.
void BM_GatherLargeFileMemory(benchmark::State& state) {
  Workspace space("large");
  Arbo arbo;
  PrepareArbo(space, 1, arbo);
  {
    std::ofstream big(space.root / "arbo" / "IMAGES" / "F00000.BMP", std::ios::binary);
    const std::string piece(1 << 20, 'p');
    for (int i = 0; i < 256; ++i) big << piece;
  }
  DesktopPaths paths([](const std::string&) { return std::optional<std::string>(); }, "/");
  const long before = PeakKilobytes();
  for (auto _ : state) {
    fs::remove_all(space.root / "cd");
    const GatherRequest request = RequestInto(space, space.root / "cd");
    const GatherPlan plan = PlanGathering(arbo, paths, request);
    CarryOutGathering(arbo, plan, request.options, nullptr);
  }
  state.counters["peak_growth_mb"] = static_cast<double>(PeakKilobytes() - before) / 1024.0;
}
BENCHMARK(BM_GatherLargeFileMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace selvarune

BENCHMARK_MAIN();
