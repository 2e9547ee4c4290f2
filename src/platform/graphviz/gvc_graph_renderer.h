#pragma once
// Graphs laid out by Graphviz inside the process (libgvc): no program to find
// on PATH, no pipe or temporary file, and its errors come back to us. Small
// graphs get the layered layout (dot), large ones the force-directed one (sfdp).
// Every renderer lays out in the process's one Graphviz context, one graph at a time.

#include "platform/graph_renderer.h"

namespace selvarune {

class GvcGraphRenderer : public GraphRenderer {
 public:
  std::string Render(std::string_view dot, GraphFormat format) override;
};

}  // namespace selvarune
