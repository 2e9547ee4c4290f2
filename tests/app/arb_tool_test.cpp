// selvarune-arb end to end: the built tool run on files the tests write.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "model/scrambler.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;

using Outcome = testing::ProgramOutcome;
using testing::RunProgram;

// Runs the built selvarune-arb on files written into a fresh folder, then compares its exit code,
// its two output streams and the bytes it leaves with what is expected. The fixture's SetUp finds
// the program and makes the folder, Spit and In prepare the inputs there, and Run starts the tool,
// while tests that need an environment variable or git go through RunProgram directly. Exit codes
// carry meaning: 0 is success, even when reading printed messages, 1 means check found something,
// and 2 is a refused command line or a file that cannot be read or written.
void Spit(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class ArbToolTest : public ::testing::Test {
 protected:
  // gtest skips the body of a test whose SetUp fails fatally, so the ASSERT lines keep every test
  // from running against a tool that was not built.
  void SetUp() override {
    const char* binaryDir = std::getenv("SELVARUNE_BINARY_DIR");
    ASSERT_NE(binaryDir, nullptr);
    tool_ = testing::BuiltProgram("selvarune-arb");
    ASSERT_TRUE(fs::exists(tool_)) << tool_;
    folder_ = testing::FreshTestFolder("selvarune-arb-tool");
  }
  void TearDown() override { fs::remove_all(folder_); }

  Outcome Run(const std::vector<std::string>& arguments) const { return testing::RunProgram(tool_, arguments); }
  std::string In(const std::string& name) const { return (folder_ / name).string(); }

  fs::path tool_;
  fs::path folder_;
};

// The example arbo of the script documentation, with windows-1252 text.
const std::string kExample =
    "DefArbo(640,480,INTRO,Selvarune,5)\r\n"
    "DefVar(X=0)\r\n"
    "DefVar(NOM$=Paul)\r\n"
    "si Clavier(27) End(0)\r\n"
    "[INTRO]\r\n"
    "Init:\r\n"
    "BMP(0,0,FOND.BMP,16384)\r\n"
    "Glob:\r\n"
    "si Every(64) et (X>3) Goto(MENU,Reset)\r\n"
    "Surface:\r\n"
    "DefSurface(213,160,426,320)\r\n"
    "si ClicG Goto(MENU,)\r\n"
    "[MENU]\r\n"
    "Init:\r\n"
    "WAV(BIENVENUE\xC9T\xC9.WAV,0)\r\n";

// Drops every '\r', wherever it stands. That is enough here because kExample has them only at its
// line ends, and unscramble prints lines ending in LF alone.
std::string WithLf(std::string text) {
  std::string out;
  for (const char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

TEST_F(ArbToolTest, HelpVersionAndBadCommandLines) {
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.code, 0);
  for (const char* word : {"unscramble", "scramble", "rewrite", "check"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.code, 0);
  // rfind with position 0 is a prefix test, so the version number after the name is left free.
  EXPECT_EQ(version.out.rfind("selvarune-arb ", 0), 0u);

  // No command, an unknown one, missing operands, and one operand too many for check. Each must
  // leave standard output empty, so that a pipe never receives the complaint as data.
  const std::vector<std::vector<std::string>> bad = {
      {}, {"frobnicate"}, {"unscramble"}, {"scramble", "a"}, {"check", "a", "b"}, {"rewrite"}};
  for (const auto& arguments : bad) {
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.code, 2) << (arguments.empty() ? "" : arguments[0]);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err, "");
  }
}

// The libraries the program loads at its start, as the dynamic loader lists
// them: media and drawing come only with the commands that need them.
TEST_F(ArbToolTest, StartsWithoutTheMediaAndDrawingLibraries) {
  // With this variable set, the dynamic loader lists the libraries and exits before main, so
  // --version itself is never acted on.
  const Outcome loaded = testing::RunProgram(tool_, {"--version"}, {"LD_TRACE_LOADED_OBJECTS=1"});
  ASSERT_EQ(loaded.code, 0);
  // Guards the loop below, which would also pass on an empty listing.
  ASSERT_NE(loaded.out.find("libc.so"), std::string::npos) << loaded.out;
  for (const char* library : {"libavcodec", "libavformat", "libfluidsynth", "libSDL2", "libcdio", "libgvc", "libQt"})
    EXPECT_EQ(loaded.out.find(library), std::string::npos) << library;
}

TEST_F(ArbToolTest, MissingOrUnwritableFilesExitTwo) {
  const Outcome missing = Run({"unscramble", In("absent.arb")});
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err,
            "selvarune-arb: Impossible de lire le fichier " + In("absent.arb") + " (fichier ou dossier introuvable)\n");
  // The folder "no" is never created, so the output cannot be opened although the input reads
  // well.
  Spit(In("s.txt"), "[A]\n");
  const Outcome unwritable = Run({"scramble", In("s.txt"), In("no/where.arb")});
  EXPECT_EQ(unwritable.code, 2);
  // The literal is split after \xA9 because a hex escape swallows every hex digit that follows,
  // and the "c" of "crire" is one. Only the start of the message is compared; the reason after the
  // path is left free.
  EXPECT_EQ(unwritable.err.rfind("selvarune-arb: Impossible d'\xC3\xA9"
                                 "crire le fichier " +
                                     In("no/where.arb"),
                                 0),
            0u)
      << unwritable.err;
}

