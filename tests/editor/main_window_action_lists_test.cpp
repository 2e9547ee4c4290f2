// The five action lists of the editor through their "+" and "-" buttons, the
// Init list's arrow keys and double click, and the surface's picker button.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "editor_dialogs_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

// Runs `step` once the next modal loop has started.
void Then(std::function<void()> step) {
  // A zero timer fires only when an event loop turns, so the step must be queued before the click
  // that opens a dialog; queued after it, the modal loop would wait with nothing to answer it. The
  // step is moved into the lambda because the parameter is gone by the time the timer fires.
  QTimer::singleShot(0, [step = std::move(step)] { step(); });
}

// Starts every test with one scene and one surface, since four of the five lists belong to a scene
// or to one of its surfaces and could not be edited without them.
class ActionListsTest : public EditorDialogsTest {
 protected:
  void SetUp() override {
    action_dialog.SetPicker(zone_picker);
    EditorDialogsTest::SetUp();
    AddScene("MENU");
    form->AddSurface();  // a surface
  }
  Scene& Menu() { return *arbo.scenes[0]; }
  // Puts an entry straight into the model, past the dialogs and the form, so a test calls
  // SelectScene afterwards to have the widgets show it. The list owns entries through pointers, so
  // the returned reference survives later additions.
  ActionEntry& Add(ActionList& list, ActionKind kind, const char* scene = "") {
    auto entry = std::make_unique<ActionEntry>();
    entry->kind = kind;
    entry->sceneName = scene;
    list.push_back(std::move(entry));
    return *list.back();
  }
};

