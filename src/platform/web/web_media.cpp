/*
 * Plays converted media on the page's elements or on a virtual clock, behind one set of devices.
 * Opening a medium reads its stub for the address, length and tracks; the sound itself never
 * passes through here. On the page, an engine hands over the address and times, then works out the
 * position from the clock instead of asking the element. The page reports an end by device number,
 * and the engine passes it to the callback of the current play, at most once. The video device
 * wraps a sound device and adds the showing and hiding of the picture.
 */
#include "platform/web/web_media.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/clock.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media/audio_device.h"
#include "platform/media/end_reports.h"
#include "platform/media/media_errors.h"
#include "platform/media/media_transcript.h"
#include "platform/media/play_engine.h"
#include "platform/media/timeline_queue.h"
#include "platform/media/ui_queue.h"
#include "platform/run_window.h"
#include "platform/web/web_page.h"

namespace selvarune {

namespace {

// A converted medium: its length and tracks; the page plays its sound.
class MediumSource : public AudioSource {
 public:
  explicit MediumSource(WebMedium medium) : medium_(std::move(medium)) {}
  std::uint64_t Length() const override { return medium_.frames; }
  std::vector<std::uint64_t> TrackStarts() const override { return medium_.trackStarts; }
  void Seek(std::uint64_t frame) override { (void)frame; }
  // Yields no samples, since the page plays the converted file by itself; an engine needs just the
  // length and the address from this source.
  std::size_t Read(float* out, std::size_t frames) override {
    (void)out;
    (void)frames;
    return 0;
  }
  const WebMedium& Medium() const noexcept { return medium_; }

 private:
  WebMedium medium_;
};

// Reads the stub lying under the medium's name. A file that does not parse as a stub, such as a
// medium left unconverted, throws UnreadableFormat; the plain-file check comes first, before
// anything is opened.
std::unique_ptr<MediumSource> OpenStub(const std::string& file) {
  RequirePlainFile(file);
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto medium = ReadMediumStub(text);
  if (!medium) throw UnreadableFormat(file, "not converted for the web");
  return std::make_unique<MediumSource>(std::move(*medium));
}

// Frames to the page's milliseconds: if the rate were 44100, frame 22050 would give 500.0. The
// division is in floating point, so fractions of a millisecond are kept.
double MillisecondsOf(std::uint64_t frame) { return static_cast<double>(frame) * 1000.0 / kWebMediaRate; }

// Plays on the page's media element of its device, timed by the page's clock.
class PageEngine : public PlayEngine {
 public:
  PageEngine(int device, Clock& clock, bool video) : device_(device), clock_(clock), video_(video) {}

  // Begins a play at `frame`. The callback is kept until the play ends, is halted or is waited
  // for; while it is set, the engine counts as playing, and Position and Ended both depend on
  // that.
  void Start(AudioSource& source, std::uint64_t frame, std::function<void(bool failed)> finished) override {
    const auto* medium = dynamic_cast<MediumSource*>(&source);
    if (medium == nullptr) throw NotOpen();
    // The element is loaded again just when the address changes, so replaying or resuming the same
    // medium goes straight to the play call.
    if (medium->Medium().url != loaded_) {
      loaded_ = medium->Medium().url;
      page::MediaLoad(device_, loaded_, video_);
    }
    length_ = medium->Length();
    startFrame_ = frame;
    startedAt_ = clock_.Milliseconds();
    finished_ = std::move(finished);
    page::MediaPlay(device_, MillisecondsOf(frame), MillisecondsOf(length_));
  }
  std::uint64_t Halt() override {
    // The position must be read before the callback is cleared: without a callback, Position
    // answers the start frame instead of the point reached.
    const std::uint64_t reached = Position();
    finished_ = nullptr;
    page::MediaHalt(device_);
    return reached;
  }
  bool WaitUntilEnded() override {
    // Whoever waits learns of the end from the return value, so the callback is dropped first; an
    // Ended call from the page then does nothing and the end is not told twice.
    finished_ = nullptr;
    return page::MediaWaitEnded(device_);
  }
  std::uint64_t Position() const override {
    if (!finished_) return startFrame_;
    // Multiplies before dividing so that whole-number arithmetic keeps the part below a second: at
    // a rate of 44100, 1500 ms give 66150 frames, where dividing first would give 44100. The
    // result is capped at the length, as the clock may run on past the end before the page reports
    // it.
    const std::uint64_t elapsed = (clock_.Milliseconds() - startedAt_) * kWebMediaRate / 1000;
    return std::min(length_, startFrame_ + elapsed);
  }
  void Ended(bool failed) {
    if (!finished_) return;
    // The callback is moved out and the member cleared before the call, because the callback may
    // start the next play; clearing afterwards would wipe the callback that Start has just stored.
    auto finished = std::move(finished_);
    finished_ = nullptr;
    finished(failed);
  }

