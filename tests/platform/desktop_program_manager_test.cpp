// Program groups and items as freedesktop menus: the command parser, the safe
// names and values, and the files written under temporary XDG folders.
#include "platform/desktop/desktop_program_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "platform/desktop/desktop_entry_text.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/desktop/program_manager_command.h"
#include "support/program_run.h"

namespace selvarune {
namespace {
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A file that cannot be opened gives an empty string, so a test sees a failed comparison and not
// an exception.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a desktop entry.
Strings Lines(const std::string& text) {
  // A newline at the end of the text adds no empty last line, so the expected lists hold just the
  // visible lines. Empty and repeated lines inside the text are kept.
  Strings lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ProgramManagerCommandTest, ReadsCommandsArgumentsAndQuotes) {
  // The rows fix the less obvious rules. One text is one command: in the row with two bracket
  // pairs, the first closing pair is taken as part of the argument and only the last one ends the
  // command. Empty quotes give one empty argument, while empty parentheses give none. In the row
  // with doubled quotes, the pair before the comma stands for one quote character, so that comma
  // stays in the text and the argument reads: Le ",jeu".
  const struct {
    const char* text;
    bool valid;
    const char* name;
    Strings arguments;
  } cases[] = {
      {"[CreateGroup(\"JEUX\")]\r\n", true, "CreateGroup", {"JEUX"}},
      {"  [ createGroup ( \"A B\" ) ]  ", true, "createGroup", {"A B"}},
      {"[AddItem(\"/opt/go /NOINST\",\"Demo\",/opt/go)]\r\n", true, "AddItem", {"/opt/go /NOINST", "Demo", "/opt/go"}},
      {"[AddItem(\"c\",\"n\", C:\\ARBO\\PLAYER.ICO , 2)]", true, "AddItem", {"c", "n", "C:\\ARBO\\PLAYER.ICO", "2"}},
      {"[AddItem(\"c\",\"Le \"Jeu\" (vrai)\",i)]", true, "AddItem", {"c", "Le \"Jeu\" (vrai)", "i"}},
      {"[CreateGroup(\"A\")][AddItem(\"x\")]", true, "CreateGroup", {"A\")][AddItem(\"x"}},
      {"[CreateGroup(\"\")]", true, "CreateGroup", {""}},
      {"[CreateGroup()]", true, "CreateGroup", {}},
      {"[AddItem(\"a,b\",,x)]", true, "AddItem", {"a,b", "", "x"}},
      {"[AddItem(\"c\",\"Le \"\",jeu\"\"\",i)]", true, "AddItem", {"c", "Le \",jeu\"", "i"}},  // doubled quotes
      {"[AddItem(\"\"\"\")]", true, "AddItem", {"\""}},
      {"CreateGroup(\"A\")", false, "", {}},
      {"[CreateGroup(\"A\")", false, "", {}},
      {"[CreateGroup \"A\"]", false, "", {}},
      {"[CreateGroup(\"A)]", false, "", {}},
      {"[(\"A\")]", false, "", {}},
      {"[Create-Group(\"A\")]", false, "", {}},
      {"", false, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto command = ParseProgramManagerCommand(c.text);
    // A mismatch here leaves the whole test, because reading a command that was not parsed would
    // be undefined.
    ASSERT_EQ(command.has_value(), c.valid);
    // Rows for refused texts stop here, so their name and arguments columns are never read.
    if (!command) continue;
    EXPECT_EQ(command->name, c.name);
    EXPECT_EQ(command->arguments, c.arguments);
  }
}

TEST(DesktopEntryTextTest, FileIdsValuesAndExecLines) {
  EXPECT_EQ(FileIdOf("JEUX"), "JEUX");
  // Each byte other than a letter or digit here becomes an underscore and two hex digits: the dot
  // is 2E, the slash 2F and the space 20. No slash or dot is left to change the folder the file
  // lands in.
  EXPECT_EQ(FileIdOf("../a b"), "_2E_2E_2Fa_20b");
  EXPECT_EQ(FileIdOf("a_b"), "a_5Fb");  // distinct from "a b", "a/b"
  EXPECT_EQ(FileIdOf("\xE9t\xE9"), "_E9t_E9");
  // Escaped in full, 200 slashes would take 600 characters. The id is held to 64, and 201 slashes
  // must still give a different one, so cutting off the end alone would not do.
  const std::string longId = FileIdOf(std::string(200, '/'));
  EXPECT_EQ(longId.size(), 64u);
  EXPECT_NE(longId, FileIdOf(std::string(201, '/')));
  EXPECT_EQ(longId.find_first_not_of("ABCDEF0123456789_-"), std::string::npos);

  EXPECT_EQ(DesktopEntryString("Jeu \xE9t\xE9"), "Jeu \xC3\xA9t\xC3\xA9");
  // A real newline would start a new key in the entry. Written as a backslash and an n it stays
  // within the value, and the text Exec=evil remains part of the name.
  EXPECT_EQ(DesktopEntryString("a\nExec=evil\r\tb\\c"), "a\\nExec=evil\\r\\tb\\\\c");
  // A leading space is written as \s because readers of the format drop blanks after the equals
  // sign. The two control characters are left out.
  EXPECT_EQ(DesktopEntryString(" lead\x01\x7F"), "\\slead");

  // An Exec line is escaped twice, first as a quoted word and then as a string value. One
  // backslash in back\slash becomes two by quoting and four in the file; the dollar sign gets one
  // backslash by quoting, which the second step doubles. A percent sign is doubled because a
  // single one starts a field code.
  const struct {
    Strings words;
    const char* exec;
  } cases[] = {
      {{"/opt/go", "/NOINST"}, "/opt/go /NOINST"},
      {{"/opt/my games/go"}, "\"/opt/my games/go\""},
      {{"/g", "a;b", "$HOME", "`id`", "100%"}, "/g \"a;b\" \"\\\\$HOME\" \"\\\\`id\\\\`\" 100%%"},
      {{"/g", "say \"hi\"", "back\\slash"}, "/g \"say \\\\\"hi\\\\\"\" \"back\\\\\\\\slash\""},
      {{"/g", ""}, "/g \"\""},
      {{"/g", "two\nlines"}, "/g \"two\\nlines\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exec);
    EXPECT_EQ(DesktopExecValue(c.words), c.exec);
  }
}

TEST(XdgFoldersTest, SettingsWhenAbsoluteElseUnderHome) {
  // The map is captured by value, since the reader is called after the parameter's own scope may
  // have ended.
  const auto from = [](std::map<std::string, std::string> values) {
    return XdgFoldersFrom([values](const std::string& name) -> std::optional<std::string> {
      const auto found = values.find(name);
      if (found == values.end()) return std::nullopt;
      return found->second;
    });
  };
  XdgFolders folders = from({{"HOME", "/home/u"}});
  EXPECT_EQ(folders.dataHome, "/home/u/.local/share");
  EXPECT_EQ(folders.configHome, "/home/u/.config");
  // The XDG rules ask for absolute paths, so the relative setting is passed over and the folder
  // under HOME is used, while the absolute one is taken as given.
  folders = from({{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "relative"}});
  EXPECT_EQ(folders.dataHome, "/d");
  EXPECT_EQ(folders.configHome, "/home/u/.config");
  // With neither settings nor HOME there is nowhere to write: the folder stays empty and Connect
  // refuses.
  folders = from({});
  EXPECT_TRUE(folders.dataHome.empty());
  EXPECT_FALSE(DesktopProgramManager({folders, {}, {}, {}, nullptr}).Connect());
}

class DesktopProgramManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("selvarune-progman-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "opt/arbo");
    // This file is plain text and is never started. It only has to exist under the path that
    // ownProgram names.
    std::ofstream(root / "opt/arbo/go") << "program";
  }
  void TearDown() override { fs::remove_all(root); }

  // The callbacks capture the fixture, so a manager built from this setup must not outlive the
  // test. No path resolver is set here; a test that needs an icon looked up adds its own.
  ProgramManagerSetup Prepared() {
    ProgramManagerSetup setup;
    setup.folders = {(root / "data").string(), (root / "config").string()};
    setup.ownProgram = (root / "opt/arbo/go").string();
    setup.launcher = [this] { return Strings{(root / "opt/arbo/go").string(), "--arbo", "/opt/arbo/go.arb"}; };
    // Stands in for the real conversion: it notes which icon was chosen and writes a small file,
    // so a test can check both the source and the place of the result.
    setup.convertIcon = [this](const std::string& icon, const std::string& png) {
      converted.push_back(icon);
      std::ofstream(png) << "png";
      return true;
    };
    return setup;
  }
  // Every file written under the root, relative to it.
  std::set<std::string> Written() const {
    // A set makes the comparison independent of the order in which folders are listed.
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
    return files;
  }
  // Runs the desktop-file-validate tool, which has to be installed, and puts its output in the
  // failure message, since the exit code alone does not say which key was refused.
  static void ExpectValid(const fs::path& file) {
    const auto outcome = testing::RunProgram("desktop-file-validate", {file.string()});
    EXPECT_EQ(outcome.code, 0) << file << "\n" << outcome.out << outcome.err;
  }

  fs::path root;
  Strings converted;
};

TEST_F(DesktopProgramManagerTest, AutoInstallWritesTheGroupAndTheItem) {
  // The icon beside the program, found in any letter case.
  std::ofstream(root / "opt/arbo/go.ico") << "icon";
  ProgramManagerSetup setup = Prepared();
  // Declared before the manager so that it is destroyed after it, as the setup holds only a
  // pointer to it.
  DesktopPaths paths;
  setup.paths = &paths;
  DesktopProgramManager manager(setup);
  ASSERT_TRUE(manager.Connect());
  const std::string program = (root / "opt/arbo/go").string();
  // The group must be created first: the item that follows joins it without naming it. Without
  // this command an item gets no category.
  EXPECT_TRUE(manager.Execute("[CreateGroup(\"JEUX\")]\r\n"));
  // The icon argument names the program itself, which is no icon, so the go.ico beside it is taken
  // instead.
  EXPECT_TRUE(manager.Execute("[AddItem(\"" + program + " /NOINST\",\"D\xE9mo\"," + program + ")]\r\n"));
  manager.Disconnect();

  // The whole set is compared, so a temporary file left behind would fail the test too. The
  // accented letter is escaped as _E9 in file names but becomes UTF-8 in the visible name.
  EXPECT_EQ(Written(), (std::set<std::string>{
                           "opt/arbo/go", "opt/arbo/go.ico", "data/desktop-directories/selvarune-JEUX.directory",
                           "config/menus/applications-merged/selvarune-JEUX.menu",
                           "data/applications/selvarune-JEUX-D_E9mo.desktop", "data/icons/selvarune-JEUX-D_E9mo.png"}));
  const fs::path entry = root / "data/applications/selvarune-JEUX-D_E9mo.desktop";
  // As the command names our own program, Exec is made of the launcher's words followed by what
  // stood after the program, /NOINST.
  EXPECT_EQ(Lines(ReadText(entry)),
            (Strings{"[Desktop Entry]", "Type=Application", "Name=D\xC3\xA9mo",
                     "Exec=" + program + " --arbo /opt/arbo/go.arb /NOINST", "Path=" + (root / "opt/arbo").string(),
                     "Icon=" + (root / "data/icons/selvarune-JEUX-D_E9mo.png").string(), "Terminal=false",
                     "Categories=X-selvarune-JEUX;"}));
  EXPECT_EQ(converted, (Strings{(root / "opt/arbo/go.ico").string()}));
  const std::string menu = ReadText(root / "config/menus/applications-merged/selvarune-JEUX.menu");
  // The menu finds its title through the directory file and its items through the category. Both
  // must match what the other files carry, or the group would be empty or unnamed.
  EXPECT_NE(menu.find("<Directory>selvarune-JEUX.directory</Directory>"), std::string::npos);
  EXPECT_NE(menu.find("<Category>X-selvarune-JEUX</Category>"), std::string::npos);
  EXPECT_EQ(Lines(ReadText(root / "data/desktop-directories/selvarune-JEUX.directory")),
            (Strings{"[Desktop Entry]", "Type=Directory", "Name=JEUX", "Icon=selvarune"}));
  ExpectValid(entry);
  ExpectValid(root / "data/desktop-directories/selvarune-JEUX.directory");
}

TEST_F(DesktopProgramManagerTest, WithoutAnIconFileTheItemGetsOurs) {
  ProgramManagerSetup setup = Prepared();
  // The launcher is used only for our own program, so an item for another one must work without
  // it.
  setup.launcher = nullptr;
  DesktopProgramManager manager(setup);
  ASSERT_TRUE(manager.Connect());
  // A program not our own keeps its command line as written, split the Exec way.
  EXPECT_TRUE(manager.Execute("[AddItem(\"/usr/bin/jeu -x \"a b\"\",\"Jeu\",/usr/bin/jeu,0)]"));
  const std::string entry = ReadText(root / "data/applications/selvarune-Jeu.desktop");
  // The line breaks on both sides make the search match the whole line. The inner quotes keep "a
  // b" as one word, which has to be quoted again.
  EXPECT_NE(entry.find("\nExec=/usr/bin/jeu -x \"a b\"\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=selvarune\n"), std::string::npos);
  EXPECT_EQ(entry.find("Categories"), std::string::npos);
  EXPECT_TRUE(converted.empty());
  ExpectValid(root / "data/applications/selvarune-Jeu.desktop");
}

// Links planted in the menu folders are replaced, never written through.
TEST_F(DesktopProgramManagerTest, LinksInTheMenuFoldersAreReplaced) {
  std::ofstream(root / "victim.txt") << "the user's file";
  fs::create_directories(root / "data/applications");
  // The link sits exactly where the item below will be written, so opening that path for writing
  // would overwrite the user's file.
  fs::create_symlink(root / "victim.txt", root / "data/applications/selvarune-Jeu.desktop");
  DesktopProgramManager manager(Prepared());
  ASSERT_TRUE(manager.Connect());
  EXPECT_TRUE(manager.Execute("[AddItem(\"/usr/bin/jeu\",\"Jeu\",/usr/bin/jeu,0)]"));
  EXPECT_EQ(ReadText(root / "victim.txt"), "the user's file");
  // symlink_status looks at the entry itself. Following the link would report a regular file even
  // if the link were still there.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / "data/applications/selvarune-Jeu.desktop")));
}

// Hostile names: nothing outside the XDG folders, no key of their own, and
// entries that still validate.
TEST_F(DesktopProgramManagerTest, HostileNamesStayInsideTheirFiles) {
  // Groups and names are used in pairs by index, so both lists need the same length. They try path
  // parts, line breaks, equals signs, a backslash before an n, a lone blank and bare control
  // characters.
  const Strings groups = {"../../../etc", "a/b", "\n[Desktop Entry]\nExec=rm -rf ~", "x=y", "..", "."};
  const Strings names = {"../../escape", "n\nExec=evil\nName", "=", "a\\nb", " ", "\x01\x02"};
  DesktopProgramManager manager(Prepared());
  ASSERT_TRUE(manager.Connect());
  const std::string program = (root / "opt/arbo/go").string();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(manager.Execute("[CreateGroup(\"" + groups[i] + "\")]\r\n"));
    EXPECT_TRUE(manager.Execute("[AddItem(\"" + program + " /NOINST\",\"" + names[i] + "\"," + program + ")]\r\n"));
  }
  // The icons folder is not listed because this test puts no icon beside the program, so none is
  // converted.
  const std::set<std::string> allowed = {"data/applications", "data/desktop-directories",
                                         "config/menus/applications-merged", "opt/arbo"};
  int entries = 0;
  for (const std::string& file : Written()) {
    SCOPED_TRACE(file);
    const fs::path path(file);
    EXPECT_EQ(allowed.count(path.parent_path().string()), 1u);
    // rfind from position 0 tests only the start of the name, so this refuses hidden files and
    // names that begin with a dot.
    EXPECT_EQ(path.filename().string().rfind(".", 0), std::string::npos);
    // Menu files are XML and have no key lines to check.
    if (path.extension() == ".menu") continue;
    if (path.parent_path() == "opt/arbo") continue;
    ++entries;
    ExpectValid(root / file);
    std::set<std::string> keys;
    for (const std::string& line : Lines(ReadText(root / file))) {
      if (line == "[Desktop Entry]") continue;
      const auto equals = line.find('=');
      ASSERT_NE(equals, std::string::npos) << line;
      // A line break that slipped through from a name would show up here as a second Exec or Name,
      // or as a key outside the known list below.
      EXPECT_TRUE(keys.insert(line.substr(0, equals)).second) << "a key twice: " << line;
    }
    const std::set<std::string> known = {"Type", "Name", "Exec", "Path", "Icon", "Terminal", "Categories"};
    for (const std::string& key : keys) EXPECT_EQ(known.count(key), 1u) << key;
  }
  // Six groups give six directory files and six items give six entries. A lower count would mean
  // that two names had shared one file.
  EXPECT_EQ(entries, 12);
}

TEST_F(DesktopProgramManagerTest, RefusedCommandsAndUnwritableFolders) {
  DesktopProgramManager manager(Prepared());
  EXPECT_FALSE(manager.Execute("[CreateGroup(\"A\")]"));  // not connected
  ASSERT_TRUE(manager.Connect());
  EXPECT_FALSE(manager.Execute("[CreateGroup(\"\")]"));
  EXPECT_FALSE(manager.Execute("[CreateGroup()]"));
  EXPECT_FALSE(manager.Execute("[AddItem()]"));
  EXPECT_FALSE(manager.Execute("[DeleteGroup(\"A\")]"));
  EXPECT_FALSE(manager.Execute("CreateGroup(A)"));
  // A file where the folder of the entries should be.
  fs::create_directories(root / "data");
  // A regular file under this name keeps the folder from being created. The group still succeeds,
  // because its files go to other folders, and only the item fails.
  std::ofstream(root / "data/applications") << "in the way";
  EXPECT_TRUE(manager.Execute("[CreateGroup(\"A\")]"));
  EXPECT_FALSE(manager.Execute("[AddItem(\"/x\",\"n\",/x)]"));

  // Our own program for an arbo that has no file yet: nothing could start it.
  ProgramManagerSetup unsaved = Prepared();
  // A separate data folder makes the last check meaningful: had the refused item written anything,
  // its applications folder would exist there.
  unsaved.folders = {(root / "elsewhere").string(), (root / "config").string()};
  unsaved.launcher = [] { return Strings{}; };
  DesktopProgramManager noFile(unsaved);
  ASSERT_TRUE(noFile.Connect());
  const std::string program = (root / "opt/arbo/go").string();
  EXPECT_FALSE(noFile.Execute("[AddItem(\"" + program + " /NOINST\",\"n\"," + program + ")]"));
  EXPECT_FALSE(fs::exists(root / "elsewhere/applications"));
}

}  // namespace
}  // namespace selvarune
