#pragma once
// An action entry's fields filled from its arguments as they come, for both
// readers of entry lines: the arguments go where the action's layout says.

#include <cstdint>
#include <string_view>

#include "model/entry_kinds.h"
#include "model/entry_makers.h"
#include "model/model_services.h"
#include "model/text_operations.h"

namespace selvarune {

class EntryFiller {
 public:
  explicit EntryFiller(ActionEntry& entry) noexcept : entry_(entry) {}
  // Inline, as the readers call them for every argument and every entry.
  void Take(EntryField field, std::string_view argument) {
    switch (field) {
      case EntryField::Number1: entry_.number1 = Number(argument); break;
      case EntryField::Number2: entry_.number2 = Number(argument); break;
      case EntryField::Number3: entry_.number3 = Number(argument); break;
      case EntryField::Number4: entry_.number4 = Number(argument); break;
      case EntryField::Text: entry_.text.Assign(argument); break;
      case EntryField::SceneName: entry_.sceneName.Assign(argument); break;
      case EntryField::FontFace:
        face_ = argument;
        hasFont_ = true;
        break;
      case EntryField::FontHeight: height_ = argument; break;
      case EntryField::FontSize: size_ = argument; break;
      case EntryField::FontColour: colour_ = argument; break;
      case EntryField::FontStyle: style_ = argument; break;
    }
  }
  // Makes the Text action's font from its arguments; nothing for other actions.
  void Finish(const ModelServices& services, RecordMaker<Font>& fonts) {
    if (hasFont_) MakeFont(services, fonts);
  }

 private:
  static std::int16_t Number(std::string_view argument) noexcept { return Low16(IntegerOr(argument, 0)); }
  void MakeFont(const ModelServices& services, RecordMaker<Font>& fonts);

  ActionEntry& entry_;
  std::string_view face_;
  std::string_view height_;
  std::string_view size_;
  std::string_view colour_;
  std::string_view style_;
  bool hasFont_ = false;
};

}  // namespace selvarune
