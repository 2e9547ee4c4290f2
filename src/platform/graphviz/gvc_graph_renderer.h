#pragma once
// Graphs laid out by Graphviz inside the process (libgvc): no program to find
// on PATH, no pipe or temporary file, and its errors come back to us. Small
// graphs get the layered layout (dot), large ones the force-directed one (sfdp).

#include <memory>

#include "platform/graph_renderer.h"

namespace selvarune {

class GvcGraphRenderer : public GraphRenderer {
 public:
  GvcGraphRenderer();
  ~GvcGraphRenderer() override;
  GvcGraphRenderer(const GvcGraphRenderer&) = delete;
  GvcGraphRenderer& operator=(const GvcGraphRenderer&) = delete;

  std::string Render(std::string_view dot, GraphFormat format) override;

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace selvarune
