/*
 * Keeps the captions in step with the run's media devices by wrapping each one. An operation on a
 * wrapper goes to the real device, then Refresh calls Look, which gathers the lines due on the
 * playing devices, shows them if they changed, and returns the time to the next change. Refresh
 * schedules another look for that time. During a blocking play the device calls Look itself,
 * through the watch set in Device.
 */
#include "player/captioned_media.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/run_window.h"

namespace selvarune {

// A device of the run: each operation goes to the device itself, then the
// captions look at where it stands.
class CaptionedMedia::Captioned : public MediaDevice {
 public:
  Captioned(CaptionedMedia& owner, MediaDeviceId id, MediaDevice& device) : owner_(owner), id_(id), device_(device) {}

  void Open(const std::string& file) override {
    After([&] {
      // The old captions go before the device opens the new file: if that throws, the captions of
      // the file before do not stay attached to the device.
      owner_.Opened(id_, std::string());
      device_.Open(file);
      owner_.Opened(id_, file);
    });
  }
  void Close() override {
    After([&] { device_.Close(); });
  }
  void Play(bool wait, bool report) override {
    After([&] { device_.Play(wait, report); });
  }
  void Stop(bool report) override {
    After([&] { device_.Stop(report); });
  }
  void Rewind() override {
    After([&] { device_.Rewind(); });
  }
  void NextTrack() override {
    After([&] { device_.NextTrack(); });
  }
  void SkipToTrack(int track) override {
    After([&] { device_.SkipToTrack(track); });
  }
  MediaMode Mode() const override { return device_.Mode(); }
  std::optional<PlayPlace> Place() const override { return device_.Place(); }
  void ShowVideo(int x, int y) override { device_.ShowVideo(x, y); }
  std::uint32_t ErrorNumber() const override { return device_.ErrorNumber(); }
  std::string ErrorText() const override { return device_.ErrorText(); }
  // The bar's buttons operate this device, so that the captions follow them too.
  void SetControlBar(const Rect& bounds, bool visible) override {
    if (window_ != nullptr) window_->ShowControlBar(*this, bounds, visible);
  }
  void SetRunWindow(RunWindow* window) override {
    SetBarsWindow(window);
    device_.SetRunWindow(window);
  }
  // Sets the window for the bars alone. CaptionedMedia uses it on its wrappers because it gives
  // the window to the real devices itself, through devices_.
  void SetBarsWindow(RunWindow* window) noexcept { window_ = window; }
  bool CanDo(MediaButton button) const override { return device_.CanDo(button); }
  void Do(MediaButton button) override {
    After([&] { device_.Do(button); });
  }

 private:
  // The captions follow also an operation that failed halfway.
  template <class Work>
  void After(Work&& work) {
    // The exception goes on to the caller after the look. The ordinary Refresh stands outside the
    // try, so that a failure of its own does not set off a second one.
    try {
      work();
    } catch (...) {
      owner_.Refresh();
      throw;
    }
    owner_.Refresh();
  }

