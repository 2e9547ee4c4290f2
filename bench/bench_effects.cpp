// The transition effects on a 640 x 480 picture in full screen on 1024 x 768
// (the picture at 192, 144), headless: each effect's steps per second and
// total time, beside a baseline that does as many copies of the whole
// picture's rectangle as the effect has steps. The slow effects run on a
// virtual clock, so their waits cost nothing here.

#include <benchmark/benchmark.h>

#include <cstdint>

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
  state.counters["steps_per_s"] =
      benchmark::Counter(static_cast<double>(steps) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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

BENCHMARK(BM_Effect<false>)->Name("Disappear")->DenseRange(1, 13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Effect<true>)->Name("Appear")->Arg(1)->DenseRange(4, 15)->Unit(benchmark::kMillisecond);
// The step counts of the effects above, for the baselines.
BENCHMARK(BM_FullRectangleCopies)
    ->Arg(1)->Arg(16)->Arg(47)->Arg(241)->Arg(321)->Arg(480)->Arg(481)->Arg(625)->Arg(640)->Arg(641)->Arg(833)
    ->Arg(2160)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvarune

BENCHMARK_MAIN();
