// Reading a script in parts on several threads gives what reading it line by
// line gives: the same arbo, reports and line kinds, wherever the parts are cut.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "model/arbo_file.h"
#include "model/parts_at_once.h"
#include "model/scrambler.h"
#include "model/script_reader.h"
#include "model/script_writer.h"
#include "support/fake_platform.h"

namespace selvarune {
namespace {

// Lines whose meaning hangs on the lines before them: entries before any scene,
// sections carried over scene headers, a DefSurface under another section,
// DefArbo changing the size new surfaces take, duplicate and empty scene names,
// unknown conditions and unread lines.
std::vector<ShortString> TrickyScript(int scenes) {
  // These lines stand before the first scene header, so a cut among them leaves a part that starts
  // with no scene.
  std::vector<ShortString> lines = {"si Clavier(27) End(0)", "DefVar(A=1)", "Init:", "BMP(0,0,PERDU.BMP,0)", "Surface:",
                                    "DefSurface(1,2,3,4)",   "si ClicG Nop"};
  for (int i = 0; i < scenes; ++i) {
    const std::string n = std::to_string(i);
    // Names repeat every 7 scenes and block kinds every 6, so duplicates start at the eighth scene
    // and a name meets a different kind each time until 42 scenes have passed.
    lines.emplace_back("[s" + std::to_string(i % 7) + "]");
    switch (i % 6) {
      case 0:
        for (const char* line : {"Init:", "BMP(0,0,FOND.BMP,16384)", "si Inconnu Goto(X,)", "texte quelconque", "",
                                 "Surface:", "si ClicG Goto(S1,)"})
          lines.emplace_back(line);
        break;
      case 1:
        lines.emplace_back("Surface:");
        lines.emplace_back("DefSurface(" + n + "," + n + ",300,200)");
        for (const char* line : {"si MoveIn Curseur(3)", "Glob:", "DefSurface(9,9,9,9)", "si Every(3) Nop"})
          lines.emplace_back(line);
        break;
      // No section is named here. The block before it ended under "Glob:", so a part that starts
      // at this scene cannot tell from its own lines where the WAV belongs.
      case 2: lines.emplace_back("WAV(SONS\\AMBIANCE" + n + ".WAV,1)"); break;
      case 3:
        // The width changes with each such block, 303 for i = 3 and 309 for i = 9, so surfaces
        // made with the wrong size show up in the comparison.
        lines.emplace_back("DefArbo(" + std::to_string(300 + i) + ",600,S3,Titre " + n + ",5)");
        lines.emplace_back("Surface:");
        lines.emplace_back("si MoveOut Curseur(0)");
        break;
      case 4:
        for (const char* line :
             {"  Term:  ", "Text(1,2,Bonjour tout le monde,Arial,-16,12,255,3)", "# note", "Print(x)", "si Inconnu2"})
          lines.emplace_back(line);
        break;
      default:
        for (const char* line : {"[]", "DefVar(B=2)", "Surface:", "DefSurface(5,5,6,6)", "[s5]"})
          lines.emplace_back(line);
        break;
    }
  }
  return lines;
}

// Arbos are compared through what they write and a few settings, which makes results from separate
// arbos comparable with a plain ==.
struct Outcome {
  std::vector<std::string> arbo;  // the script it writes, its settings and start scene
  std::vector<std::tuple<std::size_t, ReportKind, std::string>> reports;
  std::vector<ScriptLineKind> kinds;
  bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const Arbo& arbo, const ScriptReading& reading) {
  Outcome outcome;
  for (const auto& line : WriteScript(arbo)) outcome.arbo.push_back(line.Str());
  // Adds what is compared directly instead of through the written lines. A missing start scene
  // becomes "-", so the null pointer is never followed.
  outcome.arbo.push_back(std::to_string(arbo.width) + "x" + std::to_string(arbo.height) + " " +
                         std::to_string(arbo.flags) + " " + arbo.title.Str() + " " +
                         (arbo.startScene != nullptr ? arbo.startScene->name.Str() : "-") + " " +
                         std::to_string(arbo.scenes.size()));
  for (const auto& report : reading.reports) outcome.reports.emplace_back(report.line, report.kind, report.text);
  outcome.kinds = reading.lineKinds;
  return outcome;
}

class ScriptPartsTest : public ::testing::Test {
 protected:
  // Gives the reference result: one reader takes the lines in order. Line returns the kind of each
  // line, so the kinds are gathered here and put into the reading that Finish returns.
  Outcome LineByLine(const std::vector<ShortString>& lines) {
    Arbo arbo;
    ScriptReader reader(arbo, services);
    std::vector<ScriptLineKind> kinds;
    for (const auto& line : lines) kinds.push_back(reader.Line(line));
    ScriptReading reading = reader.Finish();
    reading.lineKinds = std::move(kinds);
    return OutcomeOf(arbo, reading);
  }
  Outcome InParts(const std::vector<ShortString>& lines, std::size_t parts) {
    Arbo arbo;
    const ScriptReading reading = ReadScriptInParts(arbo, lines, services, parts);
    return OutcomeOf(arbo, reading);
  }
  // Starts from the bytes of an .arb file, so the cuts are made in the bytes and not between ready
  // lines. The line kinds are dropped, and callers must clear them in the expected outcome as
  // well.
  Outcome FileInParts(const std::string& bytes, std::size_t parts) {
    Arbo arbo;
    ScriptReading reading = ReadArboText(arbo, bytes, services, parts);
    Outcome outcome = OutcomeOf(arbo, reading);
    outcome.kinds.clear();
    return outcome;
  }

