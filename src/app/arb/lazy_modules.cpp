/*
 * Finds shared modules on disk at the moment a command needs them and calls their plain C entry
 * points. Each function here gets its entry through Entry, calls it, and turns the raw answer back
 * into C++ values or an ArboError. Modules that answer with text send it through the Append
 * callback into a string owned by the caller, so no memory changes hands. A missing module is
 * reported differently by each function.
 */
#include "app/arb/lazy_modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "app/arb/modules/module_entries.h"
#include "platform/errors.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Beside the program (the build tree), then the installed module folder.
void* Entry(const char* module, const char* entry) {
  std::error_code error;
  const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  if (error) return nullptr;
  // The paths carry a folder, so dlopen opens exactly these files and does not search the system's
  // library folders.
  for (const fs::path& file : {folder / module, folder / ".." / SELVARUNE_MODULE_FOLDER / module}) {
    // Loaded once for the process: the handle is never closed.
    if (void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return ::dlsym(handle, entry);
  }
  return nullptr;
}

// The SelvaruneTakeBytes handed to the modules: `into` must be a std::string. It appends, so a
// module may deliver its text in pieces.
void Append(void* into, const char* bytes, std::size_t size) { static_cast<std::string*>(into)->append(bytes, size); }

}  // namespace

std::set<MediaFileType> ProbeMediaThroughModule() {
  const auto probe = reinterpret_cast<SelvaruneProbeMediaEntry>(Entry("selvarune-arb-media.so", kProbeMediaEntryName));
  std::set<MediaFileType> types;
  if (probe == nullptr) return types;
  const unsigned bits = probe();
  // Bit n stands for the enumerator of value n: value 2 is tested with 1 << 2, that is 4. The
  // module shifts the same way, and a type missing from this list is dropped.
  for (MediaFileType type : {MediaFileType::Wav, MediaFileType::Mid, MediaFileType::Avi, MediaFileType::Mov}) {
    if ((bits & (1u << static_cast<int>(type))) != 0) types.insert(type);
  }
  return types;
}

int ExportWebThroughModule(const std::string& arbo, const std::string& out, const std::string& programPath,
                           bool singleFile, std::string& told, std::string& failure) {
  const auto exportWeb =
      reinterpret_cast<SelvaruneExportWebEntry>(Entry("selvarune-arb-publish.so", kExportWebEntryName));
  if (exportWeb == nullptr) {
    failure = "the publishing module (selvarune-arb-publish.so) is not installed";
    return 2;
  }
  std::string bytes;
  const int code = exportWeb(arbo.c_str(), out.c_str(), programPath.c_str(), singleFile ? 1 : 0, Append, &bytes);
  // An error's text follows what was told, after a byte 1.
  const auto mark = bytes.find('\x01');
  // "a\n", byte 1, "b" gives told "a\n" and failure "b". Without the mark, find returns npos and
  // substr takes everything.
  told = bytes.substr(0, mark);
  if (mark != std::string::npos) failure = bytes.substr(mark + 1);
  return code;
}

std::string ModuleGraphRenderer::Render(std::string_view dot, GraphFormat format) {
  const auto render =
      reinterpret_cast<SelvaruneRenderGraphEntry>(Entry("selvarune-arb-graphviz.so", kRenderGraphEntryName));
  if (render == nullptr) throw ArboError("Graphviz n'est pas install\xE9 pour selvarune-arb");
  std::string bytes;
  // The same buffer receives the drawing or the error's text; only the return code tells which.
  if (render(dot.data(), dot.size(), format == GraphFormat::Png ? 1 : 0, Append, &bytes) != 0) throw ArboError(bytes);
  return bytes;
}

Rect ModuleTextMeasure::Box(int x, int y, std::string_view text, const TextFont& font) const {
  // Looked up at the first call and kept, a null result included, since measuring is repeated for
  // many texts.
  static const auto measure =
      reinterpret_cast<SelvaruneMeasureTextEntry>(Entry("selvarune-arb-fonts.so", kMeasureTextEntryName));
  if (measure == nullptr) throw ArboError("La mesure des textes (Qt) n'est pas installée pour selvarune-arb"_cp1252);
  // Holds pointers into font and text without copying them, so it is good only for the call below.
  const SelvaruneTextToMeasure asked{font.faceName.c_str(), font.height,    font.bold,   font.italic,
                                     font.underline,        font.strikeOut, text.data(), text.size()};
  int width = 0;
  int height = 0;
  measure(&asked, &width, &height);
  // The module gives only a size; the position is added here: x 10 and width 40 make the right
  // edge 50.
  return {x, y, x + width, y + height};
}

}  // namespace selvarune
