/*
 * Makes Open and Play fail alike, whatever their arguments, by throwing a MediaError built from
 * the device's own number and text.
 */
#include "platform/headless/unavailable_media.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

std::string UnavailableMediaDevice::ErrorText() const { return "Périphérique multimédia indisponible"_cp1252; }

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
