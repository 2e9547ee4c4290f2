// One arbitrary line through the entry reader, then written and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/entry_lines.h"
#include "model/entry_reader.h"
#include "model_fuzz_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static selvarune::fuzzing::Services services;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto chain = selvarune::ReadEntryLine(line, services.model);
  for (const auto& entry : chain) {
    const auto written = selvarune::EntryLine(*entry);
    (void)selvarune::ReadEntryLine(written, services.model);
  }
  return 0;
}
