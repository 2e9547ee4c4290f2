/*
 * Runs tables of typed names through the disc-name and executable-name checks and compares each
 * result with the expected one, covering case, length, separators and empty input.
 */
#include <gtest/gtest.h>

#include "gather/name_checks.h"

namespace selvarune {
namespace {

TEST(NameChecks, FileNamesThatACdHolds) {
  // The stem may have eight characters and the extension three: ABCDEFGH.WAV fits, while
  // ABCDEFGHI.WAV (nine) and FOND.BMPX (four) don't. In "f\xE9te.bmp" the hex escape stops at the
  // t, which is no hex digit.
  const struct {
    const char* name;
    bool fits;
  } cases[] = {
      {"FOND.BMP", true},
      {"fond.bmp", true},
      {"A", true},
      {"ABCDEFGH.WAV", true},
      {"ABCDEFGHI.WAV", false},
      {"FOND.BMPX", false},
      {"MY-FILE.BMP", false},
      {"A B.BMP", false},
      {"A.B.BMP", false},
      {".BMP", false},
      {"", false},
      {"f\xE9te.bmp", false},
      {"SON_1.MID", true},
      {"NOEXT", true},
  };
  for (const auto& c : cases) EXPECT_EQ(FitsIso9660Level1(c.name), c.fits) << c.name;
  EXPECT_TRUE(FitsIso9660Level1Folder("images"));
  EXPECT_FALSE(FitsIso9660Level1Folder("IMAGES.OLD"));
  // Nine characters, one past the limit.
  EXPECT_FALSE(FitsIso9660Level1Folder("MUSIQUES2"));
}

TEST(NameChecks, ExecutableNames) {
  const struct {
    const char* typed;
    const char* fileName;  // nullptr: not usable
    // Not compared in rows whose fileName is nullptr.
    bool conventional;
  } cases[] = {
      {"Go.Exe", "Go", true},
      {"GO.EXE", "GO", true},
      {"go", "go", true},
      {" Go.exe ", "Go", true},
      {"ABCDEFGH.EXE", "ABCDEFGH", true},
      {"ABCDEFGHI.EXE", "ABCDEFGHI", false},
      {"Go.com", "Go.com", false},
      {"Mon jeu", "Mon jeu", false},
      {"", nullptr, false},
      {".exe", nullptr, false},
      {"../Go.exe", nullptr, false},
      {"a\\b.exe", nullptr, false},
      {"..", nullptr, false},
      {"C:GO.EXE", nullptr, false},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseExecutableName(c.typed);
    if (c.fileName == nullptr) {
      EXPECT_FALSE(parsed) << c.typed;
      continue;
    }
    // ASSERT rather than EXPECT: the lines below dereference parsed, so an empty result must end
    // the test here.
    ASSERT_TRUE(parsed) << c.typed;
    EXPECT_EQ(parsed->fileName, c.fileName);
    EXPECT_EQ(parsed->conventional, c.conventional) << c.typed;
  }
}

}  // namespace
}  // namespace selvarune
