#include "platform/web/web_run_window.h"

#include "platform/web/web_page.h"
#include "platform/windows1252.h"

namespace selvarune {

void WebRunWindow::SetCaption(std::string_view caption) { page::SetTitle(Windows1252ToUtf8(caption)); }

void WebRunWindow::SetFrame(bool fullScreen, const Rect& outer) {
  // The page scales the canvas to fit; the frame's place on a screen means nothing there.
  (void)fullScreen;
  (void)outer;
}

void WebRunWindow::Present(const Rect& area) {
  if (surface_.Width() != shownWidth_ || surface_.Height() != shownHeight_) {
    shownWidth_ = surface_.Width();
    shownHeight_ = surface_.Height();
    page::SetCanvasSize(shownWidth_, shownHeight_);
    page::Draw(surface_, surface_.Bounds());
    return;
  }
  page::Draw(surface_, area);
}

void WebRunWindow::ShowCaptions(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  page::ShowCaptions(text);
}

void WebRunWindow::StartTimer(int intervalMilliseconds) { page::StartTimer(intervalMilliseconds); }
void WebRunWindow::StopTimer() { page::StopTimer(); }

}  // namespace selvarune
