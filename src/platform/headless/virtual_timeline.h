#pragma once
// The headless mode's event queue on the virtual clock: work posted now or for
// a later virtual time, run by the driver of the run in time order (posting
// order among equal times). One thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/clock.h"

namespace selvarune {

class VirtualTimeline {
 public:
  explicit VirtualTimeline(const Clock& clock) : clock_(clock) {}

  void Post(std::function<void()> work) { At(clock_.Milliseconds(), std::move(work)); }
  void At(std::uint64_t when, std::function<void()> work) { items_.emplace(std::pair{when, next_++}, std::move(work)); }

  std::optional<std::uint64_t> NextDue() const {
    if (items_.empty()) return std::nullopt;
    return items_.begin()->first.first;
  }
  // Runs the earliest item when it is due by now; false when none is.
  bool RunOneDue() {
    if (items_.empty() || items_.begin()->first.first > clock_.Milliseconds()) return false;
    auto work = std::move(items_.begin()->second);
    items_.erase(items_.begin());
    work();
    return true;
  }
  // Runs the items in time order, `clock` (the one this timeline reads) moved
  // to each one's time, until `done` holds or none is left.
  void RunInOrder(Clock& clock, const std::function<bool()>& done = [] { return false; }) {
    while (!done() && NextDue()) {
      clock.SleepUntil(*NextDue());
      RunOneDue();
    }
  }

 private:
  const Clock& clock_;
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::function<void()>> items_;
  std::uint64_t next_ = 0;
};

}  // namespace selvarune
