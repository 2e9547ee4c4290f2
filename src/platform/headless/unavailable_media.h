#pragma once
// Media devices where there is no sound and no video: opening or playing fails
// with the device's error, so an arbo is told, never silently served.

#include <array>
#include <memory>

#include "platform/media.h"

namespace selvarune {

class UnavailableMediaDevice : public MediaDevice {
 public:
  static constexpr std::uint32_t kErrorNumber = 275;  // the device cannot be used here

  void Open(const std::string& file) override;
  void Close() override {}
  void Play(bool wait, bool report) override;
  void Stop(bool report) override { (void)report; }
  void Rewind() override {}
  void NextTrack() override {}
  MediaMode Mode() const override { return MediaMode::NotReady; }
  void ShowVideo(int x, int y) override {
    (void)x;
    (void)y;
  }
  std::uint32_t ErrorNumber() const override { return kErrorNumber; }
  std::string ErrorText() const override;
  void SetControlBar(const Rect& bounds, bool visible) override {
    (void)bounds;
    (void)visible;
  }
};

class UnavailableMediaDevices : public MediaDevices {
 public:
  MediaDevice& Device(MediaDeviceId id) override { return devices_[static_cast<std::size_t>(id)]; }
  void SetEndReport(EndReport report) override { (void)report; }

 private:
  std::array<UnavailableMediaDevice, 4> devices_;
};

}  // namespace selvarune
