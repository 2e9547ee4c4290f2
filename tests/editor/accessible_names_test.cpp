// The zones' accessible names and the scenes' descriptions: typed in the
// editor, part of undo, kept through renames, the Script page and the
// autosave, and saved in the file beside the arbo, never in the arbo.

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor_fixture.h"
#include "model/access_names.h"
#include "platform/windows1252_literal.h"

namespace selvarune::testing {
namespace {

namespace fs = std::filesystem;

class AccessibleNamesTest : public EditorWithSettingsTest {
 protected:
  static std::string Bytes(const std::string& path) {
    std::ifstream in(fs::path(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A scene MENU (the start scene) with two surfaces.
  void MakeMenu() {
    AddScene("MENU");
    Find<QComboBox>(*form, "startSceneSelector")->setCurrentIndex(0);
    emit Find<QComboBox>(*form, "startSceneSelector")->activated(0);
    form->AddSurface();
    form->AddSurface();
    form->AfterCommand();
  }
  // Puts the name into the field of the surface shown, then leaves the field.
  void TypeName(int surface, const QString& name) {
    Find<QScrollBar>(*form, "surfaceScroller")->setValue(surface);
    Find<QLineEdit>(*form, "accessibleNameField")->setText(name);
    emit Find<QLineEdit>(*form, "accessibleNameField")->textEdited(name);  // as typed (QTest types ASCII only)
    emit Find<QLineEdit>(*form, "accessibleNameField")->editingFinished();
  }
  void Describe(const std::string& description) {
    queries.answers.push_back(description);
    Find<QAction>(*form, "describeSceneItem")->trigger();
  }
  std::string NameShown(int surface) {
    Find<QScrollBar>(*form, "surfaceScroller")->setValue(surface);
    return Text(Find<QLineEdit>(*form, "accessibleNameField"));
  }
};

TEST_F(AccessibleNamesTest, NamesAreSavedBesideTheArboWhichStaysAsItWas) {
  MakeMenu();
  const std::string path = In("jeu.arb");
  files.answers = {path};
  Find<QAction>(*form, "saveItem")->trigger();
  const std::string arboBytes = Bytes(path);
  EXPECT_FALSE(fs::exists(In("jeu.access.ini")));  // nothing set: no file

  TypeName(2, QString::fromUtf8("Quitter l'écran"));
  Describe("Le menu principal"_cp1252);
  EXPECT_TRUE(form->isWindowModified());
  Find<QAction>(*form, "saveItem")->trigger();
  EXPECT_TRUE(boxes.shown.empty()) << boxes.Texts()[0];
  EXPECT_EQ(Bytes(path), arboBytes);
  EXPECT_EQ(Bytes(In("jeu.access.ini")), "[MENU]\ndescription=Le menu principal\nzone2=Quitter l'écran\n");
  EXPECT_FALSE(form->isWindowModified());

  form->StartUp();
  files.answers = {path};
  Find<QAction>(*form, "openItem")->trigger();
  EXPECT_EQ(NameShown(1), "");
  EXPECT_EQ(NameShown(2), "Quitter l'écran"_cp1252);
  queries.answers.push_back(std::nullopt);  // Cancel: the description stays
  Find<QAction>(*form, "describeSceneItem")->trigger();
  ASSERT_EQ(queries.asked.size(), 3u);
  EXPECT_EQ(queries.asked.back().initial, "Le menu principal");
  EXPECT_FALSE(form->isWindowModified());

  // Every name taken away: the file goes, else the next opening would give them back.
  TypeName(2, "");
  Describe("");
  Find<QAction>(*form, "saveItem")->trigger();
  EXPECT_FALSE(fs::exists(In("jeu.access.ini")));
}

TEST_F(AccessibleNamesTest, NamesFollowUndoRenamesRemovalsAndTheScriptPage) {
  MakeMenu();
  TypeName(1, "Jouer");
  TypeName(2, "Aide");
  Find<QAction>(*form, "undoItem")->trigger();
  EXPECT_EQ(NameShown(2), "");
  Find<QAction>(*form, "redoItem")->trigger();
  EXPECT_EQ(NameShown(2), "Aide");

  queries.answers.push_back("ACCUEIL");
  Find<QAction>(*form, "renameSceneItem")->trigger();
  // Through the Script page and back, whose text does not hold them.
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  EXPECT_EQ(NameShown(1), "Jouer");
  EXPECT_EQ(AccessNamesOf(arbo).Find("ACCUEIL")->zoneNames.size(), 2u);

  // The first zone removed: the second is now zone 1, and keeps its name.
  Find<QScrollBar>(*form, "surfaceScroller")->setValue(1);
  Find<QPushButton>(*form, "removeSurfaceButton")->click();
  EXPECT_EQ(NameShown(1), "Aide");
  EXPECT_EQ(AccessNamesOf(arbo).Find("ACCUEIL")->zoneNames, (std::map<int, std::string>{{1, "Aide"}}));
}

TEST_F(AccessibleNamesTest, TheAutosaveKeepsNamesAndTheRecoveryGivesThemBack) {
  MakeMenu();
  TypeName(1, "Jouer");
  form->SaveRecoveryCopy();
  ASSERT_TRUE(fs::exists(In("recovery.access.ini")));
  MainWindow next(arbo, services, windows);
  boxes.answers = {BoxAnswer::Recover};
  ASSERT_TRUE(next.OfferRecovery());
  EXPECT_EQ(AccessNamesOf(arbo).Find("MENU")->zoneNames.at(1), "Jouer");
  boxes.answers = {BoxAnswer::No};  // closed without saving: the copy goes
  next.close();
  EXPECT_FALSE(fs::exists(In("recovery.access.ini")));
}

// A names file the editor cannot read is told of, and no save replaces it.
TEST_F(AccessibleNamesTest, ANamesFileThatCannotBeReadIsLeftAlone) {
  MakeMenu();
  const std::string path = In("jeu.arb");
  files.answers = {path};
  Find<QAction>(*form, "saveItem")->trigger();
  fs::create_directory(In("jeu.access.ini"));
  form->StartUp();
  files.answers = {path};
  Find<QAction>(*form, "openItem")->trigger();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find("ne peuvent être lus"_cp1252), std::string::npos) << boxes.shown[0].text;
  TypeName(1, "Jouer");
  Find<QAction>(*form, "saveItem")->trigger();
  EXPECT_TRUE(fs::is_directory(In("jeu.access.ini")));
  EXPECT_EQ(boxes.shown.size(), 1u);
}

}  // namespace
}  // namespace selvarune::testing
