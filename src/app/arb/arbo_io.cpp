/*
 * Chooses between the scrambled and the plain form of a script by the file name alone, for reading
 * and writing alike. ReadArboFrom goes through ReadScriptLines, so both forms reach ReadScript as
 * the same kind of line list.
 */
#include "app/arb/arbo_io.h"

#include <string>

#include "model/arbo_file.h"
#include "model/script_reader.h"
#include "model/text_operations.h"

namespace selvarune {

bool IsArbFileName(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // The size test comes first: for "a.b", 3 - 4 would wrap round and substr would throw.
  return name.size() >= 4 && UpperCaseAscii(std::string_view(name).substr(name.size() - 4)) == ".ARB";
}

std::vector<ShortString> ReadPlainScript(const std::filesystem::path& file, std::ostream& warnings) {
  const std::string bytes = ReadWholeFile(file);
  if (const std::optional<std::size_t> line = CutLineNumber(bytes)) {
    // The last literal is split before its "e", which would otherwise be taken as another digit of
    // the \xA9 escape.
    warnings << "selvarune-arb: " << file.string() << ":" << *line
             << ": octet 0 ou 26 : le script s'arr\xC3\xAAte \xC3\xA0 cette ligne, la suite est ignor\xC3\xA9" "e\n";
  }
  return SplitFileLines(bytes);
}

std::vector<ShortString> ReadScriptLines(const std::filesystem::path& file, std::ostream& warnings) {
  return IsArbFileName(file) ? ReadArboFile(file) : ReadPlainScript(file, warnings);
}

void ReadArboFrom(Arbo& arbo, const std::filesystem::path& file, const ModelServices& services,
                  std::ostream& warnings) {
  const std::vector<ShortString> lines = ReadScriptLines(file, warnings);
  // Set only once the lines are read, so a file that cannot be read leaves the arbo untouched.
  arbo.fileName = ArboFileName(file);
  ReadScript(arbo, lines, services);
}

void WriteScriptLines(const std::filesystem::path& file, const std::vector<ShortString>& lines) {
  if (IsArbFileName(file)) {
    WriteArboFile(file, lines);
    return;
  }
  std::string bytes;
  for (const auto& line : lines) {
    bytes.append(line.View());
    bytes += '\n';
  }
  ReplaceWholeFile(file, bytes);
}

}  // namespace selvarune
