#include "platform/headless/headless_run_window.h"

#include "platform/headless/printing_message_boxes.h"

namespace selvarune {

void HeadlessRunWindow::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = caption;
  out_ << "CAPTION: " << PrintingMessageBoxes::Escape(caption) << '\n' << std::flush;
}

void HeadlessRunWindow::ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) {
  (void)lines;
  memoBounds_ = bounds;
  memoVisible_ = true;
}

Bitmap HeadlessRunWindow::Screenshot() const {
  Bitmap shot = surface_;
  // Text is not painted here; the memo shows as a white box with a grey border.
  if (memoVisible_) {
    shot.Fill(memoBounds_, 0xFF808080u);
    shot.Fill({memoBounds_.left + 1, memoBounds_.top + 1, memoBounds_.right - 1, memoBounds_.bottom - 1},
              0xFFFFFFFFu);
  }
  return shot;
}

}  // namespace selvarune
