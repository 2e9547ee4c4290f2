#pragma once
// How selvarune-arb reads and writes arbos: a name ending in ".arb" (any case)
// is an .arb file of scrambled lines, any other name a plain script.

#include <filesystem>
#include <vector>

#include "model/arbo.h"
#include "model/model_services.h"

namespace selvarune {

bool IsArbFileName(const std::filesystem::path& file);
// The script lines of either kind of file. Throws ArboError when it cannot be read.
std::vector<ShortString> ReadScriptLines(const std::filesystem::path& file);
// ReadScriptLines, then ReadScript into the arbo (its messages go to the services' boxes).
void ReadArboFrom(Arbo& arbo, const std::filesystem::path& file, const ModelServices& services);
// Script lines into either kind of file: scrambled with CR LF for .arb, plain with
// LF otherwise. Atomic; throws ArboError when it cannot be written.
void WriteScriptLines(const std::filesystem::path& file, const std::vector<ShortString>& lines);

}  // namespace selvarune