TEST_F(ArbToolTest, ScrambleAndUnscrambleKeepTheBytes) {
  Spit(In("example.txt"), kExample);
  ASSERT_EQ(Run({"scramble", In("example.txt"), In("example.arb")}).code, 0);
  std::string expected;
  std::size_t start = 0;
  // Scrambles each line by itself and puts CRLF back. The first line has 34 characters, so end is
  // 34 and the next start 36. Text after the last CRLF would be left out, so kExample must end
  // with one.
  for (std::size_t end; (end = kExample.find("\r\n", start)) != std::string::npos; start = end + 2) {
    expected += ScrambleLine(kExample.substr(start, end - start)).Str() + "\r\n";
  }
  EXPECT_EQ(FileBytes(In("example.arb")), expected);
  const Outcome back = Run({"unscramble", In("example.arb")});
  EXPECT_EQ(back.code, 0);
  // The \xC9 bytes must come back as single windows-1252 bytes; only the line ends differ from the
  // input.
  EXPECT_EQ(back.out, WithLf(kExample));
  EXPECT_EQ(back.err, "");
}

TEST_F(ArbToolTest, RewriteBetweenScriptsAndArbFilesInAnyCase) {
  Spit(In("example.txt"), kExample);
  std::string upper = WithLf(kExample);
  // The title is the one text a rewrite changes here: it comes back in capitals. The replacement
  // has the same 9 characters, and the first match is the title in DefArbo.
  upper.replace(upper.find("Selvarune"), 9, "SELVARUNE");

  ASSERT_EQ(Run({"rewrite", In("example.txt"), In("EXAMPLE.ARB")}).code, 0);
  ASSERT_EQ(Run({"rewrite", In("EXAMPLE.ARB"), In("back.txt")}).code, 0);
  EXPECT_EQ(FileBytes(In("back.txt")), upper);
  EXPECT_EQ(Run({"unscramble", In("EXAMPLE.ARB")}).out, upper);

  // Reading's messages come out on standard output, one line each.
  Spit(In("odd.txt"), "si Souris End(0)\n[a]\n");
  // The line with the unknown condition is dropped and the scene name put in capitals, yet the
  // exit code stays 0: messages from reading are not failures.
  const Outcome odd = Run({"rewrite", In("odd.txt"), In("odd.arb")});
  EXPECT_EQ(odd.code, 0);
  EXPECT_EQ(odd.out,
            "MESSAGE: Condition inconnue:SOURIS\nMESSAGE: Erreur scene de d\xC3\xA9part:Aucune ou mauvais nom\n");
  EXPECT_EQ(Run({"unscramble", In("odd.arb")}).out, "[A]\n");  // an empty scene is written and comes back

  // Text faces count when installed: the Windows faces always, unknown ones never.
  Spit(In("faces.txt"), "Text(1,2,Hi,Courier New,-16,12,0,1)\nText(1,2,Hi,No Such Face,-16,12,0,1)\n");
  ASSERT_EQ(Run({"rewrite", In("faces.txt"), In("faces2.txt")}).code, 0);
  EXPECT_EQ(FileBytes(In("faces2.txt")), "Text(1,2,Hi,Courier New,-16,12,0,1)\nText(1,2,Hi,System,-16,12,0,1)\n");
}

