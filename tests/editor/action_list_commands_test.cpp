/*
 * Drives the commands that add, remove, move and rewrite the entries of an action list, together
 * with the list box that shows them. The tests use the init list of the first scene, call a
 * command, then compare the model, read through Lines, with the box, read through Items, so that
 * neither can change without the other. Commands that open modal dialogs block until these close,
 * so the clicks are queued with Then before the call. The last test needs no box: it turns a
 * picker's values into the entries of a picture button.
 */
#include "editor/action_list_commands.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "dialogs/action_dialog.h"
#include "dialogs/condition_dialog.h"
#include "dialogs/font_chooser.h"
#include "dialogs/zone_picker.h"
#include "model/cursor_table.h"
#include "model/entry_lines.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_image_files.h"
#include "support/fake_input_query.h"
#include "support/fake_paths.h"
#include "support/fake_platform.h"
#include "support/fake_run_services.h"
#include "support/qt_modal_answers.h"

namespace selvarune {
namespace {

// Gives the action dialog the chooser its services require, without opening a window; an empty
// result means no font was chosen.
class NoFontChooser : public FontChooser {
 public:
  std::optional<Font> Choose(const Font&) override { return std::nullopt; }
};

// Sets the kind and scene name only, so the entry's condition stays as a new ActionEntry has it.
// The scene name shows in the text just for kinds that write one: Goto with "JEU" reads
// "Goto(JEU,)", while Nop stays "Nop()".
std::unique_ptr<ActionEntry> Entry(ActionKind kind, const char* scene = "") {
  auto entry = std::make_unique<ActionEntry>();
  entry->kind = kind;
  entry->sceneName = scene;
  return entry;
}

// Reads the rows in order from the widget itself, so a test notices a box that was not refreshed
// after its list changed.
std::vector<std::string> Items(const QListWidget& box) {
  std::vector<std::string> items;
  for (int row = 0; row < box.count(); ++row) items.push_back(box.item(row)->text().toStdString());
  return items;
}

// The text of the model's entries, from the same EntryLines for each test; comparing it with Items
// shows whether box and list still agree.
std::vector<std::string> Lines(const ActionList& list) {
  std::vector<std::string> lines;
  for (const auto& line : EntryLines(list)) lines.push_back(line.Str());
  return lines;
}

// Calls TestApplication from a base class because bases are constructed before members. The
// fixture's dialogs and list box are widgets, and Qt needs its application object before the first
// widget is built.
struct ApplicationFirst {
  ApplicationFirst() { testing::TestApplication(); }
};

// Members are built in the order they are declared and destroyed in reverse, so the fakes stand
// above the services and dialogs that refer to them. Moving a dialog above its fakes would hand it
// objects not yet constructed.
class ActionListCommandsTest : public ::testing::Test, public ApplicationFirst {
 protected:
  ActionListCommandsTest() {
    arbo.AppendScene(std::make_unique<Scene>("MENU"));
    arbo.AppendScene(std::make_unique<Scene>("JEU"));
  }

  // Runs `step` on the next modal window, from a fresh event.
  void Then(std::function<void()> step) {
    // A zero timer fires when an event loop next runs, here the loop of the dialog opened by the
    // command under test. Then must therefore be called before that command, or nothing would
    // close the dialog.
    QTimer::singleShot(0, [step = std::move(step)] { step(); });
  }

  ActionList& List() { return arbo.scenes[0]->init; }
  // Appends to the list and then fills the box from it, leaving no row selected; tests that need a
  // selection set the row themselves.
  void Fill(std::initializer_list<ActionKind> kinds) {
    for (ActionKind kind : kinds) List().push_back(Entry(kind, "JEU"));
    FillEntryList(box, List());
  }

