#pragma once
// Replacing a file's content so that a failure never leaves it half written:
// the bytes go to a new file in the same folder, which is flushed to disk and
// then renamed over the target.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace selvarune {

// Empty on success; otherwise the cause, and the target is as it was (a file
// that existed keeps its old content, no temporary file is left behind).
// A symbolic link is followed: the file it names is replaced. A target that is
// not a regular file (a pipe, /dev/stdout, a device) is written in place.
std::error_code ReplaceFileContent(const std::filesystem::path& target, std::string_view bytes);

// Whether a file name is one of the temporary files ReplaceFileContent makes
// (".NAME.PID-NUMBER.tmp"): one that is still there was left by a killed process.
bool IsTemporaryFileName(std::string_view fileName);

// Empty when a new file can be made in the folder (one is made and removed at
// once); otherwise the cause.
std::error_code ProbeFolderWritable(const std::filesystem::path& folder);

}  // namespace selvarune
