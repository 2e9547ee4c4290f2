// The transition effects on a 640 x 480 picture in full screen on 1024 x 768
// (the picture at 192, 144), headless: each effect's steps per second and
// total time, beside a baseline that does as many copies of the whole
// picture's rectangle as the effect has steps. The slow effects run on a
// virtual clock, so their waits cost nothing here.
//
// QtAppear/<effect> runs the same effects into the Qt run window (offscreen
// platform): every present reaches the window's painting as in a run, so the
// time includes the real presentation, not only the pixels counted.
//
// Target, read from the figures of one run: QtAppear/<effect> within 2 x
// Appear/<effect> for every effect of many steps (all but 1, a single copy).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#ifdef SELVARUNE_BENCH_QT
#include <QApplication>
#include <cstdlib>

#include "platform/headless/unavailable_media.h"
#include "platform/qt/qt_run_window.h"
#endif

#include "bench_support.h"
#include "platform/clock.h"
#include "platform/run_window.h"
#include "player/effects.h"

namespace selvarune {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kX = (kScreenWidth - kWidth) / 2;
constexpr int kY = (kScreenHeight - kHeight) / 2;

class VirtualClock : public Clock {
 public:
  std::uint64_t Milliseconds() const override { return now_; }
  void SleepUntil(std::uint64_t when) override { now_ = when > now_ ? when : now_; }

 private:
  std::uint64_t now_ = 0;
};

// A window that keeps its surface in memory; presenting only counts.
class MemoryWindow : public RunWindow {
 public:
  MemoryWindow() : surface_(kScreenWidth, kScreenHeight) {}
  void SetCaption(std::string_view) override {}
  void SetFrame(bool, const Rect&) override {}
  Bitmap& Surface() override { return surface_; }
  void Present(const Rect& area) override {
    ++presents;
    presentedPixels += static_cast<std::uint64_t>(area.Width()) * static_cast<std::uint64_t>(area.Height());
  }
  void StartTimer(int) override {}
  void StopTimer() override {}
  void RequestClose() override {}
  std::uint64_t presents = 0;
  std::uint64_t presentedPixels = 0;

 private:
  Bitmap surface_;
};

struct Stage {
  MemoryWindow window;
  VirtualClock clock;
  Bitmap picture{kScreenWidth, kScreenHeight};
  Bitmap old{kScreenWidth, kScreenHeight};
  EffectWindow target{window, clock};
  Stage() {
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        old.Set(x, y, 0xFF000000u | static_cast<Pixel>(x * 7 ^ y * 3));
        picture.Set(x, y, 0xFF000000u | static_cast<Pixel>(x * 11 + y * 5) << 8);
      }
  }
  void Reset() { window.Surface() = old; }
};

const Rect kPlace{kX, kY, kX + kWidth, kY + kHeight};

template <bool kAppear>
void BM_Effect(benchmark::State& state) {
  Stage stage;
  const int effect = static_cast<int>(state.range(0));
  int steps = 0;
  // The effects' work does not depend on what the window shows, so the runs
  // follow one another without setting the window back.
  stage.Reset();
  for (auto _ : state) {
    const auto done = kAppear ? Appear(stage.target, stage.picture, kWidth, kHeight, kX, kY, effect)
                              : Disappear(stage.target, kPlace, effect);
    steps = done.value_or(0);
    benchmark::DoNotOptimize(stage.window.Surface().Data());
  }
  state.counters["steps"] = steps;
  state.counters["steps_per_s"] = benchmark::Counter(
      static_cast<double>(steps) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["presented_Mpx"] =
      static_cast<double>(stage.window.presentedPixels) / 1e6 / static_cast<double>(state.iterations());
}

// As many copies of the whole rectangle from the picture to the surface as
// the effect has steps.
void BM_FullRectangleCopies(benchmark::State& state) {
  Stage stage;
  const auto steps = state.range(0);
  for (auto _ : state) {
    for (std::int64_t i = 0; i < steps; ++i) {
      stage.window.Surface().Copy(stage.picture, kPlace, kX, kY);
      benchmark::DoNotOptimize(stage.window.Surface().Data());
    }
  }
  state.counters["steps"] = static_cast<double>(steps);
}

#ifdef SELVARUNE_BENCH_QT
// Runs one effect when the window is shown, then ends the window's modal showing.
class EffectRun : public IdleRunEvents {
 public:
  EffectRun(QtRunWindow& window, const Bitmap& picture, int effect)
      : window_(window), picture_(picture), effect_(effect) {}
  void Activated() override {
    window_.SetFrame(true, {0, 0, kScreenWidth, kScreenHeight});
    window_.Surface().Resize(kScreenWidth, kScreenHeight);
    EffectWindow target(window_, clock_);
    const auto start = std::chrono::steady_clock::now();
    steps = Appear(target, picture_, kWidth, kHeight, kX, kY, effect_).value_or(0);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EndModal();
  }
  const Bitmap& Picture() const override { return picture_; }
  int steps = 0;
  double seconds = 0;  // the effect's own time, the window's wait to be shown left out

 private:
  QtRunWindow& window_;
  const Bitmap& picture_;
  int effect_;
  VirtualClock clock_;
};

void BM_QtAppear(benchmark::State& state) {
  Stage stage;
  UnavailableMediaDevices media;
  QtRunWindow window(media);
  int steps = 0;
  for (auto _ : state) {
    EffectRun run(window, stage.picture, static_cast<int>(state.range(0)));
    window.RunModal(run);
    steps = run.steps;
    state.SetIterationTime(run.seconds);
  }
  state.counters["steps"] = steps;
}
BENCHMARK(BM_QtAppear)
    ->Name("QtAppear")
    ->Arg(1)
    ->DenseRange(4, 15)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
#endif

BENCHMARK(BM_Effect<false>)->Name("Disappear")->DenseRange(1, 13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Effect<true>)->Name("Appear")->Arg(1)->DenseRange(4, 15)->Unit(benchmark::kMillisecond);
// The step counts of the effects above, for the baselines.
BENCHMARK(BM_FullRectangleCopies)
    ->Arg(1)
    ->Arg(16)
    ->Arg(47)
    ->Arg(241)
    ->Arg(321)
    ->Arg(480)
    ->Arg(481)
    ->Arg(625)
    ->Arg(640)
    ->Arg(641)
    ->Arg(833)
    ->Arg(2160)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvarune

int main(int argc, char** argv) {
#ifdef SELVARUNE_BENCH_QT
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
#endif
  return selvarune::RunBenchmarks(argc, argv);
}
