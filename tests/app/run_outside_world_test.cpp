// selvarune-run --headless and the outside world: the EXEC:, PROGMAN: and
// PRINT: lines, nothing started or written by default, and the real services
// with --allow-exec, --allow-install and SELVARUNE_PRINT_TO.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/arbo_file.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Sends the player one key for each kind of request that reaches beyond it: starting a program,
// opening a folder or a document, adding menu entries, printing. SetUp lays out a drive C, XDG
// folders and the script inside the test's folder, and Play points the player's environment at
// them, so a test can look there for what was or was not created. The first test compares the
// lines printed when nothing is allowed; the later ones allow the real services and look for their
// traces. Tests with a script of their own overwrite the shared one before they start the player.
const std::vector<ShortString> kOutsideWorld = {
    "DefArbo(200,100,A,Essai,4)",
    "[A]",
    "Init:",
    "Text(0,0,Bonjour,Arial,-16,12,255,0)",
    "Glob:",
    "si Clavier(97) Exec(c:\\outils\\RECORD a;b|c $HOME `id` \"deux mots\",4)",
    "si Clavier(98) Exec(ABSENT.EXE,0)",
    "si Clavier(99) Exec(\\DOSSIER,0)",
    "si Clavier(100) Routine(AutoInstall(Mes jeux))",
    "si Clavier(101) Print(3)",
    "si Clavier(102) Exec(NOTES.TXT,0)",
    "si Clavier(103) Exec(\\JEUX\\JEU.EXE -v,0)",
};

class RunOutsideWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing::FreshTestFolder("run_outside");
    // The script asks for c:\outils\RECORD while the disk holds OUTILS/record, so the request
    // succeeds only if letter case is ignored.
    fs::create_directories(folder / "drive_c/OUTILS");
    fs::create_directories(folder / "xdg/data");
    fs::create_directories(folder / "xdg/config");
    fs::create_directories(folder / "arbo/DOSSIER");
    fs::copy_file(SELVARUNE_RECORD_START, folder / "drive_c/OUTILS/record");
    arbo = folder / "arbo/essai.arb";
    WriteArboFile(arbo, kOutsideWorld);
    std::ofstream(folder / "events.txt") << "key 97\nkey 98\nkey 99\nkey 100\nkey 101\nkey 102\nkey 103\n";
    std::ofstream(folder / "arbo/notes.txt") << "des notes\n";
    fs::create_directories(folder / "arbo/jeux");
    // MZ is the signature that opens DOS and Windows programs; these two bytes are enough for the
    // file to be taken for one.
    std::ofstream(folder / "arbo/jeux/jeu.exe", std::ios::binary) << "MZ";
    fs::create_directories(folder / "bin");  // a PATH without xdg-open and without Wine
  }
  void TearDown() override { fs::remove_all(folder); }

  // Without printTo the variable's bare name is passed, with no equals sign, which removes it from
  // the player's environment; a value set on the developer's machine would otherwise change the
  // result.
  testing::ProgramOutcome Play(const std::vector<std::string>& more, const std::string& printTo = "") {
    std::vector<std::string> arguments = {"--headless", "--arbo", arbo.string(), "--events",
                                          (folder / "events.txt").string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return testing::RunProgram(
        testing::BuiltProgram("selvarune-run"), arguments,
        {"SELVARUNE_DRIVE_C=" + (folder / "drive_c").string(), "XDG_DATA_HOME=" + (folder / "xdg/data").string(),
         "XDG_CONFIG_HOME=" + (folder / "xdg/config").string(), "PATH=" + (folder / "bin").string(),
         printTo.empty() ? std::string("SELVARUNE_PRINT_TO") : "SELVARUNE_PRINT_TO=" + printTo},
        60);
  }

  // The player does not wait for the programs it starts, so their files may turn up after it has
  // ended; this polls for up to 20 seconds. It returns as soon as the name exists, so the content
  // may still be incomplete unless the writer renames a finished file into place.
  static bool Appears(const fs::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(file)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // Folders are not counted, because SetUp itself creates some under xdg.
  static std::size_t FilesUnder(const fs::path& root) {
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) ++count;
    return count;
  }

  fs::path folder;
  fs::path arbo;
};

