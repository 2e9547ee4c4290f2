// Videos of the 1990s codecs, encoded by ffmpeg: their pictures decode into
// our pixels, their length is what a full decode gives, and the worker's queue
// hands out the picture due at each time.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/media/video_decoder.h"
#include "platform/media/video_stream.h"
#include "support/video_fixtures.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using testing::EncodeWithFfmpeg;

class VideoDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) / ("video_decoder_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// A blue picture for one second then a yellow one, 10 pictures a second.
const std::vector<std::string> kTwoColours = {"-f",
                                              "lavfi",
                                              "-i",
                                              "color=c=0x0000FF:size=64x48:rate=10:duration=1",
                                              "-f",
                                              "lavfi",
                                              "-i",
                                              "color=c=0xFFFF00:size=64x48:rate=10:duration=0.5",
                                              "-filter_complex",
                                              "[0:v][1:v]concat=n=2:v=1[v]",
                                              "-map",
                                              "[v]"};

constexpr Pixel kBlue = 0xFF0000FFu;
constexpr Pixel kYellow = 0xFFFFFF00u;

struct Codec {
  const char* name;
  const char* file;
  std::vector<std::string> options;
};

bool Near(Pixel actual, Pixel expected, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) return false;
  }
  return (actual >> 24) == 0xFF;
}

TEST_F(VideoDecoderTest, OldCodecsDecodeToTheirColoursAndLength) {
  const std::vector<Codec> codecs = {
      {"cinepak", "cinepak.avi", {"-c:v", "cinepak"}},
      {"msvideo1", "video1.avi", {"-c:v", "msvideo1", "-pix_fmt", "rgb555le"}},
      {"qtrle", "animation.mov", {"-c:v", "qtrle"}},
      {"rpza", "rpza.mov", {"-c:v", "rpza"}},
      {"smc", "graphics.mov", {"-c:v", "smc", "-pix_fmt", "pal8"}},
      {"rawvideo pal8", "raw8.avi", {"-c:v", "rawvideo", "-pix_fmt", "pal8"}},
      {"mjpeg", "motion.avi", {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}},
      // What Indeo's decoders give (YUV 4:1:0), and the packed formats of RLE and raw files.
      {"rawvideo yuv410p", "yuv9.avi", {"-c:v", "rawvideo", "-pix_fmt", "yuv410p"}},
      {"rawvideo bgr24", "raw24.avi", {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}},
      {"qtrle rgb555", "animation16.mov", {"-c:v", "qtrle", "-pix_fmt", "rgb555be"}},
  };
  for (const Codec& codec : codecs) {
    SCOPED_TRACE(codec.name);
    std::vector<std::string> arguments = kTwoColours;
    arguments.insert(arguments.end(), codec.options.begin(), codec.options.end());
    const fs::path file = folder_ / codec.file;
    ASSERT_TRUE(EncodeWithFfmpeg(arguments, file));

    VideoOpenFailure failure{};
    auto decoder = VideoDecoder::Open(file.string(), &failure);
    ASSERT_TRUE(decoder) << failure.detail;
    EXPECT_EQ(decoder->Width(), 64);
    EXPECT_EQ(decoder->Height(), 48);
    EXPECT_FALSE(decoder->HasSound());
    EXPECT_EQ(decoder->Length(), testing::ProbedVideoEnd(file));

    VideoFrame frame;
    Bitmap picture;
    int frames = 0;
    std::int64_t end = 0;
    while (decoder->Next(frame)) {
      EXPECT_EQ(frame.time, frames * 100);
      if (frames == 0 || frames == 12) {
        decoder->Picture(picture);
        ASSERT_EQ(picture.Width(), 64);
        const Pixel expected = frames == 0 ? kBlue : kYellow;
        EXPECT_TRUE(Near(picture.At(32, 24), expected, 96)) << std::hex << picture.At(32, 24) << " at " << frames;
        const std::vector<Pixel> reference = testing::FfmpegPicture(file, frames);
        ASSERT_EQ(reference.size(), 64u * 48u);
        EXPECT_TRUE(Near(picture.At(32, 24), reference[24 * 64 + 32], 8))
            << std::hex << picture.At(32, 24) << " against " << reference[24 * 64 + 32] << " at " << frames;
      }
      ++frames;
      end = frame.end;
    }
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(end, decoder->Length());
    // Rewound, it starts again from the first picture.
    decoder->Rewind();
    ASSERT_TRUE(decoder->Next(frame));
    EXPECT_EQ(frame.time, 0);
  }
}

TEST_F(VideoDecoderTest, SoundTrackAndTruncatedFilesAreWhatTheyHold) {
  const fs::path file = folder_ / "clip.avi";
  ASSERT_TRUE(EncodeWithFfmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-f", "lavfi", "-i",
                                "sine=sample_rate=11025", "-t", "2", "-c:v", "cinepak", "-c:a", "pcm_u8", "-ac", "1"},
                               file));
  auto whole = VideoDecoder::Open(file.string(), nullptr);
  ASSERT_TRUE(whole);
  EXPECT_TRUE(whole->HasSound());
  EXPECT_EQ(whole->Length(), 2000);

  // Cut in the middle: only the pictures really there count; a last one cut short does not.
  const fs::path cut = folder_ / "cut.avi";
  testing::WriteTruncated(file, fs::file_size(file) / 2, cut);
  auto truncated = VideoDecoder::Open(cut.string(), nullptr);
  ASSERT_TRUE(truncated);
  const std::int64_t probed = testing::ProbedVideoEnd(cut);
  EXPECT_GT(probed, 0);
  EXPECT_LT(probed, 2000);
  EXPECT_EQ(truncated->Length(), probed);
  VideoFrame frame;
  std::int64_t end = 0;
  while (truncated->Next(frame)) end = frame.end;
  EXPECT_EQ(end, probed);
}

