// The arbo's file: long paths and paths windows-1252 cannot write, files that
// are no arbo, and a script with many unreadable lines.

#include <QAction>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/editor_program_manager.h"
#include "editor_fixture.h"
#include "model/arbo_file.h"
#include "support/fake_paths.h"

namespace selvarune::testing {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class FileTest : public EditorTest {
 protected:
  // A folder path of the file system (UTF-8) under the temporary folder.
  std::string Under(const std::string& relative) const {
    const fs::path path = fs::path(folder.path().toStdString()) / fs::path(relative);
    fs::create_directories(path.parent_path());
    return path.string();
  }
  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(fs::path(path), std::ios::binary) << bytes;
  }
  static std::string SavedMenuArbo(const std::string& path) {
    Arbo saved;
    saved.AppendScene(std::make_unique<Scene>("MENU"));
    saved.startScene = saved.scenes[0].get();
    auto entry = std::make_unique<ActionEntry>();
    entry->kind = ActionKind::Goto;
    entry->sceneName = "MENU";
    saved.scenes[0]->init.push_back(std::move(entry));
    SaveArbo(saved, fs::path(path));
    return path;
  }
  QTemporaryDir folder;
};

TEST_F(FileTest, SavingAfterOpeningALongPathWritesTheSameFile) {
  const std::string path =
      SavedMenuArbo(Under("un dossier au nom assez long pour passer/les soixante-dix-neuf caracteres/accueil.arb"));
  ASSERT_GT(path.size(), 79u);
  files.answers = {path};
  Find<QAction>(*form, "openItem")->trigger();
  ASSERT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU"}));
  AddScene("JEU");
  files.answers = {path};  // the name proposed, taken as it is
  Find<QAction>(*form, "saveAsItem")->trigger();
  ASSERT_EQ(files.asked.size(), 2u);
  EXPECT_EQ(files.asked[1].initialPath, path);
  std::size_t filesInFolder = 0;
  for ([[maybe_unused]] const auto& file : fs::directory_iterator(fs::path(path).parent_path())) ++filesInFolder;
  EXPECT_EQ(filesInFolder, 1u);
  EXPECT_FALSE(form->HasUnsavedChanges());
}

TEST_F(FileTest, APathOutsideWindows1252OpensAndSavesAtItsRealPlace) {
  const std::string path = Under("\xE6\x97\xA5\xE6\x9C\xAC/jeu.arb");  // 日本/jeu.arb
  AddScene("MENU");
  AddJump(arbo.scenes[0]->init, ActionKind::Goto, "MENU");
  files.answers = {path};
  Find<QAction>(*form, "saveItem")->trigger();
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_TRUE(fs::exists(fs::path(path)));
  EXPECT_TRUE(files.asked[0].systemPaths);

  form->StartUp();
  files.answers = {path};
  Find<QAction>(*form, "openItem")->trigger();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"MENU"}));
  files.answers = {std::nullopt};
  Find<QAction>(*form, "saveAsItem")->trigger();
  EXPECT_EQ(files.asked.back().initialPath, path);

  // The gathering names the arbo in windows-1252: it is told why it cannot.
  bool gathered = false;
  windows.prepareCd = [&gathered] { gathered = true; };
  Find<QAction>(*form, "prepareCdItem")->trigger();
  EXPECT_FALSE(gathered);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find("Windows-1252"), std::string::npos);
}

// AutoInstall in a run started from the editor makes an item that opens the
// arbo's real file, not its windows-1252 name ("??/jeu.arb").
TEST_F(FileTest, AutoInstallFromTheEditorStartsTheArboAtItsRealPath) {
  const std::string path = SavedMenuArbo(Under("\xE6\x97\xA5\xE6\x9C\xAC/jeu.arb"));
  // The menus go under the test's folder; the environment is put back after.
  const auto keep = [](const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::optional<std::string>() : std::optional<std::string>(value);
  };
  const std::optional<std::string> data = keep("XDG_DATA_HOME");
  const std::optional<std::string> config = keep("XDG_CONFIG_HOME");
  const fs::path root = fs::path(Under("xdg/x")).parent_path();
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  files.answers = {path};
  Find<QAction>(*form, "openItem")->trigger();
  FakePaths paths;
  const std::unique_ptr<ProgramManager> manager = EditorProgramManager("/opt/selvarune/selvarune", *form, paths);
  ASSERT_TRUE(manager->Connect());
  EXPECT_TRUE(manager->Execute("[CreateGroup(\"JEUX\")]"));
  EXPECT_TRUE(manager->Execute("[AddItem(\"/opt/selvarune/selvarune /NOINST\",\"Jeu\",/opt/selvarune/selvarune)]"));
  manager->Disconnect();
  for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", data}, std::pair{"XDG_CONFIG_HOME", config}}) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  std::ifstream in(root / "data/applications/selvarune-JEUX-Jeu.desktop");
  std::stringstream entry;
  entry << in.rdbuf();
  EXPECT_NE(entry.str().find("\nExec=/opt/selvarune/selvarune-run --arbo " + path + " /NOINST\n"), std::string::npos)
      << entry.str();
}

