// Arbitrary bytes as a sound file: opened, decoded for a while and sought.
// A clear refusal or sound; never a crash, a hang or memory without bound.
// The sound device's play of the same bytes is fuzz_sound_device's.
#include <cstddef>
#include <cstdint>

#include "media_fuzz_support.h"
#include "platform/media/file_audio_source.h"

namespace {

using namespace selvarune;

constexpr AudioFormat kOutput{44100, 2};
// Decoding stops there: a valid file may well be hours long (or seconds told
// at one sample a second, each turned into 44,100 frames).
constexpr std::size_t kMostFrames = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzing::InputFolder folder("fuzz_sound_files");
  const std::string file = folder.Write("input", data, size);
  try {
    const auto sound = OpenSoundFile(file, kOutput);
    fuzzing::ReadSome(*sound, kMostFrames);
  } catch (const MediaError&) {}
  return 0;
}