TEST_F(ActionListsTest, EachPlusButtonOffersItsTriggersAndAppendsItsLine) {
  struct Case {
    const char* button;
    std::function<ActionList&()> list;
    const char* box;
    // Bits compared below with the Allow flags. 7 is the three low bits, 4 is one of those and 8
    // is none of them, so the initial and final lists offer no choice in common with the other
    // three.
    int mask;
    ActionKind page;
    // The text follows from the choices the dialogs make by default: lists with mask 8 give a bare
    // action, the others put "si ClicG" before it.
    const char* line;
  };
  const std::vector<Case> cases = {
      {"addArboActionButton", [&]() -> ActionList& { return arbo.globalActions; }, "arboActionList", 7, ActionKind::End,
       "si ClicG End(0)"},
      {"addInitButton", [&]() -> ActionList& { return Menu().init; }, "initList", 8, ActionKind::Return, "Return()"},
      {"addFinalButton", [&]() -> ActionList& { return Menu().term; }, "finalList", 8, ActionKind::Nop, "Nop()"},
      {"addSceneActionButton", [&]() -> ActionList& { return Menu().glob; }, "sceneActionList", 7, ActionKind::Goto,
       "si ClicG Goto(MENU,)"},
      {"addSurfaceActionButton", [&]() -> ActionList& { return Menu().surfaces[0]->actions; }, "surfaceActionList", 4,
       ActionKind::Print, "si ClicG Print(0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Two dialogs open in turn. The outer step runs in the condition dialog and queues the inner
    // one before clicking OK, so that it is already waiting when the action dialog opens.
    Then([&] {
      EXPECT_EQ(condition_dialog.everyChoice_->isVisible(), (c.mask & AllowEvery) != 0);
      EXPECT_EQ(condition_dialog.clavierChoice_->isVisible(), (c.mask & AllowKeyAndMediaEnd) != 0);
      EXPECT_EQ(condition_dialog.clicGChoice_->isVisible(), (c.mask & AllowMouse) != 0);
      EXPECT_EQ(condition_dialog.alwaysChoice_->isVisible(), (c.mask & AllowAlways) != 0);
      Then([&] {
        // Pages are chosen by the numeric value of the kind, so the order of the pages and that of
        // ActionKind have to agree.
        action_dialog.ShowPage(static_cast<int>(c.page));
        action_dialog.okButton_->click();
      });
      condition_dialog.okButton_->click();
    });
    Find<QPushButton>(*form, c.button)->click();
    EXPECT_EQ(Lines(c.list()), Strings{c.line});
    EXPECT_EQ(Items(Find<QListWidget>(*form, c.box)), Strings{c.line});
    // The new line is left unselected, so a "-" click straight afterwards has no entry to remove.
    EXPECT_EQ(Find<QListWidget>(*form, c.box)->currentRow(), -1);
  }
}

TEST_F(ActionListsTest, CancellingEitherDialogAddsNothing) {
  // The first attempt stops at the condition dialog. The second accepts the condition and cancels
  // the action, which must not leave an entry holding a condition alone.
  Then([&] { condition_dialog.cancelButton_->click(); });
  Find<QPushButton>(*form, "addInitButton")->click();
  Then([&] {
    Then([&] { action_dialog.cancelButton_->click(); });
    condition_dialog.okButton_->click();
  });
  Find<QPushButton>(*form, "addInitButton")->click();
  EXPECT_TRUE(Menu().init.empty());
  EXPECT_EQ(Find<QListWidget>(*form, "initList")->count(), 0);
}

TEST_F(ActionListsTest, MinusButtonsRemoveTheSelectedEntryOrSayWhichListHasNone) {
  // The texts are Windows-1252 bytes. Literals are split after \xE9 when an "e" follows, because
  // "e" is also a hexadecimal digit and would be taken into the escape.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"removeArboActionButton",
       "Aucune action (globale \xE0 l'application) \xE0 enlever n'est s\xE9lectionn\xE9"
       "e"},
      {"removeInitButton",
       "Aucune action initiale \xE0 enlever n'est s\xE9lectionn\xE9"
       "e"},
      {"removeFinalButton",
       "Aucune action terminale \xE0 enlever n'est s\xE9lectionn\xE9"
       "e"},
      {"removeSceneActionButton",
       "Aucune action \xE0 enlever, globale \xE0 la sc\xE8ne, n'est s\xE9lectionn\xE9"
       "e"},
      {"removeSurfaceActionButton",
       "Aucune action \xE0 enlever n'est s\xE9lectionn\xE9"
       "e"},
  };
  for (const auto& [button, message] : cases) {
    boxes.shown.clear();
    Find<QPushButton>(*form, button)->click();
    ASSERT_EQ(boxes.Texts(), Strings{message});
    EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::Ok);
  }

  // The only entry of a surface's list goes; the surface stays.
  Add(Menu().surfaces[0]->actions, ActionKind::Nop);
  // Rebuilds the lists from the model; until then the entry added above has no row to select.
  form->SelectScene();
  Find<QListWidget>(*form, "surfaceActionList")->setCurrentRow(0);
  boxes.shown.clear();
  Find<QPushButton>(*form, "removeSurfaceActionButton")->click();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(Menu().surfaces[0]->actions.empty());
  EXPECT_EQ(Find<QListWidget>(*form, "surfaceActionList")->count(), 0);
  EXPECT_EQ(Menu().surfaces.size(), 1u);
}

