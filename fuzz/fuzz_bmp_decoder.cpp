// Arbitrary bytes through the bitmap decoder: a picture within the limits or a
// reason, never a crash or a read past the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/desktop/bmp_decoder.h"

namespace {

// A few bytes may declare a picture of millions of pixels, which a compressed
// file may really mean: the decoder's cost then follows the size told. Past
// this many pixels an input is left out, so that the runs explore the formats
// instead of filling pictures; the limit itself has its unit tests.
constexpr std::uint64_t kMostFuzzedPixels = std::uint64_t{1} << 16;

std::int64_t Little(const std::uint8_t* data, std::size_t at, std::size_t bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) value |= std::uint64_t{data[at + i]} << (8 * i);
  if (bytes == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  return static_cast<std::int64_t>(value);
}

// The pixels the header declares (file header of 14 bytes, then the info
// header: 12 bytes for the old OS/2 one), or 0 when there is none.
std::uint64_t DeclaredPixels(const std::uint8_t* data, std::size_t size) {
  if (size < 14 + 12) return 0;
  const std::int64_t header = Little(data, 14, 4);
  const bool core = header == 12;
  if (!core && size < 14 + 16) return 0;
  const std::int64_t width = core ? Little(data, 18, 2) : Little(data, 18, 4);
  const std::int64_t height = core ? Little(data, 20, 2) : Little(data, 22, 4);
  return static_cast<std::uint64_t>(width < 0 ? -width : width) *
         static_cast<std::uint64_t>(height < 0 ? -height : height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (DeclaredPixels(data, size) > kMostFuzzedPixels) return 0;
  const selvarune::BmpDecoding decoded = selvarune::DecodeBmp(data, size);
  if (decoded.bitmap.has_value() == decoded.problem.empty()) {
    if (decoded.bitmap) {
      const auto pixels =
          static_cast<std::uint64_t>(decoded.bitmap->Width()) * static_cast<std::uint64_t>(decoded.bitmap->Height());
      if (pixels == 0 || pixels > selvarune::kMaxBmpPixels || decoded.bitmap->palette.size() > 256) std::abort();
    }
    return 0;
  }
  std::abort();
}
