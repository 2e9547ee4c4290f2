#pragma once
// A video's sound as its device plays it: the file's sound track, if any,
// followed by silence up to the end of the pictures, so that the sound's clock
// times every picture and the play ends when both have.

#include <cstdint>
#include <memory>

#include "platform/media/audio_source.h"

namespace selvarune {

// `sound` may be null (a video without sound: silence all along).
std::unique_ptr<AudioSource> PadWithSilence(std::unique_ptr<AudioSource> sound, std::uint64_t frames);

}  // namespace selvarune
