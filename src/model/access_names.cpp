/*
 * Carries scene descriptions and zone names between the arbo's scenes, a map keyed by scene name,
 * and a UTF-8 file beside the arbo. Loading runs from ReadAccessNamesBeside through
 * ReadAccessNames to GiveAccessNames; saving runs from AccessNamesOf through WriteAccessNames
 * inside WriteAccessNamesBeside. Text is windows-1252 in memory and converted only at the file's
 * edge. Lookups and sections share one key form, so a scene finds its section again whatever the
 * ASCII case of its name.
 */
#include "model/access_names.h"

#include <filesystem>

#include "model/text_operations.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// The carriage return is cut at the end only, which lets files with CRLF line ends read like the
// others. The result is a view into the caller's text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// A text as it stands on its line of the file: a line break in a name would
// start another key, and the reader trims what is around it.
std::string OnOneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return std::string(Trimmed(line));
}

// Flattened as the writer does it, so that a name holding a line break still matches after a
// reload: "Accueil\n" gives "ACCUEIL".
std::string Key(std::string_view sceneName) { return UpperCaseAscii(OnOneLine(sceneName)).Str(); }

std::string OneLine(std::string_view windows1252) { return Windows1252ToUtf8(OnOneLine(windows1252)); }

}  // namespace

bool ReachableByKeyboard(const Surface& surface) {
  for (const auto& entry : surface.actions) {
    if (entry->condition == nullptr) continue;
    const ConditionKind kind = entry->condition->kind;
    if (kind == ConditionKind::ClicGDown || kind == ConditionKind::ClicG || kind == ConditionKind::ClicGUp) return true;
  }
  return false;
}

// The pointer leads into the map and holds until that scene's element is erased or the map goes.
const SceneAccess* AccessNames::Find(std::string_view sceneName) const {
  const auto found = scenes.find(Key(sceneName));
  return found == scenes.end() ? nullptr : &found->second;
}

// Adds an empty record for an unknown name. Later additions do not move it, which lets
// ReadAccessNames keep a pointer to the current section.
SceneAccess& AccessNames::For(std::string_view sceneName) { return scenes[Key(sceneName)]; }

AccessNames ReadAccessNames(std::string_view utf8) {
  AccessNames names;
  SceneAccess* scene = nullptr;
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  while (!utf8.empty()) {
    const std::size_t end = utf8.find('\n');
    const std::string_view line = Trimmed(utf8.substr(0, end));
    // Without the test for the last line, npos + 1 would wrap to 0, nothing would be removed and
    // the loop would never end.
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    // A lone "[" fails the second test, so the line has at least two characters and the length
    // below cannot wrap.
    if (line.front() == '[' && line.back() == ']') {
      // A section met twice goes on filling the same record, and a repeated key takes the later
      // value.
      scene = &names.For(Utf8ToWindows1252(line.substr(1, line.size() - 2)));
      continue;
    }
    // Only the first "=" splits the line: "description=a=b" gives the value "a=b".
    const std::size_t equals = line.find('=');
    if (scene == nullptr || equals == std::string_view::npos) continue;
    const std::string key = UpperCaseAscii(Trimmed(line.substr(0, equals))).Str();
    const std::string value = Utf8ToWindows1252(Trimmed(line.substr(equals + 1)));
    if (key == "DESCRIPTION") {
      scene->description = value;
    } else if (key.size() > 4 && key.substr(0, 4) == "ZONE") {
      // Zones count from 1, so "zone2" names the second surface and a number of 0 or less is
      // dropped.
      const int number = IntegerOr(key.substr(4), 0);
      if (number > 0) scene->zoneNames[number] = value;
    }
  }
  return names;
}

std::string WriteAccessNames(const AccessNames& names) {
  std::string text;
  for (const auto& [scene, access] : names.scenes) {
    // Keys are gathered before the section's heading is written, so a scene whose texts are all
    // blank leaves no heading behind.
    std::string keys;
    if (const std::string description = OneLine(access.description); !description.empty())
      keys += "description=" + description + "\n";
    for (const auto& [number, name] : access.zoneNames)
      if (const std::string line = OneLine(name); !line.empty())
        keys += "zone" + std::to_string(number) + "=" + line + "\n";
    if (!keys.empty()) text += (text.empty() ? "[" : "\n[") + OneLine(scene) + "]\n" + keys;
  }
  return text;
}

AccessNames AccessNamesOf(const Arbo& arbo) {
  AccessNames names;
  for (const auto& scene : arbo.scenes) {
    // Scenes whose names differ only in ASCII case share one key; the last one with names set
    // wins.
    if (scene->access != nullptr && !scene->access->Empty()) names.For(scene->name.View()) = *scene->access;
  }
  return names;
}

void GiveAccessNames(Arbo& arbo, const AccessNames& names) {
  for (const auto& scene : arbo.scenes) {
    const SceneAccess* found = names.Find(scene->name.View());
    // Whatever the scene held is replaced, so names absent from the map are lost. Each scene gets
    // its own copy.
    scene->access = found != nullptr && !found->Empty() ? std::make_unique<SceneAccess>(*found) : nullptr;
  }
}

SceneAccess& AccessOf(Scene& scene) {
  if (scene.access == nullptr) scene.access = std::make_unique<SceneAccess>();
  return *scene.access;
}

// To be called after names are edited through AccessOf; a reference obtained there is dead once
// the record is dropped.
void DropEmptyAccess(Scene& scene) {
  if (scene.access != nullptr && scene.access->Empty()) scene.access.reset();
}

std::string AccessNamesFileFor(const std::string& arboPath) {
  std::filesystem::path file(arboPath);
  file.replace_extension(".access.ini");
  return file.string();
}

AccessNames ReadAccessNamesBeside(const std::string& arboPath, std::string& problem) {
  constexpr std::uint64_t kBudget = std::uint64_t{1} << 20;  // names and descriptions of thousands of scenes
  const std::string file = AccessNamesFileFor(arboPath);
  std::error_code error;
  // The link itself is looked at, not its target, so a link that leads nowhere goes on to the
  // reader instead of passing for no file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return {};
  const FileBytes read = ReadRegularFile(file, kBudget);
  if (read.refusal != FileRefusal::kNone) {
    problem = file + (read.refusal == FileRefusal::kTooLarge ? ": larger than 1 MB" : ": cannot be read") +
              ", the zones keep the names the run finds";
    return {};
  }
  return ReadAccessNames(read.bytes);
}

std::error_code WriteAccessNamesBeside(const std::string& arboPath, const AccessNames& names) {
  const std::string text = WriteAccessNames(names);
  const std::filesystem::path file = AccessNamesFileFor(arboPath);
  if (!text.empty()) return ReplaceFileContent(file, text);
  // Names all taken away: a file left would give them back at the next opening.
  std::error_code error;
  // Only a regular file is removed; a link or folder of that name stays, and the call still
  // reports success.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) return {};
  std::filesystem::remove(file, error);
  return error;
}

}  // namespace selvarune
