#pragma once
// Laying out a graph given as DOT text and drawing it.

#include <string>
#include <string_view>

namespace selvarune {

enum class GraphFormat { Svg, Png };

class GraphRenderer {
 public:
  virtual ~GraphRenderer() = default;
  // The drawing's bytes. Throws ArboError (a French text) when the graph cannot be laid out.
  virtual std::string Render(std::string_view dot, GraphFormat format) = 0;
};

}  // namespace selvarune
