// The desktop shell starting real processes: the record_start helper, stub
// xdg-open and wine scripts first on the PATH the shell is given.
#include "platform/desktop/desktop_shell.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "platform/desktop/command_words.h"
#include "platform/desktop/desktop_paths.h"

namespace selvarune {
namespace {
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// What the helper or a stub recorded: its working folder, then its arguments.
struct Record {
  std::string folder;
  Strings argv;
};

// The started program runs on its own, so the file is polled for up to 20 seconds and a timeout
// gives no value. The file must appear complete under its final name, as it is read as soon as it
// exists.
std::optional<Record> WaitForRecord(const fs::path& recordFile) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(recordFile)) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(recordFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Record record;
  std::string part;
  bool first = true;
  // Zero bytes separate the parts, because an argument may hold blanks but never a zero. The first
  // part is the folder; the next is the program's own path, argv[0].
  while (std::getline(text, part, '\0')) {
    if (first) {
      record.folder = part;
      first = false;
    } else {
      record.argv.push_back(part);
    }
  }
  return record;
}

// The zombie children of this process (state Z in /proc).
int ZombieChildren() {
  int zombies = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    // Entries that are not processes, and processes that end during the scan, give no line and are
    // passed over.
    if (!std::getline(in, stat)) continue;
    // The program's name stands in parentheses and may itself hold blanks or parentheses, so the
    // fields are read from the last closing one: first the state, then the parent.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    int parent = 0;
    rest >> state >> parent;
    if (parent == getpid() && state == 'Z') ++zombies;
  }
  return zombies;
}

class DesktopShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("selvarune-shell-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "arbo");
    // The mixed case matters: tests ask for c:\OUTILS\record, which must be matched to
    // Outils/Record.
    fs::create_directories(root / "drive_c/Outils");
    fs::create_directories(root / "bin");
    fs::copy_file(SELVARUNE_RECORD_START, root / "drive_c/Outils/Record");
    settings["SELVARUNE_DRIVE_C"] = (root / "drive_c").string();
    // The test's own bin comes first, so a stub there wins over an installed program of the same
    // name. The system folders stay because the stub scripts need tools such as tr and mv.
    settings["PATH"] = (root / "bin").string() + ":/usr/bin:/bin";
    paths.SetArboFolder((root / "arbo").string());
  }
  void TearDown() override { fs::remove_all(root); }

  // A stub program in bin/ that records its arguments and exits with `code`.
  void Stub(const std::string& name, int code) {
    const fs::path file = root / "bin" / name;
    // The script writes its folder, its path and its arguments one to a line, then turns line ends
    // into zero bytes, the form WaitForRecord reads. It fills a .part file and renames it at the
    // end, so a waiting test never reads half a record. The exit code comes last, after the record
    // is in place.
    std::ofstream(file)
        << "#!/bin/sh\n"
           "{ pwd; for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done; } | tr '\\n' '\\000' > \"$0.part\"\n"
           "mv \"$0.part\" \"$0.record\"\n"
           "exit "
        << code << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  void File(const std::string& relative, const std::string& content) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << content;
  }
  // With a wait of 0 the result does not depend on how the opener ends. Tests that need its exit
  // code to count pass a longer wait.
  DesktopShell Shell(int documentWaitMilliseconds = 0) {
    return DesktopShell(
        paths,
        [this](const std::string& name) -> std::optional<std::string> {
          const auto found = settings.find(name);
          if (found == settings.end()) return std::nullopt;
          return found->second;
        },
        documentWaitMilliseconds);
  }

  fs::path root;
  std::map<std::string, std::string> settings;
  // Declared after settings, which its callback reads, so the map is built first and destroyed
  // last. The current folder does not exist, so no name can be found there by accident.
  DesktopPaths paths{[this](const std::string& name) -> std::optional<std::string> {
                       const auto found = settings.find(name);
                       if (found == settings.end()) return std::nullopt;
                       return found->second;
                     },
                     "/nonexistent-current-folder"};
};