  CaptionedMedia& owner_;
  MediaDeviceId id_;
  MediaDevice& device_;
  RunWindow* window_ = nullptr;
};

CaptionedMedia::CaptionedMedia(MediaDevices& devices, const Paths& paths, Scheduler schedule,
                               std::function<void(const std::string&)> problem)
    : devices_(devices), paths_(paths), schedule_(std::move(schedule)), problem_(std::move(problem)) {}

// The watches hold a pointer to this object and the devices outlive it, so they are taken back
// here, from the wrapped devices only, as no others were given one. Looks still scheduled find
// alive_ expired and do nothing.
CaptionedMedia::~CaptionedMedia() {
  for (const MediaDeviceId id : {MediaDeviceId::Wav, MediaDeviceId::Mid, MediaDeviceId::Avi, MediaDeviceId::Cd})
    if (wrapped_[static_cast<std::size_t>(id)] != nullptr) devices_.Device(id).SetBlockingWatch(nullptr);
}

void CaptionedMedia::ShowOn(RunWindow* window) {
  // The window being left must not keep lines that nobody will update.
  if (window_ != nullptr && !shown_.empty()) window_->ShowCaptions({});
  window_ = window;
  // Look sends only changes. Forgetting what was shown makes it send the current lines to the new
  // window, even when they are the same as on the old one.
  shown_.clear();
  Refresh();
}

// Made at the first need, as the devices may be.
MediaDevice& CaptionedMedia::Device(MediaDeviceId id) {
  std::unique_ptr<Captioned>& wrapped = wrapped_[static_cast<std::size_t>(id)];
  if (wrapped == nullptr) {
    MediaDevice& device = devices_.Device(id);
    wrapped = std::make_unique<Captioned>(*this, id, device);
    // A wrapper made after SetRunWindow still gets its window, from the copy kept there.
    wrapped->SetBarsWindow(barsWindow_);
    // A blocking play holds the run, not the captions.
    device.SetBlockingWatch([this] { return Look(); });
  }
  return *wrapped;
}

void CaptionedMedia::SetRunWindow(RunWindow* window) {
  barsWindow_ = window;
  for (const auto& wrapped : wrapped_)
    if (wrapped != nullptr) wrapped->SetBarsWindow(window);
  devices_.SetRunWindow(window);
}

void CaptionedMedia::SetEndReport(EndReport report) {
  // An empty report is passed on as none, so that the function set below never calls an empty one.
  if (!report) {
    devices_.SetEndReport(nullptr);
    return;
  }
  devices_.SetEndReport([this, report = std::move(report)](MediaDeviceId id, MediaOutcome outcome) {
    // The captions come first: the report may start another play, and its captions should not be
    // mixed up with those of the play that ended.
    Refresh();
    report(id, outcome);
  });
}

// A problem is reported even when some cues could be read. A file without cues counts as no
// captions at all, so that Look does not keep waking for it.
std::optional<Captions> CaptionedMedia::Read(const std::optional<std::filesystem::path>& file) {
  if (!file) return std::nullopt;
  CaptionsRead read = ReadCaptionsFile(*file);
  if (!read.problem.empty() && problem_) problem_(read.problem);
  if (read.captions.cues.empty()) return std::nullopt;
  return std::move(read.captions);
}

void CaptionedMedia::Opened(MediaDeviceId id, const std::string& file) {
  if (id == MediaDeviceId::Cd) {
    cdTracks_.clear();  // read again from the arbo's folder as the tracks play
    return;
  }
  std::optional<Captions>& captions = opened_[static_cast<std::size_t>(id)];
  captions.reset();
  if (!file.empty()) captions = Read(CaptionsFileBeside(file));
}

// The pointer refers to captions kept here and holds until Opened drops them. None means that the
// device or track has no captions.
const Captions* CaptionedMedia::CaptionsOf(MediaDeviceId id, int track) {
  if (id != MediaDeviceId::Cd) {
    const std::optional<Captions>& captions = opened_[static_cast<std::size_t>(id)];
    return captions ? &*captions : nullptr;
  }
  auto known = cdTracks_.find(track);
  if (known == cdTracks_.end()) {
    const std::optional<std::string> file = paths_.Resolve(CdCaptionsName(track));
    // The absence of a file is remembered as well; otherwise each look during a track without
    // captions would search the disk again.
    known = cdTracks_.emplace(track, Read(file ? std::optional<std::filesystem::path>(*file) : std::nullopt)).first;
  }
  return known->second ? &*known->second : nullptr;
}

void CaptionedMedia::Refresh() {
  const std::optional<std::uint64_t> delay = Look();
  // Each refresh outdates the looks scheduled before it: if look 7 is waiting and a Stop brings
  // look 8, the seventh does nothing when its time comes. Without the number, every operation
  // would start one more chain of looks.
  const std::uint64_t look = ++look_;
  if (delay && schedule_) {
    schedule_(*delay, [this, alive = std::weak_ptr<bool>(alive_), look] {
      // The order matters: look_ belongs to this object and may be read only once alive_ has shown
      // that it still exists.
      if (!alive.expired() && look == look_) Refresh();
    });
  }
}

// Returns the milliseconds until the captions may change, or none when no playing device has
// captions. It schedules nothing itself, so that a blocking play can use the delay in its own
// wait.
std::optional<std::uint64_t> CaptionedMedia::Look() {
  if (!devices_.Made()) return std::nullopt;  // nothing plays yet
  std::vector<std::string> lines;
  std::optional<std::uint64_t> delay;
  for (const MediaDeviceId id : {MediaDeviceId::Wav, MediaDeviceId::Mid, MediaDeviceId::Avi, MediaDeviceId::Cd}) {
    MediaDevice& device = devices_.Device(id);
    if (device.Mode() != MediaMode::Playing) continue;
    const std::optional<PlayPlace> place = device.Place();
    if (!place) continue;
    const Captions* captions = CaptionsOf(id, place->track);
    if (captions == nullptr) continue;
    const std::vector<std::string> due = CaptionLinesAt(*captions, place->milliseconds);
    lines.insert(lines.end(), due.begin(), due.end());
    // The track's end comes too: the play stops there, or goes on to the next track's captions.
    std::uint64_t next = place->trackLength;
    // At 12000 ms of a 60000 ms track whose next change comes at 15000, next is 15000 and the wait
    // 3000.
    if (const auto change = NextCaptionChange(*captions, place->milliseconds)) next = std::min(next, *change);
    // At the end already, the device has yet to see it: a moment later it will have.
    const std::uint64_t wait = next > place->milliseconds ? next - place->milliseconds : 1;
    // The soonest change among the devices decides: waits of 3000 and 500 give 500.
    delay = delay ? std::min(*delay, wait) : wait;
  }
  // The window is called only on a change. When the last captioned play stops, the lines are empty
  // and differ from those shown, which clears them.
  if (lines != shown_) {
    shown_ = lines;
    if (window_ != nullptr) window_->ShowCaptions(shown_);
  }
  return delay;
}

}  // namespace selvarune
