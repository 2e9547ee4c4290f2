#include <gtest/gtest.h>

#include <algorithm>

#include "lint/lint.h"
#include "lint/lint_fixture.h"
#include "model/access_names.h"

namespace selvarune {
namespace {

using testing::MappedPaths;

std::vector<std::string> AccessCodes(const std::string& scene, const std::string& names = "") {
  Arbo arbo;
  testing::ReadScriptText(arbo, "DefArbo(640,480,A,T,1)\n[A]\n" + scene);
  MappedPaths paths;
  paths.files = {{"SON.WAV", "/a/son.wav"}, {"FILM.AVI", "/a/film.avi"}, {"FILM.vtt", "/a/film.vtt"}};
  testing::AnyFontCatalog fonts;
  const AccessNames access = ReadAccessNames(names);
  std::vector<std::string> codes;
  for (const Finding& finding : LintArbo(arbo, LintServices{paths, fonts, &access}))
    if (finding.code.rfind("SL7", 0) == 0) codes.push_back(finding.code);
  return codes;
}

const std::string kNamedZone = "Surface:\nDefSurface(10,10,100,50)\nsi ClicG Nop()\n";

TEST(LintAccess, EachRuleShowsItsCaseAndSparesItsNeighbour) {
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
    EXPECT_NE(std::find(shows.begin(), shows.end(), c.code), shows.end()) << c.code << " in\n" << c.shows;
    const auto spares = AccessCodes(c.spares, c.names);
    EXPECT_EQ(std::find(spares.begin(), spares.end(), c.code), spares.end()) << c.code << " in\n" << c.spares;
  }
}

TEST(LintAccess, TheRulesRunOnlyWhenAsked) {
  Arbo arbo;
  testing::ReadScriptText(arbo, "DefArbo(640,480,A,T,1)\n[A]\nSurface:\nDefSurface(10,10,12,12)\nsi ClicG Nop()\n");
  MappedPaths paths;
  testing::AnyFontCatalog fonts;
  for (const Finding& finding : LintArbo(arbo, LintServices{paths, fonts})) EXPECT_NE(finding.code.substr(0, 3), "SL7");
}

}  // namespace
}  // namespace selvarune
