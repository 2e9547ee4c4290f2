/*
 * Opens documents in a browser tab, prints the canvas and reports memory. A file is resolved
 * first, then must be of a kind browsers show and lie in the page's folder; otherwise the caller
 * gets a Windows-style code.
 */
#include "platform/web/web_outside.h"

#include <emscripten/heap.h>

#include "platform/paths.h"
#include "platform/web/web_page.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// What a browser shows by itself.
bool IsDocument(const std::string& file) {
  const auto dot = file.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension = file.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (const char* shown : {"txt", "htm", "html", "pdf", "bmp", "png", "gif", "jpg", "jpeg", "wri", "rtf"})
    if (extension == shown) return true;
  return false;
}

}  // namespace

int WebShell::Execute(const std::string& file, const std::string& parameters, const std::string& directory,
                      ShowMode mode) {
  (void)parameters;
  (void)directory;
  (void)mode;
  const auto found = paths_.Resolve(file);
  if (!found) return kNotFound;
  // With the folder "/arbo/", "/arbo/doc/Notes.TXT" passes and opens as "doc/Notes.TXT"; a file
  // found elsewhere has no address on the page.
  if (!IsDocument(*found) || found->rfind(pageFolder_, 0) != 0) return kShellNoProgram;
  page::OpenInNewTab(Windows1252ToUtf8(found->substr(pageFolder_.size())));
  // Anything above 32 means success.
  return 33;
}

void WebPrinter::Draw(const Bitmap& picture, const Rect& from, const Rect& to) {
  (void)picture;
  (void)from;
  (void)to;
  drawn_ = true;  // the canvas shows the same picture
}

void WebPrinter::EndJob() {
  // A job in which nothing was drawn opens no print dialog.
  if (drawn_) page::PrintCanvas();
  drawn_ = false;
}

MemoryFigures WebSystemFacts::Memory() const {
  const std::uint64_t limit = emscripten_get_heap_max();
  const std::uint64_t used = emscripten_get_heap_size();
  // Counts what the heap may still grow by, not free space inside it; both figures are the same.
  return {limit - used, limit - used};
}

}  // namespace selvarune
