/*
 * Drives a real condition dialog through its modal call and checks the Condition it hands back. A
 * test queues a step, then calls ChooseCondition, which blocks. The step runs inside that modal
 * loop, works the widgets, and ends the loop with OK, Cancel or a close. Results are checked once
 * the call has returned. The fixture keeps one dialog for the whole test, so field texts left by
 * one call are still there in the next, and several tests depend on that.
 */
#include "dialogs/condition_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "dialogs/dialog_test_support.h"
#include "support/fake_platform.h"
#include "support/qt_each_show.h"

namespace selvarune {
namespace {

using testing::WhenShown;

class ConditionDialogTest : public ::testing::Test, public testing::WithApplication {
 protected:
  // The eleven choices that the mouse bit of the mask shows or hides as a block. A mouse choice
  // missing from this list would escape the visibility test.
  std::vector<QRadioButton*> Mouse() const {
    return {form.clicGDownChoice_, form.clicGChoice_,     form.clicGUpChoice_, form.clicCDownChoice_,
            form.clicCUpChoice_,   form.clicDDownChoice_, form.clicDUpChoice_, form.dblClicChoice_,
            form.moveChoice_,      form.moveInChoice_,    form.moveOutChoice_};
  }

  // Calls ChooseCondition; `step` runs while the dialog shows, then OK is pressed.
  std::unique_ptr<Condition> Choose(int mask, std::function<void()> step = {}) {
    // Queued before the modal call because that call does not return until the dialog closes; the
    // zero timer fires inside its loop. The step runs before OK so that its changes are part of
    // the result.
    WhenShown([this, step] {
      if (step) step();
      form.okButton_->click();
    });
    return form.ChooseCondition(mask);
  }

  // Declared before the dialog, which receives it on construction: members are built in this order
  // and destroyed in reverse.
  testing::FakeMessageBoxes boxes;
  ConditionDialog form{boxes};
};

TEST_F(ConditionDialogTest, MasksShowTheirChoicesAndPickTheDefault) {
  struct Case {
    int mask;
    bool every, keyAndMedia, mouse, always;
    ConditionKind chosen;
  };
  // The mask is a set of bits: 1 offers Every, 2 the key and media ends, 4 the mouse, 8 Always. So
  // 7 = 1 + 2 + 4 shows three groups and hides Always. ClicG is the default where the mouse is
  // offered. With 2 alone the result is Always, although its button is hidden.
  for (const Case& c : {Case{8, false, false, false, true, ConditionKind::Always},
                        Case{4, false, false, true, false, ConditionKind::ClicG},
                        Case{7, true, true, true, false, ConditionKind::ClicG},
                        Case{2, false, true, false, false, ConditionKind::Always}}) {
    SCOPED_TRACE(c.mask);
    auto condition = Choose(c.mask, [&] {
      EXPECT_EQ(form.everyChoice_->isVisible(), c.every);
      // One number field serves both groups, so either bit is enough to show it: mask 2 shows it
      // without Every.
      EXPECT_EQ(form.parameterField_->isVisible(), c.every || c.keyAndMedia);
      for (QWidget* w : {static_cast<QWidget*>(form.clavierChoice_), static_cast<QWidget*>(form.keyField_),
                         static_cast<QWidget*>(form.finWavChoice_), static_cast<QWidget*>(form.finMidChoice_),
                         static_cast<QWidget*>(form.finAnimChoice_)}) {
        EXPECT_EQ(w->isVisible(), c.keyAndMedia);
      }
      for (QRadioButton* b : Mouse()) EXPECT_EQ(b->isVisible(), c.mouse);
      EXPECT_EQ(form.alwaysChoice_->isVisible(), c.always);
      EXPECT_TRUE(form.variableConditionBox_->isVisible());
      EXPECT_TRUE(form.variableConditionField_->isVisible());
    });
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->kind, c.chosen);
    // No pass of the loop touches the number field, so its starting text comes back four times
    // from the same dialog.
    EXPECT_EQ(condition->parameter, 64);  // the number field's first text
    EXPECT_EQ(condition->variableCondition, "");
  }
}

TEST_F(ConditionDialogTest, EachButtonGivesItsKind) {
  const std::vector<std::pair<QRadioButton*, ConditionKind>> buttons = {
      {form.everyChoice_, ConditionKind::Every},         {form.clavierChoice_, ConditionKind::Clavier},
      {form.clicGDownChoice_, ConditionKind::ClicGDown}, {form.clicGChoice_, ConditionKind::ClicG},
      {form.clicGUpChoice_, ConditionKind::ClicGUp},     {form.clicCDownChoice_, ConditionKind::ClicCDown},
      {form.clicCUpChoice_, ConditionKind::ClicCUp},     {form.clicDDownChoice_, ConditionKind::ClicDDown},
      {form.clicDUpChoice_, ConditionKind::ClicDUp},     {form.dblClicChoice_, ConditionKind::DblClic},
      {form.moveInChoice_, ConditionKind::MoveIn},       {form.moveChoice_, ConditionKind::Move},
      {form.moveOutChoice_, ConditionKind::MoveOut},     {form.finWavChoice_, ConditionKind::FinWav},
      {form.finMidChoice_, ConditionKind::FinMid},       {form.finAnimChoice_, ConditionKind::FinAnim},
      {form.alwaysChoice_, ConditionKind::Always}};
  for (const auto& [button, kind] : buttons) {
    // The init-capture copies the pointer out of the structured binding, which C++17 does not let
    // a lambda capture by name. Mask 15 sets the four bits, so each button in the table is visible
    // and can be clicked.
    auto condition = Choose(15, [button = button, this] {
      // The point is near the left edge, on the button's indicator. The default is the widget's
      // centre, which may fall outside the clickable part when the button is wider than its text.
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 8));
      // The seventeen buttons are one group: one is checked at a time.
      int checked = 0;
      // Looks at direct children of the form, so the count holds as long as the radio buttons are
      // not moved into a nested box.
      for (QObject* child : form.children()) {
        if (auto* radio = qobject_cast<QRadioButton*>(child); radio != nullptr && radio->isChecked()) ++checked;
      }
      EXPECT_EQ(checked, 1);
    });
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->kind, kind) << button->text().toStdString();
  }
}

