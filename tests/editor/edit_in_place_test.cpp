// A double-click on an entry of the global, final, scene or surface list opens
// the condition and action dialogs filled with it; OK in both replaces it in
// place, as one undo step.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/radio_group.h"
#include "editor_dialogs_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

// Sets up a small arbo and the two steps shared by the tests: Surround puts the entry under test
// between two neighbours and records that as an undo step, and DoubleClick opens the dialogs on it
// and answers them. The neighbours are there to reveal an edit that adds, removes or moves a line
// instead of replacing it.
class EditInPlaceTest : public EditorDialogsTest {
 protected:
  // The base comes first, as the calls after it use the form. MENU is scene 0 and JEU scene 1, the
  // rows the scene lists of the dialogs are checked against. MENU is selected before the surface
  // is added, so the surface is MENU's.
  void SetUp() override {
    EditorDialogsTest::SetUp();
    AddScene("MENU");
    AddScene("JEU");
    SelectScene(0);
    form->AddSurface();
  }
  // Looked up on each call and not kept, because undo replaces the scenes with copies.
  Scene& Menu() { return *arbo.scenes[0]; }
  // The entry between two Nop entries, the list shown again; one undo step.
  void Surround(ActionList& list, std::unique_ptr<ActionEntry> entry) {
    // Whatever the previous case left in the list is dropped. A default ActionEntry is a Nop,
    // which gives the two neighbours.
    list.clear();
    list.push_back(std::make_unique<ActionEntry>());
    list.push_back(std::move(entry));
    list.push_back(std::make_unique<ActionEntry>());
    form->RefreshEditor();
    // Closes the preparation as a step of its own. Without it, the undo after the edit would take
    // the prepared list away as well.
    form->AfterCommand();
  }
  // A double-click on row 1, with the dialogs answered in turn.
  void DoubleClick(QListWidget* list, ModalAnswers::Answer condition, ModalAnswers::Answer action = {}) {
    // The answers are lined up before the double-click, since a modal dialog holds up the code
    // that opened it until it is closed.
    ModalAnswers answers;
    answers.Then(std::move(condition));
    // Left out when the condition dialog is to be cancelled, as no action dialog follows then.
    if (action) answers.Then(std::move(action));
    list->setCurrentRow(1);
    emit list->itemDoubleClicked(list->item(1));
    QCoreApplication::processEvents();  // the edit runs once the click is over
    // Fails if a dialog that was expected never opened, which would otherwise leave the list
    // unchanged without a word.
    EXPECT_TRUE(answers.AllGiven());
  }
};

// Fills number1 to number4 in the order given, so {40, 50} sets the first two and leaves the
// others at their defaults. There are four fields, so the list may hold four numbers at most.
std::unique_ptr<ActionEntry> Entry(ActionKind kind, const char* text,
                                   std::initializer_list<std::int16_t> numbers = {}) {
  auto entry = std::make_unique<ActionEntry>();
  entry->kind = kind;
  entry->text = text;
  std::int16_t* fields[] = {&entry->number1, &entry->number2, &entry->number3, &entry->number4};
  int i = 0;
  for (const std::int16_t number : numbers) *fields[i++] = number;
  return entry;
}

// An empty test means no condition on variables, so that part is missing from the entry's line.
std::unique_ptr<Condition> When(ConditionKind kind, std::uint16_t parameter = 0, const char* test = "") {
  auto condition = std::make_unique<Condition>();
  condition->kind = kind;
  condition->parameter = parameter;
  condition->variableCondition = test;
  return condition;
}

// In Qt the current row and the selection are separate things. Both are required, so that the row
// is highlighted as well as current.
bool Checked(const QListWidget* list, int row) {
  return list->currentRow() == row && list->currentItem() != nullptr && list->currentItem()->isSelected();
}

