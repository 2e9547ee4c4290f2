// MIDI files as sequencers of the time wrote them, read into timed events, and
// played through FluidSynth to their last event.

#include "platform/media/midi_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/media/media_capabilities.h"
#include "platform/media/midi_source.h"

namespace selvarune {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

std::string Chunk(const std::string& id, const std::string& body) {
  const auto n = static_cast<std::uint32_t>(body.size());
  return id +
         Bytes({static_cast<int>(n >> 24), static_cast<int>((n >> 16) & 0xFF), static_cast<int>((n >> 8) & 0xFF),
                static_cast<int>(n & 0xFF)}) +
         body;
}

std::string Header(int format, int tracks, int divisionHigh, int divisionLow) {
  return Chunk("MThd", Bytes({0, format, 0, tracks, divisionHigh, divisionLow}));
}

const std::string kEnd = Bytes({0x00, 0xFF, 0x2F, 0x00});

TEST(MidiFileTest, TypeZeroWithATempoChangeAndRunningStatusAcrossMeta) {
  // 96 ticks a quarter. A quarter at 120 (0.5 s), then the tempo halves (60 a
  // minute): a quarter takes 1 s. The note-off runs on the note-on's status
  // across a text event.
  const std::string track = Bytes({0x00, 0x90, 60, 100}) + Bytes({0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}) +
                            Bytes({0x00, 0xFF, 0x01, 0x01, 'x'}) + Bytes({0x60, 60, 0}) + kEnd;
  const auto sequence = ReadMidiFile(Header(0, 1, 0, 96) + Chunk("MTrk", track));
  ASSERT_TRUE(sequence);
  ASSERT_EQ(sequence->events.size(), 2u);
  EXPECT_EQ(sequence->events[0].status, 0x90);
  EXPECT_EQ(sequence->events[1].status, 0x90);
  EXPECT_EQ(sequence->events[1].data1, 60);
  EXPECT_EQ(sequence->events[1].data2, 0);
  EXPECT_EQ(sequence->events[1].microseconds, 1500000u);
  EXPECT_EQ(sequence->lengthMicroseconds, 1500000u);
}

TEST(MidiFileTest, TypeOneTracksPlayTogetherAndTheLongestEnds) {
  const std::string tempo = Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}) + kEnd;  // 500000: 120 a minute
  const std::string melody =
      Bytes({0x00, 0xC1, 5, 0x00, 0x91, 64, 90, 0x83, 0x00, 0x81, 64, 0}) + Bytes({0x81, 0x40, 0xFF, 0x2F, 0x00});
  const std::string bass = Bytes({0x60, 0x92, 40, 90, 0x60, 40, 0}) + kEnd;
  const auto sequence =
      ReadMidiFile(Header(1, 3, 1, 0xE0) + Chunk("MTrk", tempo) + Chunk("MTrk", melody) + Chunk("MTrk", bass));
  ASSERT_TRUE(sequence);
  // 480 ticks a quarter: the melody's end at 384 + 192 ticks.
  EXPECT_EQ(sequence->lengthMicroseconds, 600000u);
  std::vector<std::uint64_t> times;
  for (const auto& event : sequence->events) times.push_back(event.microseconds);
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
  EXPECT_EQ(sequence->events.size(), 5u);
}

TEST(MidiFileTest, SmpteDivisionsCutShortTracksAndRmidFiles) {
  // 25 frames a second, 40 ticks a frame: a thousand ticks a second.
  const std::string track = Bytes({0x00, 0x90, 60, 100, 0x87, 0x68, 0x80, 60, 0}) + kEnd;  // 1000 ticks
  const std::string smf = Header(0, 1, 0xE7, 40) + Chunk("MTrk", track);
  const auto smpte = ReadMidiFile(smf);
  ASSERT_TRUE(smpte);
  EXPECT_EQ(smpte->lengthMicroseconds, 1000000u);
  // The track claims more bytes than the file has, and its end is missing.
  std::string cut = smf.substr(0, smf.size() - kEnd.size());
  const auto shorter = ReadMidiFile(cut);
  ASSERT_TRUE(shorter);
  EXPECT_EQ(shorter->lengthMicroseconds, 1000000u);
  EXPECT_EQ(shorter->events.size(), 2u);
  const std::string rmid = "RIFF" + Bytes({0, 0, 0, 0}) + "RMID" + std::string("data") +
                           Bytes({static_cast<int>(smf.size()), 0, 0, 0}) + smf;
  const auto wrapped = ReadMidiFile(rmid);
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->lengthMicroseconds, 1000000u);
  EXPECT_FALSE(ReadMidiFile("RIFF....WAVEfmt "));
  // A chunk whose size, padded, is 4 GB: the walk goes past the end, not round in a loop.
  EXPECT_FALSE(ReadMidiFile("RIFF" + Bytes({0, 0, 0, 0}) + "RMID" + "LIST" + Bytes({0xF7, 0xFF, 0xFF, 0xFF}) +
                            std::string(16, '\0')));
  EXPECT_FALSE(ReadMidiFile(Header(0, 1, 0, 96)));
  EXPECT_FALSE(ReadMidiFile(Header(0, 1, 0, 0) + Chunk("MTrk", track)));
}

TEST(MidiSourceTest, RendersSoundUpToTheLastEventAndNoFurther) {
  const auto soundfont = FindGeneralMidiSoundfont(GeneralMidiSoundfontCandidates());
  if (!soundfont) GTEST_SKIP() << "no General MIDI soundfont installed";
  const std::string track =
      Bytes({0x00, 0x90, 60, 100, 0x83, 0x00, 0x80, 60, 64}) + kEnd;  // 384 ticks at 96 a quarter: 2 s
  const auto source = OpenMidiBytes(Header(0, 1, 0, 96) + Chunk("MTrk", track), "essai.mid",
                                    MakeMidiSynth(*soundfont, AudioFormat{44100, 2}));
  EXPECT_EQ(source->Length(), 2u * 44100);
  std::vector<float> buffer(1024 * 2);
  std::uint64_t frames = 0;
  double energy = 0;
  for (std::size_t n; (n = source->Read(buffer.data(), 1024)) > 0;) {
    frames += n;
    for (std::size_t i = 0; i < n * 2; ++i) energy += std::fabs(buffer[i]);
  }
  EXPECT_EQ(frames, source->Length());
  EXPECT_GT(energy, 100.0);
  // Back to the start: the same length again.
  source->Seek(0);
  frames = 0;
  for (std::size_t n; (n = source->Read(buffer.data(), 1024)) > 0;) frames += n;
  EXPECT_EQ(frames, source->Length());
}

}  // namespace
}  // namespace selvarune