TEST_F(ActionListsTest, ArrowKeysMoveInitEntriesWithTheMovedOneSelected) {
  // Addresses are kept instead of texts so that the checks prove the same entries were moved, not
  // rebuilt from their lines.
  const ActionEntry* a = &Add(Menu().init, ActionKind::Nop);
  const ActionEntry* b = &Add(Menu().init, ActionKind::Return);
  const ActionEntry* c = &Add(Menu().init, ActionKind::Print);
  form->SelectScene();
  auto order = [&] {
    std::vector<const ActionEntry*> entries;
    for (const auto& entry : Menu().init) entries.push_back(entry.get());
    return entries;
  };
  Find<QListWidget>(*form, "initList")->setFocus();
  Find<QListWidget>(*form, "initList")->setCurrentRow(1);
  // Moving row 1 up turns a, b, c into b, a, c and the selection follows to row 0, so the Down key
  // below acts on the same entry and restores the order. Shift held on the first key makes no
  // difference.
  QTest::keyClick(Find<QListWidget>(*form, "initList"), Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(order(), (std::vector<const ActionEntry*>{b, a, c}));
  EXPECT_EQ(Find<QListWidget>(*form, "initList")->currentRow(), 0);
  QTest::keyClick(Find<QListWidget>(*form, "initList"), Qt::Key_Down);
  EXPECT_EQ(order(), (std::vector<const ActionEntry*>{a, b, c}));
  EXPECT_EQ(Find<QListWidget>(*form, "initList")->currentRow(), 1);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "initList")), (Strings{"Nop()", "Return()", "Print(0)"}));
  Find<QListWidget>(*form, "initList")->setCurrentRow(2);
  QTest::keyClick(Find<QListWidget>(*form, "initList"), Qt::Key_Down,
                  Qt::ControlModifier);  // the last one: ordinary handling
  EXPECT_EQ(order(), (std::vector<const ActionEntry*>{a, b, c}));
  EXPECT_EQ(Find<QListWidget>(*form, "initList")->currentRow(), 2);
}

TEST_F(ActionListsTest, DoubleClickRewritesTheInitEntryInPlace) {
  Add(Menu().init, ActionKind::Nop);
  Add(Menu().init, ActionKind::Goto, "JEU");
  form->SelectScene();
  Find<QListWidget>(*form, "initList")->setCurrentRow(1);
  // Creating MENU in SetUp already asked for a name; clearing makes the count below cover the
  // rewrite alone.
  queries.asked.clear();
  queries.answers = {std::string("Goto(FIN,)")};
  RewriteInitEntry();
  ASSERT_EQ(queries.asked.size(), 1u);
  // The question opens with the entry's current line, so the user edits it rather than typing it
  // afresh.
  EXPECT_EQ(queries.asked[0].initial, "Goto(JEU,)");
  EXPECT_EQ(Lines(Menu().init), (Strings{"Nop()", "Goto(FIN,)"}));
  EXPECT_EQ(Items(Find<QListWidget>(*form, "initList")), (Strings{"Nop()", "Goto(FIN,)"}));
  EXPECT_EQ(Find<QListWidget>(*form, "initList")->currentRow(), 1);

  queries.answers = {std::string("si Clik Nop()")};
  RewriteInitEntry();
  // The line is refused as a whole: the unknown condition is reported in capitals, and the entry
  // keeps the text of the previous, accepted rewrite.
  EXPECT_EQ(boxes.Texts(), Strings{"Condition inconnue:CLIK"});
  EXPECT_EQ(Lines(Menu().init), (Strings{"Nop()", "Goto(FIN,)"}));
}

// The lists shown are rebuilt from the arbo after a change: a jump written,
// removed or dropped with its surface shows at once in "Appelantes" and "Appelées".
TEST_F(ActionListsTest, CallersAndCalleesFollowTheEditedLists) {
  Add(Menu().init, ActionKind::Nop);
  // AIDE is not a scene of this arbo; a jump to it is listed among the callees all the same.
  Add(Menu().surfaces[0]->actions, ActionKind::Call, "AIDE");
  form->SelectScene();
  ASSERT_EQ(Items(Find<QListWidget>(*form, "calleeList")), (Strings{"AIDE"}));
  Find<QListWidget>(*form, "initList")->setCurrentRow(0);
  queries.answers = {std::string("Goto(MENU,)")};
  RewriteInitEntry();
  // The rewritten jump goes from MENU to MENU, so one entry must appear on both sides. The callee
  // list keeps AIDE, which comes from the surface and not from the Init list.
  EXPECT_EQ(Items(Find<QListWidget>(*form, "callerList")), (Strings{"MENU"})) << "rewritten";
  EXPECT_EQ(Items(Find<QListWidget>(*form, "calleeList")), (Strings{"AIDE", "MENU"})) << "rewritten";
  Find<QListWidget>(*form, "initList")->setCurrentRow(0);
  Find<QPushButton>(*form, "removeInitButton")->click();
  EXPECT_EQ(Items(Find<QListWidget>(*form, "callerList")), Strings{}) << "removed";
  EXPECT_EQ(Items(Find<QListWidget>(*form, "calleeList")), (Strings{"AIDE"})) << "removed";
  // The surface takes its actions with it, so the call to AIDE leaves the list without being
  // removed itself.
  form->RemoveSurface();
  EXPECT_EQ(Items(Find<QListWidget>(*form, "calleeList")), Strings{}) << "surface deleted";
}

