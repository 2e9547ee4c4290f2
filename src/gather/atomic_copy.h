#pragma once
// Writing files so that a failure never leaves a partial one: the bytes go to a
// temporary file beside the target, which is renamed over it only when whole.
// Failures throw ArboError naming the file.

#include <filesystem>
#include <string_view>

namespace selvarune {

// `executable`: the new file may be run by everyone (a program or a script).
void CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        bool executable = false);
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, bool executable = false);
// Whether both files can be read and hold the same bytes.
bool SameContents(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace selvarune
