/*
 * Offers the media functions linked into the program as one table, built at the first call and
 * then shared.
 */
#include "app/run/run_media.h"
#include "platform/media/media_capabilities.h"
#include "platform/media/media_device_set.h"

namespace selvarune {

const RunMedia& LinkedRunMedia() {
  static const RunMedia media{[] { return ProbeMediaCapabilities(); }, &MakeWindowMediaDevices,
                              &MakeHeadlessMediaDevices};
  return media;
}

}  // namespace selvarune
