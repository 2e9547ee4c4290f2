#pragma once
// The media libraries write their own messages on standard output or error
// (FluidSynth's "fluidsynth: error: ...", libcdio's "++ WARN: ..."), which
// would break into the headless transcript and the user's terminal. Their logs
// go to our own logger instead, which keeps them to itself: the errors that
// matter reach the user as media errors, in French.

namespace selvarune {

// Once per process, before the first call into FluidSynth or libcdio; cheap after that.
void QuietMediaLibraries();

}  // namespace selvarune
