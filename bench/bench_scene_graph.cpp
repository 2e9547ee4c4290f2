// The scene graph of large arbos, 1,000 to 100,000 scenes (bench/large_arbo.h).
//
// Targets, read from the figures of one run: BM_SceneGraphSvg (the DOT text,
// the layout, force-directed at this size, and the SVG drawing of 1,000
// scenes, as "Graphe des scènes" and `selvarune-arb graph --format svg` do)
// under 5 s per iteration; BM_SceneGraphDot (the jumps, the reachability and
// the DOT text, `graph --format dot`) at 1,000, 10,000 and 100,000 scenes,
// growing linearly (bench_lint's BM_Growth/dot tells the exponent).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "large_arbo.h"
#include "lint/scene_graph_dot.h"
#include "platform/graphviz/gvc_graph_renderer.h"

namespace selvarune {
namespace {

const Arbo& Large(int scenes) {
  static std::map<int, std::unique_ptr<Arbo>> made;
  auto& arbo = made[scenes];
  if (!arbo) {
    arbo = std::make_unique<Arbo>();
    ReadLargeArbo(*arbo, LargeScript(scenes));
    arbo->FindScene("");  // the name index, built by the first lookup, outside the timing
  }
  return *arbo;
}

void BM_SceneGraphSvg(benchmark::State& state) {
  const Arbo& arbo = Large(1000);
  GvcGraphRenderer renderer;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string svg = renderer.Render(SceneGraphDot(arbo), GraphFormat::Svg);
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["svg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SceneGraphSvg)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SceneGraphDot(benchmark::State& state) {
  const int scenes = static_cast<int>(state.range(0));
  const Arbo& arbo = Large(scenes);
  for (auto _ : state) benchmark::DoNotOptimize(SceneGraphDot(arbo));
  state.counters["scenes"] = scenes;
}
BENCHMARK(BM_SceneGraphDot)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvarune

BENCHMARK_MAIN();
