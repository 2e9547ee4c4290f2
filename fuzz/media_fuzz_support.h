#pragma once
// What the media fuzz targets share: a bounded read of a sound; a play through
// the run's own headless devices on the virtual clock.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_input_folder.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media.h"
#include "platform/media/audio_source.h"
#include "platform/media/media_device_set.h"

namespace selvarune::fuzzing {

// Reads at most `most` frames, then seeks a third into the medium (no further
// than `most`: a seek decodes up to the place) and reads a little more.
inline void ReadSome(AudioSource& source, std::size_t most) {
  std::array<float, 1024 * 2> buffer;
  std::size_t total = 0;
  for (std::size_t n; total < most && (n = source.Read(buffer.data(), 1024)) > 0;) total += n;
  source.Seek(std::min<std::uint64_t>(source.Length() / 3, most));
  source.Read(buffer.data(), 1024);
}

// Through the run's own devices: open, play blocking to the end, stop, close.
inline void PlayOnTheVirtualClock(MediaDeviceId id, const std::string& file) {
  VirtualClock clock;
  VirtualTimeline timeline(clock);
  std::ostringstream transcript;
  const auto devices = MakeHeadlessMediaDevices(timeline, clock, transcript);
  devices->SetEndReport([](MediaDeviceId, MediaOutcome) {});
  MediaDevice& device = devices->Device(id);
  try {
    device.Open(file);
    device.Play(false, true);
    device.Play(true, true);
    device.Stop(true);
  } catch (const MediaError&) {}
  device.Close();
  timeline.RunInOrder(clock);
}

}  // namespace selvarune::fuzzing
