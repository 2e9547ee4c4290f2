#pragma once
// A CD image from its cue sheet: tracks of raw sectors in binary files (data
// tracks silent) or stretches of sound files, where the sheet's INDEX lines
// put them.

#include <memory>
#include <string>

#include "platform/media/audio_output.h"
#include "platform/media/audio_source.h"

namespace selvarune {

// Throws MediaError: no disc (no sheet, no track), a file it names not found or unreadable.
std::unique_ptr<AudioSource> OpenCueImage(const std::string& cue, AudioFormat output);

}  // namespace selvarune
