#pragma once
// The access names file beside an arbo (NAME.access.ini), as a run reads it.

#include <ostream>
#include <string>

#include "model/access_names.h"

namespace selvarune {

// The names, or none when there is no such file; a file that cannot be read
// (a pipe, a folder, past its budget) is told on `warnings` and left out.
AccessNames AccessNamesBeside(const std::string& arboPath, std::ostream& warnings);

}  // namespace selvarune