 private:
  int device_;
  Clock& clock_;
  bool video_;
  std::string loaded_;
  std::uint64_t length_ = 0;
  std::uint64_t startFrame_ = 0;
  std::uint64_t startedAt_ = 0;
  std::function<void(bool)> finished_;
};

// The video device: the sound device's plays and reports, the pictures shown
// by the page's video element at the device's corner over the canvas.
class VideoDevice : public MediaDevice {
 public:
  VideoDevice(std::unique_ptr<AudioDevice> sound, const MediaTranscript& transcript)
      : sound_(std::move(sound)), transcript_(transcript) {}
  void Open(const std::string& file) override {
    // The picture of the medium shown before goes away first, even if opening the new one then
    // throws.
    Hide();
    sound_->Open(file);
  }
  void Close() override {
    Hide();
    sound_->Close();
  }
  void Play(bool wait, bool report) override { sound_->Play(wait, report); }
  void Stop(bool report) override { sound_->Stop(report); }
  void Rewind() override { sound_->Rewind(); }
  void NextTrack() override { sound_->NextTrack(); }
  void SkipToTrack(int track) override { sound_->SkipToTrack(track); }
  MediaMode Mode() const override { return sound_->Mode(); }
  void ShowVideo(int x, int y) override {
    // The line is written before the mode is checked, so a request made with no medium ready is
    // told as well, though it shows nothing.
    transcript_.Line("ANIM", "show " + std::to_string(x) + " " + std::to_string(y));
    if (sound_->Mode() == MediaMode::NotReady) return;
    shown_ = true;
    if (!transcript_.On()) page::MediaShow(static_cast<int>(MediaDeviceId::Avi), x, y, true);
  }
  std::uint32_t ErrorNumber() const override { return sound_->ErrorNumber(); }
  std::string ErrorText() const override { return sound_->ErrorText(); }
  // The bar is this device's, so that the window finds it among the run's.
  void SetControlBar(const Rect& bounds, bool visible) override {
    if (window_ != nullptr) window_->ShowControlBar(*this, bounds, visible);
  }
  void SetRunWindow(RunWindow* window) override {
    window_ = window;
    sound_->SetRunWindow(window);
  }
  bool CanDo(MediaButton button) const override { return sound_->CanDo(button); }
  void Do(MediaButton button) override { sound_->Do(button); }

 private:
  void Hide() {
    // The page is called just if a picture was shown and no transcript is being written, matching
    // ShowVideo, which leaves the page alone in that case too.
    if (shown_ && !transcript_.On()) page::MediaShow(static_cast<int>(MediaDeviceId::Avi), 0, 0, false);
    shown_ = false;
  }
  std::unique_ptr<AudioDevice> sound_;
  const MediaTranscript& transcript_;
  RunWindow* window_ = nullptr;
  bool shown_ = false;
};

}  // namespace

// Owns what the devices share. The order of the members matters: `reports` is built on the queue
// and the transcript, and the devices hold references to both `reports` and `transcript`, so they
// come last and are destroyed first.
struct WebMediaDevices::Parts {
  Parts(std::unique_ptr<UiQueue> uiQueue, MediaTranscript mediaTranscript)
      : queue(std::move(uiQueue)), transcript(mediaTranscript), reports(*queue, transcript) {}
  std::unique_ptr<UiQueue> queue;
  MediaTranscript transcript;
  EndReports reports;
  // Not owned: each points into an engine held by the device of the same index, and stays null for
  // engines that do not play on the page.
  std::array<PageEngine*, 4> pageEngines{};
  std::array<std::unique_ptr<MediaDevice>, 4> devices;

