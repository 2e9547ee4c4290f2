/*
 * Builds an entry's font from the argument views that Take stored; the text they point to must
 * still be alive when this runs.
 */
#include "model/entry_fields.h"

#include <cstdint>
#include <utility>

#include "platform/fonts.h"

namespace selvarune {

void EntryFiller::MakeFont(const ModelServices& services, RecordMaker<Font>& fonts) {
  auto font = fonts.Make();
  if (services.fonts.IsInstalled(face_)) font->faceName.Assign(face_);
  font->SetHeight(Low16(IntegerOr(height_, 12)), services.pixelsPerInch);
  font->SetSize(Low16(IntegerOr(size_, 12)), services.pixelsPerInch);
  font->colour = IntegerOr(colour_, 0);
  const std::int32_t style = IntegerOr(style_, 0);
  // Any other number, such as 16, leaves the style the new font came with.
  if (style >= 0 && style <= 15) font->style = static_cast<std::uint8_t>(style);
  entry_.font = std::move(font);
}

}  // namespace selvarune
