#pragma once
// The media devices in the browser. The export converts each medium once and
// leaves in its place a small stub naming the converted file and its length as
// the desktop measures it, so that ends fall at the desktop's times. Plays go
// to the page's media elements, or, in the test mode, to the virtual clock.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media.h"
#include "platform/web_medium.h"

namespace selvarune {

class Clock;
class UiQueue;
class VirtualClock;
class VirtualTimeline;

class WebMediaDevices : public MediaDevices {
 public:
  ~WebMediaDevices() override;
  MediaDevice& Device(MediaDeviceId id) override;
  void SetEndReport(EndReport report) override;
  // The page tells that the element of `device` has played to its end.
  void Ended(int device, bool failed);

  struct Parts;

 private:
  friend std::unique_ptr<WebMediaDevices> MakePageMediaDevices(std::unique_ptr<UiQueue> queue, Clock& clock);
  friend std::unique_ptr<MediaDevices> MakeVirtualWebMediaDevices(VirtualTimeline& timeline, VirtualClock& clock,
                                                                  std::ostream& transcript);
  explicit WebMediaDevices(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

// Plays on the page; end reports go through `queue`.
std::unique_ptr<WebMediaDevices> MakePageMediaDevices(std::unique_ptr<UiQueue> queue, Clock& clock);
// The test mode: plays take their length on the virtual clock, told as MEDIA: lines.
std::unique_ptr<MediaDevices> MakeVirtualWebMediaDevices(VirtualTimeline& timeline, VirtualClock& clock,
                                                         std::ostream& transcript);

}  // namespace selvarune
