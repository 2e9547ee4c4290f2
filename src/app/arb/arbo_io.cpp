#include "app/arb/arbo_io.h"

#include <string>

#include "model/arbo_file.h"
#include "model/script_reader.h"
#include "model/text_operations.h"

namespace selvarune {

bool IsArbFileName(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  return name.size() >= 4 && UpperCaseAscii(std::string_view(name).substr(name.size() - 4)) == ".ARB";
}

std::vector<ShortString> ReadScriptLines(const std::filesystem::path& file) {
  return IsArbFileName(file) ? ReadArboFile(file) : SplitFileLines(ReadWholeFile(file));
}

void ReadArboFrom(Arbo& arbo, const std::filesystem::path& file, const ModelServices& services) {
  const std::vector<ShortString> lines = ReadScriptLines(file);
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
