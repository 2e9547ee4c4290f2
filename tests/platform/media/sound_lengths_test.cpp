// Lengths of long sounds at every common rate, exact to the frame, and read
// from the header alone: the fixtures are a WAV header declaring the size and
// sparse data, so that hours of sound cost no disk and no time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/media_device_set.h"
#include "platform/media/play_engine.h"
#include "platform/media/sound_lengths.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

fs::path Folder() { return fs::path(::testing::TempDir()) / ("sound_lengths_" + std::to_string(getpid())); }

std::string Little(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

struct WavFormat {
  std::uint32_t tag;
  std::uint32_t channels;
  std::uint32_t rate;
  std::uint32_t blockAlign;
  std::uint32_t bits;
  std::string extra;  // after the 16 common bytes
};

// A WAV file whose data chunk declares `dataBytes` of zeros, written sparse.
fs::path SparseWav(const std::string& name, const WavFormat& f, std::uint64_t dataBytes) {
  const std::string fmt = Little(f.tag, 2) + Little(f.channels, 2) + Little(f.rate, 4) +
                          Little(f.rate * f.blockAlign, 4) + Little(f.blockAlign, 2) + Little(f.bits, 2) + f.extra;
  const std::string head = "RIFF" + Little(static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + dataBytes), 4) +
                           "WAVEfmt " + Little(static_cast<std::uint32_t>(fmt.size()), 4) + fmt + "data" +
                           Little(static_cast<std::uint32_t>(dataBytes), 4);
  const fs::path file = Folder() / name;
  std::ofstream(file, std::ios::binary) << head;
  fs::resize_file(file, head.size() + dataBytes);
  return file;
}

// Bytes this process has read so far.
std::uint64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

class SoundLengthsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fs::create_directories(Folder()); }
  static void TearDownTestSuite() { fs::remove_all(Folder()); }
};

TEST_F(SoundLengthsTest, TenMinutesAndTwoHoursLastExactlyThatAtEveryRate) {
  for (const std::uint32_t rate : {8000u, 11025u, 16000u, 22050u, 32000u, 44100u, 48000u}) {
    for (const std::uint64_t seconds : {600u, 7200u}) {
      SCOPED_TRACE(std::to_string(rate) + " Hz, " + std::to_string(seconds) + " s");
      const fs::path file = SparseWav("long.wav", {1, 1, rate, 1, 8, {}}, seconds * rate);
      for (const int output : {44100, 48000}) {
        const std::uint64_t before = BytesRead();
        const auto source = OpenSoundFile(file.string(), AudioFormat{output, 2});
        EXPECT_EQ(source->Length(), seconds * static_cast<std::uint64_t>(output)) << output;
        // Its header told the length: the sound was not read through.
        EXPECT_LT(BytesRead() - before, std::uint64_t{1} << 20);
      }
      fs::remove(file);
    }
  }
}

TEST_F(SoundLengthsTest, AdpcmLengthsFollowFromTheirBlocks) {
  // Two hours at 22.05 kHz mono: Microsoft ADPCM blocks of 256 bytes hold 500
  // frames, IMA ADPCM blocks of 256 bytes 505 (the last block cut short).
  std::string coefficients;
  for (const int pair : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232})
    coefficients += Little(static_cast<std::uint32_t>(pair), 2);
  const WavFormat ms{2, 1, 22050, 256, 4, Little(32, 2) + Little(500, 2) + Little(7, 2) + coefficients};
  const WavFormat ima{0x11, 1, 22050, 256, 4, Little(2, 2) + Little(505, 2)};
  const std::uint64_t frames = 7200u * 22050u;
  struct Case {
    const char* name;
    WavFormat format;
    std::uint64_t bytes;
    std::uint64_t frames;
  };
  const Case cases[] = {
      {"ms", ms, frames / 500 * 256, frames},
      // 314,376 whole blocks, then 104 bytes: the preamble and 25 words of eight frames.
      {"ima", ima, 314376u * 256 + 104, 314376u * 505 + 1 + 25 * 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = SparseWav(std::string(c.name) + ".wav", c.format, c.bytes);
    const std::uint64_t before = BytesRead();
    const auto source = OpenSoundFile(file.string(), AudioFormat{44100, 2});
    EXPECT_EQ(source->Length(), c.frames * 2);
    EXPECT_LT(BytesRead() - before, std::uint64_t{1} << 20);
    fs::remove(file);
  }
}

// Frames a play of the file reads to its end, at 44.1 kHz; the source's length
// is then those frames, whatever it was at the open.
std::uint64_t FramesReadThrough(const fs::path& file) {
  const auto source = OpenSoundFile(file.string(), AudioFormat{44100, 2});
  std::vector<float> buffer(4096 * 2);
  std::uint64_t frames = 0;
  for (std::size_t n; (n = source->Read(buffer.data(), 4096)) > 0;) frames += n;
  EXPECT_EQ(source->Length(), frames);
  return frames;
}

