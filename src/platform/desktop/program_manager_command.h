#pragma once
// Reading one program-manager command text, [Name(argument,argument,...)]
// followed by an optional CR LF. An argument is either quoted or plain. A
// quoted one holds a quote of its text as two (as the player writes titles);
// a list that does not read that way is read as written by hand: a quoted
// argument runs to the first quote that is followed, after spaces, by a comma
// or by the end of the list, so quotes inside a name stay part of it and
// cannot close the command early or start another one. A plain one runs to
// the next comma, spaces around it removed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvarune {

struct ProgramManagerCommand {
  std::string name;  // as written: CreateGroup, AddItem
  std::vector<std::string> arguments;
};

// None when the text is not one such command.
std::optional<ProgramManagerCommand> ParseProgramManagerCommand(std::string_view text);

}  // namespace selvarune