  Arbo arbo;
  testing::FakeMessageBoxes boxes;
  testing::FakeApplication application;
  testing::FakeFontCatalog fonts;
  ModelServices services{boxes, application, fonts, 96};
  testing::FakeFileDialogs fileDialogs;
  testing::FakeImageFiles images;
  testing::FakePaths paths;
  testing::FakeInputQuery query;
  NoFontChooser fontChooser;
  CursorTable cursorTable;
  testing::FakeCursors cursors;
  // The action dialog below keeps company with this picker through a pointer, so the picker is
  // declared first and destroyed after it.
  ZonePicker picker{PickerServices{images, fileDialogs, boxes, paths}};
  ConditionDialog conditions{boxes};
  ActionDialog actions{
      ActionDialogServices{boxes, fileDialogs, images, paths, fontChooser, cursorTable, cursors, &picker}};
  QListWidget box;
};

TEST_F(ActionListCommandsTest, AddRunsBothDialogsAndAppendsTheLine) {
  // A case gives the mask of conditions offered, a step for each dialog and the line expected. An
  // empty condition step leaves the condition dialog as it opened.
  struct Case {
    int mask;
    std::function<void(ConditionDialog&)> condition;
    std::function<void(ActionDialog&)> action;
    const char* line;
  };
  // Page numbers are ActionKind values, so ShowPage(0) yields Nop. In "si  (X>3) Nop()" the two
  // spaces surround an absent event word. The dialogs are shared by the cases, hence the third
  // clears the variable condition typed in the second.
  const std::vector<Case> cases = {
      {8,
       {},
       [](ActionDialog& f) {
         f.ShowPage(static_cast<int>(ActionKind::BMP));
         f.bmpFileField_->setText("FOND.BMP");
       },
       "BMP(0,0,FOND.BMP,16384)"},
      {8, [](ConditionDialog& f) { f.variableConditionField_->setText("X>3"); }, [](ActionDialog& f) { f.ShowPage(0); },
       "si  (X>3) Nop()"},
      {4, [](ConditionDialog& f) { f.variableConditionField_->clear(); },
       [](ActionDialog& f) { f.ShowPage(static_cast<int>(ActionKind::Goto)); }, "si ClicG Goto(MENU,)"},
      {7, [](ConditionDialog& f) { f.everyChoice_->setChecked(true); },
       [](ActionDialog& f) { f.ShowPage(static_cast<int>(ActionKind::End)); }, "si Every(64) End(0)"},
  };
  // The list is not emptied between cases, so the expected lines pile up: after the third case
  // there are three, which also proves that a new entry goes to the end.
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    Then([&] {
      EXPECT_EQ(conditions.alwaysChoice_->isVisible(), (c.mask & AllowAlways) != 0);
      EXPECT_EQ(conditions.clicGChoice_->isVisible(), (c.mask & AllowMouse) != 0);
      if (c.condition) c.condition(conditions);
      // The step for the second dialog is queued before OK closes the first, since AddEntry opens
      // the action dialog at once and would otherwise wait with no one to answer.
      Then([&] {
        c.action(actions);
        actions.okButton_->click();
      });
      conditions.okButton_->click();
    });
    ASSERT_TRUE(AddEntry(List(), box, c.mask, conditions, actions, arbo, boxes));
    expected.push_back(c.line);
    EXPECT_EQ(Lines(List()), expected);
    EXPECT_EQ(Items(box), expected);
    // Adding leaves no row selected, not even the new one.
    EXPECT_EQ(box.currentRow(), -1);
    ASSERT_NE(List().back()->condition, nullptr);  // every added entry carries one
  }
}

// Cancels first in the condition dialog, which ends the command there, then accepts the conditions
// and cancels in the action dialog. Both must return false and leave list and box empty.
TEST_F(ActionListCommandsTest, CancelAtEitherStepAddsNothing) {
  Then([&] { conditions.cancelButton_->click(); });
  EXPECT_FALSE(AddEntry(List(), box, 4, conditions, actions, arbo, boxes));
  Then([&] {
    Then([&] { actions.cancelButton_->click(); });
    conditions.okButton_->click();
  });
  EXPECT_FALSE(AddEntry(List(), box, 4, conditions, actions, arbo, boxes));
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(box.count(), 0);
}

// The condition has 42 characters and the message 220, so the line passes 262 once its keywords
// are added. The refusal comes after both dialogs were accepted, with one message.
TEST_F(ActionListCommandsTest, AnEntryTooLongForItsLineIsRefusedAndNothingAdded) {
  Then([&] {
    conditions.variableConditionField_->setText(QString(40, QChar(u'V')) + QStringLiteral(">3"));
    Then([&] {
      actions.ShowPage(static_cast<int>(ActionKind::Text));
      actions.messageField_->setText(QString(220, QChar(u'x')));
      actions.okButton_->click();
    });
    conditions.okButton_->click();
  });
  EXPECT_FALSE(AddEntry(List(), box, 8, conditions, actions, arbo, boxes));
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(box.count(), 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find("trop long"), std::string::npos);
}

TEST_F(ActionListCommandsTest, RemoveTheSelectedEntryOrSayNothingIsSelected) {
  Fill({ActionKind::Nop, ActionKind::Return, ActionKind::Print});
  // The message belongs to the caller and is shown when no row is selected. Its literal is cut
  // after \xE9 because a hexadecimal escape would otherwise swallow the following "e" as another
  // digit.
  RemoveSelectedEntry(List(), box, boxes,
                      "Aucune action initiale \xE0 enlever n'est s\xE9lectionn\xE9"
                      "e");
  ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Aucune action initiale \xE0 enlever n'est s\xE9lectionn\xE9"
                                                    "e"});
  EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::Ok);
  EXPECT_EQ(List().size(), 3u);

  // With row 1 selected, Return goes and Nop and Print remain. The message passed is not shown, as
  // the count of boxes staying at one proves, and no selection is left on a neighbour.
  box.setCurrentRow(1);
  RemoveSelectedEntry(List(), box, boxes, "unused");
  EXPECT_EQ(Lines(List()), (std::vector<std::string>{"Nop()", "Print(0)"}));
  EXPECT_EQ(Items(box), Lines(List()));
  EXPECT_EQ(box.selectedItems().size(), 0);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(ActionListCommandsTest, ArrowKeysMoveTheSelectedEntryAndKeepItSelected) {
  Fill({ActionKind::Nop, ActionKind::Return, ActionKind::Print});  // A, B, C
  const ActionEntry* a = List()[0].get();
  const ActionEntry* b = List()[1].get();
  const ActionEntry* c = List()[2].get();
  // A select of 0 or more picks that row, -1 clears the selection, and -2 keeps what the step
  // before left. The used flag is the command's result: whether the key moved an entry.
  struct Step {
    int select;
    Qt::Key key;
    bool used;
    std::vector<const ActionEntry*> order;
    int selected;
  };
  // Up on B at row 1 gives B, A, C with row 0 selected; Down without selecting again gives A, B, C
  // with row 1, so the selection travelled with B. At either end, or with another key, the order
  // stays and the result is false.
  const std::vector<Step> steps = {
      {1, Qt::Key_Up, true, {b, a, c}, 0},    {-2, Qt::Key_Down, true, {a, b, c}, 1},
      {2, Qt::Key_Down, false, {a, b, c}, 2}, {0, Qt::Key_Up, false, {a, b, c}, 0},
      {0, Qt::Key_Down, true, {b, a, c}, 1},  {-1, Qt::Key_Left, false, {b, a, c}, -1},
  };
  for (const Step& step : steps) {
    if (step.select >= 0) box.setCurrentRow(step.select);
    if (step.select == -1) box.setCurrentRow(-1);
    EXPECT_EQ(MoveSelectedEntry(List(), box, step.key), step.used);
    // Compares addresses, not texts, to show that the same entries were reordered and not rebuilt.
    std::vector<const ActionEntry*> order;
    for (const auto& entry : List()) order.push_back(entry.get());
    EXPECT_EQ(order, step.order);
    EXPECT_EQ(Items(box), Lines(List()));
    EXPECT_EQ(box.currentRow(), step.selected);
  }
  box.setCurrentRow(-1);
  EXPECT_FALSE(MoveSelectedEntry(List(), box, Qt::Key_Down));  // nothing selected
}

