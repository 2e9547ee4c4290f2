/*
 * Tests the linked FFmpeg and FluidSynth libraries for what they can play and collects the file
 * types that pass. Video types need a demuxer and a decoder; MIDI needs FluidSynth settings and a
 * soundfont from the candidate list. No media file is opened, so a type reported here can still
 * hold a codec that fails later.
 */
#include "platform/media/media_capabilities.h"

#include <fluidsynth.h>

#include <initializer_list>

#include "platform/media/quiet_libraries.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace selvarune {
namespace {

bool HasDemuxer(const char* name) { return av_find_input_format(name) != nullptr; }

// One match is enough: an AVI is reported playable with Cinepak alone, even if the other listed
// decoders are absent.
bool HasAnyDecoder(std::initializer_list<AVCodecID> codecs) {
  for (const AVCodecID codec : codecs) {
    if (avcodec_find_decoder(codec) != nullptr) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> GeneralMidiSoundfontCandidates() {
  const std::string folder = "/usr/share/sounds/sf2/";
  return {folder + "default-GM.sf2", folder + "FluidR3_GM.sf2", folder + "TimGM6mb.sf2"};
}

std::optional<std::string> FindGeneralMidiSoundfont(const std::vector<std::string>& candidates) {
  QuietMediaLibraries();
  for (const auto& candidate : candidates) {
    // The order of the list decides: the first file FluidSynth recognizes is returned and later
    // ones are not examined.
    if (fluid_is_soundfont(candidate.c_str()) != 0) return candidate;
  }
  return std::nullopt;
}

std::set<MediaFileType> ProbeMediaCapabilities() { return ProbeMediaCapabilities(GeneralMidiSoundfontCandidates()); }

std::set<MediaFileType> ProbeMediaCapabilities(const std::vector<std::string>& soundfontCandidates) {
  std::set<MediaFileType> playable;
  if (HasDemuxer("wav") && HasAnyDecoder({AV_CODEC_ID_PCM_S16LE, AV_CODEC_ID_PCM_U8})) {
    playable.insert(MediaFileType::Wav);
  }
  if (HasDemuxer("avi") && HasAnyDecoder({AV_CODEC_ID_CINEPAK, AV_CODEC_ID_MSVIDEO1, AV_CODEC_ID_MSRLE,
                                          AV_CODEC_ID_RAWVIDEO, AV_CODEC_ID_INDEO3})) {
    playable.insert(MediaFileType::Avi);
  }
  if (HasDemuxer("mov") &&
      HasAnyDecoder({AV_CODEC_ID_QTRLE, AV_CODEC_ID_RPZA, AV_CODEC_ID_SMC, AV_CODEC_ID_CINEPAK, AV_CODEC_ID_SVQ1})) {
    playable.insert(MediaFileType::Mov);
  }
  QuietMediaLibraries();
  // These settings configure nothing; creating them only shows that FluidSynth can start, and they
  // are freed here.
  fluid_settings_t* settings = new_fluid_settings();
  if (settings != nullptr) {
    if (FindGeneralMidiSoundfont(soundfontCandidates)) playable.insert(MediaFileType::Mid);
    delete_fluid_settings(settings);
  }
  return playable;
}

}  // namespace selvarune
