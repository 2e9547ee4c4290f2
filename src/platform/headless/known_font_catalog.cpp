/*
 * Answers whether a font face counts as installed, first from the set the constructor fills, then,
 * for a catalog made by WithFontconfig, from a second set filled by running fc-list at the first
 * miss. The printed list passes from RunFcList to ParseFamilies, which turns each name into
 * windows-1252 so that it compares equal to what callers ask for. That second set and its once
 * flag sit behind a shared pointer, so copies of a catalog share one query and its result.
 */
#include "platform/headless/known_font_catalog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "platform/windows1252.h"

extern char** environ;

namespace selvarune {
namespace {

constexpr std::array<std::string_view, 5> kWindowsFaces = {"Arial", "Times New Roman", "Courier New", "MS Sans Serif",
                                                           "System"};

// What fc-list prints on its standard output; empty when it cannot run.
std::string RunFcList() {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char program[] = "fc-list";
  char pattern[] = ":";
  char element[] = "family";
  char* arguments[] = {program, pattern, element, nullptr};
  pid_t child = 0;
  const int started = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
  // The parent's write end closes right after this, since read reports end of file only once no
  // writer is left.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string output;
  if (started == 0) {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(got));
    // Waiting comes after reading to the end: a child blocked on a full pipe would never exit.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A failed or killed child may have printed half a list, so its output counts as none.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) output.clear();
  }
  ::close(pipeEnds[0]);
  return output;
}

}  // namespace

KnownFontCatalog::KnownFontCatalog(const std::vector<std::string>& moreFamilies) {
  for (const auto face : kWindowsFaces) faces_.emplace(face);
  for (const auto& face : moreFamilies) faces_.insert(face);
}

KnownFontCatalog KnownFontCatalog::WithFontconfig() {
  KnownFontCatalog catalog;
  catalog.fontconfig_ = std::make_shared<Fontconfig>();
  return catalog;
}

bool KnownFontCatalog::IsInstalled(std::string_view faceName) const {
  if (faces_.find(faceName) != faces_.end()) return true;
  if (fontconfig_ == nullptr) return false;
  Fontconfig& fontconfig = *fontconfig_;
  // Callers arriving during the query wait for it; afterwards the set is only read, so the lookup
  // needs no lock.
  std::call_once(fontconfig.asked, [&fontconfig] {
    for (auto& family : InstalledFamilies()) fontconfig.faces.insert(std::move(family));
  });
  return fontconfig.faces.find(faceName) != fontconfig.faces.end();
}

std::vector<std::string> KnownFontCatalog::ParseFamilies(std::string_view output) {
  std::vector<std::string> families;
  std::string name;
  const auto finish = [&] {
    if (!name.empty()) families.push_back(Utf8ToWindows1252(name));
    name.clear();
  };
  for (std::size_t i = 0; i < output.size(); ++i) {
    const char c = output[i];
    // The character after a backslash is taken literally, so "A\-B,C" gives "A-B" and "C"; a
    // backslash at the very end stays.
    if (c == '\\' && i + 1 < output.size()) {
      name += output[++i];
    } else if (c == ',' || c == '\n') {
      finish();
    } else {
      name += c;
    }
  }
  finish();
  return families;
}

std::vector<std::string> KnownFontCatalog::InstalledFamilies() { return ParseFamilies(RunFcList()); }

}  // namespace selvarune
