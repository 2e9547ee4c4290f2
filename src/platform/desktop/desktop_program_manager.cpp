/*
 * Turns program manager commands into files under the user's XDG folders. Connect checks that both
 * folders are known and forgets the last group; Execute then handles one command at a time and
 * refuses it while not connected. CreateGroup sets group_ once its two files are written, and a
 * later AddItem reads it for the entry's file name and category. The group therefore has to come
 * first: an item added before it is still written, but belongs to no menu folder of ours. A
 * command that is unknown, malformed or cannot be written gives false.
 */
#include "platform/desktop/desktop_program_manager.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/ascii_case.h"
#include "platform/atomic_file.h"
#include "platform/desktop/command_words.h"
#include "platform/desktop/desktop_entry_text.h"
#include "platform/desktop/program_manager_command.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPrefix = "selvarune-";
constexpr std::string_view kOurIcon = "selvarune";

// Missing parent folders are made first; folders already there are no error. ReplaceFileContent's
// result tests true on failure, hence the negation.
bool WriteFile(const fs::path& file, const std::string& content) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return false;
  // The desktop's folders are not ours: a link found there is replaced, never written through.
  return !ReplaceFileContent(file, content, {.followLinks = false});
}

// Five digits at most, so the value stays within 99999 and cannot overflow. "12" gives 1 * 10 + 2
// = 12; an empty text, "-1" and "1a" give none.
std::optional<int> IconIndex(std::string_view text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A relative folder counts as unset, so the caller falls back to HOME or leaves the folder empty.
std::optional<std::string> Absolute(const std::optional<std::string>& value) {
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return value;
}

}  // namespace

// Each folder is settled on its own: with HOME=/home/u and only XDG_CONFIG_HOME=/cfg set, data
// goes to /home/u/.local/share and config to /cfg. A folder left empty makes Connect fail.
XdgFolders XdgFoldersFrom(const std::function<std::optional<std::string>(const std::string&)>& setting) {
  XdgFolders folders;
  const auto home = Absolute(setting("HOME"));
  const auto data = Absolute(setting("XDG_DATA_HOME"));
  const auto config = Absolute(setting("XDG_CONFIG_HOME"));
  if (data) {
    folders.dataHome = *data;
  } else if (home) {
    folders.dataHome = *home + "/.local/share";
  }
  if (config) {
    folders.configHome = *config;
  } else if (home) {
    folders.configHome = *home + "/.config";
  }
  return folders;
}