TEST(CommandWordsTest, SplitsAsAWindowsProgramReadsItsCommandLine) {
  // The less obvious rows: quotes can open in the middle of a word, so pre"mid dle"post is one
  // word, and an empty pair gives an empty word. Inside quotes a doubled quote stands for one.
  // Backslashes are plain text unless a quote follows: in "C:\A B\\" the last two give one
  // backslash and the quote closes the word, while \" is a quote character. Single quotes have no
  // meaning.
  const struct {
    const char* parameters;
    Strings words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"-v", {"-v"}},
      {"  a   b\tc ", {"a", "b", "c"}},
      {"a;b | c > d $HOME `id` &", {"a;b", "|", "c", ">", "d", "$HOME", "`id`", "&"}},
      {"\"two words\" x", {"two words", "x"}},
      {"pre\"mid dle\"post", {"premid dlepost"}},
      {"\"\"", {""}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"C:\\DIR\\ \"C:\\A B\\\\\"", {"C:\\DIR\\", "C:\\A B\\"}},
      {"\\\"quoted\\\"", {"\"quoted\""}},
      {"'single quotes' stay", {"'single", "quotes'", "stay"}},
      {"\"open quote runs to the end", {"open quote runs to the end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameters);
    EXPECT_EQ(SplitCommandWords(c.parameters), c.words);
  }
}

// A DOS path with a drive letter in any case; parameters full of shell
// metacharacters and quotes reach the program as words, untouched.
TEST_F(DesktopShellTest, StartsAProgramWithItsWordsInItsFolder) {
  const std::string parameters = "a;b | c > out.txt $HOME `touch pwned` \"two words\" 'q' %PATH% &&";
  // A file the player holds open without close-on-exec is not handed down.
  const int held = open((root / "arbo").c_str(), O_RDONLY);
  // Numbers 0 to 2 are the standard streams, which are treated apart, so the test needs a higher
  // one.
  ASSERT_GE(held, 3);
  // As with the Windows call, a result above 32 means started and 32 or less is an error code.
  EXPECT_GT(Shell().Execute("c:\\OUTILS\\record", parameters, "c:\\OUTILS", ShowMode::Normal), 32);
  close(held);
  const auto record = WaitForRecord(root / "drive_c/Outils/Record.record");
  ASSERT_TRUE(record);
  std::ifstream files(root / "drive_c/Outils/Record.files");
  std::stringstream handed;
  handed << files.rdbuf();
  // The text must match in full, so an extra line for the held folder would fail. The program has
  // a session of its own, and its output goes to /dev/null.
  EXPECT_EQ(handed.str(), "own session\n1=/dev/null\n");
  // The temporary folder may be reached through a link, while a process reports its real folder,
  // so both sides are made canonical.
  EXPECT_EQ(fs::canonical(record->folder), fs::canonical(root / "drive_c/Outils"));
  // The first word is the path as spelled on disk, not the DOS name asked for. Nothing is
  // expanded: $HOME and %PATH% arrive as typed.
  EXPECT_EQ(record->argv, (Strings{(root / "drive_c/Outils/Record").string(), "a;b", "|", "c", ">", "out.txt", "$HOME",
                                   "`touch", "pwned`", "two words", "'q'", "%PATH%", "&&"}));
  // Had a shell read the parameters, the redirection and the backquoted touch would have left
  // these two files in the working folder.
  EXPECT_FALSE(fs::exists(root / "drive_c/Outils/out.txt"));
  EXPECT_FALSE(fs::exists(root / "drive_c/Outils/pwned"));
}

TEST_F(DesktopShellTest, AnEmptyDirectoryIsTheArbosFolderAndAccentsCrossAsUtf8) {
  fs::copy_file(SELVARUNE_RECORD_START, root / "arbo/jeu");
  // The parameter is in single-byte form, where E9 is the accented letter, and reaches the program
  // as the two UTF-8 bytes C3 A9.
  EXPECT_GT(Shell().Execute("JEU", "\xE9t\xE9", "", ShowMode::InactiveBehind), 32);
  const auto record = WaitForRecord(root / "arbo/jeu.record");
  ASSERT_TRUE(record);
  EXPECT_EQ(fs::canonical(record->folder), fs::canonical(root / "arbo"));
  EXPECT_EQ(record->argv, (Strings{(root / "arbo/jeu").string(), "\xC3\xA9t\xC3\xA9"}));
}

TEST_F(DesktopShellTest, StartedProgramsAreReapedAndNeverLeftZombies) {
  const DesktopShell shell = Shell();
  for (int i = 0; i < 3; ++i) {
    // Without this the second round would find the first round's record and not wait for its own
    // program. Removing a file that is not there is no error.
    fs::remove(root / "drive_c/Outils/Record.record");
    // Start takes a command that is already resolved: a real path, no words and a working folder.
    // No name lookup is involved.
    ASSERT_GT(shell.Start({CommandKind::Program, (root / "drive_c/Outils/Record").string(), {}, root.string()},
                          ShowMode::Normal),
              32);
    ASSERT_TRUE(WaitForRecord(root / "drive_c/Outils/Record.record"));
  }
  // A program ends some time after its record appears and is reaped in the background, so the
  // count is polled until it reaches zero or the time runs out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ZombieChildren() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ZombieChildren(), 0);
}

TEST_F(DesktopShellTest, DocumentsOpenThroughXdgOpen) {
  File("arbo/NOTES.TXT", "des notes\n");
  Stub("xdg-open", 0);
  EXPECT_GT(Shell().Execute("notes.txt", "ignored", "", ShowMode::Normal), 32);
  const auto record = WaitForRecord(root / "bin/xdg-open.record");
  ASSERT_TRUE(record);
  // The opener gets the path alone: parameters have no meaning for a document and are dropped.
  EXPECT_EQ(record->argv, (Strings{(root / "bin/xdg-open").string(), (root / "arbo/NOTES.TXT").string()}));

  // A file that is executable but holds no program (as every file of a CD
  // appears) is a document too.
  File("arbo/LISEZMOI", "texte\n");
  fs::permissions(root / "arbo/LISEZMOI", fs::perms::owner_all);
  // The record of the first half would otherwise satisfy the wait below.
  fs::remove(root / "bin/xdg-open.record");
  EXPECT_GT(Shell().Execute("LISEZMOI", "", "", ShowMode::Normal), 32);
  ASSERT_TRUE(WaitForRecord(root / "bin/xdg-open.record"));
}

// An arbo opened from a folder given relatively whose name looks like an
// option: xdg-open still gets a path, never an option.
TEST_F(DesktopShellTest, OpenersGetAbsolutePathsEvenFromARelativeArboFolder) {
  File("-x/NOTES.TXT", "des notes\n");
  Stub("xdg-open", 0);
  // The current folder belongs to the whole process. It is put back before the checks, since a
  // failed assertion would leave the test early and the other tests would run in a folder about to
  // be removed.
  const fs::path before = fs::current_path();
  fs::current_path(root);
  paths.SetArboFolder("-x");
  const int result = Shell().Execute("NOTES.TXT", "", "", ShowMode::Normal);
  fs::current_path(before);
  EXPECT_GT(result, 32);
  const auto record = WaitForRecord(root / "bin/xdg-open.record");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->argv, (Strings{(root / "bin/xdg-open").string(), (root / "-x/NOTES.TXT").string()}));
}