TEST_F(ActionListCommandsTest, RewriteReplacesExactlyOneEntryInPlace) {
  Fill({ActionKind::Nop, ActionKind::Goto, ActionKind::Print});
  const ActionEntry* first = List()[0].get();
  const ActionEntry* last = List()[2].get();
  struct Case {
    std::optional<std::string> answer;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
  };
  // The cases build on one another, always at row 1. A cancelled query or an unknown condition
  // keeps the former line, and an answer with "OU" still yields a single entry, so the list keeps
  // its three.
  const std::vector<Case> cases = {
      {"Goto(FIN,)", {"Nop()", "Goto(FIN,)", "Print(0)"}, {}},
      {std::nullopt, {"Nop()", "Goto(FIN,)", "Print(0)"}, {}},
      {"si Clik Nop()", {"Nop()", "Goto(FIN,)", "Print(0)"}, {"Condition inconnue:CLIK"}},
      {"Nop() OU Nop()", {"Nop()", "Nop()", "Print(0)"}, {}},
      {"si ClicG End(3)", {"Nop()", "si ClicG End(3)", "Print(0)"}, {}},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    query.asked.clear();
    query.answers = {c.answer};
    box.setCurrentRow(1);
    const std::string before = box.item(1)->text().toStdString();
    RewriteSelectedEntry(List(), box, query, services);
    ASSERT_EQ(query.asked.size(), 1u);
    EXPECT_EQ(query.asked[0].caption, "Modifier une action conditionnelle");
    EXPECT_EQ(query.asked[0].prompt, "\tModifier cette action initiale");
    EXPECT_EQ(query.asked[0].initial, before);
    EXPECT_EQ(Lines(List()), c.lines);
    EXPECT_EQ(Items(box), c.lines);
    EXPECT_EQ(box.currentRow(), 1);
    EXPECT_EQ(boxes.Texts(), c.messages);
    // The neighbours must be the very same objects, which a command that rebuilt the whole list
    // from text would fail.
    EXPECT_EQ(List()[0].get(), first);
    EXPECT_EQ(List()[2].get(), last);
  }
  box.setCurrentRow(-1);
  RewriteSelectedEntry(List(), box, query, services);  // nothing selected: nothing asked
  // The count is still the one query of the last case, since the loop clears it at the start of
  // each.
  EXPECT_EQ(query.asked.size(), 1u);
}

