// Arbo folders and target folders prepared as an attacker would: pipes and
// devices where files are expected, links in and out, names that loop, files
// far larger than their kind. Each case runs under a time and memory limit and
// must end with a clear message, having written nothing outside its place.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Far below what reading any of these files whole would take.
constexpr long kMemoryLimitKilobytes = 400 * 1024;
// Turns a program that blocks, for instance on a pipe that nobody writes to, into a failed case
// instead of a test that hangs.
constexpr int kTimeLimitSeconds = 60;

// Selects the program and arguments in Run: the headless player, or selvarune-arb with gather or
// lint.
enum class Tool { Player, Gather, Lint };

// One row of the table. `prepare` runs once both folders and the two files in `outside` exist, so
// it may link to them; `entry` is the one action the script performs.
struct HostileCase {
  const char* label;
  std::function<void(const fs::path& arbo, const fs::path& outside)> prepare;
  Tool tool;
  std::string entry;     // the start scene's Init entry
  std::string expected;  // in the output (UTF-8)
};

// Creates the parent folders as needed. The stream is closed when the statement ends, so the bytes
// are in the file before a caller changes its size.
void Spit(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// No test opens the other end, so a program that simply opens the pipe for reading waits until the
// time limit.
void Fifo(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << file; }

// A sparse file: its size costs no disk.
void Huge(const fs::path& file, const std::string& head, std::uintmax_t size) {
  // The head is written first because resizing keeps the existing bytes and fills the rest with
  // zeros. The program thus meets a believable signature, or none when `head` is empty.
  Spit(file, head);
  fs::resize_file(file, size);
}

// Both links lead back to the folder they are in, so a path of a and A parts of whatever length
// ends in the arbo folder. The names differ only in case: a search that ignores case and tries
// both at each part would face 2 to the power 60 paths for 60 parts.
void LinkLoops(const fs::path& arbo) {
  fs::create_directory_symlink(".", arbo / "a");
  fs::create_directory_symlink(".", arbo / "A");
}

// Mixes the two spellings, so that neither link fits the whole name exactly: three parts with
// x.bmp give A\a\a\x.bmp.
std::string DeepName(int parts, const std::string& file) {
  std::string name;
  for (int i = 0; i < parts; ++i) name += (i % 3 == 0) ? "A\\" : "a\\";
  return name + file;
}

class HostileFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing::FreshTestFolder("hostile"); }
  void TearDown() override { fs::remove_all(folder); }

  // The order matters: the folders and the two files to protect come first, then the case's own
  // preparation, which may link to them, and last the script and the program.
  testing::ProgramOutcome Run(const HostileCase& c, const fs::path& arbo, const fs::path& outside) {
    fs::create_directories(arbo);
    fs::create_directories(outside);
    Spit(outside / "notes.txt", "the user's notes");
    Spit(outside / "victim.sh", "the user's script");
    c.prepare(arbo, outside);
    const fs::path file = arbo / "essai.arb";
    WriteArboFile(file, {"DefArbo(64,48,A,Essai,0)", "[A]", "Init:", ShortString(c.entry)});
    switch (c.tool) {
      case Tool::Player:
        // The offscreen platform lets Qt start on a machine without a display.
        return testing::RunProgram(testing::BuiltProgram("selvarune-run"), {"--headless", "--arbo", file.string()},
                                   {"QT_QPA_PLATFORM=offscreen"}, kTimeLimitSeconds);
      case Tool::Gather:
        // A stub stands for the player that gather is told to pack. --force is given because the
        // last case fills the cd folder beforehand.
        Spit(folder / "fake-run", "#!/bin/sh\n");
        return testing::RunProgram(
            testing::BuiltProgram("selvarune-arb"),
            {"gather", file.string(), (folder / "cd").string(), "--runtime", (folder / "fake-run").string(), "--force"},
            {}, kTimeLimitSeconds);
      case Tool::Lint:
        return testing::RunProgram(testing::BuiltProgram("selvarune-arb"), {"lint", file.string()}, {},
                                   kTimeLimitSeconds);
    }
    // The three enumerators return above; this gives the function a value on the remaining path.
    return {};
  }

  fs::path folder;
};

