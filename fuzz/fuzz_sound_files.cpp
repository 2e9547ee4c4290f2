// Arbitrary bytes as a sound file: opened, decoded for a while and sought, then
// played to the end by the sound device on the virtual clock (which opens by
// content, so a MIDI file goes through it too). Bytes that open as neither
// would fail the device's open the same way: that second probe is left out.
// A clear refusal or a play that ends; never a crash, a hang or memory
// without bound.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media_fuzz_support.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/midi_file.h"

namespace {

using namespace selvarune;

constexpr AudioFormat kOutput{44100, 2};
// Decoding stops there: a valid file may well be hours long (or seconds told
// at one sample a second, each turned into 44,100 frames).
constexpr std::size_t kMostFrames = 44100 / 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzing::InputFolder folder("fuzz_sound_files");
  const std::string file = folder.Write("input", data, size);
  bool opened = false;
  try {
    const auto sound = OpenSoundFile(file, kOutput);
    opened = true;
    fuzzing::ReadSome(*sound, kMostFrames);
  } catch (const MediaError&) {}
  if (opened || StartsLikeMidi(std::string_view(reinterpret_cast<const char*>(data), size)))
    fuzzing::PlayOnTheVirtualClock(MediaDeviceId::Wav, file);
  return 0;
}
