#pragma once
// Which of the arbo media file types this installation can play: the FFmpeg
// demuxers and decoders for WAV, AVI and MOV, FluidSynth with a General MIDI
// soundfont for MID. What the built-ins WAVDRV, MIDDRV, AVIDRV and MOVDRV report.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/system_facts.h"

namespace selvarune {

// The General MIDI soundfonts looked for, best first.
std::vector<std::string> GeneralMidiSoundfontCandidates();
// The first candidate that is a readable soundfont, or none.
std::optional<std::string> FindGeneralMidiSoundfont(const std::vector<std::string>& candidates);

std::set<MediaFileType> ProbeMediaCapabilities();
std::set<MediaFileType> ProbeMediaCapabilities(const std::vector<std::string>& soundfontCandidates);

}  // namespace selvarune
