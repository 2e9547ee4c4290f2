// The cost of kiosk mode.
//
// Targets, read from the figures of one run:
//   BM_KioskIdleCpu: the counter cpu_percent, the supervisor and its player
//   (selvarune-run --kiosk, offscreen, on a still scene: the heartbeat and
//   the idle watch once a second) over 20 seconds, under 0.1 % of one core
//   (the kernel counts in ticks of 10 ms: 0.05 % is the smallest step seen);
//   BM_KioskIdleResetOfTheDemo: the idle watch's reset of the demo, up to its
//   start scene drawn whole, under 200 ms.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kiosk/kiosk_run.h"
#include "model/arbo_file.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/headless/headless_cursors.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_kiosk_prompts.h"
#include "platform/headless/headless_run_window.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/headless/scripted_message_boxes.h"
#include "platform/headless/static_application.h"
#include "platform/headless/unavailable_services.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media/media_device_set.h"
#include "platform/platform.h"
#include "platform/qt/qt_image_files.h"
#include "platform/qt/qt_text_painter.h"
#include "player/player.h"

extern char** environ;

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// The CPU time of a process so far (/proc/PID/stat: user and system ticks).
double CpuSecondsOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::vector<pid_t> children;
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  for (pid_t child; in >> child;) children.push_back(child);
  return children;
}

void BM_KioskIdleCpu(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("bench_kiosk_" + std::to_string(getpid()));
  fs::create_directories(folder);
  WriteArboFile(folder / "calme.arb", {"DefArbo(640,480,CALME,Calme,1)", "[CALME]"});
  std::ofstream(folder / "calme.kiosk.ini") << "[kiosk]\nidle_seconds = 120\n";
  const std::string program = SELVARUNE_RUN_PROGRAM;
  for (auto _ : state) {
    std::vector<std::string> words{program, "--kiosk", "--arbo", (folder / "calme.arb").string()};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t supervisor = -1;
    const int error = posix_spawn(&supervisor, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
      state.SkipWithError("selvarune-run could not start");
      break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));  // the player started and settled
    const auto processes = [&] {
      std::vector<pid_t> all{supervisor};
      for (const pid_t child : ChildrenOf(supervisor)) all.push_back(child);
      return all;
    };
    const auto cpu = [&] {
      double seconds = 0;
      for (const pid_t pid : processes()) seconds += CpuSecondsOf(pid);
      return seconds;
    };
    const double before = cpu();
    constexpr double kSeconds = 20;
    std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
    const double used = cpu() - before;
    state.counters["processes"] = static_cast<double>(processes().size());
    state.counters["cpu_percent"] = used / kSeconds * 100.0;
    kill(supervisor, SIGTERM);
    waitpid(supervisor, nullptr, 0);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_KioskIdleCpu)->Iterations(1)->Unit(benchmark::kSecond);

void BM_KioskIdleResetOfTheDemo(benchmark::State& state) {
  std::ostringstream sink;
  StaticApplication application;
  ScriptedMessageBoxes boxes{sink};
  VirtualClock clock;
  VirtualTimeline timeline{clock};
  HeadlessDisplay display{1024, 768, 24};
  DesktopSystemFacts system({}, {}, {4, 0}, "/usr/bin/selvarune-run");
  KnownFontCatalog fonts = KnownFontCatalog::WithFontconfig();
  QtTextPainter painter;
  QtImageFiles images;
  DesktopPaths paths;
  HeadlessCursors cursors{sink};
  const auto media = MakeHeadlessMediaDevices(timeline, clock, sink);
  UnavailableShell shell{sink};
  UnavailableProgramManager programManager;
  UnavailablePrinter printer;
  HeadlessRunWindow window{sink, &painter, &clock};
  Platform platform{application, boxes, clock,   display, system, fonts,          painter,
                    images,      paths, cursors, *media,  shell,  programManager, printer};
  Arbo arbo;
  const fs::path demo = fs::path(SELVARUNE_SOURCE_DIR) / "examples/demo/demo.arb";
  LoadArbo(arbo, demo, ModelServices{boxes, application, fonts, 96});
  paths.SetArboFolder(demo.parent_path().string());
  arbo.flags |= kFullScreenFlag;
  Player player(arbo, platform, window);
  KioskSettings settings;
  settings.idleSeconds = 1;
  HeadlessKioskPrompts prompts{sink};
  KioskRun kiosk(
      player, player, arbo, settings, clock, prompts, [](auto, auto) { return false; }, [](auto) {});
  kiosk.Activated();
  for (auto _ : state) {
    clock.SleepUntil(clock.Milliseconds() + 22000);  // past the idle time and the warning
    // The whole reset: the run stopped, started again and its start scene's
    // Init list run to its end (pictures loaded and drawn; effects on the
    // virtual clock take no time).
    const auto start = std::chrono::steady_clock::now();
    kiosk.Tick();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    sink.str({});
  }
  kiosk.Closed();
}
BENCHMARK(BM_KioskIdleResetOfTheDemo)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvarune

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