TEST_F(ConditionDialogTest, NumberFieldKeepsACanonicalSixteenBitNumber) {
  struct Case {
    const char* typed;
    const char* shown;
    int caret;
  };
  form.show();
  // Values wrap to signed 16 bits: 40000 - 65536 = -25536 and 70000 - 65536 = 4464. Text that is
  // no number becomes 0. The field is rewritten while typing and the caret keeps its place, cut to
  // the new length: after five keys it stays at 5 in "-25536" but drops to 4 in "4464".
  for (const Case& c : {Case{"xyz", "0", 1}, Case{"40000", "-25536", 5}, Case{"70000", "4464", 4},
                        Case{"-12", "-12", 3}, Case{"12a", "0", 1}}) {
    SCOPED_TRACE(c.typed);
    form.parameterField_->clear();
    form.parameterField_->setFocus();
    QTest::keyClicks(form.parameterField_, QString::fromUtf8(c.typed));
    EXPECT_EQ(form.parameterField_->text().toStdString(), c.shown);
    EXPECT_EQ(form.parameterField_->cursorPosition(), c.caret);
  }
  // A lone "-" waits for its digits while typed, and reads as 0 once the field is left.
  form.parameterField_->clear();
  QTest::keyClick(form.parameterField_, Qt::Key_Minus);
  EXPECT_EQ(form.parameterField_->text().toStdString(), "-");
  // Return makes a QLineEdit finish its editing, as losing the focus does, and that is when the
  // lone sign is replaced.
  QTest::keyClick(form.parameterField_, Qt::Key_Return);
  EXPECT_EQ(form.parameterField_->text().toStdString(), "0");
  // Text set by code goes through the same clean-up as typed text. A leading "$" marks
  // hexadecimal, so "$10" is 16. A number too long for 32 bits gives 0 instead of wrapping as
  // 70000 does.
  for (const Case& c : {Case{"-12", "-12", 3}, Case{"$10", "16", 2}, Case{"99999999999", "0", 1}}) {
    SCOPED_TRACE(c.typed);
    form.parameterField_->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(form.parameterField_->text().toStdString(), c.shown);
  }
  auto condition = Choose(15, [this] {
    form.everyChoice_->setChecked(true);
    form.parameterField_->setText(QStringLiteral("40000"));
  });
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->kind, ConditionKind::Every);
  EXPECT_EQ(condition->parameter, 40000);  // stored unsigned; shown -25536
  EXPECT_EQ(form.parameterField_->text().toStdString(), "-25536");
}

