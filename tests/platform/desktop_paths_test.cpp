/*
 * Checks how DOS-style names are matched to real files on a case-sensitive file system, against a
 * small tree built in a fresh temporary folder for each fixture test. The resolver gets its
 * settings through a callback that reads a map, so a test fills the map first, then calls Paths()
 * and compares Resolve with an expected path or with no value. The last test touches no files and
 * checks a drive's setting name and the case-blind comparison of single-byte names.
 */
#include "platform/desktop/desktop_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace selvarune {
namespace {
namespace fs = std::filesystem;

class DesktopPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("selvarune-paths-" + std::to_string(std::random_device{}()));
    // FOND.BMP and fond.bmp must exist side by side, which needs a file system that tells case
    // apart. The accented name is UTF-8 on disk, while the tests ask for it in single-byte form.
    for (const char* file :
         {"arbo/FOND.BMP", "arbo/fond.bmp", "arbo/Images/Fond.bmp", "arbo/a/X.BMP", "arbo/\xC3\x89T\xC3\x89.BMP",
          "current/Other.bmp", "current/FOND.BMP", "cd/Arbo/Images/fond.BMP", "arbo/D.BMP"}) {
      fs::create_directories((root / file).parent_path());
      std::ofstream(root / file) << "x";
    }
    fs::create_directories(root / "arbo/A");  // an exact folder without the file
  }
  void TearDown() override { fs::remove_all(root); }

  DesktopPaths Paths() {
    // The callback captures the fixture, so the returned object must not outlive the test. A name
    // absent from the map gives no value, like an unset variable.
    DesktopPaths paths(
        [this](const std::string& name) -> std::optional<std::string> {
          const auto found = settings.find(name);
          if (found == settings.end()) return std::nullopt;
          return found->second;
        },
        (root / "current").string());
    paths.SetArboFolder((root / "arbo").string());
    return paths;
  }
  // Joins text only and does not look at the disk. It returns an optional so that it compares
  // directly with Resolve and can share a table with nullopt.
  std::optional<std::string> Under(const char* relative) { return (root / relative).string(); }

  fs::path root;
  std::map<std::string, std::string> settings;
};

TEST_F(DesktopPathsTest, ResolvesDosNamesOnTheFileSystem) {
  settings["SELVARUNE_DRIVE_C"] = (root / "cd").string();
  const DesktopPaths paths = Paths();
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"FOND.BMP", Under("arbo/FOND.BMP")},  // exact wins
      {"fond.bmp", Under("arbo/fond.bmp")},
      {"Fond.Bmp", Under("arbo/FOND.BMP")},  // case-insensitive, first in byte order
      {"IMAGES\\FOND.BMP", Under("arbo/Images/Fond.bmp")},
      {"images/fond.bmp", Under("arbo/Images/Fond.bmp")},
      {"C:\\ARBO\\IMAGES\\FOND.BMP", Under("cd/Arbo/Images/fond.BMP")},
      {"c:arbo\\images\\fond.bmp", Under("cd/Arbo/Images/fond.BMP")},
      {"D:\\IMAGES\\FOND.BMP", Under("arbo/Images/Fond.bmp")},  // no setting: the arbo's folder
      {"\\IMAGES\\FOND.BMP", Under("arbo/Images/Fond.bmp")},
      {"OTHER.BMP", Under("current/Other.bmp")},  // then the current folder
      {"A\\x.bmp", Under("arbo/a/X.BMP")},        // the exact folder lacks it: the other case is tried
      {"\xE9t\xE9.bmp", Under("arbo/\xC3\x89T\xC3\x89.BMP")},
      {"IMAGES\\\\.\\FOND.BMP", Under("arbo/Images/Fond.bmp")},
      {"..\\arbo\\d.bmp", Under("arbo/../arbo/D.BMP")},
      {"ABSENT.BMP", std::nullopt},
      {"C:\\FOND.BMP", std::nullopt},                                       // the drive's folder only
      {"E:\\JEUX\\ARBO\\IMAGES\\FOND.BMP", Under("arbo/Images/Fond.bmp")},  // the arbo's folder stood in the name
      {"E:\\JEUX\\FOND.BMP", Under("arbo/FOND.BMP")},
      {"E:\\JEUX\\ABSENT.BMP", std::nullopt},
      {"", std::nullopt},
      {"\\", std::nullopt},
  };
  // Paths are compared as text, which is why the case with two dots expects arbo/../arbo to stay
  // in the result.
  for (const auto& [name, expected] : cases) EXPECT_EQ(paths.Resolve(name), expected) << name;
}

