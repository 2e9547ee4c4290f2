// Arbitrary bytes as a NAME.access.ini file: read, written and read again, the
// names come back as they were written. Never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/access_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string written = selvarune::WriteAccessNames(selvarune::ReadAccessNames(text));
  if (selvarune::WriteAccessNames(selvarune::ReadAccessNames(written)) != written) std::abort();
  return 0;
}
