#include "platform/media/yuv_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace selvarune {
namespace {

constexpr Pixel kUntouched = 0x12345678;

// A planar picture whose rows are padded, as decoders pad them.
struct Planes {
  Planes(AVPixelFormat format, int width, int height) {
    const bool halfHeight = format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
    frame.format = format;
    frame.width = width;
    frame.height = height;
    // Room for the samples of a picture widened to sixteen columns more.
    frame.linesize[0] = width + 29;
    frame.linesize[1] = frame.linesize[2] = (width + 1) / 2 + 13;
    chromaRows = halfHeight ? (height + 1) / 2 : height;
    luma.resize(static_cast<std::size_t>(frame.linesize[0] * height));
    u.resize(static_cast<std::size_t>(frame.linesize[1] * chromaRows));
    v.resize(u.size());
    frame.data[0] = luma.data();
    frame.data[1] = u.data();
    frame.data[2] = v.data();
  }
  AVFrame frame{};
  int chromaRows = 0;
  std::vector<std::uint8_t> luma, u, v;
};

// libswscale set up as the video decoder sets it up, converting the same
// samples as a picture widened to a multiple of sixteen columns: at other
// widths its x86 converter leaves the last columns unwritten or writes past
// the row. The picture's own columns are kept.
std::vector<Pixel> Swscaled(const AVFrame& picture) {
  AVFrame frame = picture;
  frame.width = (picture.width + 15) & ~15;
  const auto format = static_cast<AVPixelFormat>(frame.format);
  const bool full = format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P;
  const AVPixelFormat plain = format == AV_PIX_FMT_YUVJ420P   ? AV_PIX_FMT_YUV420P
                              : format == AV_PIX_FMT_YUVJ422P ? AV_PIX_FMT_YUV422P
                                                              : format;
  SwsContext* scaler = sws_getContext(frame.width, frame.height, plain, frame.width, frame.height, AV_PIX_FMT_BGRA,
                                      SWS_POINT, nullptr, nullptr, nullptr);
  if (full) {
    const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
    sws_setColorspaceDetails(scaler, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
  }
  std::vector<Pixel> pixels(static_cast<std::size_t>(frame.width * frame.height), kUntouched);
  std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(pixels.data()), nullptr, nullptr, nullptr};
  int strides[4] = {frame.width * 4, 0, 0, 0};
  sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
  sws_freeContext(scaler);
  std::vector<Pixel> kept;
  for (int row = 0; row < frame.height; ++row) {
    const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(row) * frame.width;
    kept.insert(kept.end(), start, start + picture.width);
  }
  return kept;
}

std::vector<Pixel> Ours(const AVFrame& frame) {
  Bitmap picture(frame.width, frame.height, kUntouched);
  if (!ConvertYuvPicture(frame, picture)) return {};
  return {picture.Data(), picture.Data() + frame.width * frame.height};
}

void ExpectSamePixels(const AVFrame& frame) {
  const std::vector<Pixel> ours = Ours(frame);
  if (ours.empty()) GTEST_SKIP() << "this processor has no AVX2: libswscale converts";
  const std::vector<Pixel> theirs = Swscaled(frame);
  for (std::size_t i = 0; i < ours.size(); ++i) {
    ASSERT_EQ(ours[i], theirs[i]) << "pixel " << i % frame.width << "," << i / frame.width;
  }
}

const AVPixelFormat kFormats[] = {AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUVJ422P};

// Random samples at widths around the steps of both converters, the columns
// libswscale leaves unwritten at its own width included.
TEST(YuvPictures, RandomPicturesMatchLibswscale) {
  std::mt19937 random(23);
  const int sizes[][2] = {{640, 480}, {1, 2},  {7, 2},  {8, 4},  {15, 2},  {16, 2}, {17, 4},
                          {24, 2},    {30, 6}, {33, 2}, {56, 2}, {100, 4}, {641, 2}};
  for (const AVPixelFormat format : kFormats) {
    for (const auto& size : sizes) {
      SCOPED_TRACE(testing::Message() << format << " " << size[0] << "x" << size[1]);
      Planes planes(format, size[0], size[1]);
      for (auto* plane : {&planes.luma, &planes.u, &planes.v}) {
        for (std::uint8_t& sample : *plane) sample = static_cast<std::uint8_t>(random());
      }
      ExpectSamePixels(planes.frame);
    }
  }
}

// Every pair of chroma samples, with luma samples from black to white.
TEST(YuvPictures, EveryChromaPairMatchesLibswscale) {
  for (const AVPixelFormat format : kFormats) {
    SCOPED_TRACE(testing::Message() << format);
    const bool halfHeight = format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
    Planes planes(format, 512, halfHeight ? 512 : 256);
    for (int row = 0; row < planes.chromaRows; ++row) {
      for (int x = 0; x < 256; ++x) {
        planes.u[static_cast<std::size_t>(row * planes.frame.linesize[1] + x)] = static_cast<std::uint8_t>(x);
        planes.v[static_cast<std::size_t>(row * planes.frame.linesize[2] + x)] = static_cast<std::uint8_t>(row);
      }
    }
    for (std::size_t i = 0; i < planes.luma.size(); ++i) planes.luma[i] = static_cast<std::uint8_t>(i * 7);
    ExpectSamePixels(planes.frame);
  }
}

TEST(YuvPictures, OddHeightsAndOtherFormatsAreLeftToLibswscale) {
  Planes odd(AV_PIX_FMT_YUVJ420P, 16, 3);
  Bitmap picture;
  EXPECT_FALSE(ConvertYuvPicture(odd.frame, picture));
  Planes other(AV_PIX_FMT_YUV444P, 16, 2);
  EXPECT_FALSE(ConvertYuvPicture(other.frame, picture));
  EXPECT_TRUE(picture.Empty());
}

}  // namespace
}  // namespace selvarune
