#pragma once
// What both ways of playing share: the arbo read from its file, its variables
// told, and the exit code a finished run gives.

#include <iosfwd>
#include <string>

#include "model/access_names.h"
#include "model/arbo.h"
#include "model/model_services.h"

namespace selvarune {

class Paths;
class Player;

// Reads the arbo and points the paths at its folder. False, after saying why,
// when there is nothing to play: the error box for a file that cannot be read,
// a line on `err` for an arbo without a start scene (a file without any scene
// gets no message from the reader).
bool LoadPlayableArbo(Arbo& arbo, const std::string& file, const ModelServices& services, Paths& paths,
                      std::ostream& err);

// The author's names beside the arbo (NAME.access.ini); a file that cannot be
// read is told on `err` and left out.
AccessNames AccessNamesFor(const std::string& file, std::ostream& err);

// A "VAR: name=value" line for each variable, in the arbo's order.
void TellVariables(const Arbo& arbo, std::ostream& out);

// End's return code (low 8 bits) when End ended the run, 0 otherwise.
// A run that could not start also says why on `err` and gives kCannotPlay.
int ExitCodeOf(const Player& player, std::ostream& err);

}  // namespace selvarune
