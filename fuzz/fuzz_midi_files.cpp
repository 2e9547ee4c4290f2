// Arbitrary bytes as a MIDI file: read, rendered for a while and sought, then
// played to the end by the music device on the virtual clock (which opens by
// content: a sound file goes through it too, as fuzz_sound_device shows, so
// bytes that are no MIDI file are left to that target).
// A clear refusal or a play that ends; never a crash, a hang or memory
// without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "media_fuzz_support.h"
#include "platform/media/media_capabilities.h"
#include "platform/media/midi_source.h"

namespace {

using namespace selvarune;

// The synthesizer's lowest rate: the same events reached in the same time of
// music, for a fraction of the rendering.
constexpr AudioFormat kOutput{8000, 2};
constexpr std::size_t kMostFrames = 2000;  // a quarter of a second

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzing::InputFolder folder("fuzz_midi_files");
  static const auto soundfont = FindGeneralMidiSoundfont(GeneralMidiSoundfontCandidates());
  if (!soundfont) return 0;
  static const auto synth = MakeMidiSynth(*soundfont, kOutput);
  try {
    const auto midi = OpenMidiBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz.mid", synth);
    fuzzing::ReadSome(*midi, kMostFrames);
  } catch (const MediaError&) {
    return 0;
  }
  fuzzing::PlayOnTheVirtualClock(MediaDeviceId::Mid, folder.Write("input", data, size));
  return 0;
}