  testing::FakeMessageBoxes boxes;
  testing::FakeApplication application;
  testing::FakeFontCatalog fonts;
  ModelServices services{boxes, application, fonts, 96};
};

TEST_F(ScriptPartsTest, EveryCutGivesTheLineByLineReading) {
  const std::vector<ShortString> lines = TrickyScript(14);
  const Outcome expected = LineByLine(lines);
  // Makes sure there are reports to compare; two empty lists would agree whatever the cutting did.
  ASSERT_GE(expected.reports.size(), 5u);
  // Every line boundary falls between two parts for some count.
  for (std::size_t parts = 1; parts <= lines.size() + 1; ++parts) {
    EXPECT_EQ(InParts(lines, parts), expected) << parts << " parts";
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ScriptPartsTest, FileCutAnywhereGivesTheLineByLineReading) {
  const std::vector<ShortString> script = TrickyScript(8);
  // Every kind of line end, a line past 255 bytes, and what follows a byte 26.
  std::string bytes;
  const char* const endings[] = {"\r\n", "\n", "\r", "\r\n\n"};
  std::size_t i = 0;
  for (const auto& line : script) {
    bytes += ScrambleLine(line).View();
    // The ends are added after scrambling, which turns these lines into bytes of 32 and up, so no
    // scrambled byte can be mistaken for a line end or for byte 26.
    bytes += endings[i++ % 4];
  }
  // This makes 290 bytes, 35 more than a ShortString holds. The y's are added raw, since the
  // scrambled part alone must fit in one.
  bytes += ScrambleLine(ShortString(std::string(200, 'x'))).View() + std::string(90, 'y') + "\n";
  bytes += ScrambleLine(ShortString("[apres]")).View();
  const std::string file = bytes + "\x1a" + "\n[jamais]\n";
  std::vector<ShortString> lines;
  // The expected lines come from splitting the whole file at once, so the test shows that cutting
  // changes nothing, not that the splitting itself is right.
  for (const auto& line : SplitFileLines(file)) lines.push_back(UnscrambleLine(line));
  Outcome expected = LineByLine(lines);
  expected.kinds.clear();
  for (std::size_t parts = 1; parts <= 40; ++parts) {
    EXPECT_EQ(FileInParts(file, parts), expected) << parts << " parts";
  }
}

TEST_F(ScriptPartsTest, LargeScriptsAreReadInPartsAsLineByLine) {
  std::vector<ShortString> lines = TrickyScript(16000);
  std::size_t bytes = 0;
  for (const auto& line : lines) bytes += line.Size() + 2;
  // Guards the test's purpose: a script below this size is read as a single part, and no cut would
  // be tested.
  ASSERT_GT(bytes, kBytesPerExtraPart);
  const Outcome expected = LineByLine(lines);
  Arbo arbo;
  const ScriptReading reading = ReadScriptReporting(arbo, lines, services);
  EXPECT_TRUE(OutcomeOf(arbo, reading) == expected);
  // The same lines go through the file form as well, with the part count worked out from their
  // size instead of chosen by the test.
  Outcome fromFile = FileInParts(ArboFileBytes(lines), ScriptPartCount(bytes));
  Outcome withoutKinds = expected;
  withoutKinds.kinds.clear();
  EXPECT_TRUE(fromFile == withoutKinds);
}

// Parts 2 and 4 both fail, with different exception types, so the one that comes out shows which
// failure wins: the lowest part number, not whichever happens first.
TEST(PartsAtOnceTest, EveryPartRunsAndThoseBeforeTheFirstFailureAreTakenInOrder) {
  // Atomic because the parts may run on several threads at once. The vector below is a plain one,
  // so take must not be called from two threads at the same time.
  std::atomic<int> ran = 0;
  std::vector<std::size_t> taken;
  const auto take = [&taken](std::size_t part) { taken.push_back(part); };
  EXPECT_THROW(ForEachPartAtOnce(
                   5,
                   [&ran](std::size_t part) {
                     ++ran;
                     if (part == 2) throw std::runtime_error("deux");
                     if (part == 4) throw std::logic_error("quatre");
                   },
                   take),
               std::runtime_error);
  EXPECT_EQ(ran, 5);
  // Part 3 succeeds but is not taken, because it comes after the first failed part.
  EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1}));
  taken.clear();
  ForEachPartAtOnce(
      3, [](std::size_t) {}, take);
  EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2}));
  // One byte short of the threshold still gives a single part; at the other end, a very large
  // script must not go past kMaxParts.
  EXPECT_EQ(ScriptPartCount(kBytesPerExtraPart - 1), 1u);
  EXPECT_LE(ScriptPartCount(100 * kBytesPerExtraPart), kMaxParts);
}

}  // namespace
}  // namespace selvarune
