#pragma once
// An FFmpeg input that opens regular files only: the file is opened without
// blocking and checked on its descriptor before FFmpeg reads it, so a name
// swapped for a pipe or a device after the devices' first check cannot hold
// the player up. FFmpeg still sees the name the arbo gave, for its probing.

extern "C" {
#include <libavformat/avformat.h>
}

namespace selvarune {

// A new format context for avformat_open_input (null when memory is short).
AVFormatContext* AllocateRegularFileInput();

}  // namespace selvarune
