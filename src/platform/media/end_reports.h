#pragma once
// The devices' end reports on their way to the run: posted to the UI thread,
// told in the transcript and handed to the receiver there. A report posted
// before the receiver last changed (the run that made it has stopped) is dropped.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media.h"
#include "platform/media/media_transcript.h"

namespace selvarune {

class UiQueue;

class EndReports {
 public:
  EndReports(UiQueue& queue, const MediaTranscript& transcript) : queue_(queue), transcript_(transcript) {}

  void SetReceiver(MediaDevices::EndReport receiver);
  // UI thread: the report comes as an event of its own, after those posted before it.
  void Post(MediaDeviceId device, MediaOutcome outcome);
  // UI thread, from an event of its own already (a play's end the engine
  // posted when it fell due): handed over now, so that reports keep the order
  // their ends happened in. `epoch` is Epoch() when the play started.
  void Deliver(MediaDeviceId device, MediaOutcome outcome, std::uint64_t epoch);
  std::uint64_t Epoch() const noexcept { return epoch_; }

 private:
  void Hand(MediaDeviceId device, MediaOutcome outcome, std::uint64_t epoch, std::uint64_t at);

  UiQueue& queue_;
  const MediaTranscript& transcript_;
  MediaDevices::EndReport receiver_;
  std::uint64_t epoch_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

const char* OutcomeName(MediaOutcome outcome) noexcept;
// The transcript's text of an end report reaching the run at `at` ms ("end completed at=1000").
std::string EndReportText(MediaOutcome outcome, std::uint64_t at);

}  // namespace selvarune
