// The headless scripted run: the arbo in memory, driven by event lines, told on
// an output stream one line per fact. The desktop and the web player share it.
#include "app/run/headless_run.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "app/run/playable_arbo.h"
#include "app/run/sessions.h"
#include "kiosk/kiosk_run.h"
#include "lint/coverage.h"
#include "model/arbo_file.h"
#include "platform/errors.h"
#include "platform/headless/headless_cursors.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_kiosk_prompts.h"
#include "platform/headless/headless_run_window.h"
#include "platform/headless/png_writer.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/headless/printing_speech.h"
#include "platform/headless/scripted_message_boxes.h"
#include "platform/headless/static_application.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media/end_reports.h"
#include "platform/media/media_transcript.h"
#include "platform/platform.h"
#include "platform/speaking_message_boxes.h"
#include "platform/windows1252.h"
#include "player/captioned_media.h"
#include "player/keyboard_access.h"
#include "player/player.h"
#include "player/self_voicing.h"

namespace selvarune {

class HeadlessRun::State {
 public:
  State(const RunOptions& options, HeadlessServices services, std::ostream& out)
      : out_(out),
        services_(std::move(services)),
        boxes_(out),
        speech_(out),
        speakingBoxes_(boxes_, speech_),
        display_(options.screenWidth, options.screenHeight, options.depth),
        cursors_(out),
        timeline_(clock_),
        media_(services_.media(timeline_, clock_, out)),
        captioned_(options.captions
                       ? std::make_unique<CaptionedMedia>(
                             *media_, services_.paths,
                             [this](std::uint64_t delay, std::function<void()> work) {
                               timeline_.At(clock_.Milliseconds() + delay, std::move(work));
                             },
                             [](const std::string& problem) { std::cerr << "selvarune-run: " << problem << '\n'; })
                       : nullptr),
        window_(out, &services_.painter, &clock_),
        platform_{application_,
                  options.speak ? static_cast<MessageBoxes&>(speakingBoxes_) : boxes_,
                  clock_,
                  display_,
                  services_.system,
                  services_.fonts,
                  services_.painter,
                  services_.images,
                  services_.paths,
                  cursors_,
                  captioned_ != nullptr ? static_cast<MediaDevices&>(*captioned_) : *media_,
                  services_.shell,
                  services_.programManager,
                  services_.printer},
        player_(arbo_, platform_, window_) {
    player_.SetSceneObserver(
        [this](const Scene& scene) { out_ << "SCENE: " << PrintingMessageBoxes::Escape(scene.name) << '\n'; });
    if (captioned_ != nullptr) captioned_->ShowOn(&window_);
  }

  // Counts every entry whose action is carried out.
  void CountEntries() {
    player_.SetEntryObserver([this](const ActionEntry& entry) { ++counts_[&entry]; });
  }

  void OfferAccess(AccessNames names, bool navigation, bool speak) {
    access_ = std::make_unique<KeyboardAccess>(player_, window_, std::move(names), navigation);
    if (speak) SpeakThrough(*access_, speech_);
    access_->AddFocusObserver([this](const ReachableZone* zone) {
      out_ << "FOCUS: "
           << (zone != nullptr ? std::to_string(zone->number) + " " + PrintingMessageBoxes::Escape(zone->name) : "0")
           << '\n';
    });
  }

  void OfferKiosk(const KioskSettings& settings, std::function<bool(std::string_view, std::string_view)> pinMatches,
                  std::function<bool(const Arbo&)> loaded) {
    kioskSettings_ = &settings;
    pinMatches_ = std::move(pinMatches);
    kioskLoaded_ = std::move(loaded);
  }

  void ShowOn(RunStage stage) {
    boxes_.SetAsker(std::move(stage.ask));
    window_.ShowAlsoOn(std::move(stage.present), stage.window);
    clock_.SetPacing(std::move(stage.wait));
  }

  // Whether the arbo could be loaded and its run started.
  bool Played() const noexcept { return played_; }

  // The counts as script lines; an ArboError when the file cannot be written.
  void WriteCoverageFile(const std::string& file) const {
    const Coverage coverage = CoverageOf(arbo_, [this](const ActionEntry& entry) {
      const auto found = counts_.find(&entry);
      return found == counts_.end() ? std::uint64_t{0} : found->second;
    });
    ReplaceWholeFile(file, WriteCoverage(coverage));
  }

