#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace selvarune {

// Stereo float samples converted ahead of what the output has taken: a source
// refills `samples` and hands them out in the sizes the output asks for.
struct PendingFrames {
  std::vector<float> samples;
  std::size_t offset = 0;

  void Clear() {
    samples.clear();
    offset = 0;
  }

  // Copies up to `frames` frames into `out`, calling `refill` (it fills
  // `samples`; false at the end of the stream) whenever they run out; returns
  // how many frames were copied.
  template <typename Refill>
  std::size_t Take(float* out, std::size_t frames, Refill&& refill) {
    std::size_t done = 0;
    while (done < frames) {
      if (samples.size() - offset < 2) {
        Clear();
        if (!refill()) break;
        continue;
      }
      const std::size_t n = std::min(frames - done, (samples.size() - offset) / 2);
      std::copy_n(samples.data() + offset, n * 2, out + done * 2);
      offset += n * 2;
      done += n;
    }
    return done;
  }
};

}  // namespace selvarune
