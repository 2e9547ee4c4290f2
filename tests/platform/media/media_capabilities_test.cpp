/*
 * Checks which media types are reported as playable, and that MIDI depends on a soundfont being
 * found. The fixture gives each test a temporary folder, where small fake soundfonts are written.
 * The same candidate paths go to the search and to the probe, so that the two answers can be
 * compared.
 */
#include "platform/media/media_capabilities.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace selvarune {
namespace {

class MediaCapabilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/media_capabilities_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // rmdir removes only an empty folder, so the files go first; one created without Write would
    // keep the folder behind.
    for (const auto& file : written_) std::remove(file.c_str());
    ::rmdir(folder_.c_str());
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    written_.push_back(path);
    return path;
  }
  std::string folder_;
  std::vector<std::string> written_;
};

TEST_F(MediaCapabilitiesTest, FfmpegAnswersForWavAviAndMov) {
  const auto playable = ProbeMediaCapabilities({});
  EXPECT_TRUE(playable.count(MediaFileType::Wav));
  EXPECT_TRUE(playable.count(MediaFileType::Avi));
  EXPECT_TRUE(playable.count(MediaFileType::Mov));
  EXPECT_FALSE(playable.count(MediaFileType::Mid)) << "no soundfont, no MIDI";
}

TEST_F(MediaCapabilitiesTest, MidiNeedsARealSoundfont) {
  const std::string missing = folder_ + "/missing.sf2";
  const std::string notSoundfont = Write("text.sf2", "this is not a soundfont at all");
  // Looking says nothing on the terminal, whatever FluidSynth thinks of the files.
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(FindGeneralMidiSoundfont({missing, notSoundfont}));
  EXPECT_FALSE(ProbeMediaCapabilities({missing, notSoundfont}).count(MediaFileType::Mid));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  // The length 12 keeps the zero bytes, where a plain C string would stop. The size field, 4 in
  // little-endian order, covers just the form type: a header without any content is enough to be
  // accepted.
  const std::string header = Write("tiny.sf2", std::string("RIFF\x04\x00\x00\x00sfbk", 12));
  EXPECT_EQ(FindGeneralMidiSoundfont({missing, header, notSoundfont}), header);
  EXPECT_TRUE(ProbeMediaCapabilities({missing, header}).count(MediaFileType::Mid));
}

TEST_F(MediaCapabilitiesTest, LooksForTheInstalledGeneralMidiSoundfonts) {
  const auto candidates = GeneralMidiSoundfontCandidates();
  ASSERT_EQ(candidates.size(), 3u);
  EXPECT_EQ(candidates[0], "/usr/share/sounds/sf2/default-GM.sf2");
  EXPECT_EQ(candidates[1], "/usr/share/sounds/sf2/FluidR3_GM.sf2");
  EXPECT_EQ(candidates[2], "/usr/share/sounds/sf2/TimGM6mb.sf2");
  // The project's set-up installs a General MIDI soundfont.
  if (FindGeneralMidiSoundfont(candidates)) {
    // Where no candidate is found this check does not run, and the test still passes.
    EXPECT_TRUE(ProbeMediaCapabilities().count(MediaFileType::Mid));
  }
}

}  // namespace
}  // namespace selvarune
