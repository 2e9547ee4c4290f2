#include "lint/scene_graph_dot.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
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

// Parallel jumps (same source, target and kind), in the order first met: a
// few of their labels and their count.
struct Edge {
  int source;  // scene position; -1 for the global list
  int target;  // scene position; for a missing scene -1 - its number
  bool call;
  std::size_t count = 0;
  std::array<std::size_t, kLabelsPerEdge> labels{};  // positions in graph.jumps
};

void AppendScenes(std::string& dot, const Arbo& arbo, const SceneGraph& graph) {
  for (std::size_t i = 0; i < arbo.scenes.size(); ++i) {
    const Scene& scene = *arbo.scenes[i];
    const std::string id = "scene_" + std::to_string(i);
    dot.append("  ").append(id).append(" [id=\"").append(id).append("\", label=").append(Quoted(scene.name));
    if (&scene == arbo.startScene) dot += ", peripheries=2, fillcolor=\"#dff3df\"";
    if (!graph.reachable[i]) dot += ", color=\"#a0a0a0\", fontcolor=\"#808080\", fillcolor=\"#ececec\"";
    dot += "];\n";
  }
}

void AppendEdges(std::string& dot, const std::vector<Edge>& edges, const SceneGraph& graph) {
  for (const Edge& edge : edges) {
    std::string label;
    for (std::size_t i = 0; i < edge.count && i < kLabelsPerEdge; ++i)
      label += (i > 0 ? "\n" : "") + graph.jumps[edge.labels[i]].label;
    if (edge.count > kLabelsPerEdge) label += "\n+" + std::to_string(edge.count - kLabelsPerEdge);
    dot += edge.source < 0 ? "  global" : "  scene_" + std::to_string(edge.source);
    dot += edge.target < 0 ? " -> missing_" + std::to_string(-1 - edge.target)
                           : " -> scene_" + std::to_string(edge.target);
    dot += " [label=" + Quoted(label);
    if (edge.call) dot += ", style=dashed";
    dot += "];\n";
  }
}

}  // namespace

std::string SceneGraphDot(const Arbo& arbo) {
  const SceneGraph graph = BuildSceneGraph(arbo);
  std::string dot =
      "digraph arbo {\n"
      "  graph [rankdir=LR, fontname=\"DejaVu Sans\", nodesep=0.3, ranksep=0.6];\n"
      "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#ffffff\", fontname=\"DejaVu Sans\", fontsize=11];\n"
      "  edge [fontname=\"DejaVu Sans\", fontsize=9];\n";
  AppendScenes(dot, arbo, graph);
  bool global = false;
  std::map<std::string, int> missing;  // name -> node number
  std::vector<Edge> edges;
  std::unordered_map<std::uint64_t, std::size_t> edgeAt;
  edgeAt.reserve(graph.jumps.size());
  for (std::size_t j = 0; j < graph.jumps.size(); ++j) {
    const SceneJump& jump = graph.jumps[j];
    const int source = jump.place.scene != nullptr ? jump.sourceIndex : -1;
    if (source < 0) global = true;
    int target = jump.targetIndex;
    if (jump.target == nullptr) {
      const auto found = missing.try_emplace(jump.entry->sceneName.Str(), static_cast<int>(missing.size())).first;
      target = -1 - found->second;
    }
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(source)) << 33 |
                              static_cast<std::uint64_t>(static_cast<std::uint32_t>(target)) << 1 |
                              (jump.call ? 1u : 0u);
    const auto [at, added] = edgeAt.try_emplace(key, edges.size());
    if (added) edges.push_back({source, target, jump.call});
    Edge& edge = edges[at->second];
    if (edge.count < kLabelsPerEdge) edge.labels[edge.count] = j;
    ++edge.count;
  }
  if (global) dot += "  global [id=\"global\", label=\"Actions globales\", shape=ellipse, style=dashed];\n";
  for (const auto& [name, number] : missing) {
    dot += "  missing_" + std::to_string(number) + " [label=" + Quoted(name + " (inexistante)") +
           ", color=\"#c00000\", fontcolor=\"#c00000\", style=\"rounded,dashed\"];\n";
  }
  AppendEdges(dot, edges, graph);
  dot += "}\n";
  return dot;
}

}  // namespace selvarune