  int Run(const std::string& arboFile, const std::vector<EventLine>& lines, std::ostream& err) {
    if (!LoadPlayableArbo(arbo_, arboFile, ModelServices{boxes_, application_, services_.fonts, 96}, services_.paths,
                          err)) {
      return kCannotPlay;
    }
    if (kioskSettings_ != nullptr) {
      if (kioskLoaded_ && !kioskLoaded_(arbo_)) return kCannotPlay;
      arbo_.flags |= kFullScreenFlag;  // whatever the arbo asks
      kiosk_ = std::make_unique<KioskRun>(player_, Inner(), arbo_, *kioskSettings_, clock_, prompts_, pinMatches_,
                                          [this](std::string_view words) { out_ << "KIOSK: " << words << '\n'; });
    }
    played_ = true;

    // Answers before the first event serve the boxes of the start.
    std::size_t next = 0;
    for (; next < lines.size() && lines[next].verb == EventVerb::Answer; ++next) boxes_.QueueAnswer(lines[next].answer);
    platform_.media.SetEndReport(
        [this](MediaDeviceId device, MediaOutcome outcome) { Events().MediaReported(device, outcome); });
    platform_.media.SetRunWindow(&window_);
    Events().Activated();
    DeliverDue();
    if (Ended()) Finish();
    for (; next < lines.size(); ++next) {
      if (!Ended()) {
        Play(lines[next]);
      } else {
        Inspect(lines[next]);  // the run is over; what it left can still be looked at
      }
    }
    if (!Ended()) {
      if (kiosk_) out_ << "KIOSK: still running\n";
      window_.RequestClose();
    }
    return Finish();
  }

 private:
  // The run's events go through kiosk mode, keyboard access, or straight to the player.
  RunEvents& Events() { return kiosk_ ? static_cast<RunEvents&>(*kiosk_) : Inner(); }
  const RunEvents& Events() const {
    if (kiosk_) return *kiosk_;
    return access_ != nullptr ? static_cast<const RunEvents&>(*access_) : player_;
  }
  // What kiosk mode stands in front of.
  RunEvents& Inner() { return access_ != nullptr ? static_cast<RunEvents&>(*access_) : player_; }

  bool Ended() const { return finished_ || Events().ModalResult() != kModalNone || window_.CloseRequested(); }

  int Finish() {
    if (!finished_) {
      Events().Closed();
      platform_.media.SetEndReport(nullptr);  // what the devices report from now on reaches no run
      finished_ = true;
      code_ = kiosk_ && kiosk_->ModalResult() != kModalNone && player_.ModalResult() == kModalNone
                  ? 0  // the operator's exit
                  : ExitCodeOf(player_, std::cerr);
      out_ << "END: " << code_ << '\n' << std::flush;
    }
    return code_;
  }

  // Whether the pointer is over the picture control; before any move it is taken to be.
  bool PointerOnPicture() const {
    if (!pointer_) return true;
    const Bitmap& picture = player_.Picture();
    return pointer_->first >= 0 && pointer_->second >= 0 && pointer_->first < picture.Width() &&
           pointer_->second < picture.Height();
  }

  // As in the window: moves and presses count only over the picture, a release
  // only after a press there; clicks and double clicks anywhere in the window.
  void Move(int x, int y) {
    pointer_ = std::pair{x, y};
    if (PointerOnPicture()) {
      Events().MouseMoved(x, y);
    } else if (kiosk_) {
      kiosk_->Attended();
    }
  }
  void Down(MouseButton button) {
    held_[static_cast<std::size_t>(button)] = true;
    bool& pressed = pressedOnPicture_[static_cast<std::size_t>(button)];
    pressed = PointerOnPicture();
    if (kiosk_ && pointer_) kiosk_->Pressed(pointer_->first, pointer_->second);
    if (Ended()) return;
    if (pressed) Events().MousePressed(button);
  }
  void Up(MouseButton button) {
    held_[static_cast<std::size_t>(button)] = false;
    if (pressedOnPicture_[static_cast<std::size_t>(button)]) Events().MouseReleased(button);
  }

