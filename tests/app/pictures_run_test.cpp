// Pictures in a headless run: DOS names found on disk, effects on a virtual
// clock, the warning for an effect number that does not exist, and a missing
// or damaged file abandoning the rest of the event's work.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/arbo_file.h"
#include "support/bmp_writer.h"
#include "support/program_run.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

class PicturesRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) / ("pictures_run_" + std::to_string(getpid()));
    fs::create_directories(folder / "Images");
    testing::BmpLayout layout;
    layout.width = 40;
    layout.height = 30;
    layout.bits = 8;
    layout.palette = {0xFFFF0000u, 0xFF0000FFu};
    std::ofstream(folder / "Images" / "rouge.bmp", std::ios::binary)
        << testing::WriteBmp(layout, [](int x, int) { return x < 20 ? 0u : 1u; });
    std::ofstream(folder / "casse.bmp", std::ios::binary) << "BM pas une image";
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Play(const std::vector<ShortString>& script, const std::string& events) {
    WriteArboFile(folder / "essai.arb", script);
    std::ofstream(folder / "events.txt") << events;
    return testing::RunProgram(
               testing::BuiltProgram("selvarune-run"),
               {"--headless", "--arbo", (folder / "essai.arb").string(), "--events", (folder / "events.txt").string()})
        .out;
  }

  fs::path folder;
};

TEST_F(PicturesRunTest, EffectsRunAndBadNumbersOrFilesAreReported) {
  const std::string out = Play(
      {
          "DefArbo(640,480,A,Essai,0)",
          "DefVar(X=0)",
          "[A]",
          "Init:",
          "BMP(10,5,IMAGES\\ROUGE.BMP,16900)",  // black square, from the right, refreshed
          "BMP(100,5,images\\Rouge.Bmp,1)",     // slow rows, on the virtual clock
          "ReDefVar(X=1)",
          "Glob:",
          "si Clavier(97) BMP(0,0,IMAGES\\ROUGE.BMP,20)",
          "si Clavier(97) ReDefVar(X=2)",
          "si Clavier(98) BMP(0,0,C:\\ABSENT.BMP,0)",
          "si Clavier(98) ReDefVar(X=3)",
          "si Clavier(99) BMP(0,0,CASSE.BMP,0)",
          "si Clavier(99) ReDefVar(X=4)",
      },
      "vars\nkey 97\nvars\nkey 98\nvars\nkey 99\nvars\n");
  EXPECT_EQ(out,
            "SCENE: A\n"
            "VAR: X=1\n"
            "MESSAGE: N\xC2\xB0 d'effet d'apparition non valide\n"
            "VAR: X=2\n"
            "MESSAGE: Fichier introuvable : C:\\\\ABSENT.BMP\n"
            "VAR: X=2\n"
            "MESSAGE: Impossible de lire l'image " +
                (folder / "casse.bmp").string() + " : fichier tronqu\xC3\xA9\n" + "VAR: X=2\nCURSOR: 0\nEND: 0\n");
}

}  // namespace
}  // namespace selvarune
