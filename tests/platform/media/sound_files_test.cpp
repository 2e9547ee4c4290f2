// Sound files as old programs left them: every codec of the time, sizes in the
// header that lie, files cut short. The length a device finds is what a full
// decode by the ffmpeg program gives, within one audio buffer.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/media.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/media_errors.h"
#include "support/program_run.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

constexpr AudioFormat kOutput{44100, 2};
constexpr std::uint64_t kOneBuffer = 1024;

fs::path Folder() { return fs::path(::testing::TempDir()) / ("sound_files_" + std::to_string(getpid())); }

std::string Path(const std::string& name) { return (Folder() / name).string(); }

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteAll(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A full decode by the ffmpeg program, in frames at the output rate.
std::uint64_t DecodedFrames(const std::string& file) {
  const fs::path raw = Folder() / "decoded.raw";
  const testing::ProgramOutcome decoded = testing::RunProgram(
      "ffmpeg", {"-loglevel", "quiet", "-y", "-i", file, "-ac", "1", "-ar", "44100", "-f", "s16le", raw.string()});
  if (decoded.code != 0) return 0;
  return fs::file_size(raw) / 2;
}

struct Case {
  const char* name;
  std::vector<std::string> encode;  // ffmpeg options after the tone
  void (*spoil)(std::string& bytes) = nullptr;
};

void ZeroSizes(std::string& b) {
  Put32(b, 4, 0);
  Put32(b, b.find("data") + 4, 0);
}
void HugeDataSize(std::string& b) { Put32(b, b.find("data") + 4, 0xFFFFFFF0u); }
void DataPastTheEnd(std::string& b) {
  const std::size_t at = b.find("data") + 4;
  Put32(b, at, static_cast<std::uint32_t>(2 * (b.size() - at)));
  Put32(b, 4, static_cast<std::uint32_t>(3 * b.size()));
}
void CutShort(std::string& b) { b.resize(b.size() * 3 / 5 + 1); }
// An editor's own chunk of odd size, padded, between the format and the sound.
void ChunkBeforeData(std::string& b) { b.insert(b.find("data"), std::string("JUNK\x03\0\0\0abc\0", 12)); }

const Case kCases[] = {
    {"pcm_u8", {"-ar", "11025", "-c:a", "pcm_u8"}},
    {"pcm_s16le", {"-ar", "22050", "-ac", "2", "-c:a", "pcm_s16le"}},
    {"adpcm_ima_wav", {"-ar", "22050", "-c:a", "adpcm_ima_wav"}},
    {"adpcm_ms", {"-ar", "11025", "-c:a", "adpcm_ms"}},
    {"adpcm_ima_stereo", {"-ar", "22050", "-ac", "2", "-c:a", "adpcm_ima_wav"}},
    {"adpcm_ms_stereo", {"-ar", "22050", "-ac", "2", "-c:a", "adpcm_ms"}},
    {"pcm_u8_stereo", {"-ar", "11025", "-ac", "2", "-c:a", "pcm_u8"}},
    {"mulaw", {"-ar", "8000", "-c:a", "pcm_mulaw"}},
    {"alaw", {"-ar", "8000", "-c:a", "pcm_alaw"}},
    {"zero_sizes", {"-ar", "22050", "-c:a", "pcm_s16le"}, &ZeroSizes},
    {"huge_data_size", {"-ar", "22050", "-c:a", "pcm_s16le"}, &HugeDataSize},
    {"data_past_the_end", {"-ar", "11025", "-c:a", "pcm_u8"}, &DataPastTheEnd},
    {"cut_short_pcm", {"-ar", "22050", "-c:a", "pcm_s16le"}, &CutShort},
    {"cut_short_adpcm", {"-ar", "22050", "-c:a", "adpcm_ima_wav"}, &CutShort},
    {"chunk_before_data", {"-ar", "8000", "-c:a", "pcm_u8"}, &ChunkBeforeData},
};

class SoundFilesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fs::create_directories(Folder()); }
  static void TearDownTestSuite() { fs::remove_all(Folder()); }
};

