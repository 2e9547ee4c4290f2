#include "platform/media/midi_file.h"

#include <algorithm>

namespace selvarune {
namespace {

std::uint32_t Big32(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<std::uint8_t>(b[at])} << 24) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 1])} << 16) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 2])} << 8) |
         std::uint32_t{static_cast<std::uint8_t>(b[at + 3])};
}

std::uint32_t Little32(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<std::uint8_t>(b[at + 3])} << 24) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 2])} << 16) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 1])} << 8) | std::uint32_t{static_cast<std::uint8_t>(b[at])};
}

// The SMF inside a RIFF RMID file, or the bytes themselves.
std::string_view Unwrapped(std::string_view bytes) {
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "RMID") {
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
      const std::uint64_t size = Little32(bytes, at + 4);
      if (bytes.substr(at, 4) == "data")
        return bytes.substr(at + 8, std::min<std::uint64_t>(size, bytes.size() - at - 8));
      at += static_cast<std::size_t>(8 + size + (size & 1));  // in 64 bits: a size near 4 GB must not wrap to 0
    }
  }
  return bytes;
}

}  // namespace

bool StartsLikeMidi(std::string_view start) noexcept {
  return start.substr(0, 4) == "MThd" ||
         (start.size() >= 12 && start.substr(0, 4) == "RIFF" && start.substr(8, 4) == "RMID");
}

namespace {

struct TickEvent {
  std::uint64_t tick = 0;
  std::uint32_t order = 0;  // file order among equal ticks
  MidiEvent event;
  std::optional<std::uint32_t> tempo;  // a tempo change, microseconds per quarter
};

class TrackReader {
 public:
  TrackReader(std::string_view track, std::uint64_t startTick, std::vector<TickEvent>& out, std::uint32_t& order)
      : b_(track), tick_(startTick), out_(out), order_(order) {}

  // Returns the tick of the track's end.
  std::uint64_t Read() {
    while (at_ < b_.size()) {
      std::uint64_t delta = 0;
      if (!Variable(delta)) break;
      tick_ += delta;
      if (at_ >= b_.size()) break;
      std::uint8_t status = Byte(at_);
      if (status < 0x80) {
        if (running_ == 0) break;  // data with no status to run on: the rest is unusable
        status = running_;
      } else {
        ++at_;
      }
      if (status == 0xFF) {
        if (at_ >= b_.size()) break;
        const std::uint8_t type = Byte(at_++);
        std::uint64_t length = 0;
        if (!Variable(length)) break;
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(length, b_.size() - at_));
        if (type == 0x51 && n >= 3) {
          const std::uint32_t tempo =
              (std::uint32_t{Byte(at_)} << 16) | (std::uint32_t{Byte(at_ + 1)} << 8) | Byte(at_ + 2);
          if (tempo > 0) Add(TickEvent{tick_, 0, {}, tempo});
        }
        at_ += n;
        if (type == 0x2F) break;  // end of track
        continue;                 // running status goes on across meta events
      }
      if (status == 0xF0 || status == 0xF7) {
        std::uint64_t length = 0;
        if (!Variable(length)) break;
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(length, b_.size() - at_));
        if (status == 0xF0) {
          MidiEvent event;
          event.status = 0xF0;
          event.sysex.assign(b_.substr(at_, n));
          if (!event.sysex.empty() && static_cast<std::uint8_t>(event.sysex.back()) == 0xF7) event.sysex.pop_back();
          Add(TickEvent{tick_, 0, std::move(event), std::nullopt});
        }
        at_ += n;
        continue;
      }
      if (status >= 0xF0) continue;  // stray system common or real-time byte: skipped
      running_ = status;
      const int needs = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      if (at_ + static_cast<std::size_t>(needs) > b_.size()) break;
      MidiEvent event;
      event.status = status;
      event.data1 = Byte(at_) & 0x7F;
      event.data2 = needs == 2 ? Byte(at_ + 1) & 0x7F : 0;
      at_ += static_cast<std::size_t>(needs);
      Add(TickEvent{tick_, 0, std::move(event), std::nullopt});
    }
    return tick_;
  }

 private:
  std::uint8_t Byte(std::size_t at) const { return static_cast<std::uint8_t>(b_[at]); }
  bool Variable(std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      if (at_ >= b_.size()) return false;
      const std::uint8_t byte = Byte(at_++);
      value = (value << 7) | (byte & 0x7F);
      if ((byte & 0x80) == 0) return true;
    }
    return true;  // a fifth continuation byte is taken as the end of the number
  }
  void Add(TickEvent event) {
    event.order = order_++;
    out_.push_back(std::move(event));
  }

  std::string_view b_;
  std::size_t at_ = 0;
  std::uint64_t tick_;
  std::uint8_t running_ = 0;
  std::vector<TickEvent>& out_;
  std::uint32_t& order_;
};

