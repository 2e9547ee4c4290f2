/*
 * Writes the gathered files through ReplaceFileWithCopy and ReplaceFileContent, both with the same
 * options for target folders. Error codes from those calls become ArboError texts that name the
 * source when reading failed and the target otherwise. Execute permission is a separate last step,
 * and SameContents compares two files piece by piece.
 */
#include "gather/atomic_copy.h"

#include <array>
#include <string>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/interface_texts.h"
#include "platform/regular_file.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

std::string Shown(const fs::path& file) { return Utf8ToWindows1252(file.string()); }

[[noreturn]] void CannotWrite(const fs::path& target, const std::error_code& error) {
  // A target name already taken by a folder gets its own wording, as the plain message would not
  // tell the author why.
  std::string text =
      WithArguments(error == std::errc::is_a_directory
                        ? SELVARUNE_TEXT("Gather", "Impossible d'écrire le fichier %1 (c'est un répertoire)")
                        : SELVARUNE_TEXT("Gather", "Impossible d'écrire le fichier %1"),
                    {Shown(target)});
  throw ArboError(text);
}

// The gathering writes into folders it fills on its own: links already there
// are replaced, never followed, and the file system is made durable once at
// the end (see CarryOutGathering).
constexpr ReplaceOptions kTargetFolderWrite{.followLinks = false, .syncEachFile = false};

void MakeExecutable(const fs::path& target) {
  using fs::perms;
  std::error_code error;
  // Sets exactly 0755 whatever mode the file had: 0700 for the owner, 0050 for the group and 0005
  // for others. It runs once the content is in place, so a failure here throws with the new file
  // already written.
  fs::permissions(target,
                  perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec,
                  fs::perm_options::replace | fs::perm_options::nofollow, error);
  if (error) CannotWrite(target, error);
}

}  // namespace

void CopyFileAtomically(const fs::path& source, const fs::path& target, bool executable) {
  auto opened = RegularFile::Open(source);
  if (!opened)
    throw ArboError(WithArguments(SELVARUNE_TEXT("Gather", "Impossible de lire le fichier %1"), {Shown(source)}));
  if (const std::error_code error = ReplaceFileWithCopy(target, *opened, kTargetFolderWrite)) {
    // A copy can fail on either side; EIO is reported against the source, any other code against
    // the target.
    if (error.category() == std::generic_category() && error.value() == EIO)
      throw ArboError(WithArguments(SELVARUNE_TEXT("Gather", "Impossible de lire le fichier %1"), {Shown(source)}));
    CannotWrite(target, error);
  }
  if (executable) MakeExecutable(target);
}

void WriteFileAtomically(const fs::path& target, std::string_view bytes, bool executable) {
  if (const std::error_code error = ReplaceFileContent(target, bytes, kTargetFolderWrite)) CannotWrite(target, error);
  if (executable) MakeExecutable(target);
}

bool SameContents(const fs::path& a, const fs::path& b) {
  auto first = RegularFile::Open(a);
  auto second = RegularFile::Open(b);
  // Unequal sizes settle the answer without reading a byte.
  if (!first || !second || first->Size() != second->Size()) return false;
  constexpr std::size_t kPiece = 65536;
  std::string one;
  std::string two;
  while (true) {
    one.clear();
    two.clear();
    // False also covers a file that cannot be read, so it does not prove that the contents differ.
    if (!first->ReadInto(one, kPiece) || !second->ReadInto(two, kPiece)) return false;
    if (one != two) return false;
    // A piece below 65536 bytes ends the comparison. With two equal files of exactly 65536 bytes,
    // the first pass is full and a second one with empty pieces returns true.
    if (one.size() < kPiece) return true;
  }
}

}  // namespace selvarune
