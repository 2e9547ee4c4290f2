/*
 * The text painter, media devices, shell and printer do no real work: they record each call and
 * change just enough state for the caller to go on. The media and printer records are plain
 * strings, so a change to their wording or spacing changes what a test must expect. All four media
 * devices are given the same log.
 */
#include "support/fake_run_services.h"

#include "platform/errors.h"

namespace selvarune::testing {

Rect FakeTextPainter::Draw(Bitmap& target, int x, int y, std::string_view text, const TextFont& font) {
  // The address tells which bitmap was drawn on; it is no copy of the picture.
  drawn.push_back({&target, x, y, std::string(text), font});
  const auto c = static_cast<std::uint32_t>(font.colour);
  // One opaque pixel stands for the text. The font colour has red in its low byte and the bitmap
  // has blue there, so the two are swapped: 0x123456 becomes 0xFF563412.
  target.Set(x, y, 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
  return {x, y, x + 1, y + 1};
}

void FakeMediaDevice::Open(const std::string& file) {
  // Logged before the failure, so a refused opening still shows in the log; the mode then stays as
  // it was.
  log.push_back(name + " Open " + file);
  if (failOpen) throw MediaError(ErrorNumber(), ErrorText());
  mode = MediaMode::Stopped;
}
void FakeMediaDevice::Close() {
  log.push_back(name + " Close");
  mode = MediaMode::NotReady;
}
// Returns at once even when asked to wait, and the mode stays Playing until another call changes
// it. The flags are logged as 0 or 1, wait first.
void FakeMediaDevice::Play(bool wait, bool report) {
  log.push_back(name + " Play " + std::to_string(wait) + " " + std::to_string(report));
  mode = MediaMode::Playing;
}
void FakeMediaDevice::Stop(bool report) {
  log.push_back(name + (report ? " Stop report" : " Stop"));
  mode = MediaMode::Stopped;
}
void FakeMediaDevice::Rewind() { log.push_back(name + " Rewind"); }
void FakeMediaDevice::NextTrack() { log.push_back(name + " NextTrack"); }
void FakeMediaDevice::ShowVideo(int x, int y) {
  log.push_back(name + " ShowVideo " + std::to_string(x) + " " + std::to_string(y));
}
void FakeMediaDevice::SetControlBar(const Rect& bounds, bool visible) {
  log.push_back(name + " Bar " + std::to_string(bounds.left) + " " + std::to_string(bounds.top) + " " +
                std::to_string(bounds.Width()) + " " + std::to_string(bounds.Height()) + " " + std::to_string(visible));
}

FakeMediaDevices::FakeMediaDevices() {
  devices[0] = std::make_unique<FakeMediaDevice>(log, "WAV");
  devices[1] = std::make_unique<FakeMediaDevice>(log, "MID");
  devices[2] = std::make_unique<FakeMediaDevice>(log, "AVI");
  devices[3] = std::make_unique<FakeMediaDevice>(log, "CD");
}

int FakeShell::Execute(const std::string& file, const std::string& parameters, const std::string& directory,
                       ShowMode mode) {
  // Nothing is started; the caller gets the result the test has set.
  calls.push_back({file, parameters, directory, mode});
  return result;
}

void FakePrinter::BeginJob() {
  // Thrown before the log is written, so a job that fails to begin leaves no trace there.
  if (!available) throw ArboError("Pas d'imprimante");
  log.push_back("begin");
}

void FakePrinter::Draw(const Bitmap& picture, const Rect& from, const Rect& to) {
  (void)picture;
  // All four edges of the source are logged, but only the right and bottom of the destination.
  log.push_back("draw " + std::to_string(from.left) + "," + std::to_string(from.top) + "," +
                std::to_string(from.right) + "," + std::to_string(from.bottom) + " -> " + std::to_string(to.right) +
                "," + std::to_string(to.bottom));
}

}  // namespace selvarune::testing
