/*
 * Chooses between scrambled .arb files and plain scripts by the file's name, and keeps the lines
 * in memory as windows-1252 either way. An .arb name is handed to the arbo file functions and the
 * encoding argument is ignored. Any other name goes through ReadPlainScript, or is joined with
 * line feeds for writing. UTF-8 is converted before the text is split into lines, and on writing
 * only once all the lines are joined.
 */
#include "app/arb/arbo_io.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/arbo_file.h"
#include "model/script_reader.h"
#include "model/text_operations.h"
#include "platform/errors.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// UTF-8 script text as windows-1252, refusing what the code page cannot hold.
std::string Windows1252FromUtf8(const std::filesystem::path& file, const std::string& utf8) {
  std::string bytes = Utf8ToWindows1252(utf8);
  // Converting there and back shows whether anything was lost: the bytes are accepted only if they
  // give the same UTF-8 again.
  if (Windows1252ToUtf8(bytes) == utf8) return bytes;
  std::size_t line = 1, start = 0;
  for (std::size_t end; (end = utf8.find('\n', start)) != std::string::npos; start = end + 1, ++line) {
    const std::string_view text(utf8.data() + start, end - start);
    if (Windows1252ToUtf8(Utf8ToWindows1252(text)) != text) break;
  }
  throw ArboError(Utf8ToWindows1252(file.string()) + ", ligne " + std::to_string(line) +
                  " : caractère hors de windows-1252 ou UTF-8 non valide"_cp1252);
}

}  // namespace

bool IsArbFileName(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // The size test keeps the subtraction from wrapping below zero on short names.
  return name.size() >= 4 && UpperCaseAscii(std::string_view(name).substr(name.size() - 4)) == ".ARB";
}

std::vector<ShortString> ReadPlainScript(const std::filesystem::path& file, std::ostream& warnings,
                                         ScriptEncoding encoding) {
  std::string bytes = ReadWholeFile(file);
  if (encoding == ScriptEncoding::Utf8) bytes = Windows1252FromUtf8(file, bytes);
  if (const std::optional<std::size_t> line = CutLineNumber(bytes)) {
    warnings << "selvarune-arb: " << file.string() << ":" << *line
             << ": octet 0 ou 26 : le script s'arrÃªte Ã  cette ligne, la suite est ignorÃ©e\n"_cp1252;
  }
  return SplitFileLines(bytes);
}

std::vector<ShortString> ReadScriptLines(const std::filesystem::path& file, std::ostream& warnings,
                                         ScriptEncoding plain) {
  return IsArbFileName(file) ? ReadArboFile(file) : ReadPlainScript(file, warnings, plain);
}

void ReadArboFrom(Arbo& arbo, const std::filesystem::path& file, const ModelServices& services, std::ostream& warnings,
                  ScriptEncoding plain) {
  if (IsArbFileName(file)) {
    LoadArbo(arbo, file, services);
    return;
  }
  const std::vector<ShortString> lines = ReadScriptLines(file, warnings, plain);
  // Only the lines reach ReadScript, so the arbo is given its file name here.
  arbo.fileName = ArboFileName(file);
  ReadScript(arbo, lines, services);
}

void WriteScriptLines(const std::filesystem::path& file, const std::vector<ShortString>& lines, ScriptEncoding plain) {
  if (IsArbFileName(file)) {
    WriteArboFile(file, lines);
    return;
  }
  // Every line gets a line feed, the last one too; no lines make an empty text.
  std::string bytes;
  for (const auto& line : lines) {
    bytes.append(line.View());
    bytes += '\n';
  }
  ReplaceWholeFile(file, plain == ScriptEncoding::Utf8 ? Windows1252ToUtf8(bytes) : bytes);
}

}  // namespace selvarune