TEST_F(DesktopShellTest, WithoutAnAssociationTheResultIs31) {
  File("arbo/NOTES.TXT", "des notes\n");
  // With a wait of up to 20 seconds, the opener's exit code can decide the result.
  EXPECT_EQ(Shell(20000).Execute("NOTES.TXT", "", "", ShowMode::Normal), 31);  // no xdg-open of ours
  Stub("xdg-open", 4);  // xdg-open's "the action failed": nothing opens the type
  EXPECT_EQ(Shell(20000).Execute("NOTES.TXT", "", "", ShowMode::Normal), 31);
  // Exit code 3 of xdg-open means that a tool it needs was not found, which for the caller is the
  // same as having no association.
  Stub("xdg-open", 3);
  EXPECT_EQ(Shell(20000).Execute("NOTES.TXT", "", "", ShowMode::Normal), 31);
}

// By default the run never waits for the opener's answer: an opener that is
// still busy counts as the document being open.
TEST_F(DesktopShellTest, OpeningADocumentNeverHoldsTheRun) {
  File("arbo/NOTES.TXT", "des notes\n");
  const fs::path release = root / "release";
  // The script loops until the release file exists, so it is certain to be running when Execute
  // returns. Its later exit code 4, a failure in the test above, can no longer change the result.
  std::ofstream(root / "bin/xdg-open") << "#!/bin/sh\nwhile [ ! -e '" << release.string()
                                       << "' ]; do sleep 0.05; done\n"
                                       << "touch \"$0.done\"\nexit 4\n";
  fs::permissions(root / "bin/xdg-open", fs::perms::owner_all);
  EXPECT_GT(Shell().Execute("NOTES.TXT", "", "", ShowMode::Normal), 32);
  std::ofstream(release) << "";
  // Waiting for the last file the script writes keeps it from still looping when the folder is
  // removed. The file is empty, which gives a record without parts, and that still counts as
  // found.
  EXPECT_TRUE(WaitForRecord(root / "bin/xdg-open.done"));
}