TEST_F(VideoDecoderTest, WhatIsNoVideoIsRefusedWithTheReason) {
  const fs::path text = folder_ / "film.avi";
  std::ofstream(text) << "RIFF and nothing else that a video would hold";
  VideoOpenFailure failure{};
  EXPECT_FALSE(VideoDecoder::Open(text.string(), &failure));
  EXPECT_EQ(failure.kind, VideoOpenFailure::Kind::Unreadable);
  EXPECT_FALSE(failure.detail.empty());

  const fs::path sound = folder_ / "son.avi";
  ASSERT_TRUE(EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=duration=0.2", "-f", "avi"}, sound));
  EXPECT_FALSE(VideoDecoder::Open(sound.string(), &failure));
  EXPECT_EQ(failure.kind, VideoOpenFailure::Kind::NoPicture);
}

TEST_F(VideoDecoderTest, TheStreamHandsOutThePictureDueAtEachTime) {
  const fs::path file = folder_ / "colours.avi";
  std::vector<std::string> arguments = kTwoColours;
  arguments.insert(arguments.end(), {"-c:v", "rawvideo", "-pix_fmt", "pal8"});
  ASSERT_TRUE(EncodeWithFfmpeg(arguments, file));
  VideoStream stream(VideoDecoder::Open(file.string(), nullptr));
  EXPECT_EQ(stream.Width(), 64);
  const Pixel blue = testing::FfmpegPicture(file, 0).at(10 * 64 + 10);
  const Pixel yellow = testing::FfmpegPicture(file, 10).at(10 * 64 + 10);
  const auto colourAt = [&stream](std::int64_t time) {
    const auto picture = stream.FrameAt(time, true);
    return picture ? picture->At(10, 10) : 0u;
  };
  EXPECT_EQ(colourAt(0), blue);
  EXPECT_EQ(colourAt(999), blue);
  EXPECT_EQ(colourAt(1000), yellow);
  EXPECT_EQ(colourAt(60000), yellow) << "past the end, the last picture stays";
  stream.Rewind();
  EXPECT_EQ(colourAt(500), blue);
  EXPECT_EQ(colourAt(1200), yellow);
}

// A palette video whose pictures change in places: converted into bitmaps
// that hold earlier pictures (two of the caller's, in turn, then the
// stream's own, and again after going back to the start), each picture is
// the one a whole conversion gives.
TEST_F(VideoDecoderTest, PalettePicturesUpdatedInTheirBitmapsAreTheWholeOnes) {
  const fs::path file = folder_ / "moving.mov";
  ASSERT_TRUE(EncodeWithFfmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-c:v", "smc"}, file));
  std::vector<Bitmap> whole;
  VideoFrame frame;
  auto reference = VideoDecoder::Open(file.string(), nullptr);
  ASSERT_TRUE(reference);
  while (reference->Next(frame)) reference->Picture(whole.emplace_back());
  ASSERT_EQ(whole.size(), 20u);
  ASSERT_FALSE(whole[3] == whole[4]) << "the pictures must change";

  auto decoder = VideoDecoder::Open(file.string(), nullptr);
  Bitmap kept[2];
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; decoder->Next(frame); ++i) {
      const int number = i % 3 == 0 ? 0 : 1;
      decoder->Picture(kept[number], number);
      ASSERT_TRUE(kept[number] == whole.at(i)) << "picture " << i << ", pass " << pass;
    }
    decoder->Rewind();
  }

  VideoStream stream(VideoDecoder::Open(file.string(), nullptr));
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < whole.size(); ++i) {
      const auto picture = stream.FrameAt(static_cast<std::int64_t>(i) * 100, true);
      ASSERT_TRUE(picture && *picture == whole[i]) << "picture " << i << " of the stream, pass " << pass;
    }
    stream.Rewind();
  }
}

// A play whose clock is already far ahead (a slow machine): the late pictures
// are dropped as they are decoded, so the picture shown is the one due, not
// the oldest of a queue that would grow behind the clock.
TEST_F(VideoDecoderTest, PicturesTheClockHasPassedAreDroppedNotQueued) {
  const fs::path file = folder_ / "late.avi";
  std::vector<std::string> arguments = kTwoColours;
  arguments.insert(arguments.end(), {"-c:v", "rawvideo", "-pix_fmt", "pal8"});
  ASSERT_TRUE(EncodeWithFfmpeg(arguments, file));
  const Pixel yellow = testing::FfmpegPicture(file, 10).at(10 * 64 + 10);
  VideoStream stream(VideoDecoder::Open(file.string(), nullptr));
  std::mutex mutex;
  std::condition_variable due;
  int calls = 0;
  stream.Follow([] { return std::int64_t{1250}; },
                [&] {
                  std::lock_guard lock(mutex);
                  ++calls;
                  due.notify_all();
                });
  // Shown as a window would: a picture each time one falls due, until the one due now shows.
  std::set<const Bitmap*> shown;
  for (int seen = 0; shown.size() < 10;) {
    {
      std::unique_lock lock(mutex);
      ASSERT_TRUE(due.wait_for(lock, std::chrono::seconds(10), [&] { return calls > seen; }));
      seen = calls;
    }
    const auto picture = stream.FrameAt(1250, false);
    ASSERT_TRUE(picture);
    shown.insert(picture.get());
    if (picture->At(10, 10) == yellow) break;
  }
  // The first picture, perhaps one kept among the late ones, then the one due.
  EXPECT_LE(shown.size(), 3u);
  stream.Follow({}, {});
}

}  // namespace
}  // namespace selvarune
