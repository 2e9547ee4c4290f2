#pragma once
// The file the run's media layer (FFmpeg, SDL, FluidSynth, libcdio) is loaded
// from at the first sound or video: the player looks for it beside itself, then
// in the module folder of its installation; a gathering copies it beside the
// player's copy.

#include <string_view>

namespace selvarune {

inline constexpr std::string_view kRunMediaModuleName = "selvarune-run-media.so";

}  // namespace selvarune
