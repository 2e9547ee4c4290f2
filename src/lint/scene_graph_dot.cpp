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

using EdgeKey = std::tuple<std::string, std::string, bool>;  // source, target, call

// The jumps grouped by edge, each edge's labels in the order first met.
struct Edges {
  bool global = false;
  std::map<std::string, std::string> missing;  // name -> node id
  std::vector<EdgeKey> order;
  std::map<EdgeKey, std::vector<std::string>> labels;
};

std::string TargetNode(const Arbo& arbo, const SceneJump& jump, Edges& edges) {
  if (jump.target != nullptr) return "scene_" + std::to_string(SceneIndex(arbo, jump.target));
  const std::string name = jump.entry->sceneName.Str();
  auto found = edges.missing.find(name);
  if (found == edges.missing.end()) {
    found = edges.missing.emplace(name, "missing_" + std::to_string(edges.missing.size())).first;
  }
  return found->second;
}

Edges GroupJumps(const Arbo& arbo, const SceneGraph& graph) {
  Edges edges;
  for (const SceneJump& jump : graph.jumps) {
    std::string source = "global";
    if (jump.place.scene != nullptr) {
      source = "scene_" + std::to_string(SceneIndex(arbo, jump.place.scene));
    } else {
      edges.global = true;
    }
    const EdgeKey key = std::make_tuple(source, TargetNode(arbo, jump, edges), jump.call);
    auto& texts = edges.labels[key];
    if (texts.empty()) edges.order.push_back(key);
    texts.push_back(jump.label);
  }
  return edges;
}

void AppendEdges(std::string& dot, Edges& edges) {
  if (edges.global) dot += "  global [id=\"global\", label=\"Actions globales\", shape=ellipse, style=dashed];\n";
  for (const auto& [name, id] : edges.missing) {
    dot.append("  ").append(id).append(" [label=").append(Quoted(name + " (inexistante)"));
    dot += ", color=\"#c00000\", fontcolor=\"#c00000\", style=\"rounded,dashed\"];\n";
  }
  for (const auto& key : edges.order) {
    const auto& [source, target, call] = key;
    const auto& texts = edges.labels[key];
    std::string label;
    for (std::size_t i = 0; i < texts.size() && i < kLabelsPerEdge; ++i) {
      if (i > 0) label += '\n';
      label += texts[i];
    }
    if (texts.size() > kLabelsPerEdge) label += "\n+" + std::to_string(texts.size() - kLabelsPerEdge);
    dot.append("  ").append(source).append(" -> ").append(target).append(" [label=").append(Quoted(label));
    if (call) dot += ", style=dashed";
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
  Edges edges = GroupJumps(arbo, graph);
  AppendEdges(dot, edges);
  dot += "}\n";
  return dot;
}

}  // namespace selvarune
