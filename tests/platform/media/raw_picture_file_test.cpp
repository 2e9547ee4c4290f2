// Uncompressed AVI pictures read straight from the file: the same pictures
// and times as the demuxer and the raw decoder give, whatever the rows' order
// and padding; any other file goes through the demuxer; a file cut while it
// plays ends the track instead of the process.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/media/video_decoder.h"
#include "support/video_fixtures.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using testing::EncodeWithFfmpeg;

class RawPictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) / ("raw_picture_file_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // ffmpeg's moving test picture, 10 pictures a second for one second, as uncompressed video.
  fs::path Encode(const std::string& name, const std::string& size, const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {"-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=10:duration=1"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const fs::path file = folder_ / name;
    return EncodeWithFfmpeg(arguments, file) ? file : fs::path();
  }
  fs::path folder_;
};

// ffmpeg writes its uncompressed AVI pictures top-down (a negative height);
// the files of old programs are bottom-up (a positive one).
void MakeBottomUp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::size_t format = bytes.find("strf");
  ASSERT_NE(format, std::string::npos);
  const std::size_t height = format + 16;  // the chunk's tag and size, biSize, biWidth
  std::int32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[height + i]);
  ASSERT_LT(value, 0);
  value = -value;
  for (int i = 0; i < 4; ++i) bytes[height + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  std::ofstream(file, std::ios::binary) << bytes;
}

struct Played {
  std::vector<VideoFrame> frames;
  std::vector<Bitmap> pictures;
};

// Up to `count` pictures from where the decoder stands.
Played Play(VideoDecoder& decoder, int count = 1000) {
  Played played;
  VideoFrame frame;
  while (count-- > 0 && decoder.Next(frame)) {
    played.frames.push_back(frame);
    decoder.Picture(played.pictures.emplace_back());
  }
  return played;
}

void ExpectSame(const Played& direct, const Played& demuxed) {
  ASSERT_EQ(direct.frames.size(), demuxed.frames.size());
  for (std::size_t i = 0; i < direct.frames.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "picture " << i);
    EXPECT_EQ(direct.frames[i].time, demuxed.frames[i].time);
    EXPECT_EQ(direct.frames[i].end, demuxed.frames[i].end);
    EXPECT_TRUE(direct.pictures[i] == demuxed.pictures[i]);
  }
}

// The file read both ways: part of it, back to the start, all of it, back again.
void ExpectBothWaysAlike(const fs::path& file, bool direct) {
  auto fast = VideoDecoder::Open(file.string(), nullptr);
  auto reference = VideoDecoder::Open(file.string(), nullptr, false);
  ASSERT_TRUE(fast && reference);
  EXPECT_EQ(fast->ReadsRawDirectly(), direct);
  EXPECT_FALSE(reference->ReadsRawDirectly());
  ExpectSame(Play(*fast, 4), Play(*reference, 4));
  fast->Rewind();
  reference->Rewind();
  const Played all = Play(*fast);
  EXPECT_GE(all.frames.size(), 2u);
  ExpectSame(all, Play(*reference));
  fast->Rewind();
  reference->Rewind();
  ExpectSame(Play(*fast, 1), Play(*reference, 1));
}

TEST_F(RawPictureFileTest, PicturesReadStraightFromTheFileAreTheDecodersOwn) {
  struct Case {
    const char* name;
    std::string size;
    std::vector<std::string> options;
    bool bottomUp;
  };
  const std::vector<Case> cases = {
      {"bgr24", "64x48", {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}, false},
      {"bgr24, odd width: rows padded to 4 bytes", "61x45", {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}, false},
      {"bgr24 bottom-up, rows padded", "61x45", {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}, true},
      {"rgb555 bottom-up, rows padded", "61x45", {"-c:v", "rawvideo", "-pix_fmt", "rgb555le"}, true},
      {"rgb555, even width", "64x48", {"-c:v", "rawvideo", "-pix_fmt", "rgb555le"}, false},
      // Two pictures dropped: their empty chunks keep the later ones' times.
      {"dropped pictures",
       "61x45",
       {"-vf", "select='not(between(n,3,4))'", "-fps_mode", "passthrough", "-c:v", "rawvideo", "-pix_fmt", "bgr24"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = Encode("raw.avi", c.size, c.options);
    ASSERT_FALSE(file.empty());
    if (c.bottomUp) MakeBottomUp(file);
    ExpectBothWaysAlike(file, true);
  }
}

TEST_F(RawPictureFileTest, FilesInDoubtGoThroughTheDemuxer) {
  const fs::path whole = Encode("whole.avi", "61x45", {"-c:v", "rawvideo", "-pix_fmt", "bgr24"});
  ASSERT_FALSE(whole.empty());
  // Cut in the middle of a picture: its index is gone with the file's end.
  const fs::path cut = folder_ / "cut.avi";
  testing::WriteTruncated(whole, fs::file_size(whole) / 2 + 1000, cut);
  ExpectBothWaysAlike(cut, false);

  const fs::path palette = Encode("palette.avi", "64x48", {"-c:v", "rawvideo", "-pix_fmt", "pal8"});
  ASSERT_FALSE(palette.empty());
  ExpectBothWaysAlike(palette, false);

  const fs::path quicktime = Encode("raw.mov", "64x48", {"-c:v", "rawvideo", "-pix_fmt", "rgb24"});
  ASSERT_FALSE(quicktime.empty());
  ExpectBothWaysAlike(quicktime, false);
}

TEST_F(RawPictureFileTest, AFileCutWhileItPlaysEndsTheTrackThere) {
  const fs::path file = Encode("shrinking.avi", "64x48", {"-c:v", "rawvideo", "-pix_fmt", "bgr24"});
  ASSERT_FALSE(file.empty());
  auto decoder = VideoDecoder::Open(file.string(), nullptr);
  ASSERT_TRUE(decoder && decoder->ReadsRawDirectly());
  const Played first = Play(*decoder, 1);
  ASSERT_EQ(first.frames.size(), 1u);
  // In the middle: the pages of the mapped file beyond are gone.
  fs::resize_file(file, fs::file_size(file) / 2);
  const Played rest = Play(*decoder);
  EXPECT_GE(rest.frames.size(), 2u);
  EXPECT_LT(rest.frames.size(), 9u);
  VideoFrame frame;
  EXPECT_FALSE(decoder->Next(frame));
}

}  // namespace
}  // namespace selvarune
