// Arbitrary text, split into lines, through the script reader; the arbo read
// is written and read again. Read in parts on threads, it must give the same.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/script_reader.h"
#include "model/script_writer.h"
#include "model_fuzz_services.h"

// Each input must give the same arbo whether read whole or in parts. The written scripts, the line
// kinds, the reports, the width and the title are compared, and a difference traps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static selvarune::fuzzing::Services services;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<selvarune::ShortString> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // With no line feed left, `end` is npos and substr takes the whole rest. "a\nb" gives two
    // lines and "a\n" only one, since the loop ends on empty text.
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  selvarune::Arbo arbo;
  const selvarune::ScriptReading reading = selvarune::ReadScriptReporting(arbo, lines, services.model);
  const auto written = selvarune::WriteScript(arbo);
  selvarune::Arbo parted;
  // Two to four parts, derived from the size so that an input replays with the same count: 7 bytes
  // give 2 + 1 = 3.
  const selvarune::ScriptReading inParts = selvarune::ReadScriptInParts(parted, lines, services.model, 2 + size % 3);
  if (selvarune::WriteScript(parted) != written || inParts.lineKinds != reading.lineKinds ||
      inParts.reports.size() != reading.reports.size() || parted.width != arbo.width || parted.title != arbo.title)
    __builtin_trap();
  for (std::size_t i = 0; i < reading.reports.size(); ++i) {
    if (inParts.reports[i].line != reading.reports[i].line || inParts.reports[i].text != reading.reports[i].text)
      __builtin_trap();
  }
  selvarune::ReadScript(arbo, written, services.model);
  return 0;
}
