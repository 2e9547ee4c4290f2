#pragma once
// MIDI files played through FluidSynth with a General MIDI soundfont: our own
// sequencer sends the file's events to the synthesizer between blocks of
// rendered sound, so a play ends at the last event (release tails are cut) and
// going back in the piece is exact.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/audio_output.h"
#include "platform/media/audio_source.h"

namespace selvarune {

// The synthesizer with its soundfont, loaded at the first sound asked of it and
// kept for the next files of the same device.
class MidiSynth;
std::shared_ptr<MidiSynth> MakeMidiSynth(std::string soundfont, AudioFormat output);

// Whether the file holds MIDI music by its first bytes (false when it cannot be read).
bool HoldsMidi(const std::string& file);

// MIDI files are small: past this size a file is refused before it is read.
constexpr std::uint64_t kMaxMidiFileBytes = std::uint64_t{16} << 20;
// Throws MediaError: file not found, not a MIDI file, too large, nothing to play.
std::unique_ptr<AudioSource> OpenMidiFile(const std::string& file, std::shared_ptr<MidiSynth> synth);
// The same for bytes in memory (`name` for the messages).
std::unique_ptr<AudioSource> OpenMidiBytes(std::string bytes, const std::string& name,
                                           std::shared_ptr<MidiSynth> synth);

}  // namespace selvarune
