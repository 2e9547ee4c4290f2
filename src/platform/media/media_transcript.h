#pragma once
// The headless mode's "MEDIA: " lines, one per device operation and end report.
// Without a stream (the window mode) it tells nothing.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace selvarune {

class MediaTranscript {
 public:
  MediaTranscript() = default;
  MediaTranscript(std::ostream& out, const Clock& clock) : out_(&out), clock_(&clock) {}

  bool On() const noexcept { return out_ != nullptr; }
  // Virtual milliseconds since the run started.
  std::uint64_t Now() const { return clock_ != nullptr ? clock_->Milliseconds() : 0; }
  void Line(std::string_view device, std::string_view text) const {
    if (out_ != nullptr) *out_ << "MEDIA: " << device << ' ' << text << '\n' << std::flush;
  }

 private:
  std::ostream* out_ = nullptr;
  const Clock* clock_ = nullptr;
};

// "WAV", "MID", "ANIM", "CD".
std::string_view MediaDeviceName(int deviceIndex);

}  // namespace selvarune
