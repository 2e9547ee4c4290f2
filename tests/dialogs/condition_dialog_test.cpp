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

namespace selvarune {
namespace {

using testing::WhenShown;

class ConditionDialogTest : public ::testing::Test, public testing::WithApplication {
 protected:

  std::vector<QRadioButton*> Mouse() const {
    return {form.RBClicGD, form.RBClicG, form.RBClicGU, form.RBClicCD, form.RBClicCU, form.RBClicDD,
            form.RBClicDU, form.RB2Clic, form.RBMove,   form.RBMoveIn, form.RBMoveOut};
  }

  // Calls ChooseCondition; `step` runs while the dialog shows, then OK is pressed.
  std::unique_ptr<Condition> Choose(int mask, std::function<void()> step = {}) {
    WhenShown([this, step] {
      if (step) step();
      form.BitBtn1->click();
    });
    return form.ChooseCondition(mask);
  }

  ConditionDialog form;
};

TEST_F(ConditionDialogTest, MasksShowTheirChoicesAndPickTheDefault) {
  struct Case {
    int mask;
    bool every, keyAndMedia, mouse, always;
    ConditionKind chosen;
  };
  for (const Case& c : {Case{8, false, false, false, true, ConditionKind::Always},
                        Case{4, false, false, true, false, ConditionKind::ClicG},
                        Case{7, true, true, true, false, ConditionKind::ClicG},
                        Case{2, false, true, false, false, ConditionKind::Always}}) {
    SCOPED_TRACE(c.mask);
    auto condition = Choose(c.mask, [&] {
      EXPECT_EQ(form.RBEvery->isVisible(), c.every);
      EXPECT_EQ(form.Edit1->isVisible(), c.every || c.keyAndMedia);
      for (QWidget* w : {static_cast<QWidget*>(form.RBKey), static_cast<QWidget*>(form.Edit2),
                         static_cast<QWidget*>(form.RBEndWav), static_cast<QWidget*>(form.RBEndMid),
                         static_cast<QWidget*>(form.RBEndAnim)}) {
        EXPECT_EQ(w->isVisible(), c.keyAndMedia);
      }
      for (QRadioButton* b : Mouse()) EXPECT_EQ(b->isVisible(), c.mouse);
      EXPECT_EQ(form.RBAlways->isVisible(), c.always);
      EXPECT_TRUE(form.GroupBox4->isVisible());
      EXPECT_TRUE(form.Edit3->isVisible());
    });
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->kind, c.chosen);
    EXPECT_EQ(condition->parameter, 64);  // the number field's first text
    EXPECT_EQ(condition->variableCondition, "");
  }
}

TEST_F(ConditionDialogTest, EachButtonGivesItsKind) {
  const std::vector<std::pair<QRadioButton*, ConditionKind>> buttons = {
      {form.RBEvery, ConditionKind::Every},      {form.RBKey, ConditionKind::Clavier},
      {form.RBClicGD, ConditionKind::ClicGDown}, {form.RBClicG, ConditionKind::ClicG},
      {form.RBClicGU, ConditionKind::ClicGUp},   {form.RBClicCD, ConditionKind::ClicCDown},
      {form.RBClicCU, ConditionKind::ClicCUp},   {form.RBClicDD, ConditionKind::ClicDDown},
      {form.RBClicDU, ConditionKind::ClicDUp},   {form.RB2Clic, ConditionKind::DblClic},
      {form.RBMoveIn, ConditionKind::MoveIn},    {form.RBMove, ConditionKind::Move},
      {form.RBMoveOut, ConditionKind::MoveOut},  {form.RBEndWav, ConditionKind::FinWav},
      {form.RBEndMid, ConditionKind::FinMid},    {form.RBEndAnim, ConditionKind::FinAnim},
      {form.RBAlways, ConditionKind::Always}};
  for (const auto& [button, kind] : buttons) {
    auto condition = Choose(15, [button = button, this] {
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 8));
      // The seventeen buttons are one group: one is checked at a time.
      int checked = 0;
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
  for (const Case& c : {Case{"xyz", "0", 1}, Case{"40000", "-25536", 5}, Case{"70000", "4464", 4},
                        Case{"-12", "12", 2}, Case{"12a", "0", 1}}) {
    SCOPED_TRACE(c.typed);
    form.Edit1->clear();
    form.Edit1->setFocus();
    QTest::keyClicks(form.Edit1, QString::fromUtf8(c.typed));
    EXPECT_EQ(form.Edit1->text().toStdString(), c.shown);
    EXPECT_EQ(form.Edit1->cursorPosition(), c.caret);  // a lone "-" already reads as 0
  }
  for (const Case& c : {Case{"-12", "-12", 3}, Case{"$10", "16", 2}, Case{"99999999999", "0", 1}}) {
    SCOPED_TRACE(c.typed);
    form.Edit1->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(form.Edit1->text().toStdString(), c.shown);
  }
  auto condition = Choose(15, [this] {
    form.RBEvery->setChecked(true);
    form.Edit1->setText(QStringLiteral("40000"));
  });
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->kind, ConditionKind::Every);
  EXPECT_EQ(condition->parameter, 40000);  // stored unsigned; shown -25536
  EXPECT_EQ(form.Edit1->text().toStdString(), "-25536");
}

TEST_F(ConditionDialogTest, KeyAndNumberFieldsFollowEachOther) {
  auto typedKey = Choose(7, [this] {
    QTest::mouseClick(form.RBKey, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseClick(form.Edit2, Qt::LeftButton);
    EXPECT_EQ(form.Edit2->selectedText().toStdString(), "@");
    QTest::keyClicks(form.Edit2, QStringLiteral("a"));
    EXPECT_EQ(form.Edit2->text().toStdString(), "a");
    EXPECT_EQ(form.Edit1->text().toStdString(), "97");
    EXPECT_EQ(form.Edit2->selectedText().toStdString(), "a");  // the next key replaces it
  });
  ASSERT_NE(typedKey, nullptr);
  EXPECT_EQ(typedKey->kind, ConditionKind::Clavier);
  EXPECT_EQ(typedKey->parameter, 97);

  auto typedNumber = Choose(7, [this] {
    form.RBKey->setChecked(true);
    form.Edit1->clear();
    QTest::keyClicks(form.Edit1, QStringLiteral("65"));
    EXPECT_EQ(form.Edit2->text().toStdString(), "A");
    form.Edit2->setText(QString::fromUtf8("xé"));  // only the last character stays
    EXPECT_EQ(form.Edit2->text(), QString::fromUtf8("é"));
    EXPECT_EQ(form.Edit1->text().toStdString(), "233");  // its windows-1252 code
  });
  ASSERT_NE(typedNumber, nullptr);
  EXPECT_EQ(typedNumber->parameter, 233);

  // Without "Clavier" chosen the number does not touch the key field.
  Choose(7, [this] {
    form.Edit1->setText(QStringLiteral("66"));
    EXPECT_EQ(form.Edit2->text(), QString::fromUtf8("é"));
  });
}

TEST_F(ConditionDialogTest, CancelOrCloseGiveNoneAndFieldsKeepTheirTexts) {
  auto first = Choose(4, [this] { form.Edit3->setText(QStringLiteral("x=3")); });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->variableCondition, "x=3");

  WhenShown([this] {
    EXPECT_EQ(form.Edit3->text().toStdString(), "x=3");  // a second call offers it again
    form.BitBtn2->click();
  });
  EXPECT_EQ(form.ChooseCondition(4), nullptr);

  WhenShown([this] { form.close(); });
  EXPECT_EQ(form.ChooseCondition(8), nullptr);

  WhenShown([this] { QTest::keyClick(&form, Qt::Key_Escape); });
  EXPECT_EQ(form.ChooseCondition(8), nullptr);

  auto kept = Choose(8);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->kind, ConditionKind::Always);
  EXPECT_EQ(kept->variableCondition, "x=3");
}

// The Tab key reaches the variable condition before the buttons.
TEST_F(ConditionDialogTest, TheTabKeyReachesTheFieldsBeforeTheButtons) {
  std::vector<QWidget*> chain;
  for (QWidget* each = form.RBEvery->nextInFocusChain(); each != form.RBEvery; each = each->nextInFocusChain()) {
    chain.push_back(each);
  }
  const auto at = [&chain](QWidget* widget) { return std::find(chain.begin(), chain.end(), widget) - chain.begin(); };
  EXPECT_LT(at(form.Edit3), at(form.BitBtn2));
  EXPECT_LT(at(form.BitBtn2), at(form.BitBtn1));  // Annuler stands above OK
}

TEST_F(ConditionDialogTest, Screenshot) {
  Choose(15, [this] { testing::Screenshot(form, "condition_dialog"); });
}

}  // namespace
}  // namespace selvarune
