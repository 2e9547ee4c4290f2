#pragma once
// Where an arbo and the player it is gathered with are on disk.

#include <filesystem>
#include <string_view>

#include "model/arbo.h"
#include "platform/run_media_module.h"

namespace selvarune {

struct ArboLocation {
  std::filesystem::path file;    // the arbo's own file (may not exist yet)
  std::filesystem::path folder;  // where its relative names are looked up
};

// From the arbo's file name (windows-1252; relative to the current folder).
ArboLocation LocateArbo(const Arbo& arbo);

// The run-only player that a gathering copies: "selvarune-run" in the folder of
// the running program (given as its full path).
std::filesystem::path RuntimeFileBeside(std::string_view programPath);

// The media module the player loads at its first sound or video
// ("selvarune-run-media.so"), found beside the player or in the module folder
// of the installation it belongs to; empty when there is none.
std::filesystem::path MediaModuleOf(const std::filesystem::path& runtimeFile);

}  // namespace selvarune