TEST_F(ActionListsTest, PickerButtonSetsTheSurfaceAndPlacesAPictureButton) {
  images.pictures["FOND.BMP"] = Bitmap(400, 300, 0xFF202020u);
  paths.existing.insert("FOND.BMP");
  Add(Menu().init, ActionKind::BMP).text = "FOND.BMP";
  form->SelectScene();
  Surface& surface = *Menu().surfaces[0];

  // A drag up and to the left keeps its corners in that order.
  Then([&] {
    EXPECT_EQ(zone_picker.Background().Width(), 400);
    EXPECT_NE(zone_picker.Background(), images.pictures["FOND.BMP"]);  // the frame in force
    // The press gives x1 and y1, the release x2 and y2. Going from (200, 150) to (120, 90) leaves
    // x1 greater than x2: the corners are not sorted.
    QTest::mousePress(zone_picker.canvas_, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(zone_picker.canvas_, QPoint(120, 90));
    QTest::mouseRelease(zone_picker.canvas_, Qt::LeftButton, {}, QPoint(120, 90));
  });
  Find<QToolButton>(*form, "pickZoneButton")->click();
  // Once the pick is over, the background equals the loaded picture again, whereas it differed
  // while the picker was open.
  EXPECT_EQ(zone_picker.Background(), images.pictures["FOND.BMP"]);
  EXPECT_EQ((std::array<int, 4>{surface.x1, surface.y1, surface.x2, surface.y2}),
            (std::array<int, 4>{200, 150, 120, 90}));
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "x1Field")), "200");
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "y2Field")), "90");

  // Escape changes nothing.
  Then([&] { QTest::keyClick(&zone_picker, Qt::Key_Escape); });
  Find<QToolButton>(*form, "pickZoneButton")->click();
  EXPECT_EQ(surface.x1, 200);

  // "Bouton": the raised and pressed pictures, dropped at (100, 50).
  images.pictures["B1.BMP"] = Bitmap(40, 20, 0xFF00FF00u);
  // Taken in order: the first file is the raised picture, the second the pressed one.
  files.answers = {std::string("B1.BMP"), std::string("B2.BMP")};
  Then([&] {
    zone_picker.buttonItem_->trigger();
    QTest::mousePress(zone_picker.canvas_, Qt::LeftButton, {}, QPoint(100, 50));
  });
  Find<QToolButton>(*form, "pickZoneButton")->click();
  // The size comes from the raised picture, 40 by 20: dropped at (100, 50), it ends at 100 + 40 =
  // 140 and 50 + 20 = 70. A press alone is enough, with no drag.
  EXPECT_EQ((std::array<int, 4>{surface.x1, surface.y1, surface.x2, surface.y2}),
            (std::array<int, 4>{100, 50, 140, 70}));
  const Strings surfaceLines = {"si ClicGDown BMP(100,50,B2.BMP,-32768)", "si ClicGUp BMP(100,50,B1.BMP,-32768)"};
  EXPECT_EQ(Lines(surface.actions), surfaceLines);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "surfaceActionList")), surfaceLines);
  // The raised picture is appended after the background's entry, so it is drawn once the
  // background is in place.
  const Strings initLines = {"BMP(0,0,FOND.BMP,0)", "BMP(100,50,B1.BMP,-32768)"};
  EXPECT_EQ(Lines(Menu().init), initLines);
  EXPECT_EQ(Items(Find<QListWidget>(*form, "initList")), initLines);
}

}  // namespace
}  // namespace selvarune::testing