  // `engine` makes the device's engine; `pageEngine` is set when it plays on the page.
  void Make(const std::function<std::unique_ptr<PlayEngine>(MediaDeviceId)>& engine) {
    // The identifiers serve as indexes into both arrays, which have 4 places, and as the device
    // numbers the page uses.
    for (const MediaDeviceId id : {MediaDeviceId::Wav, MediaDeviceId::Mid, MediaDeviceId::Avi, MediaDeviceId::Cd}) {
      AudioDevice::Opener opener = [](const std::string& file, std::string&) { return OpenStub(file); };
      if (id == MediaDeviceId::Cd) {
        // The disc ignores the file name asked for and opens the one stub at the root of the file
        // system, handing back its display text through `shown`.
        opener = [](const std::string&, std::string& shown) {
          const std::string stub = std::string("/") + kCdStubName;
          std::error_code error;
          // The form taking an error code does not throw, so a missing stub and a failed lookup
          // both end as NoCdDrive.
          if (!std::filesystem::is_regular_file(stub, error)) throw NoCdDrive("no disc was exported with the page");
          auto source = OpenStub(stub);
          shown = source->Medium().shown;
          return source;
        };
      }
      auto sound = std::make_unique<AudioDevice>(id, std::move(opener), engine(id), reports, transcript,
                                                 [] { return kWebMediaRate; });
      const auto index = static_cast<std::size_t>(id);
      if (id == MediaDeviceId::Avi) {
        devices[index] = std::make_unique<VideoDevice>(std::move(sound), transcript);
      } else {
        devices[index] = std::move(sound);
      }
    }
  }
};

WebMediaDevices::WebMediaDevices(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
WebMediaDevices::~WebMediaDevices() = default;

MediaDevice& WebMediaDevices::Device(MediaDeviceId id) { return *parts_->devices[static_cast<std::size_t>(id)]; }

void WebMediaDevices::SetEndReport(EndReport report) { parts_->reports.SetReceiver(std::move(report)); }

void WebMediaDevices::Ended(int device, bool failed) {
  // Numbers outside 0 to 3 are ignored, and so are devices without a page engine, which is the
  // case for all of them in the test mode.
  if (device < 0 || device >= 4 || parts_->pageEngines[static_cast<std::size_t>(device)] == nullptr) return;
  parts_->pageEngines[static_cast<std::size_t>(device)]->Ended(failed);
}

std::unique_ptr<WebMediaDevices> MakePageMediaDevices(std::unique_ptr<UiQueue> queue, Clock& clock) {
  auto parts = std::make_unique<WebMediaDevices::Parts>(std::move(queue), MediaTranscript());
  WebMediaDevices::Parts& made = *parts;
  made.Make([&made, &clock](MediaDeviceId id) -> std::unique_ptr<PlayEngine> {
    auto engine = std::make_unique<PageEngine>(static_cast<int>(id), clock, id == MediaDeviceId::Avi);
    // Noted before ownership passes to the device, so that Ended can reach the engine later.
    made.pageEngines[static_cast<std::size_t>(id)] = engine.get();
    return engine;
  });
  return std::unique_ptr<WebMediaDevices>(new WebMediaDevices(std::move(parts)));
}

std::unique_ptr<MediaDevices> MakeVirtualWebMediaDevices(VirtualTimeline& timeline, VirtualClock& clock,
                                                         std::ostream& transcript) {
  const Clock& readClock = clock;
  auto parts = std::make_unique<WebMediaDevices::Parts>(std::make_unique<TimelineQueue>(timeline),
                                                        MediaTranscript(transcript, readClock));
  // Leaves `pageEngines` empty: ends come from the virtual timeline, not from the page.
  parts->Make([&timeline, &clock](MediaDeviceId) { return MakeVirtualEngine(timeline, clock, kWebMediaRate); });
  return std::unique_ptr<MediaDevices>(new WebMediaDevices(std::move(parts)));
}

}  // namespace selvarune
