#pragma once
// What a gathering is asked to do: where each kind of media file goes, where the
// script and the run-only player go, under which name, and the three options.

#include <filesystem>
#include <optional>
#include <string>

#include "model/arbo.h"

namespace selvarune {

// The media files an arbo names, by the action that names them.
enum class MediaKind { Image, Video, Sound, Music };  // BMP, ANIM, WAV, MID
// The kind of file an action names, or none when it names no media file.
std::optional<MediaKind> MediaKindOf(ActionKind kind);

struct GatherFolders {
  std::filesystem::path images;
  std::filesystem::path videos;
  std::filesystem::path sounds;
  std::filesystem::path music;
  std::filesystem::path executable;  // the script, the player, README.txt, the auto-start files

  const std::filesystem::path& For(MediaKind kind) const;
};

struct GatherOptions {
  // Before copying, delete the files of each target folder that a gathering
  // writes there (media files of the folder's kinds; the player, script, README
  // and auto-start files in the executable folder). Subfolders, other files and
  // this gathering's own sources are never touched.
  bool clearTargets = false;
  // Delete each source media file once its copy is written and read back equal.
  bool moveSources = false;
  // Also write AUTORUN.INF (Windows) and autorun.sh (Linux desktops) beside the player.
  bool autorun = false;
};

struct GatherRequest {
  std::filesystem::path arboFolder;       // where the arbo's relative names are looked up
  std::filesystem::path arboFile;         // the arbo's own file, if it has one: never replaced
  std::filesystem::path runtimeFile;      // the run-only player that is copied
  std::string executableName = "Go.Exe";  // as typed (UTF-8); a trailing ".EXE" is dropped
  GatherFolders folders;
  GatherOptions options;
};

}  // namespace selvarune
