// CD audio images read sector by sector: each track where its cue sheet puts
// it, data tracks as silence.

#include "platform/media/cd_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/media/media_errors.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

TEST(CdAudioTest, AMixedModeImageHasItsDataTrackSilentAndItsMusicAfterIt) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("cd_audio_" + std::to_string(getpid()));
  fs::create_directories(folder);
  {
    std::ofstream bin(folder / "DISQUE.BIN", std::ios::binary);
    bin << std::string(75 * 2048, '\x55');                                         // a second of data
    for (int i = 0; i < 75 * 588; ++i) bin << std::string("\x00\x40\x00\xC0", 4);  // a second at +0.5, -0.5
  }
  // The sheet names the file in another letter case, as DOS tools wrote it.
  std::ofstream(folder / "disque.cue") << "FILE \"disque.bin\" BINARY\r\n"
                                          "  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n"
                                          "  TRACK 02 AUDIO\r\n    INDEX 01 00:01:00\r\n";
  std::string shown;
  const auto disc = OpenCdAudio((folder / "disque.cue").string(), AudioFormat{44100, 2}, shown);
  EXPECT_EQ(disc->Length(), 2u * 44100);
  EXPECT_EQ(disc->TrackStarts(), (std::vector<std::uint64_t>{0, 44100}));
  std::vector<float> samples(2 * 44100 * 2);
  disc->Seek(0);
  ASSERT_EQ(disc->Read(samples.data(), 2 * 44100), 2u * 44100);
  EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 2 * 44100, [](float v) { return v == 0.0f; }));
  for (std::size_t i = 2 * 44100; i < samples.size(); i += 2) {
    ASSERT_FLOAT_EQ(samples[i], 0.5f) << i;
    ASSERT_FLOAT_EQ(samples[i + 1], -0.5f) << i;
  }
  fs::remove_all(folder);
}

TEST(CdAudioTest, ASheetNamingWhatCannotBeOpenedIsRefusedWithItsError) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("cd_sheet_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const auto errorOf = [&folder](const std::string& sheet) -> std::uint32_t {
    std::ofstream(folder / "disque.cue", std::ios::trunc) << sheet;
    try {
      std::string shown;
      OpenCdAudio((folder / "disque.cue").string(), AudioFormat{44100, 2}, shown);
    } catch (const MediaError& error) {
      return error.Number();
    }
    return 0;
  };
  const std::string track = "\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
  // A name longer than the system allows, a device, a missing file, no track at all.
  EXPECT_EQ(errorOf("FILE \"" + std::string(300, 'x') + ".bin\" BINARY" + track), kErrorFileNotFound);
  EXPECT_EQ(errorOf("FILE \"/dev/zero\" BINARY" + track), kErrorFileNotFound);
  EXPECT_EQ(errorOf("FILE \"absent.wav\" WAVE" + track), kErrorFileNotFound);
  EXPECT_EQ(errorOf("REM rien\n"), kErrorNoDisc);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace selvarune
