/*
 * Checks how script files reach the disk and come back: the cutting of raw bytes into lines, the
 * scrambling of each line, the replacing of a file, and the saving and loading of a whole Arbo.
 * WriteArboFile scrambles each line and ends it with CR LF; ReadArboFile cuts the bytes as
 * SplitFileLines does and undoes the scrambling. SaveArbo and LoadArbo sit on top and also set the
 * arbo's file name, even when the file access then fails. The tests on disk share one folder, made
 * afresh before each test and removed after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "model/scrambler.h"
#include "model/script_reader.h"
#include "model/script_writer.h"
#include "platform/errors.h"
#include "support/fake_platform.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using Lines = std::vector<std::string>;

// Turns ShortString lines into standard strings, so that whole lists can be compared and printed
// when a check fails.
Lines Strings(const std::vector<ShortString>& lines) {
  Lines out;
  for (const auto& line : lines) out.push_back(line.Str());
  return out;
}

// Binary mode keeps the bytes as given. The stream is a temporary, so the file is closed by the
// time the function returns.
void Spit(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class ArboFileTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = testing::FreshTestFolder("selvarune-arbo-file"); }
  void TearDown() override { fs::remove_all(folder_); }
  // The names are sorted because a directory iterator gives them in no fixed order. Comparing the
  // full list also shows any temporary file left beside the target.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder_)) names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path folder_;
};

TEST(SplitFileLines, LineEndsAndTheEndOfText) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  // CR LF is one line end but LF CR is two, so "a\n\rb" holds an empty line in the middle. An
  // ending after the last line adds no empty line. A NUL or a byte 26 ends the text, and a line
  // longer than 255 bytes loses the rest, not the line after it. The NUL case gives its length of
  // 9 because a plain literal would stop at the NUL.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
      {"a\r\nb\x1A"
       "c\r\n",
       {"a", "b"}},
      {std::string(300, 'x') + "\r\ny", {std::string(255, 'x'), "y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Strings(SplitFileLines(c.bytes)), c.lines) << c.bytes;
}

// Line ends at every place of a word, among bytes one bit away from CR and LF.
TEST(SplitFileLines, LineEndsAnywhereInALongLine) {
  const std::string near = "\x0C\x0E\x8D\x8A\x0B\x09\xFF\x2D\x1D";
  for (const char* ending : {"\r\n", "\r", "\n"}) {
    // Lengths 0 to 19 put the first ending at each offset of an eight-byte word at least twice;
    // the second line, three bytes longer, moves the next ending along as well.
    for (std::size_t length = 0; length < 20; ++length) {
      const std::string first = (near + near + near).substr(0, length);
      const std::string second = std::string(length + 3, '\xE9');
      const Lines lines = Strings(SplitFileLines(first + ending + second + ending + "z"));
      // The second character of the ending is the closing NUL for a lone CR or LF, which is how
      // the message tells CR LF from the two others.
      EXPECT_EQ(lines, (Lines{first, second, "z"})) << length << " " << (ending[1] ? "CR LF" : ending);
    }
  }
}

TEST_F(ArboFileTest, WritesOneScrambledLinePerScriptLineWithCrLf) {
  const fs::path file = folder_ / "demo.arb";
  // The script holds an empty line and one of 255 bytes, the longest a ShortString can be, so both
  // ends of the length range make the trip.
  const std::vector<ShortString> script = {"DefArbo(640,480,INTRO,Selvarune,5)", "", "[INTRO]",
                                           std::string(255, '\xE9')};
  WriteArboFile(file, script);
  const std::string bytes = FileBytes(file);
  std::string expected;
  for (const auto& line : script) expected += ScrambleLine(line).Str() + "\r\n";
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(Strings(ReadArboFile(file)), Strings(script));
  // ReadArboFileLines gives the lines still scrambled, so it must match the plain cutting of the
  // raw bytes.
  EXPECT_EQ(Strings(ReadArboFileLines(file)), Strings(SplitFileLines(bytes)));

  // An empty script gives a file of zero bytes, with no lone line end, and replaces the earlier
  // content completely.
  WriteArboFile(file, {});
  EXPECT_EQ(FileBytes(file), "");
  EXPECT_EQ(FolderNames(), Lines{"demo.arb"});
}

TEST_F(ArboFileTest, AFailedWriteKeepsTheOldContentAndLeavesNothingBehind) {
  // A target that is a folder: the new content is complete but cannot take its place.
  const fs::path target = folder_ / "taken.arb";
  fs::create_directories(target);
  Spit(target / "inside", "old");
  try {
    WriteArboFile(target, {"[A]"});
    // FAIL returns from the test and throws nothing, so the catch below cannot take it for the
    // expected error.
    FAIL() << "no error";
  } catch (const ArboError& error) {
    // rfind with position 0 can match only at the start, so a result of 0 means that the message
    // begins with this text. The reason that follows is left open.
    EXPECT_EQ(std::string(error.what())
                  .rfind("Impossible d'\xE9"
                         "crire le fichier " +
                             target.string(),
                         0),
              0u)
        << error.what();
  }
  EXPECT_EQ(FileBytes(target / "inside"), "old");
  EXPECT_EQ(FolderNames(), Lines{"taken.arb"});

  // A folder that does not exist.
  EXPECT_THROW(WriteArboFile(folder_ / "missing" / "x.arb", {"[A]"}), ArboError);
  EXPECT_EQ(FolderNames(), Lines{"taken.arb"});
}

TEST_F(ArboFileTest, ReplacingKeepsPermissionsAndFollowsLinks) {
  const fs::path real = folder_ / "real.arb";
  Spit(real, "old");
  // The group may read but others may not, a mode that a newly created file would not normally
  // get; the last check would fail if the replacing file kept its own mode.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, folder_ / "link.arb");
  // The write goes through the link: the link must stay a link, and the file it points to gets the
  // new bytes.
  WriteArboFile(folder_ / "link.arb", {"A"});
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.arb"));
  EXPECT_EQ(FileBytes(real), ScrambleLine("A").Str() + "\r\n");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ArboFileTest, ReadFailuresNameTheFile) {
  // The second path is the test folder itself: it exists but cannot be read as a file, and must
  // give the same kind of error as an absent one.
  for (const fs::path& file : {folder_ / "absent.arb", folder_}) {
    try {
      ReadArboFile(file);
      FAIL() << file;
    } catch (const ArboError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("Impossible de lire le fichier " + file.string() + " (", 0), 0u)
          << error.what();
    }
  }
}

TEST_F(ArboFileTest, SaveSetsTheFileNameAndWritesTheScript) {
  Arbo arbo;
  Scene& intro = arbo.AppendScene(std::make_unique<Scene>("INTRO"));
  arbo.startScene = &intro;
  auto entry = std::make_unique<ActionEntry>();
  entry->kind = ActionKind::End;
  intro.init.push_back(std::move(entry));
  const fs::path file = folder_ / "Caf\xC3\xA9.arb";  // UTF-8 on disk, windows-1252 in the arbo
  SaveArbo(arbo, file);
  // The two UTF-8 bytes C3 A9 of the path become the single byte E9 in the arbo.
  EXPECT_EQ(arbo.fileName, ShortString((folder_ / "Caf\xE9.arb").string()));
  EXPECT_EQ(Strings(ReadArboFile(file)), Strings(WriteScript(arbo)));

  EXPECT_THROW(SaveArbo(arbo, folder_ / "no" / "where.arb"), ArboError);
  // The name is set before the write is tried, so a failed save still leaves the new name in the
  // arbo.
  EXPECT_EQ(arbo.fileName, ShortString((folder_ / "no" / "where.arb").string()));
}

TEST_F(ArboFileTest, LoadReadsTheScriptAndAFailureChangesOnlyTheFileName) {
  testing::FakeMessageBoxes boxes;
  testing::FakeApplication application;
  testing::FakeFontCatalog fonts;
  const ModelServices services{boxes, application, fonts};
  const std::vector<ShortString> script = {"DefArbo(800,600,MENU,Demo,6)", "[MENU]", "Init:", "End(0)"};
  WriteArboFile(folder_ / "menu.arb", script);

  Arbo arbo;
  LoadArbo(arbo, folder_ / "menu.arb", services);
  // Loading puts the title in capitals: Demo is written back as DEMO.
  EXPECT_EQ(Strings(WriteScript(arbo)), (Lines{"DefArbo(800,600,MENU,DEMO,6)", "[MENU]", "Init:", "End(0)"}));
  EXPECT_EQ(arbo.fileName, ShortString((folder_ / "menu.arb").string()));
  EXPECT_TRUE(boxes.shown.empty());

  EXPECT_THROW(LoadArbo(arbo, folder_ / "absent.arb", services), ArboError);
  // Only the name follows the failed load. The scene and the width of the earlier script remain,
  // so the file must be read before the arbo is emptied.
  EXPECT_EQ(arbo.fileName, ShortString((folder_ / "absent.arb").string()));
  EXPECT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(arbo.width, 800);

  WriteArboFile(folder_ / "empty.arb", {});
  // An empty file is a valid script without scenes: it clears the arbo and shows no box.
  LoadArbo(arbo, folder_ / "empty.arb", services);
  EXPECT_TRUE(arbo.scenes.empty());
  EXPECT_TRUE(boxes.shown.empty());
}

// Opening reads the lines as ReadArboFile cuts them: every line ending, a
// line past 255 bytes, the end at a byte 26, and the reader's box (no start scene).
TEST_F(ArboFileTest, LoadTakesTheLinesAsReadArboFileCutsThem) {
  const std::vector<std::string> script = {"DefArbo(640,480,NONE,T,1)",
                                           "[A]",
                                           "Init:",
                                           "Bizarre(1)",
                                           "Text(1,2," + std::string(300, 'x') + ",Arial,-13,10,0,0)",
                                           "Nop()"};
  const char* endings[] = {"\r\n", "\r", "\n", "\r\n", "\n", "\x1A"};
  std::string bytes;
  for (std::size_t i = 0; i < script.size(); ++i) {
    // ShortString cuts the Text line to 255 bytes before it is scrambled, so the line in the file
    // has lost its font arguments and its closing parenthesis.
    const ShortString line(script[i]);
    bytes += ScrambleLine(line).Str() + endings[i];
  }
  bytes += ScrambleLine("End(0)").Str() + "\r\n";  // after the byte 26: never read
  // The bytes are written as they are, because WriteArboFile would end each line with CR LF.
  ReplaceWholeFile(folder_ / "mixed.arb", bytes);

  testing::FakeApplication application;
  testing::FakeFontCatalog fonts;
  testing::FakeMessageBoxes loadedBoxes;
  Arbo loaded;
  LoadArbo(loaded, folder_ / "mixed.arb", ModelServices{loadedBoxes, application, fonts});
  testing::FakeMessageBoxes readBoxes;
  Arbo read;
  // The same file read in two steps, with its own boxes, is the reference for the direct load
  // above.
  ReadScript(read, ReadArboFile(folder_ / "mixed.arb"), ModelServices{readBoxes, application, fonts});

  EXPECT_EQ(Strings(WriteScript(loaded)), Strings(WriteScript(read)));
  ASSERT_EQ(loaded.scenes.size(), 1u);
  // Bizarre(1) is no known action and gives no entry, and End(0) lies past the byte 26, so the
  // shortened Text and the Nop remain.
  EXPECT_EQ(loaded.scenes[0]->init.size(), 2u);
  ASSERT_EQ(loadedBoxes.shown.size(), 1u);
  ASSERT_EQ(readBoxes.shown.size(), 1u);
  EXPECT_EQ(loadedBoxes.shown[0].text, readBoxes.shown[0].text);
}

}  // namespace
}  // namespace selvarune
