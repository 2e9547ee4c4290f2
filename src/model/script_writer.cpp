/*
 * Writes the arbo in the order in which ReadScript can take it back: settings, variables and
 * global entries, then each scene with its sections and surfaces. The order carries meaning,
 * because an entry line belongs to whatever section was opened before it.
 */
#include "model/script_writer.h"

#include <string>

#include "model/entry_lines.h"
#include "model/text_operations.h"

namespace selvarune {
namespace {

void AppendList(std::vector<ShortString>& lines, const ActionList& list) {
  for (const auto& entry : list) lines.push_back(EntryLine(*entry));
}

void AppendSection(std::vector<ShortString>& lines, const char* header, const ActionList& list) {
  // A list without a header reads back as empty, so nothing is lost by leaving it out.
  if (list.empty()) return;
  lines.emplace_back(header);
  AppendList(lines, list);
}

}  // namespace

std::vector<ShortString> WriteScript(const Arbo& arbo) {
  std::vector<ShortString> lines;
  // Without a start scene the settings are not part of the script.
  if (arbo.startScene != nullptr) {
    std::string line = "DefArbo(";
    line += std::to_string(arbo.width);
    line += ',';
    line += std::to_string(arbo.height);
    line += ',';
    line += WrittenArgument(arbo.startScene->name.View());
    line += ',';
    line += WrittenArgument(arbo.title.View());
    line += ',';
    // Written as a signed 16-bit number, so flags of 65535 appear as "-1"; SettingsLineLength
    // counts them the same way.
    line += std::to_string(static_cast<std::int16_t>(arbo.flags));
    line += ')';
    lines.emplace_back(line);
  }
  for (const auto& variable : arbo.variables) {
    std::string line = "DefVar(";
    // Name and value pass as one argument; the reader splits them again at the first "=".
    line += WrittenArgument(variable->name.Str() + "=" + variable->initialValue.Str());
    line += ')';
    lines.emplace_back(line);
  }
  // These must precede the first section: the reader starts in the global section and no keyword
  // leads back to it.
  AppendList(lines, arbo.globalActions);
  for (const auto& scene : arbo.scenes) {
    // Empty scenes and surfaces are written too, so that they come back.
    lines.emplace_back("[" + scene->name.Str() + "]");
    AppendSection(lines, "Init:", scene->init);
    AppendSection(lines, "Term:", scene->term);
    AppendSection(lines, "Glob:", scene->glob);
    for (const auto& surface : scene->surfaces) {
      // This line creates the surface when read, so it must come before the DefSurface that sets
      // its corners.
      lines.emplace_back("Surface:");
      lines.emplace_back("DefSurface(" + std::to_string(surface->x1) + "," + std::to_string(surface->y1) + "," +
                         std::to_string(surface->x2) + "," + std::to_string(surface->y2) + ")");
      AppendList(lines, surface->actions);
    }
  }
  return lines;
}

}  // namespace selvarune
