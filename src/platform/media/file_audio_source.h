#pragma once
// Sound files read by FFmpeg, whatever their name says: WAV in PCM, ADPCM,
// mu-law or A-law, and anything else FFmpeg decodes. The length of a WAV file
// in PCM or ADPCM follows from its header, without reading the sound; where
// the header's sizes lie, it is an estimate from the bytes the file holds,
// corrected when a play reads to the real end or CheckedLength decodes it.
// Other lengths are what a full decode at the open gives.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/media/audio_output.h"
#include "platform/media/audio_source.h"

namespace selvarune {

enum class LengthFrom {
  Decoding,   // a trustworthy WAV header, or else decode the whole stream once
  Container,  // trust the container's duration when it gives one (FLAC, Ogg)
};

// FFmpeg's names of the containers sound files come in, and of those videos
// come in (whose sound track the video device plays).
inline constexpr const char* kSoundContainers = "wav,w64,aiff,au,voc,iff,caf,flac,ogg,mp3,sox";
inline constexpr const char* kVideoContainers = "avi,mov";

// Opens the file as one of `containers` only. Throws MediaError: file not
// found, unreadable format (with FFmpeg's cause), no sound.
std::unique_ptr<AudioSource> OpenSoundFile(const std::string& file, AudioFormat output,
                                           LengthFrom lengthFrom = LengthFrom::Decoding,
                                           const char* containers = kSoundContainers);

// FFmpeg set up for files of any origin: quiet, and refusing any single
// allocation past kLargestFfmpegBlock. Once per process, before the first open.
constexpr std::size_t kLargestFfmpegBlock = std::size_t{128} << 20;
void PrepareFfmpeg();

// An FFmpeg error code in French words (UTF-8), for the error boxes.
std::string FfmpegErrorText(int code);

}  // namespace selvarune