  void Play(const EventLine& line) {
    switch (line.verb) {
      case EventVerb::Move: Move(line.x, line.y); break;
      case EventVerb::Down: Down(line.button); break;
      case EventVerb::Up: Up(line.button); break;
      case EventVerb::Click: Events().Clicked(); break;
      case EventVerb::DblClick: Events().DoubleClicked(); break;
      case EventVerb::ClickAt:
        // As the window system delivers a click; each part is one event.
        Move(line.x, line.y);
        if (Ended()) break;
        Down(MouseButton::Left);
        if (Ended()) break;
        Events().Clicked();
        if (Ended()) break;
        Up(MouseButton::Left);
        break;
      case EventVerb::Key: Events().CharacterTyped(static_cast<unsigned char>(line.character)); break;
      case EventVerb::KeyDown: {
        KeyShifts shifts = line.shifts;  // as the window asks the window system
        shifts.mouseButton = held_[0] || held_[1] || held_[2];
        Events().KeyPressed(line.virtualKey, shifts);
        break;
      }
      case EventVerb::Tick:
        for (int i = 0; i < line.ticks && window_.TimerRunning() && !Ended(); ++i) {
          DeliverUntil(clock_.Milliseconds() + 1000);
          if (!Ended()) Events().TimerTicked();
          if (kiosk_ && !Ended()) kiosk_->Tick();
        }
        // The ticks given count: a later wait ticks next one interval from now.
        timerStarts_ = window_.TimerStarts();
        nextTick_ = clock_.Milliseconds() + static_cast<std::uint64_t>(window_.TimerInterval());
        break;
      case EventVerb::Wait: KioskWait(static_cast<std::uint64_t>(line.milliseconds)); break;
      case EventVerb::Idle:
        // Past the visitor's time and the warning's, to the reset.
        if (kioskSettings_ != nullptr && kioskSettings_->idleSeconds > 0)
          KioskWait(static_cast<std::uint64_t>(kioskSettings_->idleSeconds + kioskSettings_->idleWarningSeconds) *
                        1000 +
                    1000);
        break;
      case EventVerb::Pin: prompts_.QueuePin(line.file); break;
      case EventVerb::MediaEnd:
        // Told as the devices' own reports are.
        MediaTranscript(out_, clock_)
            .Line(MediaDeviceName(static_cast<int>(line.device)), EndReportText(line.outcome, clock_.Milliseconds()));
        Events().MediaReported(line.device, line.outcome);
        break;
      case EventVerb::Bar: PressBar(line.device, line.mediaButton); break;
      case EventVerb::Close:
        if (kiosk_) {
          out_ << "KIOSK: close refused\n";
        } else {
          window_.RequestClose();
        }
        break;
      case EventVerb::Answer: boxes_.QueueAnswer(line.answer); break;
      default: Inspect(line); break;
    }
    DeliverDue();
    if (Ended()) Finish();
  }

  // End reports are events of their own: they run after the work that posted
  // them, in the order they fell due.
  void DeliverDue() {
    while (!Ended() && timeline_.RunOneDue()) {}
  }

  // The clock moves on to `until`, each end report on the way run at its own time.
  void DeliverUntil(std::uint64_t until) {
    for (auto due = timeline_.NextDue(); !Ended() && due && *due <= until; due = timeline_.NextDue()) {
      clock_.SleepUntil(*due);
      DeliverDue();
    }
    clock_.SleepUntil(until);
  }

  // The clock moves on by `milliseconds`; the timer's ticks and the end reports
  // that fall due meanwhile run in time order.
  void Wait(std::uint64_t milliseconds) {
    const std::uint64_t until = clock_.Milliseconds() + milliseconds;
    while (!Ended()) {
      if (window_.TimerStarts() != timerStarts_) {
        timerStarts_ = window_.TimerStarts();
        nextTick_ = window_.TimerStartedAt() + static_cast<std::uint64_t>(window_.TimerInterval());
      }
      const bool ticking = window_.TimerRunning();
      const auto media = timeline_.NextDue();
      if (media && *media <= clock_.Milliseconds()) {
        DeliverDue();
        continue;
      }
      const std::uint64_t next = std::min(ticking ? nextTick_ : until + 1, media ? *media : until + 1);
      if (next > until) break;
      clock_.SleepUntil(next);
      if (media && *media == next) continue;  // at equal times the end report goes first
      // Ticks missed while an event held the thread come as one, as the window system gives them.
      nextTick_ = std::max(next, clock_.Milliseconds()) + static_cast<std::uint64_t>(window_.TimerInterval());
      Events().TimerTicked();
      DeliverDue();
    }
    clock_.SleepUntil(until);
  }

