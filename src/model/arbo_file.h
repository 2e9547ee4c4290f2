#pragma once
// .arb files: one scrambled script line per text line, each ended by CR LF.
// File names are paths of the file system (UTF-8 here); the arbo's fileName
// holds the same name in windows-1252.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/arbo.h"
#include "model/model_services.h"
#include "model/script_reader.h"

namespace selvarune {

// The lines of a text as a file holds them: a line ends at CR LF, a lone CR or
// a lone LF; a zero byte or a byte 26 ends the text; of a longer line only the
// first 255 bytes count. A last line without an ending counts; an ending at the
// very end adds no empty line.
std::vector<ShortString> SplitFileLines(std::string_view bytes);
// The number (1, 2, ...) of the line that holds the zero byte or byte 26 where
// SplitFileLines ends the text; none when the text holds neither.
std::optional<std::size_t> CutLineNumber(std::string_view bytes);
// Every line followed by CR LF.
std::string JoinFileLines(const std::vector<ShortString>& lines);

// The whole content of a file. Throws ArboError naming the file when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);
// Replaces the file's content atomically: on failure the old file is intact.
// Throws ArboError naming the file when it cannot be written.
void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);

// The file's lines as stored (still scrambled). Throws ArboError naming the file
// when it cannot be read.
std::vector<ShortString> ReadArboFileLines(const std::filesystem::path& file);
// The file's script lines (unscrambled).
std::vector<ShortString> ReadArboFile(const std::filesystem::path& file);
// Script lines scrambled, as an .arb file holds them.
std::string ArboFileBytes(const std::vector<ShortString>& scriptLines);
// Writes script lines scrambled. Atomic: the old file stays whole until the new
// one is complete. Throws ArboError naming the file when it cannot be written.
void WriteArboFile(const std::filesystem::path& file, const std::vector<ShortString>& scriptLines);

// The arbo's file name in windows-1252.
ShortString ArboFileName(const std::filesystem::path& file);
// WriteScript, the arbo's file name, then WriteArboFile. The file name is set
// even when writing fails.
void SaveArbo(Arbo& arbo, const std::filesystem::path& file);
// The arbo's file name, then the file into the arbo with ReadScript; on a read
// failure (ArboError) the arbo is unchanged but for its file name.
void LoadArbo(Arbo& arbo, const std::filesystem::path& file, const ModelServices& services);
// The file's bytes into the arbo as LoadArbo reads them, nothing shown, in
// that many parts (at least one) whatever their size.
ScriptReading ReadArboText(Arbo& arbo, std::string bytes, const ModelServices& services, std::size_t partCount);

}  // namespace selvarune
