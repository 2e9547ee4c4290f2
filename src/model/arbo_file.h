#pragma once
// .arb files: one scrambled script line per text line, each ended by CR LF.

#include <filesystem>
#include <vector>

#include "model/arbo.h"
#include "model/model_services.h"

namespace selvarune {

// The file's lines as stored (still scrambled). Throws ArboError naming the file
// when it cannot be read.
std::vector<ShortString> ReadArboFileLines(const std::filesystem::path& file);
// The file's script lines (unscrambled).
std::vector<ShortString> ReadArboFile(const std::filesystem::path& file);
// Writes script lines scrambled. Atomic: the old file stays whole until the new
// one is complete. Throws ArboError naming the file when it cannot be written.
void WriteArboFile(const std::filesystem::path& file, const std::vector<ShortString>& scriptLines);
// WriteScript, the arbo's file name, then WriteArboFile.
void SaveArbo(Arbo& arbo, const std::filesystem::path& file);
// Reads the file into the arbo with ReadScript; on a read failure the arbo is unchanged.
void LoadArbo(Arbo& arbo, const std::filesystem::path& file, const ModelServices& services);

}  // namespace selvarune
