#pragma once
// The window player's media devices, made at their first need: until a scene
// plays a sound, a video or the CD, the media libraries stay unloaded.

#include <functional>
#include <memory>
#include <ostream>

#include "platform/media.h"

namespace selvarune {

class LazyMediaDevices : public MediaDevices {
 public:
  // When `make` throws ArboError (the media layer cannot be had), the reason
  // goes to `err` and the devices are ones that refuse every file.
  LazyMediaDevices(std::function<std::unique_ptr<MediaDevices>()> make, std::ostream& err)
      : make_(std::move(make)), err_(err) {}

  MediaDevice& Device(MediaDeviceId id) override { return Devices().Device(id); }
  void SetEndReport(EndReport report) override;
  void SetRunWindow(RunWindow* window) override;
  bool Made() const override { return devices_ != nullptr; }

 private:
  MediaDevices& Devices();

  std::function<std::unique_ptr<MediaDevices>()> make_;
  std::ostream& err_;
  std::unique_ptr<MediaDevices> devices_;
  // What the devices are given once made.
  EndReport report_;
  RunWindow* window_ = nullptr;
};

}  // namespace selvarune
