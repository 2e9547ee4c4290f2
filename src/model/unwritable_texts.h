#pragma once
// Texts that the script cannot carry: a text that needs quotes to read back
// (a comma outside parentheses, parentheses that do not pair, a quote or a
// space at its start, a space at its end) but holds both quote characters, and
// a variable test whose parentheses do not pair. Such an entry would come back
// changed from a save and an open, so the dialogs refuse it and the integrity
// check names it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/arbo.h"

namespace selvarune {

// Whether a variable test reads back from its parenthesised place in a line.
bool TestReadsBack(std::string_view test) noexcept;
// The French explanation (windows-1252) when it does not; none when it does.
std::optional<std::string> UnwritableTest(std::string_view test);
// One French explanation (windows-1252) for each text of the entry, as its
// kind writes them, that the script cannot carry; empty when all can be.
std::vector<std::string> UnwritableTexts(const ActionEntry& entry);
// The same for a title, a start scene's name or a variable's "name=value"
// (`what` names it: "Titre", "Variable", ...); none when it can be carried.
std::optional<std::string> UnwritableSetting(std::string_view what, std::string_view text);
// The same for the title, the start scene's name and the variables.
std::vector<std::string> UnwritableSettings(const Arbo& arbo);
// Everything of the arbo the script cannot carry: its settings, then every
// entry, each after the name of its list as the integrity check names it.
std::vector<std::string> UnwritableArboTexts(const Arbo& arbo);

}  // namespace selvarune