TEST_F(FileTest, AFileThatIsNoArboIsRefusedAndTheArboKept) {
  AddScene("GARDEE");
  const std::string kept = Under("gardee.arb");
  files.answers = {kept};
  Find<QAction>(*form, "saveItem")->trigger();
  const std::string bytes[] = {std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16),
                               "BM6\x03\x01\x02\xff\xfe\xfd\r\n", "\r\n\r\n"};
  for (const std::string& content : bytes) {
    const std::string path = Under("image.arb");
    WriteBytes(path, content);
    boxes.shown.clear();
    files.answers = {path};
    Find<QAction>(*form, "openItem")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].isErrorBox);
    EXPECT_EQ(boxes.shown[0].text, "Ce fichier n'est pas une arbo");
    EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"GARDEE"}));
    files.answers = {std::nullopt};
    Find<QAction>(*form, "saveItem")->trigger();
    EXPECT_EQ(files.asked.back().initialPath, kept);  // never the refused file
  }
  // An empty file is the empty arbo.
  const std::string empty = Under("vide.arb");
  WriteBytes(empty, "");
  boxes.shown.clear();
  files.answers = {empty};
  Find<QAction>(*form, "openItem")->trigger();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(arbo.scenes.empty());
}

TEST_F(FileTest, ManyUnreadableLinesGiveAFewBoxesThenOneList) {
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
  QStringList lines{QStringLiteral("DefArbo(640,480,MENU,T,5)"), QStringLiteral("[MENU]"), QStringLiteral("Init:")};
  for (int k = 0; k < 30; ++k) lines << QStringLiteral("si Clik%1 Nop()").arg(k);
  lines << QStringLiteral("Goto(MENU,)");
  Find<ScriptEditor>(*form, "scriptMemo")->setPlainText(lines.join(QChar(u'\n')));
  boxes.answers = {BoxAnswer::No};  // leave the page, dropping the marked lines
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  ASSERT_EQ(boxes.shown.size(), 5u);
  EXPECT_EQ(boxes.shown[0].text.rfind("30 lignes marqu", 0), 0u);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(boxes.shown[k].text.rfind("Condition inconnue:", 0), 0u) << k;
  const std::string& list = boxes.shown[4].text;
  EXPECT_NE(list.find("27"), std::string::npos);  // the held reports are counted
  EXPECT_NE(list.find("ligne 4 : si Clik0 Nop()"), std::string::npos);
  EXPECT_NE(list.find("ligne 33 : si Clik29 Nop()"), std::string::npos);
  // Reading went on to the end.
  ASSERT_NE(arbo.FindScene("MENU"), nullptr);
  EXPECT_EQ(arbo.FindScene("MENU")->init.size(), 1u);
}

// A line dropped on opening is named with its number and scene, and the arbo
// counts as changed: saving it would drop the line from the file.
TEST_F(FileTest, LinesDroppedOnOpeningAreNamedAndMarkTheArboChanged) {
  const std::string path = Under("perte.arb");
  WriteArboFile(fs::path(path), {"DefArbo(640,480,MENU,T,5)", "[MENU]", "Init:", "si CLIK Goto(MENU,)", "Goto(MENU,)"});
  files.answers = {path};
  Find<QAction>(*form, "openItem")->trigger();
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text, "Condition inconnue:CLIK");
  EXPECT_NE(boxes.shown[1].text.find("ligne 4 : si CLIK Goto(MENU,) (sc\xE8ne MENU)"), std::string::npos)
      << boxes.shown[1].text;
  EXPECT_TRUE(form->HasUnsavedChanges());
  EXPECT_TRUE(form->isWindowModified());
  // A file that reads whole is not changed.
  boxes.shown.clear();
  const std::string whole = SavedMenuArbo(Under("entiere.arb"));
  boxes.answers = {BoxAnswer::No};  // the unsaved-changes question
  files.answers = {whole};
  Find<QAction>(*form, "openItem")->trigger();
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_FALSE(form->isWindowModified());
}

// The Script page refuses, as they are typed or pasted, what windows-1252 lacks.
TEST_F(FileTest, TheScriptPageRefusesCharactersTheArboCannotHold) {
  AddScene("MENU");
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
  Find<ScriptEditor>(*form, "scriptMemo")->moveCursor(QTextCursor::End);
  QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u03a9"));
  QApplication::sendEvent(Find<ScriptEditor>(*form, "scriptMemo"), &typed);
  Find<ScriptEditor>(*form, "scriptMemo")->insertPlainText(QString::fromUtf8("\n# caf\u00e9 \u65e5\u672c"));
  EXPECT_FALSE(Find<ScriptEditor>(*form, "scriptMemo")->toPlainText().contains(QChar(0x03A9)));
  EXPECT_TRUE(Find<ScriptEditor>(*form, "scriptMemo")->toPlainText().endsWith(QString::fromUtf8("\n# caf\u00e9 ")));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_NE(boxes.shown[0].text.find("U+03A9"), std::string::npos) << boxes.shown[0].text;
  EXPECT_NE(boxes.shown[1].text.find("U+65E5, U+672C"), std::string::npos) << boxes.shown[1].text;
}

// The title's mark shows at the first keystroke on the Script page, each time.
TEST_F(FileTest, TypingOnTheScriptPageMarksTheTitleAtOnce) {
  AddScene("MENU");
  files.answers = {Under("jeu.arb")};
  Find<QAction>(*form, "saveItem")->trigger();
  for (int round = 0; round < 2; ++round) {
    Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
    EXPECT_FALSE(form->isWindowModified()) << round;
    QTest::keyClicks(Find<ScriptEditor>(*form, "scriptMemo"), QStringLiteral("# note"));
    EXPECT_TRUE(form->isWindowModified()) << round;
    Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
    Find<QAction>(*form, "saveItem")->trigger();
  }
}

}  // namespace
}  // namespace selvarune::testing
