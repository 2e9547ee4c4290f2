/*
 * Runs the accessibility rules of the lint, whose codes begin with SL7, over small arbos written
 * as script text. Each script is read into an Arbo, given to LintArbo with mapped paths and a font
 * catalog, and judged by the codes that come back. The first test pairs a script that must be told
 * with a close neighbour that must not. Flashing has a fixture of its own because it depends on
 * real pictures, which are written to a temporary folder. The rules run only when the services
 * carry a pointer to access names, and the last test checks their silence without it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "lint/lint.h"
#include "lint/lint_fixture.h"
#include "model/access_names.h"
#include "model/text_operations.h"
#include "support/bmp_writer.h"

namespace selvarune {
namespace {

using testing::MappedPaths;

// The window and the heading of scene A are added here, so a case starts directly with a list such
// as "Init:". The names are the text of an access names file, empty when the author gave none.
std::vector<std::string> AccessCodes(const std::string& scene, const std::string& names = "") {
  Arbo arbo;
  testing::ReadScriptText(arbo, "DefArbo(640,480,A,T,1)\n[A]\n" + scene);
  MappedPaths paths;
  // The film has a .vtt of the same name beside it and the sound has none, which the SL704 case
  // relies on. ABSENT.WAV is not mapped, so it resolves to nothing.
  paths.files = {{"SON.WAV", "/a/son.wav"}, {"FILM.AVI", "/a/film.avi"}, {"FILM.vtt", "/a/film.vtt"}};
  testing::AnyFontCatalog fonts;
  const AccessNames access = ReadAccessNames(names);
  std::vector<std::string> codes;
  // These short scripts may also break rules of other families, which do not matter here.
  for (const Finding& finding : LintArbo(arbo, LintServices{paths, fonts, &access}))
    if (finding.code.rfind("SL7", 0) == 0) codes.push_back(finding.code);
  return codes;
}

// The zone has no name in itself. It gets one when a case puts something inside (10,10)-(100,50),
// such as the picture at (20,20) or the text at (12,12).
const std::string kNamedZone = "Surface:\nDefSurface(10,10,100,50)\nsi ClicG Nop()\n";

TEST(LintAccess, EachRuleShowsItsCaseAndSparesItsNeighbour) {
  // The pairs sit close to each rule's limit. For SL701, a zone from 10 to 33 is 24 pixels each
  // way, both edges counted, and is spared; one from 10 to 30 is 21 wide and is told, however
  // tall. For SL702, Every(19) leading to a scene is told and Every(20) is not, nor is Every(5)
  // when it only sets a variable. In SL705 the name given is for zone 2, so it helps the spared
  // script but not the lone zone of the other.
  struct Case {
    const char* code;
    std::string shows, spares, names = "";
  } cases[] = {
      {"SL701", "Init:\nText(12,12,Ok,Arial,-13,10,0,0)\nSurface:\nDefSurface(10,10,30,60)\nsi ClicG Nop()\n",
       "Init:\nText(12,12,Ok,Arial,-13,10,0,0)\nSurface:\nDefSurface(10,10,33,33)\nsi ClicG Nop()\n"},
      {"SL702", "Glob:\nsi Every(19) Goto(A,)\n", "Glob:\nsi Every(20) Goto(A,)\nsi Every(5) ReDefVar(X=1)\n"},
      {"SL704", "Init:\nWAV(SON.WAV,0)\n", "Init:\nANIM(0,0,0,FILM.AVI)\nWAV(ABSENT.WAV,0)\n"},
      // A zone is named by the author, or by a text or a picture placed on it.
      {"SL705", "Surface:\nDefSurface(10,10,100,50)\nsi ClicG Nop()\n",
       "Init:\nBMP(20,20,MENU.BMP,0)\n" + kNamedZone + "Surface:\nDefSurface(200,10,300,50)\nsi ClicG Nop()\n",
       "[A]\nzone2=Suite\n"},
      // Enter is taken only where a zone can have the focus.
      {"SL706", std::string("Glob:\nsi Clavier(13) Nop()\n") + "Init:\nText(12,12,Ok,Arial,-13,10,0,0)\n" + kNamedZone,
       "Glob:\nsi Clavier(13) Nop()\nsi Clavier(65) Nop()\n"},
  };
  for (const Case& c : cases) {
    const auto shows = AccessCodes(c.shows, c.names);
    // Only the case's own code is looked for, as a script may well bring out other SL7 findings.
    EXPECT_NE(std::find(shows.begin(), shows.end(), c.code), shows.end()) << c.code << " in\n" << c.shows;
    const auto spares = AccessCodes(c.spares, c.names);
    EXPECT_EQ(std::find(spares.begin(), spares.end(), c.code), spares.end()) << c.code << " in\n" << c.spares;
  }
}

// Full-window pictures, black and white, and a small one, as BMP files.
class LintFlashingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time out of each other's folder.
    folder_ = std::filesystem::path(::testing::TempDir()) / ("lint_flashing_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    for (const auto& [name, width, height] :
         {std::tuple{"blanc.bmp", 640, 480}, std::tuple{"noir.bmp", 640, 480}, std::tuple{"petit.bmp", 100, 100}}) {
      testing::BmpLayout layout;
      layout.width = width;
      layout.height = height;
      // One bit a pixel, so a pixel is an index into the two colours below: 0 is black, 1 is
      // white.
      layout.bits = 1;
      layout.palette = {0xFF000000u, 0xFFFFFFFFu};
      // Only the name that begins with b gets index 1. noir.bmp and petit.bmp are both black and
      // differ in size.
      std::ofstream((folder_ / name).string(), std::ios::binary)
          << testing::WriteBmp(layout, [&](int, int) { return name[0] == 'b' ? 1u : 0u; });
      // MappedPaths compares names exactly and the scripts write them in capitals, so the key must
      // be in capitals too.
      paths_.files[UpperCaseAscii(name).Str()] = (folder_ / name).string();
    }
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  bool Flashes(const std::string& scenes) {
    Arbo arbo;
    testing::ReadScriptText(arbo, "DefArbo(640,480,A,T,1)\n" + scenes);
    testing::AnyFontCatalog fonts;
    // It holds no names, but its address must be given or the SL7 rules would not run.
    const AccessNames access;
    bool found = false;
    for (const Finding& finding : LintArbo(arbo, LintServices{paths_, fonts, &access}))
      found = found || finding.code == "SL703";
    return found;
  }

  std::filesystem::path folder_;
  MappedPaths paths_;
};

std::string Repeated(const std::string& lines, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += lines;
  return text;
}

TEST_F(LintFlashingTest, LargePicturesTakingTurnsFasterThanThreeTimesASecond) {
  // White then black over the whole window makes one flash. The last number is the effect: as the
  // cases show, 16384 puts each picture on screen at once, with 0 only the last one is seen, and
  // 260 blackens the window before the picture slides in.
  const std::string pair = "BMP(0,0,BLANC.BMP,16384)\nBMP(0,0,NOIR.BMP,16384)\n";
  // The limit lies between three pairs and four within one event. A Goto carries the count into
  // the next scene, so two pairs on each side make four. Entries under one key add up, while two
  // different keys are two events and do not.
  const struct {
    const char* what;
    std::string scenes;
    bool flashes;
  } cases[] = {
      {"four flashes, each picture shown at once", "[A]\nInit:\n" + Repeated(pair, 4), true},
      {"three flashes only", "[A]\nInit:\n" + Repeated(pair, 3), false},
      {"drawn without an effect: only the last one is seen",
       "[A]\nInit:\n" + Repeated("BMP(0,0,BLANC.BMP,0)\nBMP(0,0,NOIR.BMP,0)\n", 4), false},
      {"black at once, then the same picture sliding in", "[A]\nInit:\n" + Repeated("BMP(0,0,BLANC.BMP,260)\n", 4),
       true},
      {"the same picture again changes nothing", "[A]\nInit:\n" + Repeated("BMP(0,0,BLANC.BMP,16384)\n", 8), false},
      {"small pictures", "[A]\nInit:\n" + Repeated("BMP(0,0,PETIT.BMP,260)\n", 8), false},
      {"a slow effect spreads them over seconds", "[A]\nInit:\n" + Repeated(pair, 4) + "BMP(0,0,BLANC.BMP,1)\n", false},
      {"on to the next scene in the same event",
       "[A]\nInit:\n" + Repeated(pair, 2) + "Goto(B,)\n[B]\nInit:\n" + Repeated(pair, 2), true},
      {"each key its own event",
       "[A]\nGlob:\n" +
           Repeated("si Clavier(65) BMP(0,0,BLANC.BMP,16384)\nsi Clavier(66) BMP(0,0,NOIR.BMP,16384)\n", 4),
       false},
      {"one key, its entries together",
       "[A]\nGlob:\n" + Repeated("si Clavier(65) BMP(0,0,BLANC.BMP,16384)\nsi Clavier(65) "
                                 "BMP(0,0,NOIR.BMP,16384)\n",
                                 4),
       true},
  };
  for (const auto& c : cases) EXPECT_EQ(Flashes(c.scenes), c.flashes) << c.what;
}

TEST(LintAccess, TheRulesRunOnlyWhenAsked) {
  Arbo arbo;
  // A zone of three pixels without a name would be told for its size and for its missing name if
  // the rules ran.
  testing::ReadScriptText(arbo, "DefArbo(640,480,A,T,1)\n[A]\nSurface:\nDefSurface(10,10,12,12)\nsi ClicG Nop()\n");
  MappedPaths paths;
  testing::AnyFontCatalog fonts;
  for (const Finding& finding : LintArbo(arbo, LintServices{paths, fonts})) EXPECT_NE(finding.code.substr(0, 3), "SL7");
}

}  // namespace
}  // namespace selvarune
