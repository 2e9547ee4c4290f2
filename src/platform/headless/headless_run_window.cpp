/*
 * Tells caption changes as lines on the output stream and composes a picture of the window from
 * state held in memory. Captions and the memo are also passed to a second window when one is set.
 * A screenshot layers the video frame and then the memo over a copy, so the surface itself stays
 * unchanged.
 */
#include "platform/headless/headless_run_window.h"

#include "platform/fonts.h"
#include "platform/headless/printing_message_boxes.h"

namespace selvarune {

void HeadlessRunWindow::SetCaption(std::string_view caption) {
  // Setting the same caption again writes no line.
  if (caption == caption_) return;
  caption_ = caption;
  out_ << "CAPTION: " << PrintingMessageBoxes::Escape(caption) << '\n' << std::flush;
}

void HeadlessRunWindow::ShowCaptions(const std::vector<std::string>& lines) {
  out_ << "CAPTIONS: at=" << (clock_ != nullptr ? clock_->Milliseconds() : 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines are joined by a backslash and an n, not a line break; backslashes in the text are
    // doubled to stay distinct.
    out_ << (i == 0 ? " " : "\\n");
    // Already UTF-8: only the escapes of the other lines.
    for (const char c : lines[i]) {
      if (c == '\\') {
        out_ << "\\\\";
      } else if (c == '\t') {
        out_ << "\\t";
      } else {
        out_ << c;
      }
    }
  }
  out_ << '\n' << std::flush;
  if (shown_ != nullptr) shown_->ShowCaptions(lines);
}

void HeadlessRunWindow::ShowMemo(const Rect& bounds, const std::vector<std::string>& lines) {
  memoLines_ = lines;
  memoBounds_ = bounds;
  memoVisible_ = true;
  if (shown_ != nullptr) shown_->ShowMemo(bounds, lines);
}

Bitmap HeadlessRunWindow::Screenshot() const {
  Bitmap shot = surface_;
  int x = 0;
  int y = 0;
  if (const auto frame = overlay_ != nullptr ? overlay_->FrameNow(x, y) : nullptr)
    shot.Copy(*frame, frame->Bounds(), x, y);
  // The memo: a white box with a grey border and its first lines in black.
  if (memoVisible_) {
    shot.Fill(memoBounds_, 0xFF808080u);
    const Rect inside{memoBounds_.left + 1, memoBounds_.top + 1, memoBounds_.right - 1, memoBounds_.bottom - 1};
    shot.Fill(inside, 0xFFFFFFFFu);
    if (painter_ != nullptr && !inside.Empty()) {
      // Drawing into a bitmap of the inside's size cuts long text at the border.
      Bitmap box(inside.Width(), inside.Height(), 0xFFFFFFFFu);
      TextFont font;
      font.faceName = "MS Sans Serif";
      constexpr int kLineHeight = 16;
      // A box 40 pixels high takes three lines, at 2, 18 and 34, the last one cut.
      for (std::size_t i = 0; i < memoLines_.size() && static_cast<int>(i) * kLineHeight < box.Height(); ++i)
        painter_->Draw(box, 3, 2 + static_cast<int>(i) * kLineHeight, memoLines_[i], font);
      shot.Copy(box, box.Bounds(), inside.left, inside.top);
    }
  }
  return shot;
}

}  // namespace selvarune
