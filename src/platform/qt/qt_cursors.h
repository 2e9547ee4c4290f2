#pragma once
// The cursors of the run on Qt: images of our own (resources/cursors, compiled
// in), set for the whole application as its override cursor; number 0 gives
// the standard arrow back.

#include <QCursor>
#include <map>
#include <optional>
#include <string_view>

#include "platform/cursors.h"

namespace selvarune {

// The text form of cursor image "C<number>" (1-51), empty for other numbers:
// "# " comment lines, "hotspot X Y", then 32 rows of 32 characters: "." clear,
// "#" black, "o" white.
std::string_view CursorImageText(int number);
// The cursor that text describes; none when it is malformed.
std::optional<QCursor> CursorFromText(std::string_view text);

class QtCursors : public Cursors {
 public:
  ~QtCursors() override;
  bool Load(int number) override;
  void Select(int number) override;
  int Current() const noexcept { return current_; }
  // Hides the pointer whatever cursor is selected (kiosk mode, after a while
  // without movement), or shows the selected one again.
  void SetHidden(bool hidden);
  bool Hidden() const noexcept { return hidden_; }

 private:
  void Apply();

  std::map<int, QCursor> loaded_;
  int current_ = 0;
  bool overriding_ = false;
  bool hidden_ = false;
};

}  // namespace selvarune
