/*
 * Replaces the log handlers of FluidSynth and libcdio with functions that discard what they are
 * given, once per process however many callers ask.
 */
#include "platform/media/quiet_libraries.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <fluidsynth.h>

#include <mutex>

namespace selvarune {
namespace {

void DropFluidSynthMessage(int level, const char* message, void* data) {
  (void)level;
  (void)message;
  (void)data;
}

void DropCdioMessage(cdio_log_level_t level, const char* message) {
  (void)level;
  (void)message;
}

}  // namespace

void QuietMediaLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    // FluidSynth keeps a handler per level, so each is replaced, from panic to debug.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
      fluid_set_log_function(level, &DropFluidSynthMessage, nullptr);
    cdio_log_set_handler(&DropCdioMessage);
  });
}

}  // namespace selvarune