TEST_F(RunOutsideWorldTest, ByDefaultEveryRequestIsToldAndNothingHappensOutside) {
  const auto outcome = Play({});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string program = (folder / "drive_c/OUTILS/record").string();
  const std::string outils = (folder / "drive_c/OUTILS").string();
  const std::string self = testing::BuiltProgram("selvarune-run").string();
  // An EXEC line gives the program, its arguments, the working folder and the show value, then the
  // result. As with ShellExecute on Windows, results above 32 mean success: 33 brings no message,
  // while 2 and 5 are each followed by one. A path with a leading backslash is looked up in the
  // script's own folder.
  const std::string expected =
      "SCENE: A\n"
      "EXEC: " +
      program + " | a;b\\|c $HOME `id` \"deux mots\" | " + outils +
      " | 4 -> 33\n"  // "|" escaped
      "EXEC: ABSENT.EXE |  |  | 0 -> 2\n"
      "MESSAGE: ABSENT.EXE:\\nFichier non trouv\xC3\xA9\n"
      "EXEC: " +
      (folder / "arbo/DOSSIER").string() + " |  | " + (folder / "arbo").string() +
      " | 0 -> 5\n"
      "MESSAGE: \\\\DOSSIER:\\nEssai de lien dynamic \xC3\xA0 une t\xC3\xA2"
      "che"
      "\\nou erreur de partage ou de protection r\xC3\xA9seau\n"
      "PROGMAN: [CreateGroup(\"MES JEUX\")]\\r\\n\n"
      "PROGMAN: [AddItem(\"" +
      self + " /NOINST\",\"ESSAI\"," + self +
      ")]\\r\\n\n"
      "PRINT: flags=3\n";
  // Only the beginning is compared, since keys 102 and 103 print further lines after the PRINT
  // line.
  EXPECT_EQ(outcome.out.substr(0, expected.size()), expected) << outcome.out;
  EXPECT_NE(outcome.out.find("END: 0\n"), std::string::npos);
  // A program started by mistake would need a moment to write its record; checking at once could
  // pass merely by being too early.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(folder / "drive_c/OUTILS/record.record"));
  EXPECT_EQ(FilesUnder(folder / "xdg"), 0u);
}

