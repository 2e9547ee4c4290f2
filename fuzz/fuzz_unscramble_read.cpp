// Arbitrary bytes as the content of an .arb file: split into lines, each line
// unscrambled, read with ReadScript. The arbo read is then saved and opened in
// memory: unscrambled lines hold only bytes from 32 up, so the written script
// must come back from the file's lines unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/arbo_file.h"
#include "model/scrambler.h"
#include "model/script_reader.h"
#include "model/script_writer.h"
#include "model_fuzz_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static selvarune::fuzzing::Services services;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<selvarune::ShortString> lines = selvarune::SplitFileLines(bytes);
  for (auto& line : lines) line = selvarune::UnscrambleLine(line);
  selvarune::Arbo arbo;
  selvarune::ReadScript(arbo, lines, services.model);

  const std::vector<selvarune::ShortString> written = selvarune::WriteScript(arbo);
  std::vector<selvarune::ShortString> scrambled;
  for (const auto& line : written) scrambled.push_back(selvarune::ScrambleLine(line));
  std::vector<selvarune::ShortString> back = selvarune::SplitFileLines(selvarune::JoinFileLines(scrambled));
  if (back.size() != written.size()) std::abort();
  for (std::size_t i = 0; i < back.size(); ++i) {
    if (selvarune::UnscrambleLine(back[i]) != written[i]) std::abort();
  }
  return 0;
}