TEST_F(EditInPlaceTest, EachListOpensTheDialogsFilledWithTheEntryAndReplacesItInPlace) {
  // The list is given as a function because each case ends with an undo, which replaces the lists:
  // a reference kept from before would dangle. The entry is one too, since it is made when its
  // case runs and then moved into the list.
  struct Case {
    const char* name;
    std::function<ActionList&()> list;
    const char* box;
    std::function<std::unique_ptr<ActionEntry>()> entry;
    std::function<void()> checkCondition;  // the condition dialog as shown; may change it
    std::function<void()> checkAction;     // the action dialog as shown; may change it
    const char* after;                     // the entry's line after OK
  };
  ActionDialog& a = action_dialog;
  ConditionDialog& c = condition_dialog;
  const std::vector<Case> cases = {
      {"BMP with effects, key and test", [&]() -> ActionList& { return arbo.globalActions; }, "arboActionList",
       [] {
         // Appearance 5, disappearance 1, refreshed.
         auto e = Entry(ActionKind::BMP, "IMAGES\\FOND.BMP", {10, 20, 0x4105});
         e->condition = When(ConditionKind::Clavier, 13, "X>3");
         return e;
       },
       [&] {
         EXPECT_TRUE(c.clavierChoice_->isChecked());
         EXPECT_EQ(c.parameterField_->text(), QStringLiteral("13"));
         // Key 13 is the carriage return, so the key field holds that character while the
         // parameter field holds its number.
         EXPECT_EQ(c.keyField_->text(), QStringLiteral("\r"));
         EXPECT_EQ(c.variableConditionField_->text(), QStringLiteral("X>3"));
       },
       [&] {
         EXPECT_EQ(a.PageIndex(), static_cast<int>(ActionKind::BMP));
         EXPECT_EQ(Text(a.bmpFileField_), "IMAGES\\FOND.BMP");
         EXPECT_EQ(Text(a.bmpYField_), "20");
         // The entry's third number packs the effects: 0x4105 has 5 in its low byte for the
         // appearance, 1 in the next place for the disappearance, and a high bit for the refresh.
         // Written back unchanged, it is the 16645 of the expected line.
         EXPECT_TRUE(Checked(a.appearanceList_, 5));
         EXPECT_TRUE(Checked(a.disappearanceList_, 1));
         EXPECT_TRUE(a.refreshBox_->isChecked());
         EXPECT_FALSE(a.ignorePaletteBox_->isChecked());
         // One field is changed and the rest left alone: in the expected line the 10 becomes 30,
         // and everything else has to come through the dialogs as it was.
         a.bmpXField_->setText(QStringLiteral("30"));
       },
       "si Clavier(13) et (X>3) BMP(30,20,IMAGES\\FOND.BMP,16645)"},
      {"Text with its font, no condition", [&]() -> ActionList& { return Menu().term; }, "finalList",
       [] {
         auto e = Entry(ActionKind::Text, "Bonjour", {40, 50});
         e->font = std::make_unique<Font>();
         e->font->faceName = "Arial";
         // The size appears twice in the expected line, as 12 and as -16, the height in pixels: 12
         // * 96 / 72 = 16, negative as Windows font heights are when they measure the characters.
         e->font->SetSize(12);
         e->font->colour = 255;
         e->font->style = kFontBold;
         return e;
       },
       [&] {
         // An entry without a condition shows as "always", and after OK its line must still have
         // no "si" part.
         EXPECT_TRUE(c.alwaysChoice_->isChecked());
         EXPECT_TRUE(c.variableConditionField_->text().isEmpty());
       },
       [&] {
         EXPECT_EQ(a.PageIndex(), static_cast<int>(ActionKind::Text));
         EXPECT_EQ(Text(a.textXField_), "40");
         EXPECT_EQ(Text(a.messageField_), "Bonjour");
         EXPECT_EQ(a.FontDialogFont().faceName, "Arial");
         EXPECT_EQ(a.FontDialogFont().size, 12);
         EXPECT_EQ(a.FontDialogFont().colour, 255);
         a.messageField_->setText(QStringLiteral("Salut"));
       },
       "Text(40,50,Salut,Arial,-16,12,255,1)"},
      {"Goto with its timer reset, every 5 ticks", [&]() -> ActionList& { return Menu().glob; }, "sceneActionList",
       [] {
         // The timer reset is kept in the entry's text, as the word Reset, and appears in the
         // dialog as a ticked box.
         auto e = Entry(ActionKind::Goto, "Reset");
         e->sceneName = "JEU";
         e->condition = When(ConditionKind::Every, 5);
         return e;
       },
       [&] {
         EXPECT_TRUE(c.everyChoice_->isChecked());
         EXPECT_EQ(c.parameterField_->text(), QStringLiteral("5"));
       },
       [&] {
         EXPECT_EQ(a.PageIndex(), static_cast<int>(ActionKind::Goto));
         EXPECT_TRUE(Checked(a.gotoSceneList_, 1));
         EXPECT_TRUE(a.gotoResetTimerBox_->isChecked());
         a.gotoSceneList_->setCurrentRow(0);
       },
       "si Every(5) Goto(MENU,Reset)"},
      {"Exec with its mode, the trigger changed", [&]() -> ActionList& { return Menu().surfaces[0]->actions; },
       "surfaceActionList",
       [] {
         auto e = Entry(ActionKind::Exec, "write.exe lisezmoi.txt", {2});
         e->condition = When(ConditionKind::ClicGUp);
         return e;
       },
       [&] {
         EXPECT_TRUE(c.clicGUpChoice_->isChecked());
         // This case makes its change in the first dialog, to show that the new trigger reaches
         // the entry although the action itself is confirmed untouched.
         c.dblClicChoice_->setChecked(true);
       },
       [&] {
         EXPECT_EQ(a.PageIndex(), static_cast<int>(ActionKind::Exec));
         EXPECT_EQ(Text(a.commandLineField_), "write.exe lisezmoi.txt");
         EXPECT_EQ(a.showModeGroup_->ItemIndex(), 2);
       },
       "si DblClic Exec(write.exe lisezmoi.txt,2)"},
      {"a media bar routine, its fields rebuilding the command", [&]() -> ActionList& { return Menu().glob; },
       "sceneActionList",
       [] {
         // A routine is stored as its command text alone. The dialog has to take it apart again to
         // fill the routine, media type and size fields.
         auto e = Entry(ActionKind::Routine, "ShowMediaBar(Midi,10,20,200,30)");
         e->condition = When(ConditionKind::ClicG);
         return e;
       },
       [&] { EXPECT_TRUE(c.clicGChoice_->isChecked()); },
       [&] {
         EXPECT_EQ(a.PageIndex(), static_cast<int>(ActionKind::Routine));
         EXPECT_EQ(Text(a.routineCommandField_), "ShowMediaBar(Midi,10,20,200,30)");
         EXPECT_EQ(a.routineGroup_->ItemIndex(), 1);
         EXPECT_EQ(a.mediaTypeGroup_->ItemIndex(), 1);
         EXPECT_FALSE(a.mediaTypeGroup_->isHidden());
         EXPECT_EQ(Text(a.routineWidthField_), "200");
         // Changing the field rebuilds the command text, which is what the entry takes: 10 becomes
         // 15 there and the other arguments stay.
         a.routineXField_->setText(QStringLiteral("15"));
       },
       "si ClicG Routine(ShowMediaBar(Midi,15,20,200,30))"},
      {"a routine as written, AutoInstall", [&]() -> ActionList& { return arbo.globalActions; }, "arboActionList",
       [] {
         auto e = Entry(ActionKind::Routine, "AutoInstall(Jeux)");
         e->condition = When(ConditionKind::MoveIn);
         return e;
       },
       [&] { EXPECT_TRUE(c.moveInChoice_->isChecked()); },
       [&] {
         // The routine is recognised from the start of the command, and its argument goes to the
         // group name field.
         EXPECT_EQ(a.routineGroup_->ItemIndex(), 5);
         EXPECT_EQ(Text(a.groupNameField_), "Jeux");
         EXPECT_EQ(Text(a.routineCommandField_), "AutoInstall(Jeux)");
       },
       "si MoveIn Routine(AutoInstall(Jeux))"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Surround(t.list(), t.entry());
    QListWidget* box = Find<QListWidget>(*form, t.box);
    // Kept as text, so that it can be compared with the copies undo puts in place.
    const Strings before = Lines(t.list());
    DoubleClick(
        box,
        [&](QWidget*) {
          // The checks come before OK, as they may also change fields and the click closes the
          // dialog.
          t.checkCondition();
          c.okButton_->click();
        },
        [&](QWidget*) {
          t.checkAction();
          a.okButton_->click();
        });
    // The edited line sits between its two neighbours, so it was replaced where it stood.
    EXPECT_EQ(Lines(t.list()), (Strings{"Nop()", t.after, "Nop()"}));
    EXPECT_EQ(Items(box), Lines(t.list()));
    EXPECT_TRUE(Checked(box, 1));
    // The undo must stop at the state Surround recorded, not before it.
    Find<QAction>(*form, "undoItem")->trigger();  // one step
    EXPECT_EQ(Lines(t.list()), before);
  }
}

TEST_F(EditInPlaceTest, CancelledOrUnchangedTheEntryStaysAndATriggerNotOfferedShows) {
  // The same entry is double-clicked five times: cancelled in the first dialog, cancelled in the
  // second, confirmed unchanged, then confirmed with an unknown scene and with an Every trigger.
  // Its four numbers let a lost or swapped field show in the line.
  auto entry = Entry(ActionKind::Call, "", {1, 2, 3, 4});
  entry->sceneName = "JEU";
  entry->condition = When(ConditionKind::ClicDUp, 0, "N<2");
  Surround(Menu().surfaces[0]->actions, std::move(entry));
  const Strings before = Lines(Menu().surfaces[0]->actions);
  // Makes sure of the starting line, since the checks that follow compare with it.
  ASSERT_EQ(before[1], "si ClicDUp et (N<2) Call(JEU,,1,2,3,4)");
  // No second answer is given: cancelling the condition has to end the edit there.
  DoubleClick(Find<QListWidget>(*form, "surfaceActionList"),
              [&](QWidget*) { condition_dialog.cancelButton_->click(); });
  EXPECT_EQ(Lines(Menu().surfaces[0]->actions), before);
  DoubleClick(
      Find<QListWidget>(*form, "surfaceActionList"), [&](QWidget*) { condition_dialog.okButton_->click(); },
      [&](QWidget*) { action_dialog.cancelButton_->click(); });
  EXPECT_EQ(Lines(Menu().surfaces[0]->actions), before);
  DoubleClick(
      Find<QListWidget>(*form, "surfaceActionList"), [&](QWidget*) { condition_dialog.okButton_->click(); },
      [&](QWidget*) {
        // Row 1 is JEU, the scene the entry calls.
        EXPECT_TRUE(Checked(action_dialog.callSceneList_, 1));
        EXPECT_EQ(Text(action_dialog.callY2Field_), "4");
        action_dialog.okButton_->click();
      });
  EXPECT_EQ(Lines(Menu().surfaces[0]->actions), before);

  // A Call to a scene the arbo does not have keeps it unless another is chosen.
  Menu().surfaces[0]->actions[1]->sceneName = "AIDE";
  form->RefreshEditor();
  DoubleClick(
      Find<QListWidget>(*form, "surfaceActionList"), [&](QWidget*) { condition_dialog.okButton_->click(); },
      [&](QWidget*) {
        // Nothing is selected, and OK must take that as "keep the name" rather than as a missing
        // choice. The check on the boxes further down makes sure that no message was shown either.
        EXPECT_EQ(action_dialog.callSceneList_->selectedItems().size(), 0);
        action_dialog.okButton_->click();
      });
  EXPECT_EQ(Lines(Menu().surfaces[0]->actions)[1], "si ClicDUp et (N<2) Call(AIDE,,1,2,3,4)");
  EXPECT_TRUE(boxes.shown.empty());

  // A surface's list offers the mouse alone; an Every read from a script shows chosen.
  Menu().surfaces[0]->actions[1]->condition = When(ConditionKind::Every, 7);
  form->RefreshEditor();
  DoubleClick(
      Find<QListWidget>(*form, "surfaceActionList"),
      [&](QWidget*) {
        // isVisible is tested as well as isChecked, because a choice that was ticked but hidden
        // would leave the user unable to see what the entry does.
        EXPECT_TRUE(condition_dialog.everyChoice_->isVisible());
        EXPECT_TRUE(condition_dialog.everyChoice_->isChecked());
        EXPECT_EQ(condition_dialog.parameterField_->text(), QStringLiteral("7"));
        EXPECT_TRUE(condition_dialog.variableConditionField_->text().isEmpty());
        condition_dialog.okButton_->click();
      },
      [&](QWidget*) { action_dialog.okButton_->click(); });
  // The new condition has no test on variables, so the "et (N<2)" of the earlier lines is gone.
  EXPECT_EQ(Lines(Menu().surfaces[0]->actions)[1], "si Every(7) Call(AIDE,,1,2,3,4)");
}

// A jump rewritten in place shows at once among the callers of the scene it
// now leads to.
TEST_F(EditInPlaceTest, ARewrittenJumpShowsAmongTheCallersAtOnce) {
  auto jump = Entry(ActionKind::Goto, "");
  jump->sceneName = "JEU";
  Surround(Menu().term, std::move(jump));
  QListWidget* callers = Find<QListWidget>(*form, "callerList");
  // The jump leads to JEU at first, so MENU, the selected scene, has no caller.
  ASSERT_EQ(callers->count(), 0);
  DoubleClick(
      Find<QListWidget>(*form, "finalList"), [&](QWidget*) { condition_dialog.okButton_->click(); },
      [&](QWidget*) {
        // Row 0 is MENU: the jump now leads back to the scene it is in, which makes MENU its own
        // caller.
        action_dialog.gotoSceneList_->setCurrentRow(0);
        action_dialog.okButton_->click();
      });
  // Ends the test if the list is still empty, because item(0) would then be null.
  ASSERT_EQ(callers->count(), 1);
  EXPECT_EQ(callers->item(0)->text(), QStringLiteral("MENU"));
}

}  // namespace
}  // namespace selvarune::testing