TEST_F(SoundFilesTest, LengthIsWhatAFullDecodeGives) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string file = Path(std::string(c.name) + ".wav");
    std::vector<std::string> encode = {
        "-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=500:duration=0.7"};
    encode.insert(encode.end(), c.encode.begin(), c.encode.end());
    encode.push_back(file);
    ASSERT_EQ(testing::RunProgram("ffmpeg", encode).code, 0);
    if (c.spoil != nullptr) {
      std::string bytes = ReadAll(file);
      c.spoil(bytes);
      WriteAll(file, bytes);
    }
    const std::uint64_t expected = DecodedFrames(file);
    ASSERT_GT(expected, 0u);
    const auto source = OpenSoundFile(file, kOutput);
    EXPECT_NEAR(static_cast<double>(source->Length()), static_cast<double>(expected), kOneBuffer);
    // Played to the end, it gives exactly that length, then nothing; and the
    // same sound again from the start after a seek back.
    const auto pass = [](AudioSource& from) {
      std::vector<float> buffer(4096 * 2);
      std::vector<float> all;
      for (std::size_t n; (n = from.Read(buffer.data(), 4096)) > 0;)
        all.insert(all.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n * 2));
      return all;
    };
    const std::vector<float> first = pass(*source);
    EXPECT_EQ(first.size(), source->Length() * 2);
    source->Seek(source->Length() / 2);
    source->Seek(0);
    EXPECT_TRUE(pass(*source) == first);
    // What a first decode from the open file gives, where the container's
    // length spares the counting pass.
    const auto fresh = OpenSoundFile(file, kOutput, LengthFrom::Container);
    const std::vector<float> reference = pass(*fresh);
    const std::size_t common = std::min(reference.size(), first.size());
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(common), reference.begin()));
  }
}

TEST_F(SoundFilesTest, WhatHoldsNoSoundIsRefusedWithItsOwnError) {
  const auto errorOf = [](const std::string& file) -> std::uint32_t {
    try {
      OpenSoundFile(file, kOutput);
    } catch (const MediaError& error) {
      return error.Number();
    }
    return 0;
  };
  EXPECT_EQ(errorOf(Path("absent.wav")), kErrorFileNotFound);
  EXPECT_EQ(errorOf(Folder().string()), kErrorFileNotFound);
  WriteAll(Path("text.wav"), "Ceci n'est pas un son, juste du texte.\n");
  EXPECT_EQ(errorOf(Path("text.wav")), kErrorUnreadableFormat);
  // A list that would have FFmpeg open another file, named like a sound.
  ASSERT_EQ(testing::RunProgram(
                "ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=duration=0.2", Path("vrai.wav")})
                .code,
            0);
  WriteAll(Path("liste.wav"), "ffconcat version 1.0\nfile 'vrai.wav'\n");
  EXPECT_EQ(errorOf(Path("liste.wav")), kErrorUnreadableFormat);
  WriteAll(Path("liste.mp3"), "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nvrai.wav\n#EXT-X-ENDLIST\n");
  EXPECT_EQ(errorOf(Path("liste.mp3")), kErrorUnreadableFormat);
  std::string header =
      std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0data\0\0\0\0", 44);
  WriteAll(Path("empty.wav"), header);
  const std::uint32_t empty = errorOf(Path("empty.wav"));
  EXPECT_TRUE(empty == kErrorNoSound || empty == kErrorUnreadableFormat) << empty;
  // Ten million samples a second: no sound was recorded that fast, and its
  // conversion would first build tens of megabytes of filters. Refused when read.
  std::string fast = header + std::string(20000, '\0');
  Put32(fast, 24, 10000000);
  Put32(fast, 28, 20000000);
  Put32(fast, 40, 20000);
  WriteAll(Path("fast.wav"), fast);
  const auto source = OpenSoundFile(Path("fast.wav"), kOutput);
  std::vector<float> buffer(1024 * 2);
  try {
    source->Read(buffer.data(), 1024);
    ADD_FAILURE() << "read";
  } catch (const MediaError& error) {
    EXPECT_EQ(error.Number(), kErrorUnreadableFormat);
  }
}

}  // namespace
}  // namespace selvarune
