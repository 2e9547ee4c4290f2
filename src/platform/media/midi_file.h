#pragma once
// Standard MIDI Files (type 0, 1 and 2, PPQ or SMPTE division, also inside a
// RIFF RMID file) read into one list of timed events. Old files are taken as
// sequencers took them: running status also across meta and system exclusive
// events, a track whose length runs past the end of the file read to its end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvarune {

struct MidiEvent {
  std::uint64_t microseconds = 0;  // from the start of the piece
  std::uint8_t status = 0;         // 0x80..0xEF channel messages, 0xF0 system exclusive
  std::uint8_t data1 = 0;
  std::uint8_t data2 = 0;
  std::string sysex;  // the bytes after 0xF0, without a closing 0xF7
};

struct MidiSequence {
  std::vector<MidiEvent> events;         // in time order
  std::uint64_t lengthMicroseconds = 0;  // the time of the last event of any track, its end included
};

// Whether a file beginning with `start` (its first 12 bytes or fewer) is a
// MIDI file, bare or in RIFF RMID, whatever its name says.
bool StartsLikeMidi(std::string_view start) noexcept;

// None when the bytes are not a MIDI file or hold no track.
std::optional<MidiSequence> ReadMidiFile(std::string_view bytes);

}  // namespace selvarune
