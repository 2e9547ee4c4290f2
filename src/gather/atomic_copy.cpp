#include "gather/atomic_copy.h"

#include <array>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

std::string Shown(const fs::path& file) { return Utf8ToWindows1252(file.string()); }

[[noreturn]] void CannotWrite(const fs::path& target) {
  throw ArboError("Impossible d'écrire le fichier "_cp1252 + Shown(target));
}

}  // namespace

void CopyFileAtomically(const fs::path& source, const fs::path& target, bool executable) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(source, error);
  std::ifstream in(source, std::ios::binary);
  if (error || !in) throw ArboError("Impossible de lire le fichier " + Shown(source));
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (static_cast<std::uintmax_t>(in.gcount()) != size || in.bad()) {
    throw ArboError("Impossible de lire le fichier " + Shown(source));
  }
  WriteFileAtomically(target, bytes, executable);
}

void WriteFileAtomically(const fs::path& target, std::string_view bytes, bool executable) {
  if (ReplaceFileContent(target, bytes)) CannotWrite(target);
  if (executable) {
    using fs::perms;
    std::error_code error;
    fs::permissions(target,
                    perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec,
                    error);
    if (error) CannotWrite(target);
  }
}

bool SameContents(const fs::path& a, const fs::path& b) {
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  if (!first || !second) return false;
  std::array<char, 65536> one{};
  std::array<char, 65536> two{};
  while (true) {
    first.read(one.data(), one.size());
    second.read(two.data(), two.size());
    const std::streamsize got = first.gcount();
    if (got != second.gcount()) return false;
    if (std::string_view(one.data(), got) != std::string_view(two.data(), got)) return false;
    if (first.eof() || second.eof() || got == 0) return first.eof() == second.eof() && !first.bad() && !second.bad();
  }
}

}  // namespace selvarune
