/*
 * Runs one arbo in a web page, with no loop of its own: Start loads and activates it, and after
 * that the page calls Handle once for each event. Work for later is queued here while the page is
 * only told of it, and it comes back as a PostedWork or DelayedWork event. After each event the
 * run is checked for its end, and Finish closes it and tells the page the code. Once finished, or
 * after a failed load, further events are ignored.
 */
#include "app/web/web_session.h"

#include <algorithm>
#include <iostream>

#include "app/run/playable_arbo.h"
#include "app/run/sessions.h"

namespace selvarune {

void WebSession::PostedWork::Post(std::function<void()> work) {
  work_.push_back(std::move(work));
  page::PostWork();
}

bool WebSession::PostedWork::RunOne() {
  if (work_.empty()) return false;
  // Taken out of the queue before it runs, since it may post more work.
  auto work = std::move(work_.front());
  work_.pop_front();
  work();
  return true;
}

void WebSession::PostedWork::PostAfter(std::uint64_t milliseconds, std::function<void()> work) {
  const int number = nextDelayed_++;
  delayed_.emplace(number, std::move(work));
  // The cap of 1073741824 ms, about 12 days, keeps the value within int.
  page::PostWorkAfter(static_cast<int>(std::min<std::uint64_t>(milliseconds, 1u << 30)), number);
}

void WebSession::PostedWork::RunDelayed(int number) {
  const auto found = delayed_.find(number);
  if (found == delayed_.end()) return;
  auto work = std::move(found->second);
  delayed_.erase(found);
  work();
}

// posted_ is a plain pointer to a queue whose ownership passes to MakePageMediaDevices, so it must
// be set before media_ is and is not deleted here.
WebSession::WebSession(std::vector<std::string> parameters)
    : system_(std::move(parameters)),
      posted_(new PostedWork),
      media_(MakePageMediaDevices(std::unique_ptr<UiQueue>(posted_), clock_)),
      captioned_(
          *media_, paths_,
          [this](std::uint64_t delay, std::function<void()> work) { posted_->PostAfter(delay, std::move(work)); },
          [](const std::string& problem) { std::cerr << "selvarune: " << problem << '\n'; }),
      platform_{application_, boxes_, clock_,   display_,   system_, fonts_,          painter_,
                images_,      paths_, cursors_, captioned_, shell_,  programManager_, printer_},
      player_(arbo_, platform_, window_) {
  captioned_.ShowOn(&window_);
}

bool WebSession::Start(const std::string& arboFile) {
  if (!LoadPlayableArbo(arbo_, arboFile, ModelServices{boxes_, application_, fonts_, 96}, paths_, std::cerr)) {
    finished_ = true;
    code_ = kCannotPlay;
    return false;
  }
  // Set before Activated, because activation may already start media whose end must reach the
  // player.
  captioned_.SetEndReport(
      [this](MediaDeviceId device, MediaOutcome outcome) { player_.MediaReported(device, outcome); });
  captioned_.SetRunWindow(&window_);
  player_.Activated();
  window_.Present(window_.Surface().Bounds());
  if (Ended()) Finish();
  return !finished_;
}

bool WebSession::Handle(PageEvent event, int a, int b) {
  if (finished_) return true;
  switch (event) {
    case PageEvent::Move: player_.MouseMoved(a, b); break;
    case PageEvent::Down: player_.MousePressed(static_cast<MouseButton>(a)); break;
    case PageEvent::Up: player_.MouseReleased(static_cast<MouseButton>(a)); break;
    case PageEvent::Click: player_.Clicked(); break;
    case PageEvent::DoubleClick: player_.DoubleClicked(); break;
    case PageEvent::Character: player_.CharacterTyped(static_cast<unsigned char>(a)); break;
    // b carries the shift keys as bits: 5 sets the first and third flags.
    case PageEvent::Key:
      player_.KeyPressed(a, KeyShifts{(b & 1) != 0, (b & 2) != 0, (b & 4) != 0, (b & 8) != 0});
      break;
    case PageEvent::Tick: player_.TimerTicked(); break;
    case PageEvent::MediaEnded: media_->Ended(a, b != 0); break;
    case PageEvent::PostedWork: posted_->RunOne(); break;
    case PageEvent::Close: window_.RequestClose(); break;
    case PageEvent::DelayedWork: posted_->RunDelayed(a); break;
    case PageEvent::Bar: PressBar(a, b); break;
  }
  if (Ended()) {
    Finish();
  } else {
    window_.RefreshBars();  // the devices' states change as plays start and end
  }
  return finished_;
}

// As the desktop's bar does: the run hears of the press, then the device does it.
void WebSession::PressBar(int number, int button) {
  MediaDevice* device = window_.BarDevice(number);
  if (device == nullptr || button < 0 || button >= kMediaButtonCount) return;
  const auto pressed = static_cast<MediaButton>(button);
  for (const MediaDeviceId id : {MediaDeviceId::Wav, MediaDeviceId::Mid, MediaDeviceId::Avi, MediaDeviceId::Cd})
    if (&captioned_.Device(id) == device) player_.ControlBarPressed(id, pressed);
  // The run may have ended on hearing of the press; the device is then left alone.
  if (Ended()) return;
  // A MediaError from the device becomes a message box instead of leaving Handle as an exception.
  try {
    device->Do(pressed);
  } catch (const MediaError& error) {
    boxes_.Show(error.BoxText(), application_.Title(), BoxButtons::Ok, BoxIcon::None);
  }
}

void WebSession::Finish() {
  if (finished_) return;
  player_.Closed();
  // Cleared so that a media end arriving later no longer reaches the player.
  captioned_.SetEndReport(nullptr);
  window_.StopTimer();
  finished_ = true;
  code_ = ExitCodeOf(player_, std::cerr);
  page::Finished(code_);
}

}  // namespace selvarune
