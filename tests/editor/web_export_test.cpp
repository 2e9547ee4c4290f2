// Fichier -> "Exporter pour le Web…": the saved arbo exported into the folder
// chosen (NAME-web/ beside its file proposed), nothing written when the choice
// is cancelled, the progress box shown and hidden, and a summary naming what
// could not be converted and the total size.

#include <QAction>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "editor/progress_box.h"
#include "editor_fixture.h"
#include "model/arbo_file.h"
#include "publish/web_export.h"
#include "support/video_fixtures.h"

namespace selvarune::testing {
namespace {

namespace fs = std::filesystem;

class WebExportTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    windows.progress_box = &progressBox;
    form = std::make_unique<MainWindow>(arbo, services, windows);
  }
  ProgressBox progressBox;
  QTemporaryDir folder;
};

TEST_F(WebExportTest, TheSavedArboIsExportedIntoTheFolderChosenAndWhatIsMissingIsNamed) {
  if (!FindWebPlayerFolder({})) GTEST_SKIP() << "the web player is not built (Emscripten is not installed)";
  const fs::path base = folder.path().toStdString();
  ASSERT_TRUE(EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=0.5"}, base / "bip.wav"));
  std::ofstream(base / "bip.vtt") << "WEBVTT\n";
  std::ofstream(base / "jeu.access.ini") << "[A]\ndescription=Le jeu\n";
  WriteArboFile(base / "jeu.arb",
                {"DefArbo(320,200,A,Jeu,0)", "[A]", "Init:", "WAV(BIP.WAV,1)", "BMP(0,0,ABSENT.BMP,0)"});
  files.answers = {(base / "jeu.arb").string()};
  Find<QAction>(*form, "openItem")->trigger();
  boxes.shown.clear();

  Find<QAction>(*form, "exportWebItem")->trigger();  // the folder dialog cancelled
  ASSERT_EQ(files.asked.size(), 2u);
  EXPECT_EQ(files.asked.back().initialPath, (base / "jeu-web").string());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(fs::exists(base / "jeu-web"));

  const fs::path exported = base / "ailleurs";
  files.answers = {exported.string()};
  Find<QAction>(*form, "exportWebItem")->trigger();

  EXPECT_TRUE(fs::is_regular_file(exported / "index.html"));
  EXPECT_TRUE(fs::is_regular_file(exported / "media" / "1.mp3"));
  EXPECT_TRUE(fs::is_regular_file(exported / "arbo" / "jeu.arb"));
  // What goes with the arbo and its sound, where the page looks for them.
  EXPECT_TRUE(fs::is_regular_file(exported / "arbo" / "bip.vtt"));
  EXPECT_TRUE(fs::is_regular_file(exported / "arbo" / "jeu.access.ini"));
  EXPECT_FALSE(progressBox.isVisible());
  ASSERT_FALSE(boxes.shown.empty());
  const std::string summary = boxes.shown.back().text;
  EXPECT_NE(summary.find("Converti : BIP.WAV -> media/1.mp3"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Non converti : ABSENT.BMP : fichier introuvable"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Taille totale : "), std::string::npos) << summary;
  EXPECT_EQ(boxes.shown.back().icon, BoxIcon::Warning);
}

}  // namespace
}  // namespace selvarune::testing
