// Work kept against a crash: the autosave beside the settings, a real kill -9
// of an editor at work, the offer at the next start; Enregistrer straight to
// the known file and "Enregistrer sous…", which names the files chosen before
// from the arbo's new folder.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "editor/undo_history.h"
#include "editor_fixture.h"
#include "model/arbo_file.h"
#include "model/script_writer.h"

namespace selvarune::testing {
namespace {

namespace fs = std::filesystem;

class RecoveryTest : public EditorWithSettingsTest {
 protected:
  bool FileHolds(const std::string& file, const char* line) const {
    for (const ShortString& written : ReadArboFile(fs::path(file))) {
      if (written == line) return true;
    }
    return false;
  }
};

// Starts the helper, waits for its "autosaved" line, then kills it with SIGKILL.
void KillEditorAtWork(const std::string& settings, const std::string& author) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::execl(SELVARUNE_EDITOR_AT_WORK, SELVARUNE_EDITOR_AT_WORK, settings.c_str(), author.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  std::string said;
  char c = 0;
  while (said.find("autosaved\n") == std::string::npos && ::read(pipeEnds[0], &c, 1) == 1) said += c;
  ::close(pipeEnds[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(said, "autosaved\n");
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(RecoveryTest, AnEditorKilledAtWorkIsOfferedBackAtTheNextStart) {
  const std::string author = In("jeu.arb");
  KillEditorAtWork(services.settingsFile, author);
  // The author's file holds only what was saved.
  EXPECT_TRUE(FileHolds(author, "[ACCUEIL]"));
  EXPECT_FALSE(FileHolds(author, "[PERDUE]"));
  const QString when = QFileInfo(QString::fromStdString(In("recovery.arb")))
                           .lastModified()
                           .toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm:ss"));

  boxes.answers = {BoxAnswer::Recover};
  EXPECT_TRUE(form->OfferRecovery());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::RecoverIgnore);
  EXPECT_NE(boxes.shown[0].text.find("jeu.arb"), std::string::npos) << boxes.shown[0].text;
  EXPECT_NE(boxes.shown[0].text.find(ToWindows1252(when)), std::string::npos) << boxes.shown[0].text;
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (std::vector<std::string>{"ACCUEIL", "PERDUE"}));
  EXPECT_TRUE(form->isWindowModified());
  EXPECT_EQ(form->ArboPath(), author);

  // Saved at last: to the author's file, without a dialog; the copy goes.
  Find<QAction>(*form, "saveItem")->trigger();
  EXPECT_TRUE(files.asked.empty());
  EXPECT_TRUE(FileHolds(author, "[PERDUE]"));
  EXPECT_FALSE(fs::exists(In("recovery.arb")));
}

TEST_F(RecoveryTest, IgnoringDropsTheCopyAndNothingIsOfferedWithoutOne) {
  EXPECT_FALSE(form->OfferRecovery());
  EXPECT_TRUE(boxes.shown.empty());
  AddScene("A");
  form->SaveRecoveryCopy();
  ASSERT_TRUE(fs::exists(In("recovery.arb")));
  MainWindow next(arbo, services, windows);
  boxes.answers = {BoxAnswer::Ignore};
  EXPECT_FALSE(next.OfferRecovery());
  EXPECT_FALSE(fs::exists(In("recovery.arb")));
  EXPECT_TRUE(arbo.scenes.empty());
}

// A change starts the minute; the copy is never the author's file, and a save
// or a clean close leaves none.
TEST_F(RecoveryTest, AChangeStartsTheMinuteAndASaveOrCloseLeavesNoCopy) {
  EXPECT_FALSE(Find<QTimer>(*form, "autosaveTimer")->isActive());
  files.answers = {In("jeu.arb")};
  AddScene("A");
  form->AfterCommand();
  EXPECT_TRUE(Find<QTimer>(*form, "autosaveTimer")->isActive());
  EXPECT_EQ(Find<QTimer>(*form, "autosaveTimer")->interval(), 60 * 1000);
  form->SaveRecoveryCopy();
  EXPECT_TRUE(FileHolds(In("recovery.arb"), "[A]"));
  Find<QAction>(*form, "saveItem")->trigger();
  EXPECT_FALSE(fs::exists(In("recovery.arb")));
  EXPECT_FALSE(Find<QTimer>(*form, "autosaveTimer")->isActive());

  // Typing on the Script page counts as a change too.
  Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
  Find<ScriptEditor>(*form, "scriptMemo")->appendPlainText(QStringLiteral("[B]"));
  EXPECT_TRUE(Find<QTimer>(*form, "autosaveTimer")->isActive());
  EXPECT_TRUE(form->isWindowModified());
  form->SaveRecoveryCopy();
  EXPECT_TRUE(FileHolds(In("recovery.arb"), "[B]"));
  EXPECT_FALSE(FileHolds(In("jeu.arb"), "[B]"));
  boxes.answers = {BoxAnswer::No};  // the unsaved-changes question: dropped
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(fs::exists(In("recovery.arb")));
}

// Enregistrer goes straight to the known file; Enregistrer sous and a new arbo ask.
TEST_F(RecoveryTest, EnregistrerWritesTheKnownFileAndSousAsksForAName) {
  AddScene("A");
  files.answers = {In("un.arb")};
  Find<QAction>(*form, "saveItem")->trigger();
  ASSERT_EQ(files.asked.size(), 1u);
  AddScene("B");
  Find<QAction>(*form, "saveItem")->trigger();
  EXPECT_EQ(files.asked.size(), 1u);
  EXPECT_TRUE(FileHolds(In("un.arb"), "[B]"));
  EXPECT_EQ(Find<QAction>(*form, "saveAsItem")->text(), QString::fromUtf8("Enregistrer &sous…"));
  files.answers = {In("deux.arb")};
  Find<QAction>(*form, "saveAsItem")->trigger();
  EXPECT_EQ(files.asked.size(), 2u);
  EXPECT_EQ(form->ArboPath(), In("deux.arb"));

  boxes.answers = {BoxAnswer::Yes};
  form->NewArbo();
  AddScene("C");
  files.answers = {std::nullopt};
  Find<QAction>(*form, "saveItem")->trigger();
  ASSERT_EQ(files.asked.size(), 3u);
  EXPECT_EQ(files.asked[2].initialPath, In("Untitled.Arb"));
  EXPECT_TRUE(FileHolds(In("deux.arb"), "[B]"));
  EXPECT_EQ(ToWindows1252(form->windowTitle()).rfind("Untitled.Arb", 0), 0u);
}

// A picture chosen before the arbo had a folder is named from that folder at the first save.
TEST_F(RecoveryTest, FilesChosenBeforeTheFirstSaveBecomeRelativeToIt) {
  AddScene("A");
  ActionEntry& inside = AddJump(arbo.scenes[0]->init, ActionKind::BMP, "");
  inside.text = In("images/FOND.BMP");
  ActionEntry& outside = AddJump(arbo.scenes[0]->init, ActionKind::WAV, "");
  outside.text = "/ailleurs/son.wav";
  files.answers = {In("jeu.arb")};
  Find<QAction>(*form, "saveItem")->trigger();
  EXPECT_EQ(arbo.scenes[0]->init[0]->text, "images\\FOND.BMP");
  EXPECT_EQ(arbo.scenes[0]->init[1]->text, "/ailleurs/son.wav");
  EXPECT_TRUE(FileHolds(In("jeu.arb"), "BMP(0,0,images\\FOND.BMP,0)"));
  EXPECT_FALSE(form->isWindowModified());
}

}  // namespace
}  // namespace selvarune::testing
