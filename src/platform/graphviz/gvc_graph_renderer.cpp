#include "platform/graphviz/gvc_graph_renderer.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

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

}  // namespace

struct GvcGraphRenderer::Context {
  GVC_t* gvc = gvContext();
  ~Context() {
    if (gvc != nullptr) gvFreeContext(gvc);
  }
};

GvcGraphRenderer::GvcGraphRenderer() : context_(std::make_unique<Context>()) {}
GvcGraphRenderer::~GvcGraphRenderer() = default;

std::string GvcGraphRenderer::Render(std::string_view dot, GraphFormat format) {
  if (context_->gvc == nullptr) throw ArboError("Graphviz n'a pas pu démarrer"_cp1252);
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
  } close{context_->gvc, graph};
  const bool layered = agnnodes(graph) + agnedges(graph) <= kLayeredLayoutLimit;
  if (!layered) {
    agattr(graph, AGRAPH, const_cast<char*>("overlap"), const_cast<char*>("prism"));
  }
  if (gvLayout(context_->gvc, graph, layered ? "dot" : "sfdp") != 0)
    throw ArboError("Graphviz n'a pas pu disposer le graphe : " + messages);
  close.laidOut = true;
  char* data = nullptr;
  unsigned int length = 0;
  const char* name = format == GraphFormat::Svg ? "svg" : "png";
  if (gvRenderData(context_->gvc, graph, name, &data, &length) != 0 || data == nullptr) {
    if (data != nullptr) gvFreeRenderData(data);
    throw ArboError(std::string("Graphviz n'a pas pu dessiner le graphe en ") + name + " : " + messages);
  }
  std::string drawing(data, length);
  gvFreeRenderData(data);
  return drawing;
}

}  // namespace selvarune
