/*
 * Turns absolute paths into names relative to the arbo's folder and finds where browsing starts.
 * Paths are compared as text, after a passage from windows-1252 to UTF-8, without looking at the
 * disk.
 */
#include "dialogs/portable_path.h"

#include <filesystem>

#include "model/arbo.h"
#include "model/arbo_places.h"
#include "platform/windows1252.h"

namespace selvarune {

std::string PortableName(std::string_view chosen, std::string_view arboFile) {
  namespace fs = std::filesystem;
  const fs::path arbo(Windows1252ToUtf8(arboFile));
  const fs::path file(Windows1252ToUtf8(chosen));
  if (!arbo.is_absolute() || !file.is_absolute()) return std::string(chosen);
  const fs::path folder = arbo.lexically_normal().parent_path();
  const fs::path relative = file.lexically_normal().lexically_relative(folder);
  // With the arbo /jeu/a.arb, /jeu/IMAGES/F.BMP becomes IMAGES\F.BMP; /son/b.wav would start with
  // ".." and stays whole.
  if (relative.empty() || *relative.begin() == "..") return std::string(chosen);
  std::string dos;
  for (const fs::path& part : relative) {
    if (!dos.empty()) dos += '\\';
    dos += part.string();
  }
  return Utf8ToWindows1252(dos);
}

std::string BrowseStart(std::string_view lastChosen, std::string_view arboFile) {
  if (!lastChosen.empty()) return std::string(lastChosen);
  const std::filesystem::path arbo(Windows1252ToUtf8(arboFile));
  if (!arbo.is_absolute()) return {};
  // Joining an empty name leaves a separator at the end, which marks a folder.
  return Utf8ToWindows1252((arbo.parent_path() / "").string());
}

void MakeMediaNamesPortable(Arbo& arbo, std::string_view arboFile) {
  ForEachEntry(arbo, [arboFile](ActionEntry& entry, const Place&) {
    switch (entry.kind) {
      case ActionKind::BMP:
      case ActionKind::WAV:
      case ActionKind::MID:
      // Names already relative come back unchanged, so a second run changes nothing.
      case ActionKind::ANIM: entry.text = PortableName(entry.text.View(), arboFile); break;
      default: break;
    }
  });
}

}  // namespace selvarune
