// Arbitrary bytes played to the end by the sound device on the virtual clock:
// opened by content (a sound, or a MIDI file), its length checked at the first
// play where the header lied, superseded, stopped, closed.
// A clear refusal or a play that ends; never a crash, a hang or memory
// without bound. The reading of the sound itself is fuzz_sound_files's.
#include <cstddef>
#include <cstdint>

#include "media_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const selvarune::fuzzing::InputFolder folder("fuzz_sound_device");
  selvarune::fuzzing::PlayOnTheVirtualClock(selvarune::MediaDeviceId::Wav, folder.Write("input", data, size));
  return 0;
}
