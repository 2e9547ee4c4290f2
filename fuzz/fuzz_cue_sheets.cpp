// Arbitrary bytes as a CD image's cue sheet, beside a small image its FILE
// lines may name: the disc opened, its tracks read for a while and sought.
// A clear refusal or a disc that plays; never a crash, a hang or memory
// without bound.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "media_fuzz_support.h"
#include "platform/media/cd_audio.h"

namespace {

using namespace selvarune;

constexpr AudioFormat kOutput{44100, 2};
constexpr std::size_t kMostFrames = 44100;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzing::InputFolder folder("fuzz_cue_sheets");
  static const bool image = [] {
    std::ofstream(folder.Path() / "disc.bin", std::ios::binary) << std::string(2352 * 20, '\x10');
    return true;
  }();
  (void)image;
  const std::string sheet = folder.Write("input.cue", data, size);
  try {
    std::string shown;
    const auto disc = OpenCdAudio(sheet, kOutput, shown);
    fuzzing::ReadSome(*disc, kMostFrames);
  } catch (const MediaError&) {}
  return 0;
}