TEST_F(DesktopPathsTest, AbsoluteNamesStartAtTheRoot) {
  const DesktopPaths paths = Paths();
  const std::string upper = (root / "ARBO" / "IMAGES" / "FOND.BMP").string();
  EXPECT_EQ(paths.Resolve(upper), Under("arbo/Images/Fond.bmp"));
}

// Links to the folder itself in two cases make every part match twice: the
// lookup must stay linear (before, 22 parts never ended).
TEST_F(DesktopPathsTest, DeepNamesThroughLinkLoopsEndAtOnce) {
  // Both links lead back to arbo, so each part l matches two entries of the same folder. Trying
  // both at each of 30 parts would mean 2^30 paths, over a billion.
  fs::create_directory_symlink(".", root / "arbo/l");
  fs::create_directory_symlink(".", root / "arbo/L");
  const DesktopPaths paths = Paths();
  std::string deep;
  for (int i = 0; i < 30; ++i) deep += "l\\";
  EXPECT_EQ(paths.Resolve(deep + "absent.bmp"), std::nullopt);
  EXPECT_TRUE(paths.Resolve(deep + "x.bmp") == std::nullopt);  // x.bmp is in a/, not here
  EXPECT_TRUE(paths.Resolve(deep + "d.bmp").has_value());
  std::string past;  // more links than the system follows in one name
  for (int i = 0; i < 200; ++i) past += "L\\";
  EXPECT_EQ(paths.Resolve(past + "absent.bmp"), std::nullopt);
}

TEST_F(DesktopPathsTest, ShortAliasesNameTheLongNamesInOrder) {
  // Both .sh names shorten to LONGNA once the space is dropped, so only the number tells them
  // apart. The space sorts before the n, which fits Long name.sh being ~1 and Longname second.sh
  // ~2.
  for (const char* file : {"arbo/Program Files/Long name.sh", "arbo/Program Files/Longname second.sh",
                           "arbo/Programmes/x.txt", "arbo/progra~3/y.txt"}) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "x";
  }
  const DesktopPaths paths = Paths();
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"PROGRA~1\\LONGNA~1.SH", Under("arbo/Program Files/Long name.sh")},
      {"progra~1\\longna~2.sh", Under("arbo/Program Files/Longname second.sh")},
      {"PROGRA~2\\X.TXT", Under("arbo/Programmes/x.txt")},
      {"PROGRA~3\\Y.TXT", Under("arbo/progra~3/y.txt")},  // a real name wins over an alias
      {"PROGRA~1\\LONGNA~3.SH", std::nullopt},
      {"PROGRA~1\\LONGNA~1.TXT", std::nullopt},
      {"PROGRA~9\\X.TXT", std::nullopt},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(paths.Resolve(name), expected) << name;
}

TEST(DesktopPathsNames, DriveSettingsAndCaseFolding) {
  EXPECT_EQ(DriveSettingName('c'), "SELVARUNE_DRIVE_C");
  EXPECT_EQ(DriveSettingName('Z'), "SELVARUNE_DRIVE_Z");
  // The pair 8C and 9C lies 0x10 apart, not 0x20 as C9 and E9 do, so flipping one bit is not
  // enough to fold case.
  EXPECT_TRUE(SameNameIgnoringCase("\xC9t\xE9 \x8C", "\xE9T\xC9 \x9C"));
  // These lie 0x20 apart like a letter pair but are not letters, so a fold over the whole range
  // would wrongly join them.
  EXPECT_FALSE(SameNameIgnoringCase("\xD7", "\xF7"));  // the multiplication and division signs
  EXPECT_FALSE(SameNameIgnoringCase("AB", "ABC"));
}

}  // namespace
}  // namespace selvarune
