#pragma once
// The pieces of selvarune-arb that need large libraries, loaded at their first
// use: what this installation plays (FFmpeg, FluidSynth) and graph drawing
// (Graphviz). Every other command starts without loading them.

#include <set>
#include <string>
#include <string_view>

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

}  // namespace selvarune
