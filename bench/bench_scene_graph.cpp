// The scene graph of a large arbo: 1,000 scenes, each with a Goto on a key,
// a Call from a zone and a Goto on the timer, laid out and drawn by Graphviz.
//
// Target, read from the figures of one run: BM_SceneGraphSvg (the DOT text,
// the layout, force-directed at this size, and the SVG drawing, as "Graphe
// des scènes" and `selvarune-arb graph --format svg` do) under 5 s per
// iteration; BM_LintLarge (the analysis of the same arbo) well under that.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lint/lint.h"
#include "lint/scene_graph_dot.h"
#include "model/script_reader.h"
#include "platform/graphviz/gvc_graph_renderer.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/headless/static_application.h"
#include "platform/paths.h"

namespace selvarune {
namespace {

constexpr int kScenes = 1000;

std::string Name(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "S%04d", (i + kScenes) % kScenes);
  return name;
}

std::vector<ShortString> LargeScript() {
  std::vector<ShortString> lines = {"DefArbo(640,480,S0000,Grand,1)", "DefVar(X=0)"};
  for (int i = 0; i < kScenes; ++i) {
    lines.emplace_back("[" + Name(i) + "]");
    lines.emplace_back("Glob:");
    lines.emplace_back("si Clavier(13) Goto(" + Name(i + 1) + ",)");
    lines.emplace_back("si Every(5) Goto(" + Name(i * 7 + 3) + ",)");
    lines.emplace_back("si Clavier(27) Return()");
    lines.emplace_back("Surface:");
    lines.emplace_back("DefSurface(0,0,99,99)");
    lines.emplace_back("si ClicG Call(" + Name(i * 13 + 11) + ",,0,0,99,99)");
    lines.emplace_back("si ClicDUp ReDefVar(X=X+1)");
  }
  return lines;
}

class NoFiles : public Paths {
 public:
  void SetArboFolder(const std::string&) override {}
  std::optional<std::string> Resolve(std::string_view) const override { return std::nullopt; }
};

struct LargeArbo {
  LargeArbo() {
    std::ostringstream quiet;
    PrintingMessageBoxes boxes(quiet);
    StaticApplication application;
    KnownFontCatalog fonts;
    ReadScript(arbo, LargeScript(), ModelServices{boxes, application, fonts});
  }
  Arbo arbo;
};

const Arbo& Large() {
  static const LargeArbo large;
  return large.arbo;
}

void BM_SceneGraphSvg(benchmark::State& state) {
  const Arbo& arbo = Large();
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

void BM_LintLarge(benchmark::State& state) {
  const Arbo& arbo = Large();
  NoFiles paths;
  KnownFontCatalog fonts;
  std::size_t findings = 0;
  for (auto _ : state) findings = LintArbo(arbo, LintServices{paths, fonts}).size();
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_LintLarge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvarune

BENCHMARK_MAIN();
