/*
 * Fetches the optional names file that sits beside an arbo: a missing file gives empty names in
 * silence, an unreadable or oversized one gives empty names and a warning.
 */
#include "app/run/access_names_beside.h"

#include <filesystem>

#include "platform/regular_file.h"

namespace selvarune {

AccessNames AccessNamesBeside(const std::string& arboPath, std::ostream& warnings) {
  constexpr std::uint64_t kBudget = std::uint64_t{1} << 20;  // names and descriptions of thousands of scenes
  const std::string file = AccessNamesFileFor(arboPath);
  std::error_code error;
  // A link is not followed here, so a dangling one still goes on to the read.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return {};
  const FileBytes read = ReadRegularFile(file, kBudget);
  if (read.refusal != FileRefusal::kNone) {
    warnings << "selvarune-run: " << file
             << (read.refusal == FileRefusal::kTooLarge ? ": larger than 1 MB" : ": cannot be read")
             << ", the zones keep the names the run finds\n";
    return {};
  }
  return ReadAccessNames(read.bytes);
}

}  // namespace selvarune
