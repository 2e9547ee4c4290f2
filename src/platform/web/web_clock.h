#pragma once
// The page's clock; a wait hands the page back its events until it is over.

#include <cmath>

#include "platform/clock.h"
#include "platform/web/web_page.h"

namespace selvarune {

class WebClock : public Clock {
 public:
  std::uint64_t Milliseconds() const override { return static_cast<std::uint64_t>(std::floor(page::Now())); }
  void SleepUntil(std::uint64_t when) override {
    const std::uint64_t now = Milliseconds();
    if (when > now) page::SleepMilliseconds(static_cast<int>(when - now));
  }
};

}  // namespace selvarune