// Ten minutes whose header lies about the data: the open takes the length from
// the header and the bytes there (it reads no more than the header and a little
// sound), the first play checks it, and the end comes when the sound ends.
TEST_F(SoundLengthsTest, ALyingHeaderIsCheckedAtTheFirstPlayAndTheEndComesWhenTheSoundEnds) {
  const WavFormat pcm{1, 1, 8000, 1, 8, {}};
  std::string coefficients;
  for (const int pair : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232})
    coefficients += Little(static_cast<std::uint32_t>(pair), 2);
  const WavFormat ms{2, 1, 22050, 256, 4, Little(32, 2) + Little(500, 2) + Little(7, 2) + coefficients};
  constexpr std::uint64_t kPcmBytes = 600 * 8000;
  constexpr std::uint64_t kMsBlocks = 600 * 22050 / 500;
  const struct {
    const char* what;
    WavFormat format;
    std::uint64_t bytes;                    // of sound data in the file
    std::optional<std::uint32_t> declared;  // none: the true size
    std::uint64_t damagedBlocks;            // at the end, refused by the decoder
    std::uint64_t seconds;                  // heard; 0: as a play reads it through
  } cases[] = {
      {"data size past the end of the file", pcm, kPcmBytes, 0xFFFFFFF0u, 0, 600},
      {"data size zero", pcm, kPcmBytes, 0u, 0, 600},
      {"data size half the data", pcm, kPcmBytes, kPcmBytes / 2, 0, 300},
      {"MS ADPCM past the end, its last blocks damaged", ms, kMsBlocks * 256, 0xFFFFFFF0u, 1000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = SparseWav("lying.wav", c.format, c.bytes);
    {
      std::fstream edit(file, std::ios::binary | std::ios::in | std::ios::out);
      const std::uint64_t dataAt = fs::file_size(file) - c.bytes;
      if (c.declared) {
        edit.seekp(static_cast<std::streamoff>(dataAt - 4));
        edit << Little(*c.declared, 4);
      }
      // Past a size smaller than the data, the sound goes on (8-bit samples
      // near silence), which is no chunk a reader could walk.
      if (c.declared && *c.declared > 0 && *c.declared < c.bytes) {
        edit.seekp(static_cast<std::streamoff>(dataAt + *c.declared));
        edit << std::string(8, '\x80');
      }
      // A block predictor past the six there are: the decoder refuses the block.
      for (std::uint64_t block = kMsBlocks - c.damagedBlocks; block < kMsBlocks && c.damagedBlocks > 0; ++block) {
        edit.seekp(static_cast<std::streamoff>(dataAt + block * 256));
        edit.put('\x07');
      }
    }
    const std::uint64_t heard = c.seconds > 0 ? c.seconds * 44100 : FramesReadThrough(file);
    if (c.damagedBlocks > 0) {
      EXPECT_LT(heard, OutputFrames(kMsBlocks * 500, 22050, 44100));
    }

    VirtualClock clock;
    VirtualTimeline timeline(clock);
    std::ostringstream transcript;
    const auto devices = MakeHeadlessMediaDevices(timeline, clock, transcript);
    std::optional<std::uint64_t> endedAt;
    devices->SetEndReport([&](MediaDeviceId, MediaOutcome) { endedAt = clock.Milliseconds(); });
    MediaDevice& device = devices->Device(MediaDeviceId::Wav);
    const std::uint64_t before = BytesRead();
    device.Open(file.string());
    EXPECT_LT(BytesRead() - before, std::uint64_t{1} << 20);
    const std::uint64_t start = clock.Milliseconds();
    device.Play(false, true);
    timeline.RunInOrder(clock, [&] { return endedAt.has_value(); });
    ASSERT_TRUE(endedAt);
    EXPECT_NEAR(static_cast<double>(*endedAt - start), static_cast<double>(PlayMilliseconds(heard, 44100)), 1.0);
    device.Close();
    fs::remove(file);
  }
}

TEST_F(SoundLengthsTest, AHeaderThatCannotBeTrustedTellsAnEstimateOrNothing) {
  const auto lengthOf = [](const std::string& bytes, std::uint64_t size) {
    std::istringstream in(bytes);
    return WavHeaderLength(in, size);
  };
  const auto fmtOf = [](std::uint32_t blockAlign) {
    return "fmt " + Little(16, 4) + Little(1, 2) + Little(1, 2) + Little(8000, 4) + Little(8000, 4) +
           Little(blockAlign, 2) + Little(8, 2);
  };
  const std::string fmt = fmtOf(1);
  const std::string wav = "RIFF" + Little(0, 4) + "WAVE" + fmt;
  ASSERT_TRUE(lengthOf(wav + "data" + Little(100, 4), 144));
  EXPECT_EQ(lengthOf(wav + "data" + Little(100, 4), 144)->frames, 100u);
  EXPECT_TRUE(lengthOf(wav + "data" + Little(100, 4), 144)->trusted);
  // Sizes that lie give the frames of the 100 bytes the file holds, to be checked.
  const struct {
    const char* what;
    std::string header;
  } lies[] = {
      {"no size", wav + "data" + Little(0, 4)},
      {"past the end", wav + "data" + Little(101, 4)},
      {"block size of two bytes for one", "RIFF" + Little(0, 4) + "WAVE" + fmtOf(2) + "data" + Little(100, 4)},
  };
  for (const auto& lie : lies) {
    SCOPED_TRACE(lie.what);
    const auto estimate = lengthOf(lie.header, 144);
    ASSERT_TRUE(estimate);
    EXPECT_EQ(estimate->frames, 100u);
    EXPECT_FALSE(estimate->trusted);
  }
  EXPECT_FALSE(lengthOf("RIFF" + Little(0, 4) + "WAVEdata" + Little(100, 4), 120));  // no format
  EXPECT_FALSE(lengthOf("RIFX" + wav.substr(4) + "data" + Little(100, 4), 144));
  // A chunk that claims more than the file ends the walk.
  EXPECT_FALSE(lengthOf(wav + "LIST" + Little(0xFFFFFF00u, 4), 1000));
}

}  // namespace
}  // namespace selvarune
