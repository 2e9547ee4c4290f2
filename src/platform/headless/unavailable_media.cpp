/*
 * Opening and playing both throw a MediaError built from the device's fixed number and text.
 */
#include "platform/headless/unavailable_media.h"

namespace selvarune {

std::string UnavailableMediaDevice::ErrorText() const {
  // The split stops \xE9 from absorbing the "d" as a hex digit.
  return "P\xE9riph\xE9rique multim\xE9" "dia indisponible";
}

void UnavailableMediaDevice::Open(const std::string& file) {
  (void)file;
  throw MediaError(ErrorNumber(), ErrorText());
}

void UnavailableMediaDevice::Play(bool wait, bool report) {
  (void)wait;
  (void)report;
  throw MediaError(ErrorNumber(), ErrorText());
}

}  // namespace selvarune
