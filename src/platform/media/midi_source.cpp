/*
 * Renders MIDI music as interleaved stereo floats through FluidSynth. Opening a file checks its
 * first bytes and size, parses it into timed events and wraps them in a source that places each
 * event on an output frame. Reading alternates between sending the events that are due and
 * rendering up to the next one, while seeking resets the synthesizer and replays the earlier
 * settings. Sources may share one synthesizer and so its channel state: without a Seek first, a
 * source starts with the programs and controllers the previous one left.
 */
#include "platform/media/midi_source.h"

#include <fluidsynth.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/media/media_errors.h"
#include "platform/media/midi_file.h"
#include "platform/media/quiet_libraries.h"
#include "platform/regular_file.h"

namespace selvarune {

class MidiSynth {
 public:
  MidiSynth(std::string soundfont, AudioFormat output) : soundfont_(std::move(soundfont)), output_(output) {}
  // The synthesizer refers to its settings, so it goes first.
  ~MidiSynth() {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
  }
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Needs no loaded synthesizer, so a source can work out its length before the soundfont is read.
  AudioFormat Output() const { return output_; }

  // Creates the synthesizer at the first call and returns the same one afterwards. A failed call
  // throws and leaves synth_ null, so a later call tries again; settings already made are kept for
  // it.
  fluid_synth_t* Synth() {
    if (synth_ != nullptr) return synth_;
    QuietMediaLibraries();
    if (settings_ == nullptr) {
      settings_ = new_fluid_settings();
      if (settings_ == nullptr) throw DeviceBusy("FluidSynth");
      // Must be the output's rate, because MidiSource counts its frames at that rate.
      fluid_settings_setnum(settings_, "synth.sample-rate", output_.sampleRate);
      // Turns off FluidSynth's own locking: calls on one synthesizer must not overlap between
      // threads.
      fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
    }
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) throw DeviceBusy("FluidSynth");
    if (fluid_synth_sfload(synth_, soundfont_.c_str(), 1) == FLUID_FAILED) {
      // Without this, the next call would return a synthesizer with no sounds instead of reporting
      // the missing soundfont.
      delete_fluid_synth(synth_);
      synth_ = nullptr;
      throw NoSoundfont();
    }
    return synth_;
  }

 private:
  std::string soundfont_;
  AudioFormat output_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
};

std::shared_ptr<MidiSynth> MakeMidiSynth(std::string soundfont, AudioFormat output) {
  return std::make_shared<MidiSynth>(std::move(soundfont), output);
}

namespace {

// frames_[i] is the output frame of event i, next_ the first event not yet passed, and position_
// never exceeds length_.
class MidiSource : public AudioSource {
 public:
  MidiSource(MidiSequence sequence, std::shared_ptr<MidiSynth> synth)
      : sequence_(std::move(sequence)), synth_(std::move(synth)), rate_(synth_->Output().sampleRate) {
    frames_.reserve(sequence_.events.size());
    for (const auto& event : sequence_.events) frames_.push_back(FrameOf(event.microseconds));
    length_ = FrameOf(sequence_.lengthMicroseconds);
  }

  std::uint64_t Length() const override { return length_; }

  // Replays from the first event, so the cost grows with the events before the target. A target
  // past the end becomes length_, where Read returns 0. Events exactly on the target are left to
  // Read, so notes that begin there are heard.
  void Seek(std::uint64_t frame) override {
    fluid_synth_t* synth = synth_->Synth();
    fluid_synth_system_reset(synth);
    position_ = std::min(frame, length_);
    next_ = 0;
    // What the piece has set up to here, without its notes.
    for (; next_ < sequence_.events.size() && frames_[next_] < position_; ++next_) {
      const std::uint8_t kind = sequence_.events[next_].status & 0xF0;
      if (kind != 0x80 && kind != 0x90) Send(synth, sequence_.events[next_]);
    }
  }

  // Returns fewer frames than asked only when the piece ends. With an event at frame 300 and 512
  // frames wanted from 0, it renders 300, sends the event, then renders 212.
  std::size_t Read(float* out, std::size_t frames) override {
    fluid_synth_t* synth = synth_->Synth();
    frames = static_cast<std::size_t>(std::min<std::uint64_t>(frames, length_ - position_));
    std::size_t done = 0;
    while (done < frames) {
      while (next_ < sequence_.events.size() && frames_[next_] <= position_) Send(synth, sequence_.events[next_++]);
      // Due events have been sent, so the next one lies past position_ and each pass renders at
      // least one frame.
      std::uint64_t until = position_ + (frames - done);
      if (next_ < sequence_.events.size()) until = std::min(until, frames_[next_]);
      const int n = static_cast<int>(until - position_);
      if (n > 0) {
        float* at = out + done * 2;
        // Both channels write to one buffer with a stride of 2, left from offset 0 and right from
        // offset 1.
        fluid_synth_write_float(synth, n, at, 0, 2, at, 1, 2);
        done += static_cast<std::size_t>(n);
        position_ += static_cast<std::uint64_t>(n);
      }
    }
    return done;
  }

