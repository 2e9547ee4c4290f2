// The module of the media probe (FFmpeg, FluidSynth).

#include "app/arb/modules/module_entries.h"
#include "platform/media/media_capabilities.h"

extern "C" __attribute__((visibility("default"))) unsigned SelvaruneProbeMedia() {
  unsigned types = 0;
  for (const selvarune::MediaFileType type : selvarune::ProbeMediaCapabilities()) types |= 1u << static_cast<int>(type);
  return types;
}
