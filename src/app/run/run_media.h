#pragma once
// What a run needs of the media layer (FFmpeg, SDL, FluidSynth, libcdio). The
// tests link it in; selvarune-run loads it from its media module at the first
// need, so that the window opens and shows its first picture without waiting
// for those libraries to load.

#include <functional>
#include <memory>
#include <ostream>
#include <set>

#include "platform/media.h"
#include "platform/system_facts.h"

namespace selvarune {

class Clock;
class UiQueue;
class VirtualClock;
class VirtualTimeline;

struct RunMedia {
  std::set<MediaFileType> (*probe)();
  std::unique_ptr<MediaDevices> (*window)(std::unique_ptr<UiQueue> queue, Clock& clock);
  std::unique_ptr<MediaDevices> (*headless)(VirtualTimeline& timeline, VirtualClock& clock, std::ostream& transcript);
};

// Gives the media layer when first called; throws ArboError when it cannot be had.
using RunMediaSource = std::function<const RunMedia&()>;

// The media layer linked into the program.
const RunMedia& LinkedRunMedia();
// The media module (selvarune-run-media.so) beside the program or in the
// installed module folder, loaded at the first call.
const RunMedia& ModuleRunMedia();

// What `source` says this installation plays; nothing when it has no media layer.
std::set<MediaFileType> PlayableThrough(const RunMediaSource& source);

// The name of the module's one entry: const RunMedia* SelvaruneRunMedia().
inline constexpr const char* kRunMediaEntryName = "SelvaruneRunMedia";

}  // namespace selvarune
