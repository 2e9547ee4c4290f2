// Graphs laid out by Graphviz in the process, again and again: graph after
// graph and renderer after renderer (the font names Graphviz measures texts
// with must outlive each graph and each renderer), in both formats.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/errors.h"
#include "platform/graphviz/gvc_graph_renderer.h"

namespace selvarune {
namespace {

// The width Graphviz gave the node whose title is `name` in an SVG drawing.
std::optional<double> NodeWidth(const std::string& svg, const std::string& name) {
  const auto title = svg.find("<title>" + name + "</title>");
  const auto ellipse = svg.find("<ellipse", title);
  const auto width = svg.find(" rx=\"", ellipse);
  if (title == std::string::npos || ellipse == std::string::npos || width == std::string::npos) return std::nullopt;
  return std::stod(svg.substr(width + 5, 12));
}

TEST(GvcGraphRendererTest, LaysOutGraphAfterGraphWithRendererAfterRenderer) {
  const char* const graphs[] = {
      "digraph { node [fontname=\"Serif\"]; court [label=\"A\"]; long [label=\"La salle des cartes\"]; "
      "court -> long; }",
      "digraph { node [fontname=\"Sans\", fontsize=20]; court [label=\"B\"]; long [label=\"Le jardin d'hiver\"]; "
      "court -> long [label=\"clic\"]; }",
  };
  for (int renderer = 0; renderer < 2; ++renderer) {
    GvcGraphRenderer graphviz;
    for (const char* graph : graphs) {
      SCOPED_TRACE(std::to_string(renderer) + ": " + graph);
      const std::string svg = graphviz.Render(graph, GraphFormat::Svg);
      ASSERT_NE(svg.find("<svg"), std::string::npos);
      const auto shortWidth = NodeWidth(svg, "court");
      const auto longWidth = NodeWidth(svg, "long");
      ASSERT_TRUE(shortWidth && longWidth);
      EXPECT_GT(*longWidth, *shortWidth * 2);  // the texts were measured: the long label's node is wider
    }
    EXPECT_EQ(graphviz.Render(graphs[0], GraphFormat::Png).substr(0, 4), "\x89PNG");
  }
}

TEST(GvcGraphRendererTest, AGraphItCannotReadIsAFrenchErrorAndTheNextOneDraws) {
  GvcGraphRenderer graphviz;
  try {
    graphviz.Render("digraph { a -> ", GraphFormat::Svg);
    FAIL() << "no error";
  } catch (const ArboError& error) {
    EXPECT_EQ(std::string(error.Text()).rfind("Graphe illisible pour Graphviz : ", 0), 0u) << error.Text();
  }
  EXPECT_NE(graphviz.Render("digraph { a -> b; }", GraphFormat::Svg).find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace selvarune
