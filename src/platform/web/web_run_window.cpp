/*
 * Passes the run window's calls on to the page, turning the caption and the memo from windows-1252
 * into UTF-8 on the way; caption lines go through unchanged. It remembers the size last given to
 * the canvas, so that Present can resize it before drawing, and the control bars, whose index is
 * the number the page knows them by.
 */
#include "platform/web/web_run_window.h"

#include "platform/media.h"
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
  // Resizing a canvas clears it, so after a change the whole surface is drawn, whatever the area
  // asked for. The shown size starts at 0 x 0, so the first present of a surface with pixels comes
  // this way.
  if (surface_.Width() != shownWidth_ || surface_.Height() != shownHeight_) {
    shownWidth_ = surface_.Width();
    shownHeight_ = surface_.Height();
    page::SetCanvasSize(shownWidth_, shownHeight_);
    page::Draw(surface_, surface_.Bounds());
    return;
  }
  page::Draw(surface_, area);
}

void WebRunWindow::ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) {
  std::string text;
  // The separator depends on the index, not on the text so far, so that empty lines at the top are
  // kept: an empty line and "a" give "\na".
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i != 0 ? "\n" : "") + Windows1252ToUtf8(lines[i]);
  page::ShowMemo(bounds, text);
}

void WebRunWindow::HideMemo() { page::HideMemo(); }

// A device is recognised by its address and keeps its number for good: hiding a bar only marks it,
// since removing an entry would renumber those after it. The device must outlive its entry.
void WebRunWindow::ShowControlBar(MediaDevice& device, const Rect& bounds, bool visible) {
  std::size_t number = 0;
  while (number < bars_.size() && bars_[number].device != &device) ++number;
  if (number == bars_.size()) bars_.push_back({&device, visible});
  bars_[number].visible = visible;
  page::ShowBar(static_cast<int>(number), bounds, visible);
  // After the visible mark is set, since RefreshBars passes over hidden bars.
  RefreshBars();
}

MediaDevice* WebRunWindow::BarDevice(int number) const {
  if (number < 0 || number >= static_cast<int>(bars_.size())) return nullptr;
  return bars_[static_cast<std::size_t>(number)].device;
}

void WebRunWindow::RefreshBars() const {
  for (std::size_t number = 0; number < bars_.size(); ++number) {
    if (!bars_[number].visible) continue;
    // Bit n stands for button n: a device that can do buttons 0 and 2 only gives 1 + 4 = 5.
    int enabled = 0;
    for (int button = 0; button < kMediaButtonCount; ++button)
      if (bars_[number].device->CanDo(static_cast<MediaButton>(button))) enabled |= 1 << button;
    page::EnableBarButtons(static_cast<int>(number), enabled);
  }
}

void WebRunWindow::ShowCaptions(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  page::ShowCaptions(text);
}

void WebRunWindow::StartTimer(int intervalMilliseconds) { page::StartTimer(intervalMilliseconds); }
void WebRunWindow::StopTimer() { page::StopTimer(); }

}  // namespace selvarune
