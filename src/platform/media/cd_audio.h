#pragma once
// CD audio as one medium of tracks: from a drive (libcdio), a BIN/CUE image
// or a folder of ripped tracks (track01.wav, track02.flac, ... any sound file
// FFmpeg reads), chosen by the setting SELVARUNE_CD: a device path, a .cue
// file or a folder; unset, the first drive libcdio finds.

#include <memory>
#include <string>

#include "platform/media/audio_output.h"
#include "platform/media/audio_source.h"

namespace selvarune {

// `setting` is SELVARUNE_CD's value (empty when unset); `shownName` gets the
// drive, image or folder used. Throws MediaError: no drive, no disc, unreadable image.
std::unique_ptr<AudioSource> OpenCdAudio(const std::string& setting, AudioFormat output, std::string& shownName);

}  // namespace selvarune
