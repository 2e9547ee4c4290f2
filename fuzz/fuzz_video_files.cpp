// Arbitrary bytes as a video: the pictures as the decoder gives them, then as
// the worker's queue hands them out through the video, rewound once; then
// played to the end by the video device on the virtual clock.
// A clear refusal or a play that ends; never a crash, a hang or memory
// without bound.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "media_fuzz_support.h"
#include "platform/media/video_decoder.h"
#include "platform/media/video_stream.h"

namespace {

using namespace selvarune;

constexpr int kMostPictures = 64;
constexpr std::int64_t kMostVideoMilliseconds = 4000;

void ShowSome(const std::string& file) {
  VideoOpenFailure failure{VideoOpenFailure::Kind::Unreadable, {}};
  auto decoder = VideoDecoder::Open(file, &failure);
  if (!decoder) return;
  const std::int64_t length = std::min(decoder->Length(), kMostVideoMilliseconds);
  Bitmap picture;
  VideoFrame frame;
  for (int i = 0; i < kMostPictures && decoder->Next(frame); ++i) decoder->Picture(picture);
  decoder->Rewind();
  VideoStream stream(std::move(decoder));
  for (std::int64_t time = 0; time <= length; time += 97) stream.FrameAt(time, true);
  stream.Rewind();
  stream.FrameAt(length / 2, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzing::InputFolder folder("fuzz_video_files");
  const std::string file = folder.Write("input", data, size);
  ShowSome(file);
  fuzzing::PlayOnTheVirtualClock(MediaDeviceId::Avi, file);
  return 0;
}