TEST_F(DesktopShellTest, WindowsProgramsRunThroughWineWhenItIsThere) {
  File("arbo/JEUX/JEU.EXE", "MZ\x90\x00");
  File("arbo/JEUX/SETUP.BAT", "@echo off\r\n");
  // Without Wine: a program for another system.
  EXPECT_EQ(Shell().Execute("\\JEUX\\JEU.EXE", "-v", "\\JEUX", ShowMode::Normal), 12);
  EXPECT_EQ(Shell().Execute("\\JEUX\\SETUP.BAT", "", "\\JEUX", ShowMode::Normal), 12);

  // From here on wine is found through PATH. The same call that gave 12 now starts the program.
  Stub("wine", 0);
  EXPECT_GT(Shell().Execute("\\JEUX\\JEU.EXE", "-v \"a b\"", "\\JEUX", ShowMode::Normal), 32);
  auto record = WaitForRecord(root / "bin/wine.record");
  ASSERT_TRUE(record);
  EXPECT_EQ(fs::canonical(record->folder), fs::canonical(root / "arbo/JEUX"));
  const std::string wine = (root / "bin/wine").string();
  const std::string game = (root / "arbo/JEUX/JEU.EXE").string();
  // Wine gets the real path of the program first, then the words split from the parameters, with
  // "a b" as one word.
  EXPECT_EQ(record->argv, (Strings{wine, game, "-v", "a b"}));

  // A bare name of Windows' own programs is found in Wine's Windows folders.
  File("wine/drive_c/windows/system32/write.exe", "MZ");
  // The prefix is the folder that holds drive_c, so the lookup can reach windows/system32 below
  // it. WRITE.EXE is matched to write.exe there.
  settings["WINEPREFIX"] = (root / "wine").string();
  fs::remove(root / "bin/wine.record");
  EXPECT_GT(Shell().Execute("WRITE.EXE", "LETTRE.WRI", "", ShowMode::Normal), 32);
  record = WaitForRecord(root / "bin/wine.record");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->argv, (Strings{wine, (root / "wine/drive_c/windows/system32/write.exe").string(), "LETTRE.WRI"}));
  // Found neither in the arbo's folder nor among Wine's own programs, so the result is 2 for a
  // file not found, even though wine itself is there.
  EXPECT_EQ(Shell().Execute("WORD.EXE", "", "", ShowMode::Normal), 2);

  fs::remove(root / "bin/wine.record");
  EXPECT_GT(Shell().Execute("\\jeux\\jeu.exe", "", "\\JEUX", ShowMode::Minimised), 32);
  record = WaitForRecord(root / "bin/wine.record");
  ASSERT_TRUE(record);
  // To start minimised, the program goes through Wine's own start command. /unix tells it that a
  // host path follows, not a Windows one.
  EXPECT_EQ(record->argv, (Strings{wine, "start", "/min", "/unix", game}));
}

