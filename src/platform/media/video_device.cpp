// The one place the video device plugs into the media devices.
#include "platform/headless/unavailable_media.h"
#include "platform/media/media_device_set.h"

namespace selvarune {

std::unique_ptr<MediaDevice> MakeVideoDevice(MediaContext& context) {
  (void)context;
  return std::make_unique<UnavailableMediaDevice>();
}

}  // namespace selvarune
