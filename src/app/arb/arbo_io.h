#pragma once
// How selvarune-arb reads and writes arbos: a name ending in ".arb" (any case)
// is an .arb file of scrambled lines, any other name a plain script.

#include <filesystem>
#include <ostream>
#include <vector>

#include "model/arbo.h"
#include "model/model_services.h"

namespace selvarune {

bool IsArbFileName(const std::filesystem::path& file);
// The lines of a plain script; a zero byte or a byte 26 ends the text there,
// which `warnings` is told with the line number.
std::vector<ShortString> ReadPlainScript(const std::filesystem::path& file, std::ostream& warnings);
// The script lines of either kind of file. Throws ArboError when it cannot be read.
std::vector<ShortString> ReadScriptLines(const std::filesystem::path& file, std::ostream& warnings);
// ReadScriptLines, then ReadScript into the arbo (its messages go to the services' boxes).
void ReadArboFrom(Arbo& arbo, const std::filesystem::path& file, const ModelServices& services,
                  std::ostream& warnings);
// Script lines into either kind of file: scrambled with CR LF for .arb, plain with
// LF otherwise. Atomic; throws ArboError when it cannot be written.
void WriteScriptLines(const std::filesystem::path& file, const std::vector<ShortString>& lines);

}  // namespace selvarune
