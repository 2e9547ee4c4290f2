// Arbitrary bytes as a program-manager command: a command whose name is
// letters only, or none; never a crash. A list written the player's way (every
// quote doubled) reads back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/desktop/program_manager_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto command = selvarune::ParseProgramManagerCommand(text)) {
    if (command->name.empty()) std::abort();
    for (const char c : command->name)
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) std::abort();
  }
  std::string doubled;
  for (const char c : text) {
    doubled += c;
    if (c == '"') doubled += '"';
  }
  const auto item = selvarune::ParseProgramManagerCommand("[AddItem(\"" + doubled + "\",\"x\",i)]");
  if (!item || item->arguments.size() != 3 || item->arguments[0] != text) std::abort();
  return 0;
}
