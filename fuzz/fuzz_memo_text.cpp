// Arbitrary bytes as a memo file: lines that hold every byte but the line
// ends, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "player/memo_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t kept = 0;
  for (const std::string& line : selvarune::MemoLines(text)) {
    if (line.find('\n') != std::string::npos) std::abort();
    kept += line.size();
  }
  std::size_t ends = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] == '\n') ends += (i > 0 && text[i - 1] == '\r') ? 2 : 1;
  }
  // A CR that ends the text is dropped as the one before a line end is.
  if (size > 0 && text.back() == '\r') ++ends;
  if (kept + ends != size) std::abort();
  return 0;
}
