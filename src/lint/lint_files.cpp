// Files named by actions: missing, or found only in a way that another
// machine will not repeat (another letter case, a drive-letter setting).
#include <set>
#include <string>
#include <vector>

#include "lint/lint.h"
#include "model/entry_kinds.h"
#include "platform/interface_texts.h"
#include "platform/paths.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

bool NamesFile(ActionKind kind) noexcept {
  const ActionLayout* layout = LayoutOf(kind);
  return layout != nullptr && layout->file != NamedFile::None;
}

// Empty parts and "." are dropped, so ".\IMAGES\\CIEL.BMP" gives IMAGES and CIEL.BMP; ".." is kept
// for SameCase to see.
std::vector<std::string> Parts(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty() && part != ".") parts.push_back(part);
  return parts;
}

bool HasDrive(std::string_view name) noexcept {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// Whether the file found carries the name's parts with the same letters; a
// name that climbs ("..") is not compared.
bool SameCase(std::string_view written, const std::string& found) {
  // The drive is cut off first, or "C:" would be taken as part of a folder name.
  std::vector<std::string> wanted = Parts(HasDrive(written) ? written.substr(2) : written);
  const std::vector<std::string> onDisk = Parts(found);
  for (const std::string& part : wanted)
    if (part == "..") return true;
  // Also protects the loop below, whose index into onDisk would wrap below zero.
  if (wanted.size() > onDisk.size()) return true;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    // Compared from the end, since the found path may have more folders in front: IMAGES\CIEL.BMP
    // against /arbo/images/CIEL.BMP agrees on the file, then differs on the folder. The name is
    // windows-1252 and the path UTF-8, hence the conversion.
    if (Windows1252ToUtf8(wanted[wanted.size() - 1 - i]) != onDisk[onDisk.size() - 1 - i]) return false;
  }
  return true;
}

// The found file's last parts, as many as the name has: what differs.
std::string FoundTail(std::string_view written, const std::string& found) {
  const std::size_t count = Parts(HasDrive(written) ? written.substr(2) : written).size();
  const std::vector<std::string> onDisk = Parts(found);
  std::string tail;
  // With 2 parts in the name and 5 in the path, starts at index 3; a path shorter than the name is
  // taken whole rather than letting the subtraction wrap.
  for (std::size_t i = onDisk.size() > count ? onDisk.size() - count : 0; i < onDisk.size(); ++i)
    tail += (tail.empty() ? "" : "/") + onDisk[i];
  return Utf8ToWindows1252(tail);
}

}  // namespace

void LintFiles(const Arbo& arbo, const Paths& paths, std::vector<Finding>& findings) {
  std::set<std::string> seen;
  ForEachEntry(arbo, [&](const ActionEntry& entry, const Place& place) {
    if (!NamesFile(entry.kind) || entry.text.Empty()) return;
    const std::string written = entry.text.Str();
    // Names are compared as written, so the same file spelled in another case is checked on its
    // own.
    if (!seen.insert(written).second) return;  // told at its first use
    const std::optional<std::string> found = paths.Resolve(written);
    if (!found) {
      findings.push_back(EntryFinding("SL401", place, entry,
                                      WithArguments(SELVARUNE_TEXT("Lint", "Fichier introuvable : %1"), {written})));
      // Leaves before the checks below, which need a found file.
      return;
    }
    // No return after this finding: a name with a drive letter can also differ in case and get
    // both.
    if (HasDrive(written)) {
      findings.push_back(EntryFinding(
          "SL403", place, entry,
          WithArguments(
              SELVARUNE_TEXT("Lint",
                             "Fichier %1 trouvé par sa lettre de lecteur %2 : sur une autre machine il manquera"),
              {written, written.substr(0, 2)})));
    }
    if (!SameCase(written, *found)) {
      findings.push_back(EntryFinding(
          "SL402", place, entry,
          WithArguments(SELVARUNE_TEXT("Lint",
                                       "Fichier %1 trouvé seulement en ignorant la casse (%2 sur le disque) : là où la "
                                       "casse compte, il manquera"),
                        {written, FoundTail(written, *found)})));
    }
  });
}

}  // namespace selvarune
