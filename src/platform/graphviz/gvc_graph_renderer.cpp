#include "platform/graphviz/gvc_graph_renderer.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <mutex>
#include <string>

#include "platform/errors.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Graphviz's own messages would go to standard error; they are gathered for our error text instead.
std::string* gathered = nullptr;

int GatherMessage(char* message) {
  if (gathered != nullptr && gathered->size() < 1000) *gathered += message;
  return 0;
}

// The layered layout (dot) reads best, but its time grows about as the cube of
// the graph's size: past this many scenes and jumps together, the force-directed
// layout (sfdp) draws large arbos in about a second.
constexpr int kLayeredLayoutLimit = 200;

// One context for the whole process, never freed: the pango text-layout plugin
// keeps, from one text measured to the next, a pointer to the last font's name,
// which lives in the font table of the context that measured it. A later
// context would have it read that name after the first one freed it.
GVC_t* ProcessContext() {
  static GVC_t* const gvc = gvContext();
  return gvc;
}

// Graphviz keeps its state in globals (the error hook, that font cache): one layout at a time.
std::mutex layoutMutex;

}  // namespace

std::string GvcGraphRenderer::Render(std::string_view dot, GraphFormat format) {
  const std::lock_guard lock(layoutMutex);
  GVC_t* const gvc = ProcessContext();
  if (gvc == nullptr) throw ArboError("Graphviz n'a pas pu démarrer"_cp1252);
  std::string messages;
  gathered = &messages;
  agseterrf(GatherMessage);
  struct Reset {
    ~Reset() {
      agseterrf(nullptr);
      gathered = nullptr;
    }
  } reset;
  const std::string text(dot);
  Agraph_t* graph = agmemread(text.c_str());
  if (graph == nullptr) throw ArboError("Graphe illisible pour Graphviz : " + messages);
  struct Close {
    GVC_t* gvc;
    Agraph_t* graph;
    bool laidOut = false;
    ~Close() {
      if (laidOut) gvFreeLayout(gvc, graph);
      agclose(graph);
    }
  } close{gvc, graph};
  const bool layered = agnnodes(graph) + agnedges(graph) <= kLayeredLayoutLimit;
  if (!layered) {
    agattr(graph, AGRAPH, const_cast<char*>("overlap"), const_cast<char*>("prism"));
  }
  if (gvLayout(gvc, graph, layered ? "dot" : "sfdp") != 0)
    throw ArboError("Graphviz n'a pas pu disposer le graphe : " + messages);
  close.laidOut = true;
  char* data = nullptr;
  unsigned int length = 0;
  const char* name = format == GraphFormat::Svg ? "svg" : "png";
  if (gvRenderData(gvc, graph, name, &data, &length) != 0 || data == nullptr) {
    if (data != nullptr) gvFreeRenderData(data);
    throw ArboError(std::string("Graphviz n'a pas pu dessiner le graphe en ") + name + " : " + messages);
  }
  std::string drawing(data, length);
  gvFreeRenderData(data);
  return drawing;
}

}  // namespace selvarune
