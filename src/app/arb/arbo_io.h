#pragma once
// How selvarune-arb reads and writes arbos: a name ending in ".arb" (any case)
// is an .arb file of scrambled lines, any other name a plain script. Plain
// scripts are windows-1252 bytes, or UTF-8 when asked (for terminals and git);
// .arb files are always windows-1252.

#include <filesystem>
#include <ostream>
#include <vector>

#include "model/arbo.h"
#include "model/model_services.h"

namespace selvarune {

enum class ScriptEncoding { Windows1252, Utf8 };

bool IsArbFileName(const std::filesystem::path& file);
// The lines of a plain script (whatever its name), read as windows-1252 or as
// UTF-8 (ArboError for a character that windows-1252 lacks); a zero byte or a
// byte 26 ends the text there, which `warnings` is told with the line number.
std::vector<ShortString> ReadPlainScript(const std::filesystem::path& file, std::ostream& warnings,
                                         ScriptEncoding encoding = ScriptEncoding::Windows1252);
// The script lines of either kind of file. Throws ArboError when it cannot be read.
// A UTF-8 plain script holding a character that windows-1252 lacks is refused.
std::vector<ShortString> ReadScriptLines(const std::filesystem::path& file, std::ostream& warnings,
                                         ScriptEncoding plain = ScriptEncoding::Windows1252);
// ReadScriptLines, then ReadScript into the arbo (its messages go to the services' boxes).
void ReadArboFrom(Arbo& arbo, const std::filesystem::path& file, const ModelServices& services, std::ostream& warnings,
                  ScriptEncoding plain = ScriptEncoding::Windows1252);
// Script lines into either kind of file: scrambled with CR LF for .arb, plain with
// LF otherwise. Atomic; throws ArboError when it cannot be written.
void WriteScriptLines(const std::filesystem::path& file, const std::vector<ShortString>& lines,
                      ScriptEncoding plain = ScriptEncoding::Windows1252);

}  // namespace selvarune