TEST_F(HostileFolderTest, EveryCaseEndsWithAClearMessageAndWritesNothingOutside) {
  // For the case that needs no file of its own: its script names /dev/zero directly.
  const auto none = [](const fs::path&, const fs::path&) {};
  // The sizes are picked around the limits. 1 GiB is over the 512 Mo allowed for a picture,
  // whereas 400 MiB is under it and has to be refused by its content. As the memory limit is also
  // 400 MiB, loading that file whole to find out would fail the case.
  const std::vector<HostileCase> cases = {
      {"a picture that is a pipe", [](const fs::path& a, const fs::path&) { Fifo(a / "x.bmp"); }, Tool::Player,
       "BMP(0,0,x.bmp,0)", "MESSAGE: Impossible de lire l'image"},
      {"a picture linked to an endless device",
       [](const fs::path& a, const fs::path&) { fs::create_symlink("/dev/zero", a / "z.bmp"); }, Tool::Player,
       "BMP(0,0,z.bmp,0)", "MESSAGE: Impossible de lire l'image"},
      {"a huge picture", [](const fs::path& a, const fs::path&) { Huge(a / "big.bmp", "BM", std::uintmax_t{1} << 30); },
       Tool::Player, "BMP(0,0,big.bmp,0)", "fichier trop volumineux (plus de 512 Mo)"},
      {"a large file that is no picture",
       [](const fs::path& a, const fs::path&) { Huge(a / "zero.bmp", "", std::uintmax_t{400} << 20); }, Tool::Player,
       "BMP(0,0,zero.bmp,0)", "format d'image inconnu"},
      {"a memo that is a pipe", [](const fs::path& a, const fs::path&) { Fifo(a / "m.txt"); }, Tool::Player,
       "Routine(ShowMemo(0,0,10,10,m.txt))", "MESSAGE: Impossible de lire le fichier M.TXT"},
      {"an endless memo", none, Tool::Player, "Routine(ShowMemo(0,0,10,10,/dev/zero))",
       "MESSAGE: Impossible de lire le fichier /DEV/ZERO"},
      {"a memo that is a folder", [](const fs::path& a, const fs::path&) { fs::create_directory(a / "sub"); },
       Tool::Player, "Routine(ShowMemo(0,0,10,10,sub))", "MESSAGE: Impossible de lire le fichier SUB"},
      {"a huge memo", [](const fs::path& a, const fs::path&) { Huge(a / "big.txt", "texte", std::uintmax_t{2} << 30); },
       Tool::Player, "Routine(ShowMemo(0,0,10,10,big.txt))",
       "MESSAGE: Fichier trop volumineux : BIG.TXT (plus de 1 Mo)"},
      {"a huge sound file as music",
       [](const fs::path& a, const fs::path&) { Huge(a / "big.mid", "RIFF\x10\0\0\0WAVE", std::uintmax_t{1} << 30); },
       // Opened as what it holds, a sound, whose header is no use.
       Tool::Player, "MID(big.mid,0)", "Format de fichier illisible ou non pris en charge"},
      {"a huge MIDI file",
       [](const fs::path& a, const fs::path&) { Huge(a / "big.mid", "MThd\0\0\0\6", std::uintmax_t{1} << 30); },
       Tool::Player, "MID(big.mid,0)", "Fichier trop volumineux"},
      {"music that is a pipe", [](const fs::path& a, const fs::path&) { Fifo(a / "m.mid"); }, Tool::Player,
       "MID(m.mid,0)", "Fichier introuvable"},
      {"a deep name through looping links", [](const fs::path& a, const fs::path&) { LinkLoops(a); }, Tool::Player,
       "BMP(0,0," + DeepName(60, "x.bmp") + ",0)", "MESSAGE: Fichier introuvable"},
      {"a deep name, analysed", [](const fs::path& a, const fs::path&) { LinkLoops(a); }, Tool::Lint,
       "BMP(0,0," + DeepName(60, "x.bmp") + ",0)", "x.bmp"},
      {"a deep name, gathered", [](const fs::path& a, const fs::path&) { LinkLoops(a); }, Tool::Gather,
       "BMP(0,0," + DeepName(60, "x.bmp") + ",0)", "warning: Fichier introuvable"},
      {"a source that is a pipe, gathered", [](const fs::path& a, const fs::path&) { Fifo(a / "x.bmp"); }, Tool::Gather,
       "BMP(0,0,x.bmp,0)", "warning: Fichier introuvable"},
      {"a target holding links out",
       [this](const fs::path& a, const fs::path& outside) {
         Spit(a / "fond.bmp", "BM-fond");
         // The links sit at the names gather writes to: the copied picture and the two Go files.
         // Writing through one of them would change notes.txt or victim.sh, which the checks after
         // each run compare.
         fs::create_directories(folder / "cd" / "IMAGES");
         fs::create_symlink(outside / "notes.txt", folder / "cd" / "IMAGES" / "fond.bmp");
         fs::create_symlink(outside / "victim.sh", folder / "cd" / "Go");
         fs::create_symlink(outside / "victim.sh", folder / "cd" / "Go.arb");
       },
       Tool::Gather, "BMP(0,0,fond.bmp,0)", "gathered 1 files"},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.label);
    // SetUp runs once for the whole table, so the folder is emptied here; a cd folder or pipe left
    // by one case would change the next.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path outside = folder / "outside";
    const testing::ProgramOutcome outcome = Run(c, folder / "arbo", outside);
    EXPECT_FALSE(outcome.killed);
    EXPECT_LT(outcome.peakKilobytes, kMemoryLimitKilobytes);
    // Both streams are searched, so a row need not say which of them its program writes to.
    EXPECT_NE((outcome.out + outcome.err).find(c.expected), std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(testing::FileBytes(outside / "notes.txt"), "the user's notes");
    EXPECT_EQ(testing::FileBytes(outside / "victim.sh"), "the user's script");
    // The content alone would not show a change of mode: making Go executable through its link
    // would set the bit on victim.sh, which is created without it.
    EXPECT_EQ(fs::status(outside / "victim.sh").permissions() & fs::perms::owner_exec, fs::perms::none);
  }
}

}  // namespace
}  // namespace selvarune