 private:
  // Whole milliseconds and the rest are rounded down separately, so a result can be one frame
  // under the exact one: 9022 µs at 44100 Hz gives 396 + 0, not 397. Later times never give
  // smaller frames, which keeps frames_ in order.
  std::uint64_t FrameOf(std::uint64_t microseconds) const {
    return microseconds / 1000 * static_cast<std::uint64_t>(rate_) / 1000 +
           (microseconds % 1000) * static_cast<std::uint64_t>(rate_) / 1000000;
  }

  static void Send(fluid_synth_t* synth, const MidiEvent& event) {
    const int channel = event.status & 0x0F;
    switch (event.status & 0xF0) {
      case 0x80: fluid_synth_noteoff(synth, channel, event.data1); break;
      case 0x90:
        // In MIDI, a note-on with velocity 0 means note-off.
        if (event.data2 == 0)
          fluid_synth_noteoff(synth, channel, event.data1);
        else
          fluid_synth_noteon(synth, channel, event.data1, event.data2);
        break;
      case 0xA0: fluid_synth_key_pressure(synth, channel, event.data1, event.data2); break;
      case 0xB0: fluid_synth_cc(synth, channel, event.data1, event.data2); break;
      case 0xC0: fluid_synth_program_change(synth, channel, event.data1); break;
      case 0xD0: fluid_synth_channel_pressure(synth, channel, event.data1); break;
      // Two 7-bit halves, low one first: 0 and 64 give 8192, the centre.
      case 0xE0: fluid_synth_pitch_bend(synth, channel, event.data1 | (event.data2 << 7)); break;
      case 0xF0:
        if (!event.sysex.empty())
          fluid_synth_sysex(synth, event.sysex.data(), static_cast<int>(event.sysex.size()), nullptr, nullptr, nullptr,
                            0);
        break;
      default: break;
    }
  }

  MidiSequence sequence_;
  // Stays declared before rate_, whose initializer reads the format through it.
  std::shared_ptr<MidiSynth> synth_;
  int rate_;
  std::vector<std::uint64_t> frames_;
  std::uint64_t length_ = 0;
  std::uint64_t position_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<AudioSource> OpenMidiBytes(std::string bytes, const std::string& name,
                                           std::shared_ptr<MidiSynth> synth) {
  auto sequence = ReadMidiFile(bytes);
  if (!sequence) throw UnreadableFormat(name, MediaDetail(SELVARUNE_TEXT("Media", "ce n'est pas un fichier MIDI")));
  if (sequence->lengthMicroseconds == 0) throw NoSound(name);
  auto source = std::make_unique<MidiSource>(std::move(*sequence), std::move(synth));
  // A piece can last some microseconds and still fill no frame: 20 µs at 44100 Hz gives 0.
  if (source->Length() == 0) throw NoSound(name);
  return source;
}

bool HoldsMidi(const std::string& file) {
  std::optional<RegularFile> opened = RegularFile::Open(file);
  std::string start;
  return opened && opened->ReadInto(start, 12) && StartsLikeMidi(start);
}

std::unique_ptr<AudioSource> OpenMidiFile(const std::string& file, std::shared_ptr<MidiSynth> synth) {
  RegularFile opened = RequirePlainFile(file);
  // The header first: a large file of another kind is never read whole.
  std::string bytes;
  if (!opened.ReadInto(bytes, 12)) throw FileNotFound(file);
  if (!StartsLikeMidi(bytes))
    throw UnreadableFormat(file, MediaDetail(SELVARUNE_TEXT("Media", "ce n'est pas un fichier MIDI")));
  if (opened.Size() > kMaxMidiFileBytes) throw FileTooLarge(file, kMaxMidiFileBytes);
  // One byte more than the reported size is asked for, so a file at the limit that grows meanwhile
  // is caught by the check after the read.
  const std::uint64_t wanted = std::min(opened.Size(), kMaxMidiFileBytes) + 1;
  if (wanted > bytes.size() && !opened.ReadInto(bytes, static_cast<std::size_t>(wanted - bytes.size())))
    throw FileNotFound(file);
  if (bytes.size() > kMaxMidiFileBytes) throw FileTooLarge(file, kMaxMidiFileBytes);
  return OpenMidiBytes(std::move(bytes), file, std::move(synth));
}

}  // namespace selvarune
