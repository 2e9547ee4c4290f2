// The player's event work and the Qt run window at rest.
//
// Targets, read from the figures of one run:
//   BM_ClickInAThousandSurfaces (a click in a scene of 1,000 surfaces with 10
//   entries each; every surface holds the mouse, only the last one has ClicG
//   entries, so all 10,000 entries are looked at): under 100 us;
//   BM_TickWithAThousandEveryEntries (1,000 Every entries in the global list):
//   under 100 us with periods 1 to 1,000 (variant 0); with every entry due the
//   figure is the 1,000 assignments' (variant 1) or the dispatch alone (Nop, variant 2);
//   BM_GotoAmongScenes: a Goto in an arbo of 20,000 scenes within 1.2 x one in
//   an arbo of 2;
//   BM_QtWindowIdleCpu: the counter cpu_percent of a run window left alone for
//   5 seconds (offscreen, its one-second timer running) under 1 % of one core.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include "bench_support.h"

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

#include "model/arbo.h"
#include "model/entry_reader.h"
#include "platform/headless/headless_cursors.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_run_window.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/headless/scripted_message_boxes.h"
#include "platform/headless/static_application.h"
#include "platform/headless/unavailable_media.h"
#include "platform/headless/unavailable_services.h"
#include "platform/headless/virtual_clock.h"
#include "platform/image_files.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/system_facts.h"
#include "player/player.h"

#ifdef SELVARUNE_BENCH_QT
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "platform/qt/qt_run_window.h"
#endif

namespace selvarune {
namespace {

class NoImages : public ImageFiles {
 public:
  Bitmap Load(const std::string&) override { return Bitmap(1, 1); }
};
class NoPaths : public Paths {
 public:
  void SetArboFolder(const std::string&) override {}
  std::optional<std::string> Resolve(std::string_view) const override { return std::nullopt; }
};
class NoText : public TextPainter {
 public:
  Rect Draw(Bitmap&, int, int, std::string_view, const TextFont&) override { return {}; }
};
class FixedFacts : public SystemFacts {
 public:
  bool CanPlay(MediaFileType) const override { return false; }
  int VersionMajor() const override { return 4; }
  int VersionMinor() const override { return 0; }
  std::vector<std::string> ProgramParameters() const override { return {}; }
  std::string ProgramPath() const override { return "/usr/bin/selvarune-run"; }
  MemoryFigures Memory() const override { return {}; }
};

// A player on the headless services, output thrown away.
struct BenchPlayer {
  std::ostringstream sink;
  StaticApplication application;
  ScriptedMessageBoxes boxes{sink};
  VirtualClock clock;
  HeadlessDisplay display;
  FixedFacts system;
  KnownFontCatalog fonts;
  NoText painter;
  NoImages images;
  NoPaths paths;
  HeadlessCursors cursors{sink};
  UnavailableMediaDevices media;
  UnavailableShell shell{sink};
  UnavailableProgramManager programManager;
  UnavailablePrinter printer;
  HeadlessRunWindow window{sink};
  Platform platform{application, boxes, clock,   display, system, fonts,          painter,
                    images,      paths, cursors, media,   shell,  programManager, printer};
  ModelServices model{boxes, application, fonts, 96};
  Arbo arbo;
  Player player{arbo, platform, window};

