// Arbitrary bytes as the headless mode's events file: the lines, or an error
// naming a line, never both and never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/run/event_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const selvarune::ParsedEventLines parsed =
      selvarune::ParseEventLines(std::string(reinterpret_cast<const char*>(data), size));
  if (!parsed.error.empty() && !parsed.lines.empty()) std::abort();
  if (!parsed.error.empty() && parsed.error.rfind("line ", 0) != 0) std::abort();
  return 0;
}
