// The one place the video device plugs into the media devices.
#include "platform/media/avi_player.h"
#include "platform/media/media_device_set.h"

namespace selvarune {

std::unique_ptr<MediaDevice> MakeVideoDevice(MediaContext& context) { return MakeAviPlayer(context); }

}  // namespace selvarune