TEST_F(ArbToolTest, CheckPrintsEachFindingAndExitsOneOnFindings) {
  Spit(In("good.txt"), kExample);
  const Outcome good = Run({"check", In("good.txt")});
  EXPECT_EQ(good.code, 0);
  EXPECT_EQ(good.out, "");

  // A leads to B, which calls C, a scene that does not exist: first finding. D leads to A but
  // nothing leads to D: second finding. B going to itself is not reported.
  Spit(In("bad.txt"),
       "DefArbo(640,480,A,T,5)\n[A]\nInit:\nGoto(B,)\n[B]\nGlob:\nCall(C,)\nGoto(B,)\n[D]\nTerm:\nGoto(A,)\n");
  ASSERT_EQ(Run({"scramble", In("bad.txt"), In("bad.arb")}).code, 0);
  const Outcome bad = Run({"check", In("bad.arb")});
  EXPECT_EQ(bad.code, 1);
  // The "\\n" is a backslash and an "n", not a line break, so each finding stays on one line of
  // output. The literals are cut before "e" because it would be read as part of the hex escape.
  EXPECT_EQ(bad.out,
            "MESSAGE: B - Glob\\nSc\xC3\xA8ne C solicit\xC3\xA9"
            "e mais inexistante\n"
            "MESSAGE: D\\nSc\xC3\xA8ne isol\xC3\xA9"
            "e (jamais solicit\xC3\xA9"
            "e)\n");
}

TEST_F(ArbToolTest, GitDiffsArbFilesAsTextThroughTheTextconvDriver) {
  const std::string repo = In("repo");
  if (RunProgram("git", {"--version"}).code != 0) GTEST_SKIP() << "git is not installed";
  ASSERT_EQ(RunProgram("git", {"init", "-q", repo}).code, 0);
  const auto git = [&](std::vector<std::string> arguments) {
    // Git runs the textconv command with a file's path added at the end and compares what it
    // prints. Passing the settings with -c keeps the test independent of the user's own git
    // configuration.
    arguments.insert(arguments.begin(), {"-C", repo, "-c", "user.name=Test", "-c", "user.email=test@example.org", "-c",
                                         "diff.arb.textconv=" + tool_.string() + " unscramble"});
    return RunProgram("git", arguments);
  };
  Spit(repo + "/.gitattributes", "*.arb diff=arb\n");
  Spit(In("v1.txt"), "[INTRO]\nInit:\nEnd(0)\n");
  Spit(In("v2.txt"), "[INTRO]\nInit:\nEnd(1)\n");
  ASSERT_EQ(Run({"scramble", In("v1.txt"), repo + "/demo.arb"}).code, 0);
  ASSERT_EQ(git({"add", "."}).code, 0);
  ASSERT_EQ(git({"commit", "-q", "-m", "v1"}).code, 0);
  // Version 2 is left unstaged, so a plain git diff compares it with the committed version 1.
  ASSERT_EQ(Run({"scramble", In("v2.txt"), repo + "/demo.arb"}).code, 0);
  const Outcome diff = git({"diff", "--no-color"});
  EXPECT_EQ(diff.code, 0);
  EXPECT_NE(diff.out.find("\n-End(0)\n+End(1)\n"), std::string::npos) << diff.out;
}

}  // namespace
}  // namespace selvarune

