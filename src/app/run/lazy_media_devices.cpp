/*
 * Forwards calls to media devices made on first use, holding the end report and window until then.
 */
#include "app/run/lazy_media_devices.h"

#include <utility>

#include "platform/errors.h"
#include "platform/headless/unavailable_media.h"
#include "platform/windows1252.h"

namespace selvarune {

void LazyMediaDevices::SetEndReport(EndReport report) {
  if (devices_ != nullptr) {
    devices_->SetEndReport(std::move(report));
  } else {
    report_ = std::move(report);
  }
}

void LazyMediaDevices::SetRunWindow(RunWindow* window) {
  window_ = window;
  if (devices_ != nullptr) devices_->SetRunWindow(window);
}

MediaDevices& LazyMediaDevices::Devices() {
  if (devices_ == nullptr) {
    try {
      devices_ = make_();
    } catch (const ArboError& error) {
      err_ << "selvarune-run: " << Windows1252ToUtf8(error.Text()) << '\n';
      // Kept like real devices, so the maker is not tried again and the reason is told once.
      devices_ = std::make_unique<UnavailableMediaDevices>();
    }
    devices_->SetEndReport(std::move(report_));
    // A moved-from function has no specified content; this empties it.
    report_ = nullptr;
    if (window_ != nullptr) devices_->SetRunWindow(window_);
  }
  return *devices_;
}

}  // namespace selvarune
