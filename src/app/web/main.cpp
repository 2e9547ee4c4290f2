// selvarune-web: the player in a web page. The page's script puts the arbo and
// its files in the module's file system, then either starts the run on the
// canvas (selvarune_web_start) or, for tests, plays the headless event lines
// and writes the headless transcript (selvarune_web_test).
#include <emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <utility>

#include "app/run/event_lines.h"
#include "app/run/headless_run.h"
#include "app/run/sessions.h"
#include "app/web/web_session.h"
#include "platform/headless/static_application.h"
#include "platform/headless/unavailable_services.h"
#include "platform/web/web_message_boxes.h"
#include "platform/web/web_page.h"
#include "platform/web/web_run_window.h"

namespace {

constexpr std::uint32_t kStackPaint = 0x5E1A5E1Au;

// The page's one run: its events arrive through the exported functions.
std::unique_ptr<selvarune::WebSession> session;

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int selvarune_web_start(const char* arbo) {
  session = std::make_unique<selvarune::WebSession>(std::vector<std::string>{});
  return session->Start(arbo) ? 0 : session->Code();
}

EMSCRIPTEN_KEEPALIVE int selvarune_web_event(int kind, int a, int b, int c) {
  if (session == nullptr) return 1;
  (void)c;  // kept free for events that need a third number
  return session->Handle(static_cast<selvarune::PageEvent>(kind), a, b) ? 1 : 0;
}

// Plays `events` (the headless lines) on `arbo` in virtual time; the transcript
// goes to `transcript`. Returns the exit code the desktop's headless run gives.
// `paced`: the run is also shown on the canvas as it goes, its boxes as the
// page's dialogs (the scripted answer marked for the test's hand) and its
// waits taking their time, so that what blocks on the desktop blocks here.
// `depth`: the display's bits per pixel, as --depth gives the desktop's.
EMSCRIPTEN_KEEPALIVE int selvarune_web_test(const char* arbo, const char* events, const char* transcript, int paced,
                                            int depth) {
  using namespace selvarune;
  std::ofstream out(transcript, std::ios::binary);
  const ParsedEventLines parsed = ParseEventLines(ReadFile(events));
  if (!parsed.error.empty()) {
    std::cerr << "selvarune-web: " << events << ", " << parsed.error << '\n';
    return kCannotPlay;
  }
  RunOptions options;
  options.headless = true;
  if (depth > 0) options.depth = depth;
  WebSystemFacts system({});
  WebFontCatalog fonts;
  WebTextPainter painter;
  WebImageFiles images;
  DesktopPaths paths;
  WebShell shell(paths, "/");
  UnavailableProgramManager programManager;
  WebPrinter printer;
  HeadlessRun run(options,
                  HeadlessServices{system, fonts, painter, images, paths, shell, programManager, printer,
                                   &MakeVirtualWebMediaDevices},
                  out);
  StaticApplication application;
  WebMessageBoxes boxes(application);
  WebRunWindow pageElements;  // the memo box and the control bars
  if (paced != 0) {
    run.ShowOn(RunStage{[&boxes](std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon,
                                 BoxAnswer expected) { return boxes.Ask(text, caption, buttons, icon, expected); },
                        [canvas = std::pair{0, 0}](const Bitmap& surface, const Rect& area) mutable {
                          if (canvas != std::pair{surface.Width(), surface.Height()}) {
                            canvas = {surface.Width(), surface.Height()};
                            page::SetCanvasSize(canvas.first, canvas.second);
                          }
                          page::Draw(surface, area);
                        },
                        &pageElements,
                        [](std::uint64_t milliseconds) { page::SleepMilliseconds(static_cast<int>(milliseconds)); }});
  }
  return run.Run(arbo, parsed.lines, std::cerr);
}

// The deepest the C stack has gone since the start, in bytes (bench/web_budgets):
// main paints the free stack, and the deepest word no longer painted tells.
EMSCRIPTEN_KEEPALIVE int selvarune_web_stack_depth() {
  std::uintptr_t lowest = emscripten_stack_get_end();
  while (lowest < emscripten_stack_get_base() && *reinterpret_cast<const std::uint32_t*>(lowest) == kStackPaint)
    lowest += sizeof(std::uint32_t);
  return static_cast<int>(emscripten_stack_get_base() - lowest);
}

}  // extern "C"

int main() {
  // Below the current frame, with room for the calls still to come from here.
  const std::uintptr_t below = emscripten_stack_get_current() - 1024;
  for (std::uintptr_t at = emscripten_stack_get_end(); at < below; at += sizeof(std::uint32_t))
    *reinterpret_cast<std::uint32_t*>(at) = kStackPaint;
  return 0;
}
