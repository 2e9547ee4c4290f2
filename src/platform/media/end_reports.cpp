/*
 * Turns a media play's outcome into a transcript line and a call to the current receiver. Post
 * queues the report, Deliver passes it on at once, and both end in Hand, which compares epochs
 * before anything is written or called.
 */
#include "platform/media/end_reports.h"

#include <string>

#include "platform/media/ui_queue.h"

namespace selvarune {

std::string_view MediaDeviceName(int deviceIndex) {
  switch (deviceIndex) {
    case 0: return "WAV";
    case 1: return "MID";
    case 2: return "ANIM";
    default: return "CD";
  }
}

const char* OutcomeName(MediaOutcome outcome) noexcept {
  switch (outcome) {
    case MediaOutcome::Completed: return "completed";
    case MediaOutcome::Superseded: return "superseded";
    case MediaOutcome::Aborted: return "aborted";
    case MediaOutcome::Failed: return "failed";
  }
  return "failed";
}

std::string EndReportText(MediaOutcome outcome, std::uint64_t at) {
  return std::string("end ") + OutcomeName(outcome) + " at=" + std::to_string(at);
}

void EndReports::SetReceiver(MediaDevices::EndReport receiver) {
  receiver_ = std::move(receiver);
  // Reports stamped with the earlier epoch now fail Hand's comparison, even if the same receiver
  // is set again.
  ++epoch_;
}

void EndReports::Post(MediaDeviceId device, MediaOutcome outcome) {
  const std::uint64_t at = transcript_.Now();
  // The time is taken at posting: queued at 1000 and run at 1016, the line still says at=1000. The
  // weak pointer is tested before `this` is touched.
  queue_.Post([this, alive = std::weak_ptr<bool>(alive_), epoch = epoch_, device, outcome, at] {
    if (!alive.expired()) Hand(device, outcome, epoch, at);
  });
}

void EndReports::Deliver(MediaDeviceId device, MediaOutcome outcome, std::uint64_t epoch) {
  Hand(device, outcome, epoch, transcript_.Now());
}

void EndReports::Hand(MediaDeviceId device, MediaOutcome outcome, std::uint64_t epoch, std::uint64_t at) {
  if (epoch != epoch_ || !receiver_) return;
  transcript_.Line(MediaDeviceName(static_cast<int>(device)), EndReportText(outcome, at));
  receiver_(device, outcome);
}

}  // namespace selvarune
