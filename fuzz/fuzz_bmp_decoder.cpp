// Arbitrary bytes through the bitmap decoder: a picture within the limits or a
// reason, never a crash or a read past the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/desktop/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const selvarune::BmpDecoding decoded = selvarune::DecodeBmp(data, size);
  if (decoded.bitmap.has_value() == decoded.problem.empty()) {
    if (decoded.bitmap) {
      const auto pixels = static_cast<std::uint64_t>(decoded.bitmap->Width()) *
                          static_cast<std::uint64_t>(decoded.bitmap->Height());
      if (pixels == 0 || pixels > selvarune::kMaxBmpPixels || decoded.bitmap->palette.size() > 256) std::abort();
    }
    return 0;
  }
  std::abort();
}
