// Names and texts that their script line could not carry whole are refused
// when typed; those that fit survive the round trip through the Script page.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "editor_fixture.h"
#include "model/line_room.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

class LongTextTest : public EditorTest {
 protected:
  void RoundTripThroughTheScriptPage() {
    Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(1);
    Find<QTabBar>(*form, "pageTabs")->setCurrentIndex(0);
  }
  std::size_t Refusals() const {
    std::size_t count = 0;
    for (const ShownBox& box : boxes.shown) count += box.text.find("trop long") != std::string::npos ? 1 : 0;
    return count;
  }
};

TEST_F(LongTextTest, SceneNamesTooLongForTheirLinesAreRefused) {
  AddScene(std::string(320, 'A'));  // asked again, then cancelled
  EXPECT_TRUE(arbo.scenes.empty());
  EXPECT_EQ(Refusals(), 1u);
  // The start scene's name shares the settings' line with the title.
  const std::size_t room = 255 - SettingsLineLength(arbo.width, arbo.height, arbo.flags, "", arbo.title.View());
  AddScene(std::string(room + 1, 'B'));
  EXPECT_EQ(Refusals(), 2u);
  const std::string start(room, 'S');
  AddScene(start);
  const std::string other(253, 'O');  // "[" name "]" alone
  AddScene(other);
  ASSERT_EQ(arbo.scenes.size(), 2u);
  EXPECT_EQ(Refusals(), 2u);
  AddJump(arbo.scenes[0]->init, ActionKind::Nop, "");
  AddJump(arbo.scenes[1]->init, ActionKind::Nop, "");
  RoundTripThroughTheScriptPage();
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{start, other}));
  ASSERT_NE(arbo.startScene, nullptr);
  EXPECT_EQ(arbo.startScene->name.Str(), start);
  EXPECT_EQ(arbo.title, "SELVARUNE");  // the settings line came back whole
}

TEST_F(LongTextTest, VariablesTooLongForTheirLinesAreRefused) {
  queries.answers = {"T$=" + std::string(250, 'x')};
  form->AddVariable();
  EXPECT_TRUE(arbo.variables.empty());
  EXPECT_EQ(Refusals(), 1u);
  queries.answers = {"T$=" + std::string(244, 'x')};  // DefVar(T$=...) is 255 bytes
  form->AddVariable();
  ASSERT_EQ(arbo.variables.size(), 1u);
  RoundTripThroughTheScriptPage();
  ASSERT_EQ(arbo.variables.size(), 1u);
  EXPECT_EQ(arbo.variables[0]->initialValue.Size(), 244u);
}

TEST_F(LongTextTest, ATitleTooLongForTheSettingsLineIsRefusedInTheDialog) {
  AddScene("MENU");
  AddJump(arbo.scenes[0]->init, ActionKind::Nop, "");
  ModalAnswers answers;
  answers.Then([](QWidget* modal) {
    auto* dialog = dynamic_cast<RunSettingsDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->titleField_->setText(QString(260, QChar(u'T')));
    dialog->okButton_->click();
    // Shown again after the refusal, with the title as typed: given up.
    QTimer::singleShot(30, dialog, [dialog] {
      EXPECT_EQ(dialog->titleField_->text().size(), 260);
      dialog->cancelButton_->click();
    });
  });
  Find<QAction>(*form, "runSettingsItem")->trigger();
  EXPECT_EQ(Refusals(), 1u);
  EXPECT_EQ(arbo.title, "Selvarune");
  RoundTripThroughTheScriptPage();
  EXPECT_EQ(arbo.title, "SELVARUNE");
  EXPECT_EQ(arbo.width, 640);
}

TEST_F(LongTextTest, ARewrittenEntryTooLongForItsLineIsRefused) {
  AddScene("MENU");
  AddJump(arbo.scenes[0]->init, ActionKind::Nop, "");
  form->RefreshEditor();
  Find<QListWidget>(*form, "initList")->setCurrentRow(0);
  queries.answers = {"ReDefVar(" + std::string(300, 'x') + ")"};
  RewriteInitEntry();
  EXPECT_EQ(Refusals(), 1u);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "initList")), (Strings{"Nop()"}));
}

}  // namespace
}  // namespace selvarune::testing