  BenchPlayer() {
    arbo.flags = 1;
    arbo.AddVariable("X", "0");
  }
  void Add(ActionList& list, const std::string& line) { AppendEntries(list, ReadEntryLine(line, model)); }
};

void BM_ClickInAThousandSurfaces(benchmark::State& state) {
  BenchPlayer bench;
  Scene& scene = bench.arbo.AppendScene(std::make_unique<Scene>("S"));
  bench.arbo.startScene = &scene;
  const char* others[] = {"si MoveIn ", "si MoveOut ", "si ClicGDown ", "si ClicGUp ", "si DblClic "};
  for (int s = 0; s < 1000; ++s) {
    Surface& surface = bench.arbo.AppendSurface(scene, bench.arbo.NewSurface());
    surface.x1 = 0;
    surface.y1 = 0;
    surface.x2 = 639;
    surface.y2 = 479;
    for (int e = 0; e < 10; ++e)
      bench.Add(surface.actions, std::string(s == 999 ? "si ClicG " : others[e % 5]) + "ReDefVar(X=X+1)");
  }
  bench.player.Activated();
  bench.player.MouseMoved(320, 240);
  for (auto _ : state) bench.player.Clicked();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClickInAThousandSurfaces)->Unit(benchmark::kMicrosecond);

void BM_TickWithAThousandEveryEntries(benchmark::State& state) {
  BenchPlayer bench;
  Scene& scene = bench.arbo.AppendScene(std::make_unique<Scene>("S"));
  bench.arbo.startScene = &scene;
  // 0: periods 1 to 1,000, ReDefVar; 1: every entry due, ReDefVar; 2: every entry due, Nop.
  const auto variant = state.range(0);
  const std::string action = variant == 2 ? "Nop()" : "ReDefVar(X=X+1)";
  for (int e = 0; e < 1000; ++e)
    bench.Add(bench.arbo.globalActions, "si Every(" + std::to_string(variant != 0 ? 1 : e + 1) + ") " + action);
  bench.player.Activated();
  for (auto _ : state) bench.player.TimerTicked();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickWithAThousandEveryEntries)->Arg(0)->Arg(1)->Arg(2)->ArgName("variant")->Unit(benchmark::kMicrosecond);

// A key that jumps between the last two scenes of an arbo of 2 or 20,000:
// the scene is found by name, so the Goto costs the same in both.
void BM_GotoAmongScenes(benchmark::State& state) {
  BenchPlayer bench;
  const auto scenes = static_cast<int>(state.range(0));
  for (int i = 0; i < scenes; ++i) bench.arbo.AppendScene(std::make_unique<Scene>("S" + std::to_string(i)));
  Scene& before = *bench.arbo.scenes[static_cast<std::size_t>(scenes - 2)];
  Scene& last = *bench.arbo.scenes[static_cast<std::size_t>(scenes - 1)];
  bench.Add(before.glob, "si Clavier(13) Goto(" + last.name.Str() + ",)");
  bench.Add(last.glob, "si Clavier(13) Goto(" + before.name.Str() + ",)");
  bench.arbo.startScene = &before;
  bench.player.Activated();
  for (auto _ : state) bench.player.CharacterTyped(13);
  if (bench.player.State().currentScene != (state.iterations() % 2 == 0 ? &before : &last))
    state.SkipWithError("the key did not jump");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GotoAmongScenes)->Arg(2)->Arg(20000)->ArgName("scenes")->Unit(benchmark::kMicrosecond);

#ifdef SELVARUNE_BENCH_QT
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_QtWindowIdleCpu(benchmark::State& state) {
  BenchPlayer bench;
  Scene& scene = bench.arbo.AppendScene(std::make_unique<Scene>("S"));
  bench.arbo.startScene = &scene;
  bench.Add(scene.glob, "si Every(1) ReDefVar(X=X+1)");
  for (auto _ : state) {
    QtRunWindow window(bench.media);
    Player player(bench.arbo, bench.platform, window);
    double cpu = 0;
    QTimer::singleShot(500, &window, [&] {
      // Measured from half a second after the start, for five seconds.
      const double start = CpuSeconds();
      QTimer::singleShot(5000, &window, [&, start] {
        cpu = CpuSeconds() - start;
        window.close();
      });
    });
    window.RunModal(player);
    state.counters["cpu_percent"] = cpu / 5.0 * 100.0;
  }
}
BENCHMARK(BM_QtWindowIdleCpu)->Iterations(1)->Unit(benchmark::kSecond);
#endif

}  // namespace
}  // namespace selvarune

int main(int argc, char** argv) {
#ifdef SELVARUNE_BENCH_QT
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
#endif
  return selvarune::RunBenchmarks(argc, argv);
}
