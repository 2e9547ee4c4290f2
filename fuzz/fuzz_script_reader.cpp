// Arbitrary text, split into lines, through the script reader; the arbo read
// is written and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/script_reader.h"
#include "model/script_writer.h"
#include "model_fuzz_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static selvarune::fuzzing::Services services;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<selvarune::ShortString> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  selvarune::Arbo arbo;
  selvarune::ReadScript(arbo, lines, services.model);
  const auto written = selvarune::WriteScript(arbo);
  selvarune::ReadScript(arbo, written, services.model);
  return 0;
}