  // As the window's control bar does: the run hears of it, then the device does it.
  void PressBar(MediaDeviceId id, MediaButton button) {
    Events().ControlBarPressed(id, button);
    try {
      platform_.media.Device(id).Do(button);
    } catch (const MediaError& error) {
      platform_.messageBoxes.Show(error.BoxText(), application_.Title(), BoxButtons::Ok, BoxIcon::None);
    }
  }

  // In kiosk mode the idle watch looks at the clock every second of a wait.
  void KioskWait(std::uint64_t milliseconds) {
    if (!kiosk_) {
      Wait(milliseconds);
      return;
    }
    const std::uint64_t until = clock_.Milliseconds() + milliseconds;
    while (!Ended() && clock_.Milliseconds() < until) {
      Wait(std::min<std::uint64_t>(1000, until - clock_.Milliseconds()));
      if (!Ended()) kiosk_->Tick();
    }
  }

  void Inspect(const EventLine& line) {
    try {
      switch (line.verb) {
        case EventVerb::Screenshot: WritePng(window_.Screenshot(), line.file); break;
        case EventVerb::Picture: WritePng(player_.Picture(), line.file); break;
        case EventVerb::Vars: TellVariables(arbo_, out_); break;
        default: break;
      }
    } catch (const ArboError& error) {
      std::cerr << "selvarune-run: " << Windows1252ToUtf8(error.Text()) << '\n';
    }
  }

  std::ostream& out_;
  HeadlessServices services_;
  const KioskSettings* kioskSettings_ = nullptr;
  std::function<bool(std::string_view, std::string_view)> pinMatches_;
  std::function<bool(const Arbo&)> kioskLoaded_;
  HeadlessKioskPrompts prompts_{out_};
  StaticApplication application_;
  ScriptedMessageBoxes boxes_;
  PrintingSpeech speech_;
  SpeakingMessageBoxes speakingBoxes_;
  VirtualClock clock_;
  HeadlessDisplay display_;
  HeadlessCursors cursors_;
  VirtualTimeline timeline_;
  std::unique_ptr<MediaDevices> media_;
  std::unique_ptr<CaptionedMedia> captioned_;  // in front of media_ unless --captions off
  HeadlessRunWindow window_;
  Platform platform_;
  Arbo arbo_;
  Player player_;
  std::unique_ptr<KeyboardAccess> access_;
  std::unique_ptr<KioskRun> kiosk_;
  bool finished_ = false;
  int code_ = 0;
  std::uint64_t timerStarts_ = 0;  // the window's timer starts seen
  std::uint64_t nextTick_ = 0;
  std::optional<std::pair<int, int>> pointer_;  // client coordinates of the last move
  std::array<bool, 3> pressedOnPicture_{true, true, true};
  std::array<bool, 3> held_{};  // buttons down, wherever they went down
  std::map<const ActionEntry*, std::uint64_t> counts_;
  bool played_ = false;
};

HeadlessRun::HeadlessRun(const RunOptions& options, HeadlessServices services, std::ostream& out)
    : state_(std::make_unique<State>(options, std::move(services), out)) {}

HeadlessRun::~HeadlessRun() = default;

void HeadlessRun::CountEntries() { state_->CountEntries(); }

void HeadlessRun::OfferAccess(AccessNames names, bool navigation, bool speak) {
  state_->OfferAccess(std::move(names), navigation, speak);
}

void HeadlessRun::OfferKiosk(const KioskSettings& settings,
                             std::function<bool(std::string_view, std::string_view)> pinMatches,
                             std::function<bool(const Arbo&)> loaded) {
  state_->OfferKiosk(settings, std::move(pinMatches), std::move(loaded));
}

void HeadlessRun::ShowOn(RunStage stage) { state_->ShowOn(std::move(stage)); }

bool HeadlessRun::Played() const noexcept { return state_->Played(); }

void HeadlessRun::WriteCoverageFile(const std::string& file) const { state_->WriteCoverageFile(file); }

int HeadlessRun::Run(const std::string& arboFile, const std::vector<EventLine>& lines, std::ostream& err) {
  return state_->Run(arboFile, lines, err);
}

}  // namespace selvarune
