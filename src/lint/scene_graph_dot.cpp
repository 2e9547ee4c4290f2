#include "lint/scene_graph_dot.h"

#include <map>
#include <tuple>
#include <vector>

#include "lint/scene_graph.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// A DOT string: quotes and backslashes escaped, so that no name can end the
// string or become one of DOT's escapes; a line feed is DOT's line break.
std::string Quoted(std::string_view windows1252) {
  std::string text = "\"";
  for (const char c : Windows1252ToUtf8(windows1252)) {
    if (c == '"' || c == '\\') text += '\\';
    if (c == '\n') {
      text += "\\n";
      continue;
    }
    if (c == '\r') continue;
    text += c;
  }
  return text + "\"";
}

// Parallel jumps of one kind share an edge; a few labels, then a count.
constexpr std::size_t kLabelsPerEdge = 3;

}  // namespace

std::string SceneGraphDot(const Arbo& arbo) {
  const SceneGraph graph = BuildSceneGraph(arbo);
  std::string dot =
      "digraph arbo {\n"
      "  graph [rankdir=LR, fontname=\"DejaVu Sans\", nodesep=0.3, ranksep=0.6];\n"
      "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#ffffff\", fontname=\"DejaVu Sans\", fontsize=11];\n"
      "  edge [fontname=\"DejaVu Sans\", fontsize=9];\n";
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    const Scene& scene = *arbo.scenes[i];
    const std::string id = "scene_" + std::to_string(i);
    dot += "  " + id + " [id=\"" + id + "\", label=" + Quoted(scene.name);
    if (&scene == arbo.startScene) dot += ", peripheries=2, fillcolor=\"#dff3df\"";
    if (!graph.reachable[i]) dot += ", color=\"#a0a0a0\", fontcolor=\"#808080\", fillcolor=\"#ececec\"";
    dot += "];\n";
  }
  bool global = false;
  std::map<std::string, std::string> missing;  // name -> node id
  // (source, target, call) -> labels, in the order first met.
  std::vector<std::tuple<std::string, std::string, bool>> order;
  std::map<std::tuple<std::string, std::string, bool>, std::vector<std::string>> labels;
  for (const SceneJump& jump : graph.jumps) {
    std::string source = "global";
    if (jump.place.scene != nullptr)
      source = "scene_" + std::to_string(jump.sourceIndex);
    else
      global = true;
    std::string target;
    if (jump.target != nullptr) {
      target = "scene_" + std::to_string(jump.targetIndex);
    } else {
      const std::string name = jump.entry->sceneName.Str();
      auto found = missing.find(name);
      if (found == missing.end()) found = missing.emplace(name, "missing_" + std::to_string(missing.size())).first;
      target = found->second;
    }
    const auto key = std::make_tuple(source, target, jump.call);
    auto& texts = labels[key];
    if (texts.empty()) order.push_back(key);
    texts.push_back(jump.label);
  }
  if (global) dot += "  global [id=\"global\", label=\"Actions globales\", shape=ellipse, style=dashed];\n";
  for (const auto& [name, id] : missing) {
    dot += "  " + id + " [label=" + Quoted(name + " (inexistante)") +
           ", color=\"#c00000\", fontcolor=\"#c00000\", style=\"rounded,dashed\"];\n";
  }
  for (const auto& key : order) {
    const auto& [source, target, call] = key;
    const auto& texts = labels[key];
    std::string label;
    for (std::size_t i = 0; i < texts.size() && i < kLabelsPerEdge; ++i) label += (i > 0 ? "\n" : "") + texts[i];
    if (texts.size() > kLabelsPerEdge) label += "\n+" + std::to_string(texts.size() - kLabelsPerEdge);
    dot += "  " + source + " -> " + target + " [label=" + Quoted(label);
    if (call) dot += ", style=dashed";
    dot += "];\n";
  }
  dot += "}\n";
  return dot;
}

}  // namespace selvarune
