// selvarune-run-media.so: the media layer for selvarune-run, loaded at its first need.
#include "app/run/run_media.h"
#include "platform/media/media_capabilities.h"
#include "platform/media/media_device_set.h"

extern "C" __attribute__((visibility("default"))) const selvarune::RunMedia* SelvaruneRunMedia() {
  using namespace selvarune;
  static const RunMedia media{[] { return ProbeMediaCapabilities(); }, &MakeWindowMediaDevices,
                              &MakeHeadlessMediaDevices};
  return &media;
}
