/*
 * Gathers a piece's title, Text entries and Routine messages into one list without duplicates,
 * each text with its places, and tells Routine messages from built-in commands for this list and
 * for the Translator alike.
 */
#include "translate/visitor_texts.h"

#include <unordered_map>

#include "model/arbo_places.h"
#include "model/text_operations.h"

namespace selvarune {

bool IsBuiltInRoutine(std::string_view routine) {
  const ShortString upper = UpperCaseAscii(routine);
  // These two count only as the bare word: "Flush" is a command, "Flush now" a message. The others
  // may carry arguments, so their leading word decides.
  if (upper == "FLUSH" || upper == "HIDEMEMO") return true;
  const ShortString word = LeadingWord(upper);
  return word == "SHOWMEDIABAR" || word == "HIDEMEDIABAR" || word == "AUTOINSTALL" || word == "SHOWMEMO";
}

std::vector<VisitorText> VisitorTexts(const Arbo& arbo) {
  std::vector<VisitorText> texts;
  // Holds positions in texts, since pointers would not survive the vector's growth.
  std::unordered_map<std::string, std::size_t> index;
  const auto add = [&](const std::string& text, const std::string& place) {
    if (TrimSpacesView(text).empty()) return;
    const auto [found, added] = index.try_emplace(text, texts.size());
    if (added) texts.push_back({text, {}});
    texts[found->second].places.push_back(place);
  };
  add(arbo.title.Str(), "Titre");
  ForEachEntry(arbo, [&](const ActionEntry& entry, const Place& place) {
    // These two tests must agree with Translator::VisitEntry, or it would look up texts that the
    // template never offered.
    if (entry.kind == ActionKind::Text) add(entry.text.Str(), "Texte, " + PlaceText(place));
    if (entry.kind == ActionKind::Routine && !IsBuiltInRoutine(entry.text.View()))
      add(entry.text.Str(), "Message, " + PlaceText(place));
  });
  return texts;
}

}  // namespace selvarune