TEST_F(DesktopShellTest, FailuresGiveTheShellsResultCodes) {
  File("arbo/dossier/x", "");
  // A real program whose execute permission is taken away gives 5, access denied, and is not
  // passed on as a document.
  fs::copy_file(SELVARUNE_RECORD_START, root / "arbo/ferme");
  fs::permissions(root / "arbo/ferme", fs::perms::owner_read | fs::perms::owner_write);
  File("arbo/script", "#!/bin/sh\nexit 0\n");  // a script without execute permission
  // The script itself exists and may be run, but the system reports its interpreter as not found,
  // which gives 2.
  File("arbo/casse", "#!/nonexistent/interpreter\n");
  fs::permissions(root / "arbo/casse", fs::perms::owner_all);
  // The literal is split after 7F because the E that follows is a hex digit and would be read into
  // the escape. The length of 7 covers the header bytes, and the filler makes the rest invalid.
  // The ELF mark makes it count as a program, so it fails with 11, bad format, and is not opened
  // as a document.
  File("arbo/abime", std::string("\x7F"
                                 "ELF\x02\x01\x01",
                                 7) +
                         std::string(200, '\xFF'));  // no valid program
  fs::permissions(root / "arbo/abime", fs::perms::owner_all);
  settings["SELVARUNE_DRIVE_D"] = (root / "drive_c").string();
  // A lookup that fails gives 3 when the working folder is not there either, and 2 when only the
  // file is: C:\ABSENT gives 3, but dossier\NOM.EXE gives 2 because dossier exists. A folder named
  // as the file gives 5. The name with a semicolon is looked up whole and not cut into two
  // commands.
  const struct {
    const char* file;
    const char* directory;
    int result;
  } cases[] = {
      {"NOM.EXE", "", 2},
      {"", "", 2},
      {"C:\\ABSENT\\NOM.EXE", "C:\\ABSENT", 3},
      {"C:\\NOM.EXE", "C:\\", 2},  // a root is always there: only the file is missing
      {"\\NOM.EXE", "\\", 2},
      {"D:\\NOM.EXE", "D:\\", 2},
      {"dossier\\NOM.EXE", "dossier", 2},
      {"dossier", "", 5},
      {"ferme", "", 5},
      {"script", "", 5},
      {"casse", "", 2},
      {"abime", "", 11},
      {"record;touch", "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Shell().Execute(c.file, "", c.directory, ShowMode::Normal), c.result);
  }
}

TEST_F(DesktopShellTest, ABareNameIsAlsoLookedUpOnPath) {
  fs::copy_file(SELVARUNE_RECORD_START, root / "bin/outil");
  // The name on disk is outil, so the search along PATH ignores letter case as well.
  EXPECT_GT(Shell().Execute("OUTIL", "x", "", ShowMode::Normal), 32);
  const auto record = WaitForRecord(root / "bin/outil.record");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->argv, (Strings{(root / "bin/outil").string(), "x"}));
  // A name with a folder is never searched there.
  EXPECT_EQ(Shell().Execute("X\\OUTIL", "", "", ShowMode::Normal), 2);
}

// COMMAND, the DOS session, is the desktop's terminal in the arbo's folder;
// its switches would be commands for the terminal to run and are left out.
TEST_F(DesktopShellTest, TheDosSessionIsTheDesktopsTerminal) {
  EXPECT_EQ(Shell().Execute("COMMAND", "", "", ShowMode::Normal), 2);  // no terminal
  Stub("x-terminal-emulator", 0);
  EXPECT_GT(Shell().Execute("command.com", "/C rm -rf x", "", ShowMode::Normal), 32);
  const auto record = WaitForRecord(root / "bin/x-terminal-emulator.record");
  ASSERT_TRUE(record);
  EXPECT_EQ(fs::canonical(record->folder), fs::canonical(root / "arbo"));
  // Only the terminal's own path is recorded, so neither /C nor the words after it were passed on.
  EXPECT_EQ(record->argv, (Strings{(root / "bin/x-terminal-emulator").string()}));
}

}  // namespace
}  // namespace selvarune
