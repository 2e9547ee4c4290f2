/*
 * Checks the two places derived from a path: the player beside the program, and the folder in
 * which an arbo's relative names are looked up.
 */
#include <gtest/gtest.h>

#include "gather/arbo_location.h"

namespace selvarune {
namespace {

TEST(ArboLocation, ThePlayerIsLookedForBesideTheProgram) {
  EXPECT_EQ(RuntimeFileBeside("/opt/outil/selvarune"), std::filesystem::path("/opt/outil/selvarune-run"));
  EXPECT_EQ(RuntimeFileBeside("/selvarune"), std::filesystem::path("/selvarune-run"));
}

TEST(ArboLocation, RelativeNamesAreLookedUpBesideTheArbo) {
  Arbo arbo;
  // The arbo holds one byte per accented letter; the path on disk is UTF-8, so EA becomes C3 AA.
  arbo.fileName = "/home/auteur/f\xEAte/demo.arb";
  const ArboLocation location = LocateArbo(arbo);
  EXPECT_EQ(location.file, std::filesystem::path("/home/auteur/f\xC3\xAAte/demo.arb"));
  EXPECT_EQ(location.folder, std::filesystem::path("/home/auteur/f\xC3\xAAte"));
  arbo.fileName = "Untitled.Arb";
  EXPECT_EQ(LocateArbo(arbo).folder, std::filesystem::current_path());
}

}  // namespace
}  // namespace selvarune
