#pragma once
// "Exporter pour le Web": a folder that plays the arbo in a browser from any
// static host. OUT/ gets index.html, the web player's files, the arbo and its
// pictures under arbo/, the converted media under media/ (a small stub stands
// in each medium's place under arbo/), the faces the Text actions use under
// fonts/; or, with singleFile, one index.html holding everything.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace selvarune {

class Application;
class MessageBoxes;

struct WebExportRequest {
  std::filesystem::path arbo;
  std::filesystem::path outFolder;
  std::filesystem::path playerFolder;  // selvarune-web.js, .wasm, selvarune-page.js, index.html
  bool singleFile = false;
};

struct WebExportReport {
  std::vector<std::string> converted;     // "SON.WAV -> media/2.mp3", UTF-8
  std::vector<std::string> notConverted;  // "FILM.AVI : the reason", French, UTF-8
  std::vector<std::string> warnings;      // French, UTF-8
  std::uint64_t totalBytes = 0;
};

// The folder holding the web player's files: SELVARUNE_WEB_PLAYER when set,
// then share/selvarune/web beside the installed program, then the build tree's.
std::optional<std::filesystem::path> FindWebPlayerFolder(const std::filesystem::path& programPath);

// Progress: the step done and the steps in all, with what is being done (UTF-8).
using ExportProgress = std::function<void(int done, int total, const std::string& what)>;

// Reads the arbo (its messages to `boxes`), runs the integrity check (its
// findings to `boxes` too), then writes the export. Throws ArboError when the
// arbo cannot be read or the folder cannot be written; a medium that cannot be
// converted is listed, never silently left out.
WebExportReport ExportForWeb(const WebExportRequest& request, MessageBoxes& boxes, const Application& application,
                             const ExportProgress& progress = {});

// "1,9 Mo": a size as the export tells it.
std::string MegabytesText(std::uint64_t bytes);

// Above this size a single HTML file loads too slowly to make sense.
constexpr std::uint64_t kSensibleSingleFileBytes = 20u << 20;

}  // namespace selvarune
