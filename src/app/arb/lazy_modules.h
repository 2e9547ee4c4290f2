#pragma once
// The pieces of selvarune-arb that need large libraries, loaded at their first
// use: what this installation plays (FFmpeg, FluidSynth), graph drawing
// (Graphviz) and text measuring (Qt). Every other command starts without them.

#include <set>
#include <string>
#include <string_view>

#include "platform/fonts.h"
#include "platform/graph_renderer.h"
#include "platform/system_facts.h"

namespace selvarune {

// None when the media module is not installed: nothing is playable then.
std::set<MediaFileType> ProbeMediaThroughModule();

// export-web through the publishing module: the lines it prints go to `told`,
// an error's text to `failure`; returns the command's exit code.
int ExportWebThroughModule(const std::string& arbo, const std::string& out, const std::string& programPath,
                           bool singleFile, std::string& told, std::string& failure);

// Draws through the graph module. Throws ArboError when it is missing or the
// graph cannot be laid out.
class ModuleGraphRenderer : public GraphRenderer {
 public:
  std::string Render(std::string_view dot, GraphFormat format) override;
};

// Measures through the text module, with the player's text painter. Throws
// ArboError when the module is missing.
class ModuleTextMeasure : public TextMeasure {
 public:
  Rect Box(int x, int y, std::string_view text, const TextFont& font) const override;
};

}  // namespace selvarune