TEST_F(ConditionDialogTest, KeyAndNumberFieldsFollowEachOther) {
  auto typedKey = Choose(7, [this] {
    // Clavier has to be chosen first, because the two fields are linked under that choice.
    QTest::mouseClick(form.clavierChoice_, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseClick(form.keyField_, Qt::LeftButton);
    // The number field starts at 64, the code of "@". The click selects that character, so the
    // next key replaces it instead of being added to it.
    EXPECT_EQ(form.keyField_->selectedText().toStdString(), "@");
    QTest::keyClicks(form.keyField_, QStringLiteral("a"));
    EXPECT_EQ(form.keyField_->text().toStdString(), "a");
    EXPECT_EQ(form.parameterField_->text().toStdString(), "97");
    EXPECT_EQ(form.keyField_->selectedText().toStdString(), "a");  // the next key replaces it
  });
  ASSERT_NE(typedKey, nullptr);
  EXPECT_EQ(typedKey->kind, ConditionKind::Clavier);
  EXPECT_EQ(typedKey->parameter, 97);

  auto typedNumber = Choose(7, [this] {
    form.clavierChoice_->setChecked(true);
    form.parameterField_->clear();
    QTest::keyClicks(form.parameterField_, QStringLiteral("65"));
    // The link works in this direction too: 65 is the code of "A".
    EXPECT_EQ(form.keyField_->text().toStdString(), "A");
    form.keyField_->setText(QString::fromUtf8("xé"));  // only the last character stays
    EXPECT_EQ(form.keyField_->text(), QString::fromUtf8("é"));
    EXPECT_EQ(form.parameterField_->text().toStdString(), "233");  // its windows-1252 code
  });
  ASSERT_NE(typedNumber, nullptr);
  EXPECT_EQ(typedNumber->parameter, 233);

  // Without "Clavier" chosen the number does not touch the key field.
  Choose(7, [this] {
    // This call opened on the default for mask 7, not on the Clavier of the call before. Had the
    // link been active, 66 would have put "B" in the key field.
    form.parameterField_->setText(QStringLiteral("66"));
    EXPECT_EQ(form.keyField_->text(), QString::fromUtf8("é"));
  });
}

TEST_F(ConditionDialogTest, CancelOrCloseGiveNoneAndFieldsKeepTheirTexts) {
  auto first = Choose(4, [this] { form.variableConditionField_->setText(QStringLiteral("x=3")); });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->variableCondition, "x=3");

  // Uses WhenShown directly, since Choose would press OK after the step.
  WhenShown([this] {
    EXPECT_EQ(form.variableConditionField_->text().toStdString(), "x=3");  // a second call offers it again
    form.cancelButton_->click();
  });
  EXPECT_EQ(form.ChooseCondition(4), nullptr);

  WhenShown([this] { form.close(); });
  EXPECT_EQ(form.ChooseCondition(8), nullptr);

  // Escape is sent to the dialog itself, not to a field, and must end the call like Cancel.
  WhenShown([this] { QTest::keyClick(&form, Qt::Key_Escape); });
  EXPECT_EQ(form.ChooseCondition(8), nullptr);

  // A plain OK after three abandoned calls shows that none of them cleared the variable condition,
  // and that a change of mask does not either.
  auto kept = Choose(8);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->kind, ConditionKind::Always);
  EXPECT_EQ(kept->variableCondition, "x=3");
}

// The Tab key reaches the variable condition before the buttons.
TEST_F(ConditionDialogTest, TheTabKeyReachesTheFieldsBeforeTheButtons) {
  std::vector<QWidget*> chain;
  // The focus chain is a ring, so the walk ends when it is back at its starting button, which is
  // itself left out of the list.
  for (QWidget* each = form.everyChoice_->nextInFocusChain(); each != form.everyChoice_;
       each = each->nextInFocusChain()) {
    chain.push_back(each);
  }
  // A widget that is not in the chain gets chain.size(), a position after the others, so a missing
  // variable field or Cancel button fails its comparison below.
  const auto at = [&chain](QWidget* widget) { return std::find(chain.begin(), chain.end(), widget) - chain.begin(); };
  EXPECT_LT(at(form.variableConditionField_), at(form.cancelButton_));
  EXPECT_LT(at(form.cancelButton_), at(form.okButton_));  // Annuler stands above OK
}

// Checks no value: it opens the dialog with each choice group visible, for a picture of the full
// layout.
TEST_F(ConditionDialogTest, Screenshot) {
  Choose(15, [this] { testing::Screenshot(form, "condition_dialog"); });
}

// A test whose parentheses do not pair would not come back from a save: OK is
// refused and the dialog shows again with the test as typed.
TEST_F(ConditionDialogTest, ATestWhoseParenthesesDoNotPairIsRefused) {
  std::string shownAgain;
  // WhenShown would run once, but a refused OK shows the dialog a second time. This helper calls
  // the step at each show with its number, starting at 1.
  testing::OnEachShow steps(form, [&](int n) {
    if (n == 1) {
      form.variableConditionField_->setText(QStringLiteral("(x>3"));
    } else {
      // Read before the next line overwrites it: this is the proof that the refused text was kept.
      shownAgain = form.variableConditionField_->text().toStdString();
      form.variableConditionField_->setText(QStringLiteral("(x>3) et (y$=\"a, b\")"));
    }
    form.okButton_->click();
  });
  const auto condition = form.ChooseCondition(AllowAlways);
  EXPECT_EQ(steps.Shows(), 2);
  EXPECT_EQ(shownAgain, "(x>3");
  // A single message for two presses of OK: the corrected text passed without a box. The accents
  // are single bytes, not UTF-8, hence the escapes.
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                               "Test impossible \xE0 enregistrer : (x>3\nSes parenth\xE8ses ne vont pas par paires."}));
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->variableCondition, "(x>3) et (y$=\"a, b\")");
}

}  // namespace
}  // namespace selvarune
