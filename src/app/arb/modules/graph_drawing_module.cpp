// The module of graph drawing (Graphviz).

#include <new>
#include <string>

#include "app/arb/modules/module_entries.h"
#include "platform/errors.h"
#include "platform/graphviz/gvc_graph_renderer.h"

// Both exceptions handled here become text and code 1, as the caller is reached through a C
// interface.
extern "C" __attribute__((visibility("default"))) int SelvaruneRenderGraph(const char* dot, std::size_t size, int png,
                                                                           SelvaruneTakeBytes take, void* into) {
  try {
    selvarune::GvcGraphRenderer renderer;
    // The drawing is complete before take is called, so the caller's buffer never mixes half a
    // drawing with an error.
    const std::string drawing =
        renderer.Render({dot, size}, png != 0 ? selvarune::GraphFormat::Png : selvarune::GraphFormat::Svg);
    take(into, drawing.data(), drawing.size());
    return 0;
  } catch (const selvarune::ArboError& error) {
    const std::string text = error.what();
    take(into, text.data(), text.size());
  } catch (const std::bad_alloc&) {
    // Windows-1252, like the caller's ArboError made from it.
    const std::string text = "M\xE9moire insuffisante";
    take(into, text.data(), text.size());
  }
  return 1;
}