XdgFolders XdgFoldersFromEnvironment() {
  return XdgFoldersFrom([](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}

bool DesktopProgramManager::Connect() {
  // Disconnect keeps the group, so it is dropped here: items of a new connection must not land in
  // the group of an earlier one.
  group_.reset();
  connected_ = !setup_.folders.dataHome.empty() && !setup_.folders.configHome.empty();
  return connected_;
}

bool DesktopProgramManager::Execute(const std::string& command) {
  if (!connected_) return false;
  const auto parsed = ParseProgramManagerCommand(command);
  if (!parsed) return false;
  if (EqualsIgnoringAsciiCase(parsed->name, "CreateGroup")) {
    if (parsed->arguments.empty()) return false;
    return CreateGroup(parsed->arguments.front());
  }
  if (EqualsIgnoringAsciiCase(parsed->name, "AddItem")) return AddItem(parsed->arguments);
  return false;
}

bool DesktopProgramManager::CreateGroup(const std::string& group) {
  if (group.empty()) return false;
  // The id serves as file name, menu name and category. AddItem builds the same text from the
  // prefix and FileIdOf, and the menu shows an item only while the two agree.
  const std::string id = std::string(kPrefix) + FileIdOf(group);
  const fs::path data(setup_.folders.dataHome);
  const fs::path config(setup_.folders.configHome);
  const std::string directoryEntry =
      "[Desktop Entry]\nType=Directory\nName=" + DesktopEntryString(group) + "\nIcon=" + std::string(kOurIcon) + "\n";
  // Only the id goes into the XML; the group's own name, which may hold any character, is left to
  // the directory entry, where it is escaped.
  const std::string menu =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
      "<Menu>\n"
      "  <Name>Applications</Name>\n"
      "  <Menu>\n"
      "    <Name>" +
      id +
      "</Name>\n"
      "    <Directory>" +
      id +
      ".directory</Directory>\n"
      "    <Include>\n"
      "      <Category>X-" +
      id +
      "</Category>\n"
      "    </Include>\n"
      "  </Menu>\n"
      "</Menu>\n";
  if (!WriteFile(data / "desktop-directories" / (id + ".directory"), directoryEntry)) return false;
  if (!WriteFile(config / "menus" / "applications-merged" / (id + ".menu"), menu)) return false;
  // Set last, so a failed write leaves the earlier group as the one that items go into.
  group_ = group;
  return true;
}

// The first word is the program, the others its parameters, all in UTF-8. An empty result means
// that nothing can be started, and AddItem then writes no entry.
std::vector<std::string> DesktopProgramManager::CommandWords(const std::string& commandLine) const {
  std::vector<std::string> words;
  std::string rest;
  const std::string& own = setup_.ownProgram;
  // The own path is compared as a whole because it may hold spaces. It must end the line or be
  // followed by a space: with "/opt/play" as our program, "/opt/player x" is another one.
  if (!own.empty() && commandLine.compare(0, own.size(), own) == 0 &&
      (commandLine.size() == own.size() || commandLine[own.size()] == ' ')) {
    // Our own program, named as the system gave it (a path on disk, which may hold spaces).
    if (setup_.launcher) {
      words = setup_.launcher();
      if (words.empty()) return words;  // nothing to start yet (an arbo never saved)
    } else {
      words.push_back(own);
    }
    rest = commandLine.substr(own.size());
  } else {
    // For any other program the first space ends the name. Without a space, find gives npos and
    // substr takes the whole line.
    const std::size_t space = commandLine.find(' ');
    words.push_back(Windows1252ToUtf8(commandLine.substr(0, space)));
    if (space != std::string::npos) rest = commandLine.substr(space);
  }
  for (const std::string& word : SplitCommandWords(rest)) words.push_back(Windows1252ToUtf8(word));
  return words;
}

// The first candidate that is both found and converted wins; otherwise our own icon is named.
// "PLAY" tries only "PLAY.ICO", while "A.ICO" tries itself, then "A.ICO.ICO". The PNG is named
// after the entry, so each entry id has its own picture.
std::string DesktopProgramManager::IconValue(const std::string& iconPath, const std::string& entryId) const {
  // Linux programs have no extension: their icon is NAME.ICO beside them.
  std::vector<std::string> candidates;
  if (EndsWithIgnoringAsciiCase(iconPath, ".ico")) candidates.push_back(iconPath);
  candidates.push_back(iconPath + ".ICO");
  for (const std::string& candidate : candidates) {
    std::optional<std::string> file;
    if (setup_.paths != nullptr) {
      file = setup_.paths->Resolve(candidate);
    } else {
      std::error_code error;
      if (fs::is_regular_file(candidate, error)) file = candidate;
    }
    if (!file || !setup_.convertIcon) continue;
    const std::string png = (fs::path(setup_.folders.dataHome) / "icons" / (entryId + ".png")).string();
    std::error_code error;
    fs::create_directories(fs::path(png).parent_path(), error);
    if (!error && setup_.convertIcon(*file, png)) return DesktopEntryStringOfUtf8(png);
  }
  return std::string(kOurIcon);
}

bool DesktopProgramManager::AddItem(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty()) return false;
  std::string iconPath = arguments.size() > 2 ? arguments[2] : std::string();
  // With "GAME.EXE" and "0" as the last two of four arguments, the number is left out, as
  // IconValue takes no index. With "A" and "B.ICO" there, the comma that split them is put back:
  // "A,B.ICO".
  if (arguments.size() > 3) {
    // A plain icon path may hold commas: only a number after it is the index.
    if (arguments.size() != 4 || !IconIndex(arguments[3])) {
      for (std::size_t i = 3; i < arguments.size(); ++i) iconPath += "," + arguments[i];
    }
  }
  const std::vector<std::string> words = CommandWords(arguments.front());
  if (words.empty()) return false;
  const std::string name = arguments.size() > 1 && !arguments[1].empty() ? arguments[1] : "Selvarune";
  std::string id = std::string(kPrefix);
  // The id becomes the file name, so adding the same name to the same group again replaces the
  // earlier entry.
  if (group_) id += FileIdOf(*group_) + "-";
  id += FileIdOf(name);

  std::string entry = "[Desktop Entry]\nType=Application\nName=" + DesktopEntryString(name) +
                      "\nExec=" + DesktopExecValue(words) + "\n";
  // Path is the folder the program starts in. A bare name has no folder to give, so the key is
  // left out.
  const fs::path program(words.front());
  if (program.is_absolute()) entry += "Path=" + DesktopEntryStringOfUtf8(program.parent_path().string()) + "\n";
  entry += "Icon=" + (iconPath.empty() ? std::string(kOurIcon) : IconValue(iconPath, id)) + "\n";
  entry += "Terminal=false\n";
  if (group_) entry += "Categories=X-" + std::string(kPrefix) + FileIdOf(*group_) + ";\n";
  return WriteFile(fs::path(setup_.folders.dataHome) / "applications" / (id + ".desktop"), entry);
}

}  // namespace selvarune
