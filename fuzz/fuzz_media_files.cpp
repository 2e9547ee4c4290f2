// Arbitrary bytes as a sound file, a MIDI file and a video: opened, decoded
// for a while and played to the end on the virtual clock by the headless
// devices; and as a CD image's cue sheet.
// A clear refusal or a play that ends; never a crash, a hang or memory
// without bound.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media.h"
#include "platform/media/cd_audio.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/media_capabilities.h"
#include "platform/media/media_device_set.h"
#include "platform/media/midi_source.h"
#include "platform/media/video_decoder.h"
#include "platform/media/video_stream.h"

namespace {

using namespace selvarune;

constexpr AudioFormat kOutput{44100, 2};
// Decoding stops there: a valid file may well be hours long.
constexpr std::size_t kMostFrames = 44100 * 4;
constexpr int kMostPictures = 64;
constexpr std::int64_t kMostVideoMilliseconds = 4000;

// In a folder of its own, where a cue sheet finds the image it names; the
// folder goes when the process ends.
class InputFolder {
 public:
  InputFolder() : folder_(std::filesystem::temp_directory_path() / ("fuzz_media_files_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~InputFolder() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  InputFolder(const InputFolder&) = delete;
  InputFolder& operator=(const InputFolder&) = delete;
  std::string File() const { return (folder_ / "input").string(); }

 private:
  std::filesystem::path folder_;
};

const std::string& InputFile() {
  static const InputFolder folder;
  static const std::string file = folder.File();
  return file;
}

void ReadSome(AudioSource& source, std::size_t most) {
  std::vector<float> buffer(1024 * 2);
  std::size_t total = 0;
  for (std::size_t n; total < most && (n = source.Read(buffer.data(), 1024)) > 0;) total += n;
  source.Seek(source.Length() / 3);
  source.Read(buffer.data(), 1024);
}

// The pictures as the decoder gives them, then as the worker's queue hands
// them out at times through the video, rewound once.
void ShowSome() {
  VideoOpenFailure failure{VideoOpenFailure::Kind::Unreadable, {}};
  auto decoder = VideoDecoder::Open(InputFile(), &failure);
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

// Through the run's own devices: open, play blocking to the end, stop, close.
void PlayOnTheVirtualClock(MediaDeviceId id) {
  VirtualClock clock;
  VirtualTimeline timeline(clock);
  std::ostringstream transcript;
  const auto devices = MakeHeadlessMediaDevices(timeline, clock, transcript);
  devices->SetEndReport([](MediaDeviceId, MediaOutcome) {});
  MediaDevice& device = devices->Device(id);
  try {
    device.Open(InputFile());
    device.Play(false, true);
    device.Play(true, true);
    device.Stop(true);
  } catch (const MediaError&) {}
  device.Close();
  while (timeline.NextDue()) {
    clock.SleepUntil(*timeline.NextDue());
    timeline.RunOneDue();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(InputFile(), std::ios::binary | std::ios::trunc) << bytes;

  try {
    const auto sound = OpenSoundFile(InputFile(), kOutput);
    ReadSome(*sound, kMostFrames);
  } catch (const MediaError&) {}
  PlayOnTheVirtualClock(MediaDeviceId::Wav);
  ShowSome();
  PlayOnTheVirtualClock(MediaDeviceId::Avi);

  static const auto soundfont = FindGeneralMidiSoundfont(GeneralMidiSoundfontCandidates());
  if (soundfont) {
    static const auto synth = MakeMidiSynth(*soundfont, kOutput);
    try {
      const auto midi = OpenMidiBytes(bytes, "fuzz.mid", synth);
      ReadSome(*midi, kMostFrames / 8);
    } catch (const MediaError&) {}
    PlayOnTheVirtualClock(MediaDeviceId::Mid);
  }

  // The bytes as a cue sheet, beside a small image its FILE lines may name.
  static const std::string sheet = InputFile() + ".cue";
  static const bool image = [] {
    const auto folder = std::filesystem::path(InputFile()).parent_path();
    std::ofstream(folder / "disc.bin", std::ios::binary) << std::string(2352 * 20, '\x10');
    return true;
  }();
  (void)image;
  std::ofstream(sheet, std::ios::binary | std::ios::trunc) << bytes;
  try {
    std::string shown;
    const auto disc = OpenCdAudio(sheet, kOutput, shown);
    ReadSome(*disc, kMostFrames);
  } catch (const MediaError&) {}
  return 0;
}
