// One arbitrary line through the entry reader, then written and read again.
// A line the one-pass reading takes must give what the step-by-step reading
// gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "model/entry_lines.h"
#include "model/entry_reader.h"
#include "model/plain_entry_line.h"
#include "model_fuzz_services.h"

namespace {

// A refusal by the one-pass reading must leave its chain empty, so that no half-read entries stay
// behind. When it takes the line, the step-by-step reading must make no report and give as many
// entries, equal one by one in the same order.
void CheckOnePassReading(std::string_view line, const selvarune::ModelServices& services) {
  selvarune::EntryChain plain;
  selvarune::EntryMakers makers;
  if (!selvarune::AppendPlainEntryLine(line, services, plain, makers)) {
    if (!plain.empty()) std::abort();
    return;
  }
  selvarune::EntryChain any;
  std::vector<selvarune::ReaderReport> reports;
  selvarune::AppendAnyEntryLine(line, services, reports, any, makers);
  if (!reports.empty() || plain.size() != any.size()) std::abort();
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (!selvarune::SameEntry(*plain[i], *any[i])) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static selvarune::fuzzing::Services services;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  CheckOnePassReading(line, services.model);
  const auto chain = selvarune::ReadEntryLine(line, services.model);
  for (const auto& entry : chain) {
    // The entries of the second reading are dropped: the written form only has to be read without
    // a crash, and is not compared with the entry it came from.
    const auto written = selvarune::EntryLine(*entry);
    (void)selvarune::ReadEntryLine(written, services.model);
  }
  return 0;
}