// The raised picture is drawn by the scene's init and again when the button is let go; the pressed
// one is drawn while it is down. All three use the picker's x1 and y1, here 100 and 50.
TEST_F(ActionListCommandsTest, PictureButtonMakesThreeEntries) {
  Scene& scene = *arbo.scenes[0];
  auto surface = arbo.NewSurface();
  picker.RaisedPicture = "B1.BMP";
  picker.PressedPicture = "B2.BMP";
  picker.x1 = 100;
  picker.y1 = 50;
  PlacePictureButton(scene, *surface, picker);
  EXPECT_EQ(Lines(surface->actions), (std::vector<std::string>{"si ClicGDown BMP(100,50,B2.BMP,-32768)",
                                                               "si ClicGUp BMP(100,50,B1.BMP,-32768)"}));
  EXPECT_EQ(Lines(scene.init), std::vector<std::string>{"BMP(100,50,B1.BMP,-32768)"});
  // The init entry has no condition object at all, unlike those made by AddEntry, while the two
  // surface entries own one each.
  EXPECT_EQ(scene.init[0]->condition, nullptr);
  EXPECT_EQ(surface->actions[0]->condition->parameter, 0);
  EXPECT_NE(surface->actions[0]->condition.get(), surface->actions[1]->condition.get());
}

}  // namespace
}  // namespace selvarune