namespace selvarune {
namespace {

TEST_F(ArbToolTest, APlainScriptCutByByteZeroOr26SaysWhere) {
  for (const char cut : {'\0', '\x1A'}) {
    std::string script = "[A]\r\nInit:\nNop() ";
    // Added as a single char: a zero byte inside a string literal would end the text there.
    script += cut;
    script += "\nReturn()\n";
    Spit(In("cut.txt"), script);
    const Outcome outcome = Run({"rewrite", In("cut.txt"), In("out.txt")});
    EXPECT_EQ(outcome.code, 0);
    // The cut falls after "Nop() " on the third line. What follows it, Return(), is not read, so
    // it is absent from the output, and the exit code is still 0.
    EXPECT_NE(outcome.err.find("cut.txt:3: octet 0 ou 26"), std::string::npos) << outcome.err;
    EXPECT_EQ(FileBytes(In("out.txt")), "[A]\nInit:\nNop()\n");
  }
  Spit(In("whole.txt"), "[A]\n");
  EXPECT_EQ(Run({"rewrite", In("whole.txt"), In("out.txt")}).err, "");
}

TEST_F(ArbToolTest, WritingToStandardOutputWritesThroughIt) {
  Spit(In("a.txt"), "[A]\nInit:\nNop()\n");
  const fs::path link = In("link.txt");
  fs::create_symlink("/dev/stdout", link);
  for (const std::string& target : {std::string("/dev/stdout"), link.string()}) {
    const Outcome outcome = Run({"rewrite", In("a.txt"), target});
    EXPECT_EQ(outcome.code, 0) << target << ": " << outcome.err;
    EXPECT_EQ(outcome.out, "[A]\nInit:\nNop()\n") << target;
  }
  // Had the tool put a new file in place of its target, the link would now be a regular file.
  EXPECT_TRUE(fs::is_symlink(link));

  // A named pipe is written through, not replaced by a file.
  const fs::path pipe = In("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // O_NONBLOCK lets this open return although no writer exists yet. Having a reader in place first
  // also keeps the tool's own open from waiting.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string received;
  // Reads on a thread of its own because Run below returns only once the tool has ended.
  std::thread drain([&] {
    for (int waited = 0; waited < 200; ++waited) {  // at most 10 s
      pollfd ready{reader, POLLIN, 0};
      if (::poll(&ready, 1, 50) <= 0) continue;
      char buffer[256];
      const ssize_t got = ::read(reader, buffer, sizeof buffer);
      if (got > 0) received.append(buffer, static_cast<std::size_t>(got));
      // A read of 0 bytes means no writer holds the pipe open. Before anything has arrived that is
      // not yet the end, so the loop goes on.
      if (got == 0 && !received.empty()) break;
    }
  });
  const Outcome piped = Run({"rewrite", In("a.txt"), pipe.string()});
  // Joined before received is looked at, which is why the string needs no lock.
  drain.join();
  ::close(reader);
  EXPECT_EQ(piped.code, 0) << piped.err;
  EXPECT_EQ(received, "[A]\nInit:\nNop()\n");
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);

  // A regular file behind a link is still replaced whole.
  fs::remove(link);
  // "old" must vanish entirely while the link keeps pointing at the same name.
  Spit(In("real.txt"), "old");
  fs::create_symlink(In("real.txt"), link);
  EXPECT_EQ(Run({"rewrite", In("a.txt"), link.string()}).code, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(FileBytes(In("real.txt")), "[A]\nInit:\nNop()\n");
}

}  // namespace
}  // namespace selvarune
