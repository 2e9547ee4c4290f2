// Arbitrary bytes as a WebVTT captions file: cues in time order, each ending
// after it starts, with lines of well-formed UTF-8 on one line each; what shows
// and when it changes next agree with the cues. Never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/captions_file.h"

namespace {

bool WellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto first = static_cast<unsigned char>(text[i]);
    const std::size_t length = first < 0x80 ? 1 : (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : 4;
    if (first == 0 || (first >= 0x80 && first < 0xC2) || first > 0xF4 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const selvarune::Captions captions = selvarune::ReadCaptions(text);
  std::uint64_t previous = 0;
  for (const selvarune::CaptionCue& cue : captions.cues) {
    if (cue.start < previous || cue.end <= cue.start || cue.lines.empty()) std::abort();
    previous = cue.start;
    for (const std::string& line : cue.lines)
      if (line.find_first_of("\r\n") != std::string::npos || !WellFormedUtf8(line)) std::abort();
    if (selvarune::CaptionLinesAt(captions, cue.start).empty()) std::abort();
    const auto next = selvarune::NextCaptionChange(captions, cue.start);
    if (!next || *next <= cue.start || *next > cue.end) std::abort();
  }
  if (!captions.cues.empty() && selvarune::NextCaptionChange(captions, captions.cues.back().end) &&
      *selvarune::NextCaptionChange(captions, captions.cues.back().end) <= captions.cues.back().end)
    std::abort();
  return 0;
}