TEST_F(RunOutsideWorldTest, AllowedTheProgramsStartTheMenuIsWrittenAndThePagePrinted) {
  const fs::path page = folder / "page.png";
  const auto outcome = Play({"--allow-exec", "--allow-install"}, page.string());
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_EQ(outcome.out.find("MESSAGE: Cr\xC3\xA9"
                             "ation"),
            std::string::npos)
      << outcome.out;
  // Without an association and without Wine, as the desktop says.
  EXPECT_NE(outcome.out.find(" | 0 -> 31\nMESSAGE: NOTES.TXT:\\nPas d'association pour ce fichier\n"),
            std::string::npos)
      << outcome.out;
  // The file is found under the script's folder in spite of the capitals and -v is split off as
  // its argument, so the answer is 12 and not the 2 of a missing file.
  EXPECT_NE(outcome.out.find(" | -v | " + (folder / "arbo/jeux").string() +
                             " | 0 -> 12\nMESSAGE: \\\\JEUX\\\\JEU.EXE:\\nApplication con\xC3\xA7ue pour un autre "
                             "syst\xC3\xA8me d'exploitation\n"),
            std::string::npos)
      << outcome.out;

  ASSERT_TRUE(Appears(folder / "drive_c/OUTILS/record.record"));
  std::ifstream in(folder / "drive_c/OUTILS/record.record", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> recorded;
  std::string part;
  while (std::getline(text, part, '\0')) recorded.push_back(part);
  // The record is a list of zero-terminated parts: the working folder, a second part that is not
  // compared here, then the four arguments.
  ASSERT_EQ(recorded.size(), 6u);
  // Both paths are resolved first, because the temporary folder may be reached through a symbolic
  // link.
  EXPECT_EQ(fs::canonical(recorded[0]), fs::canonical(folder / "drive_c/OUTILS"));
  // The arguments arrive as written: no shell expands $HOME or `id` or splits at the semicolon and
  // the bar. The quotes only keep "deux mots" together and are removed.
  EXPECT_EQ(std::vector<std::string>(recorded.begin() + 2, recorded.end()),
            (std::vector<std::string>{"a;b|c", "$HOME", "`id`", "deux mots"}));

  // The group name is in capitals and its space appears as _20, the hex code of a space.
  const fs::path item = folder / "xdg/data/applications/selvarune-MES_20JEUX-ESSAI.desktop";
  ASSERT_TRUE(fs::exists(item)) << outcome.out;
  EXPECT_TRUE(fs::exists(folder / "xdg/data/desktop-directories/selvarune-MES_20JEUX.directory"));
  EXPECT_TRUE(fs::exists(folder / "xdg/config/menus/applications-merged/selvarune-MES_20JEUX.menu"));
  std::ifstream entry(item);
  std::stringstream content;
  content << entry.rdbuf();
  // The menu entry names the script with --arbo, which the PROGMAN request does not contain.
  EXPECT_NE(content.str().find("Exec=" + testing::BuiltProgram("selvarune-run").string() + " --arbo " + arbo.string() +
                               " /NOINST\n"),
            std::string::npos)
      << content.str();

  const std::string png = [&page] {
    std::ifstream file(page, std::ios::binary);
    std::string bytes(8, '\0');
    file.read(bytes.data(), 8);
    return bytes;
  }();
  EXPECT_EQ(png, "\x89PNG\r\n\x1A\n");
}

// A started program lives on after the player has ended.
TEST_F(RunOutsideWorldTest, AStartedProgramOutlivesThePlayer) {
  const fs::path script = folder / "drive_c/OUTILS/attend";
  // The program answers a sign given only once the player has ended (and
  // gives up after 30 s, so that a failing run leaves nothing behind).
  std::ofstream(script) << "#!/bin/sh\n"
                           "exec 2>/dev/null\n"
                           "n=0\n"
                           "while [ ! -e \"$0.go\" ] && [ $n -lt 600 ]; do /bin/sleep 0.05; n=$((n+1)); done\n"
                           "[ -e \"$0.go\" ] && : > \"$0.outlived\"\n";
  fs::permissions(script, fs::perms::owner_all);
  WriteArboFile(arbo, {"DefArbo(200,100,A,Essai,4)", "[A]", "Init:", "Exec(C:\\OUTILS\\ATTEND,0)"});
  // This empties the key list that SetUp wrote, so the player ends right after the Init list.
  std::ofstream(folder / "events.txt", std::ios::trunc) << "";
  const auto outcome = Play({"--allow-exec"});
  ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
  EXPECT_NE(outcome.out.find("/attend | "), std::string::npos) << outcome.out;
  // Play has returned, so the player is gone; only a program still running can answer this sign.
  std::ofstream(folder / "drive_c/OUTILS/attend.go") << "";
  EXPECT_TRUE(Appears(folder / "drive_c/OUTILS/attend.outlived")) << outcome.out;
}

TEST_F(RunOutsideWorldTest, APrintThatCannotBeWrittenIsAnErrorAndTheRunGoesOn) {
  const auto outcome = Play({}, (folder / "absent/page.pdf").string());
  EXPECT_EQ(outcome.code, 0);
  EXPECT_NE(outcome.out.find("PRINT: flags=3\nMESSAGE: Impossible d'\xC3\xA9"
                             "crire le fichier "),
            std::string::npos)
      << outcome.out;
  // The player must not create the missing folder in order to print.
  EXPECT_FALSE(fs::exists(folder / "absent"));
}

// The player sets a Qt platform and a runtime folder for itself when they are
// unset: the programs it starts get the environment as the user gave it.
TEST_F(RunOutsideWorldTest, StartedProgramsGetTheEnvironmentThePlayerWasStartedWith) {
  const fs::path script = folder / "drive_c/OUTILS/env.sh";
  // The form ${NAME-unset} gives "unset" only for a variable that does not exist; one set to
  // nothing would print as empty. The text goes to .part and is then renamed, so Appears never
  // sees a half-written .seen file.
  std::ofstream(script)
      << "#!/bin/sh\n"
         "printf '%s|%s|%s' \"${QT_QPA_PLATFORM-unset}\" \"${XDG_RUNTIME_DIR-unset}\" \"$MINE\" > \"$0.part\"\n"
         "mv \"$0.part\" \"$0.seen\"\n";
  fs::permissions(script, fs::perms::owner_all);
  WriteArboFile(arbo, {"DefArbo(200,100,A,Essai,4)", "[A]", "Init:", "Exec(C:\\OUTILS\\ENV.SH,0)"});
  // Play is bypassed because its PATH would hide mv from the script. The two bare names remove
  // those variables from the player's environment, and MINE shows that the rest is passed on.
  const auto outcome = testing::RunProgram(testing::BuiltProgram("selvarune-run"),
                                           {"--headless", "--arbo", arbo.string(), "--allow-exec"},
                                           {"SELVARUNE_DRIVE_C=" + (folder / "drive_c").string(), "QT_QPA_PLATFORM",
                                            "XDG_RUNTIME_DIR", "MINE=mien", "PATH=/usr/bin:/bin"},
                                           60);
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  ASSERT_TRUE(Appears(folder / "drive_c/OUTILS/env.sh.seen")) << outcome.out;
  EXPECT_EQ(testing::FileBytes(folder / "drive_c/OUTILS/env.sh.seen"), "unset|unset|mien");
}

}  // namespace
}  // namespace selvarune
