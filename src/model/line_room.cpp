/*
 * Works out how long a script line would be with a given name or text and compares it with
 * ShortString::kMaxLength. The start scene's name and the title share the settings' line, so the
 * room for one depends on the length of the other.
 */
#include "model/line_room.h"

#include "model/entry_lines.h"
#include "platform/interface_texts.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

// 640, 480, scene A, title B and flags 0 give DefArbo(640,480,A,B,0), 22 bytes. The flags count as
// a signed number: 65535 takes the two bytes of -1.
std::size_t SettingsLineLength(std::int16_t width, std::int16_t height, std::uint16_t flags,
                               std::string_view startSceneName, std::string_view title) {
  // DefArbo(width,height,start,title,flags)
  return std::string_view("DefArbo(").size() + std::to_string(width).size() + 1 + std::to_string(height).size() + 1 +
         startSceneName.size() + 1 + title.size() + 1 + std::to_string(static_cast<std::int16_t>(flags)).size() + 1;
}

bool SceneNameFits(const Arbo& arbo, std::string_view name, bool startScene) {
  // The two brackets leave 253 bytes for the name.
  if (name.size() + 2 > ShortString::kMaxLength) return false;
  return !startScene ||
         SettingsLineLength(arbo.width, arbo.height, arbo.flags, name, arbo.title.View()) <= ShortString::kMaxLength;
}

bool TitleFits(const Arbo& arbo, std::string_view title, std::int16_t width, std::int16_t height) {
  const std::string_view start = arbo.startScene != nullptr ? arbo.startScene->name.View() : std::string_view();
  return title.size() <= ShortString::kMaxLength &&
         SettingsLineLength(width, height, arbo.flags, start, title) <= ShortString::kMaxLength;
}

bool VariableFits(std::string_view name, std::string_view value) {
  // The nine fixed bytes leave 246 for name and value together.
  return std::string_view("DefVar(=)").size() + name.size() + value.size() <= ShortString::kMaxLength;
}

bool EntryFits(const ActionEntry& entry) { return EntryLine(entry).Size() < ShortString::kMaxLength; }

std::string TooLongText(std::string_view what) {
  return WithArguments(SELVARUNE_TEXT("Model",
                                      "%1 trop long : la ligne du script qui le porte dépasserait 255 "
                                      "caractères et serait coupée."),
                       {what});
}

}  // namespace selvarune
