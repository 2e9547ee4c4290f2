#pragma once
// Replacing a file's content so that a failure never leaves it half written:
// the bytes go to a new file in the same folder, which is flushed to disk and
// then renamed over the target.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace selvarune {

class RegularFile;

struct ReplaceOptions {
  // A name the user gave may be a link to the file meant (it is followed: the
  // file it names is replaced) or a pipe or device (written in place). In a
  // folder the program fills on its own (a gathering's target, the desktop's
  // menus) a link found there is replaced itself, never written through, and
  // nothing is written in place.
  bool followLinks = true;
  // Flush the new file before it takes the name. Without it the caller makes
  // the file system durable once at the end (SyncFileSystemOf).
  bool syncEachFile = true;
};

// Empty on success; otherwise the cause, and the target is as it was (a file
// that existed keeps its old content, no temporary file is left behind).
std::error_code ReplaceFileContent(const std::filesystem::path& target, std::string_view bytes,
                                   ReplaceOptions options = {});
// The same with the content of an open file, copied in bounded pieces from its
// start: the memory used does not grow with the file.
std::error_code ReplaceFileWithCopy(const std::filesystem::path& target, RegularFile& source,
                                    ReplaceOptions options = {});

// Flushes everything written to the file system that holds `folder`, and the
// folder's own entries.
std::error_code SyncFileSystemOf(const std::filesystem::path& folder);

// Whether a file name is one of the temporary files ReplaceFileContent makes
// (".NAME.PID-NUMBER.tmp"): one that is still there was left by a killed process.
bool IsTemporaryFileName(std::string_view fileName);

// Empty when a new file can be made in the folder (one is made and removed at
// once); otherwise the cause.
std::error_code ProbeFolderWritable(const std::filesystem::path& folder);

}  // namespace selvarune
