#pragma once
// Program groups and items as freedesktop menus. [CreateGroup("G")] writes a
// menu folder: the directory entry desktop-directories/selvarune-G.directory
// under XDG_DATA_HOME and the menu file menus/applications-merged/selvarune-G.menu
// under XDG_CONFIG_HOME that shows the group's items in it. [AddItem("COMMAND",
// "NAME",ICON[,INDEX])] writes the desktop entry applications/selvarune-G-NAME.desktop
// for the last group created: Exec is the command line's words, quoted; Name
// the item's name; Icon the .ICO beside the program converted to PNG (under
// icons/), or ours. File names come from FileIdOf, so no name can reach
// another folder or add a key.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/shell.h"

namespace selvarune {

struct XdgFolders {
  std::string dataHome;  // empty when neither the setting nor HOME gives one
  std::string configHome;
};

// XDG_DATA_HOME and XDG_CONFIG_HOME when set to absolute paths, else under HOME.
XdgFolders XdgFoldersFrom(const std::function<std::optional<std::string>(const std::string&)>& setting);
XdgFolders XdgFoldersFromEnvironment();

struct ProgramManagerSetup {
  XdgFolders folders;
  // The player's own program as its command lines name it, and what starts the
  // arbo in its place (for example selvarune-run --arbo FILE); unset: as
  // named; set but giving no words: the item cannot be made.
  std::string ownProgram;
  std::function<std::vector<std::string>()> launcher;
  // Converts an icon file into a PNG file (UTF-8 paths); false on failure.
  std::function<bool(const std::string& icon, const std::string& png)> convertIcon;
  const Paths* paths = nullptr;  // finds the icon file; none: taken as a path on disk
};

class DesktopProgramManager : public ProgramManager {
 public:
  explicit DesktopProgramManager(ProgramManagerSetup setup) : setup_(std::move(setup)) {}

  bool Connect() override;
  bool Execute(const std::string& command) override;
  void Disconnect() override { connected_ = false; }

 private:
  bool CreateGroup(const std::string& group);
  bool AddItem(const std::vector<std::string>& arguments);
  std::vector<std::string> CommandWords(const std::string& commandLine) const;
  std::string IconValue(const std::string& iconPath, const std::string& entryId) const;

  ProgramManagerSetup setup_;
  bool connected_ = false;
  std::optional<std::string> group_;  // the group new items go into
};

}  // namespace selvarune
