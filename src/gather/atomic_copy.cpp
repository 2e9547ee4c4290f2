#include "gather/atomic_copy.h"

#include <array>
#include <atomic>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/errors.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

std::string Shown(const fs::path& file) { return Utf8ToWindows1252(file.string()); }

// A name beside the target that no other writer of this process uses.
fs::path TemporaryBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  fs::path temporary = target;
  temporary += ".part" + std::to_string(++counter);
  return temporary;
}

void Discard(const fs::path& temporary) {
  std::error_code ignored;
  fs::remove(temporary, ignored);
}

void MoveIntoPlace(const fs::path& temporary, const fs::path& target, bool executable) {
  std::error_code error;
  if (executable) {
    using fs::perms;
    fs::permissions(temporary,
                    perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec,
                    error);
  }
  if (!error) fs::rename(temporary, target, error);
  if (error) {
    Discard(temporary);
    throw ArboError("Impossible d'\xE9" "crire le fichier " + Shown(target));
  }
}

}  // namespace

void CopyFileAtomically(const fs::path& source, const fs::path& target, bool executable) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw ArboError("Impossible de lire le fichier " + Shown(source));
  const fs::path temporary = TemporaryBeside(target);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw ArboError("Impossible d'\xE9" "crire le fichier " + Shown(target));
    std::array<char, 65536> buffer{};
    while (in) {
      in.read(buffer.data(), buffer.size());
      const std::streamsize got = in.gcount();
      if (got > 0 && !out.write(buffer.data(), got)) break;
    }
    const bool readWhole = in.eof() && !in.bad();
    out.flush();
    if (!readWhole || !out) {
      out.close();
      Discard(temporary);
      if (!readWhole) throw ArboError("Impossible de lire le fichier " + Shown(source));
      throw ArboError("Impossible d'\xE9" "crire le fichier " + Shown(target));
    }
    out.close();
    if (!out) {
      Discard(temporary);
      throw ArboError("Impossible d'\xE9" "crire le fichier " + Shown(target));
    }
  }
  MoveIntoPlace(temporary, target, executable);
}

void WriteFileAtomically(const fs::path& target, std::string_view bytes, bool executable) {
  const fs::path temporary = TemporaryBeside(target);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out) out.close();
    if (!out) {
      Discard(temporary);
      throw ArboError("Impossible d'\xE9" "crire le fichier " + Shown(target));
    }
  }
  MoveIntoPlace(temporary, target, executable);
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
    if (got == 0 || first.eof() || second.eof()) return first.eof() == second.eof() && !first.bad() && !second.bad();
  }
}

}  // namespace selvarune
