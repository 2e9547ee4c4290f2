// What is saved comes back: random arbos saved and opened again are the arbo
// that was saved, and a second save gives the same bytes; files that already
// read back unchanged are written exactly as before quoting existed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "model/integrity_check.h"
#include "model/scrambler.h"
#include "model/script_reader.h"
#include "model/script_writer.h"
#include "support/fake_platform.h"
#include "support/program_run.h"
#include "support/random_arbo.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;

fs::path Source(const char* name) { return fs::path(std::getenv("SELVARUNE_SOURCE_DIR")) / name; }

class RoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& face : testing::RandomArbo::Faces()) fonts.faces.insert(face);
  }
  // The lines as an .arb file holds them, read back into a fresh arbo.
  void ReadBack(const std::vector<ShortString>& lines, Arbo& into) {
    std::vector<ShortString> scrambled;
    for (const auto& line : lines) scrambled.push_back(ScrambleLine(line));
    std::vector<ShortString> plain;
    for (const auto& line : SplitFileLines(JoinFileLines(scrambled))) plain.push_back(UnscrambleLine(line));
    ReadScript(into, plain, services);
  }

  testing::FakeMessageBoxes boxes;
  testing::FakeApplication application;
  testing::FakeFontCatalog fonts;
  ModelServices services{boxes, application, fonts, 96};
};

TEST_F(RoundTripTest, RandomArbosComeBackEqualAndASecondSaveGivesTheSameBytes) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    testing::RandomArbo random(seed);
    Arbo saved;
    random.Fill(saved);
    const std::vector<ShortString> first = WriteScript(saved);
    Arbo opened;
    boxes.shown.clear();
    ReadBack(first, opened);
    ASSERT_EQ(testing::Describe(opened), testing::Describe(saved)) << "seed " << seed;
    ASSERT_EQ(WriteScript(opened), first) << "seed " << seed;
    // With a start scene the reading has nothing to say.
    if (saved.startScene != nullptr) {
      EXPECT_TRUE(boxes.shown.empty()) << "seed " << seed;
    }
    // Nothing in such an arbo is beyond what the script carries.
    testing::FakeMessageBoxes checked;
    CheckIntegrity(saved, checked, application);
    for (const std::string& text : checked.Texts()) {
      EXPECT_EQ(text.find("impossible"), std::string::npos) << "seed " << seed << ": " << text;
    }
  }
}

TEST_F(RoundTripTest, ThroughFilesTheSecondSaveGivesTheSameBytes) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("round-trip-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (std::uint32_t seed = 1000; seed < 1010; ++seed) {
    testing::RandomArbo random(seed);
    Arbo saved;
    random.Fill(saved);
    SaveArbo(saved, folder / "first.arb");
    Arbo opened;
    LoadArbo(opened, folder / "first.arb", services);
    EXPECT_EQ(testing::Describe(opened), testing::Describe(saved)) << "seed " << seed;
    SaveArbo(opened, folder / "second.arb");
    EXPECT_EQ(FileBytes(folder / "second.arb"), FileBytes(folder / "first.arb")) << "seed " << seed;
  }
  fs::remove_all(folder);
}

// Scripts written before quoting existed, which read back unchanged: the same
// lines again, byte for byte, as a plain script and as an .arb file.
TEST_F(RoundTripTest, FilesThatAlreadyReadBackAreWrittenAsBefore) {
  for (const char* name : {"tests/model/data/demo_rewritten.txt", "tests/model/data/every_kind_rewritten.txt"}) {
    const std::string bytes = FileBytes(Source(name));
    ASSERT_FALSE(bytes.empty()) << name;
    const std::vector<ShortString> lines = SplitFileLines(bytes);
    Arbo arbo;
    ReadScript(arbo, lines, services);
    EXPECT_TRUE(boxes.shown.empty()) << name;
    std::string written;
    for (const auto& line : WriteScript(arbo)) written += line.Str() + "\n";
    EXPECT_EQ(written, bytes) << name;
  }
  // The demo's .arb file opens into the arbo whose script is the first of them.
  Arbo demo;
  ReadScript(demo, ReadArboFile(Source("examples/demo/demo.arb")), services);
  EXPECT_EQ(WriteScript(demo), SplitFileLines(FileBytes(Source("tests/model/data/demo_rewritten.txt"))));
}

}  // namespace
}  // namespace selvarune
