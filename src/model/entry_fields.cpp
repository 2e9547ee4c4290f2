#include "model/entry_fields.h"

#include <cstdint>

#include "model/text_operations.h"
#include "platform/fonts.h"

namespace selvarune {
namespace {

std::int16_t Number(std::string_view argument) noexcept { return Low16(IntegerOr(argument, 0)); }

}  // namespace

void EntryFiller::Take(EntryField field, std::string_view argument) {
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

void EntryFiller::Finish(const ModelServices& services, RecordMaker<Font>& fonts) {
  if (!hasFont_) return;
  auto font = fonts.Make();
  if (services.fonts.IsInstalled(face_)) font->faceName.Assign(face_);
  font->SetHeight(Low16(IntegerOr(height_, 12)), services.pixelsPerInch);
  font->SetSize(Low16(IntegerOr(size_, 12)), services.pixelsPerInch);
  font->colour = IntegerOr(colour_, 0);
  const std::int32_t style = IntegerOr(style_, 0);
  if (style >= 0 && style <= 15) font->style = static_cast<std::uint8_t>(style);
  entry_.font = std::move(font);
}

}  // namespace selvarune