struct MidiHeader {
  int format = 0;
  int division = 0;
  std::size_t firstChunk = 0;
};

std::optional<MidiHeader> ReadHeader(std::string_view bytes) {
  if (bytes.size() < 14 || bytes.substr(0, 4) != "MThd") return std::nullopt;
  const std::uint32_t headerSize = Big32(bytes, 4);
  const auto u8 = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  MidiHeader header;
  header.format = (u8(8) << 8) | u8(9);
  header.division = (u8(12) << 8) | u8(13);
  if (header.division == 0) return std::nullopt;
  header.firstChunk = 8 + std::min<std::size_t>(headerSize, bytes.size() - 8);
  return header;
}

struct TrackEvents {
  std::vector<TickEvent> events;  // in tick order, each tick's in file order
  std::uint64_t endTick = 0;
};

// The events of every track chunk; other chunks are skipped. None without a track.
std::optional<TrackEvents> ReadTracks(std::string_view bytes, const MidiHeader& header) {
  TrackEvents tracks;
  std::uint32_t order = 0;
  bool anyTrack = false;
  std::size_t at = header.firstChunk;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = Big32(bytes, at + 4);
    const bool isTrack = bytes.substr(at, 4) == "MTrk";
    const std::size_t begin = at + 8;
    const std::size_t n = std::min<std::size_t>(size, bytes.size() - begin);
    if (isTrack) {
      anyTrack = true;
      // Type 2 tracks follow one another; type 0 and 1 tracks play together.
      const std::uint64_t start = header.format == 2 ? tracks.endTick : 0;
      const std::uint64_t trackEnd = TrackReader(bytes.substr(begin, n), start, tracks.events, order).Read();
      tracks.endTick = std::max(tracks.endTick, trackEnd);
    }
    at = begin + n;
  }
  if (!anyTrack) return std::nullopt;
  std::stable_sort(tracks.events.begin(), tracks.events.end(), [](const TickEvent& a, const TickEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  return tracks;
}

// Ticks to time: SMPTE divisions count ticks per frame of a frame rate; PPQ
// divisions ticks per quarter at the tempo in force (120 per minute first).
std::optional<MidiSequence> TimedSequence(TrackEvents& tracks, int division) {
  const bool smpte = (division & 0x8000) != 0;
  double microsecondsPerTick = 0;
  if (smpte) {
    const int fps = -static_cast<std::int8_t>(static_cast<std::uint8_t>(division >> 8));
    const int perFrame = division & 0xFF;
    const double rate = fps == 29 ? 29.97 : fps;
    if (rate <= 0 || perFrame == 0) return std::nullopt;
    microsecondsPerTick = 1e6 / (rate * perFrame);
  }
  // A day at most: a longer piece is a damaged file, and the times stay in range.
  constexpr double kLongest = 86400e6;
  const double ticksPerQuarter = smpte ? 1 : division;
  double tempo = 500000;  // microseconds per quarter
  std::uint64_t lastTick = 0;
  double now = 0;
  const auto advance = [&](std::uint64_t tick) {
    const double perTick = smpte ? microsecondsPerTick : tempo / ticksPerQuarter;
    now += static_cast<double>(tick - lastTick) * perTick;
    lastTick = tick;
  };
  MidiSequence sequence;
  sequence.events.reserve(tracks.events.size());
  for (auto& item : tracks.events) {
    advance(item.tick);
    if (item.tempo) {
      tempo = *item.tempo;
      continue;
    }
    item.event.microseconds = static_cast<std::uint64_t>(std::min(now, kLongest));
    sequence.events.push_back(std::move(item.event));
  }
  advance(std::max(tracks.endTick, lastTick));
  sequence.lengthMicroseconds = static_cast<std::uint64_t>(std::min(now, kLongest));
  return sequence;
}

}  // namespace

std::optional<MidiSequence> ReadMidiFile(std::string_view bytes) {
  bytes = Unwrapped(bytes);
  const std::optional<MidiHeader> header = ReadHeader(bytes);
  if (!header) return std::nullopt;
  std::optional<TrackEvents> tracks = ReadTracks(bytes, *header);
  if (!tracks) return std::nullopt;
  return TimedSequence(*tracks, header->division);
}

}  // namespace selvarune
