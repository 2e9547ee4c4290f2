// Adding and deleting scenes, surfaces and variables with their name rules.

#include <QPushButton>
#include <functional>

#include "editor_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

// The first scene has to fill three places at once: the model, the start scene and the selection.
// A second scene must then change only the lists, which is why the pointers and rows are checked
// again after it.
TEST_F(EditorTest, FirstSceneIsProposedAsScene1AndBecomesStartAndSelected) {
  queries.answers.push_back(std::string("SCENE1"));
  form->AddScene();
  ASSERT_EQ(queries.asked.size(), 1u);
  EXPECT_EQ(queries.asked[0].caption, "Ajout d'une sc\xE8ne");
  EXPECT_EQ(queries.asked[0].prompt, "Rentrer le nom de la nouvelle sc\xE8ne");
  // The proposed name follows the number of scenes: SCENE1 for an empty arbo, SCENE2 once there is
  // one.
  EXPECT_EQ(queries.asked[0].initial, "SCENE1");
  ASSERT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  EXPECT_EQ(Find<QComboBox>(*form, "startSceneSelector")->currentIndex(), 0);
  EXPECT_EQ(Find<QListWidget>(*form, "sceneList")->currentRow(), 0);
  // isHidden() reads the box's own state; isVisible() would also be false whenever the form around
  // it is not shown.
  EXPECT_FALSE(Find<QGroupBox>(*form, "sceneBox")->isHidden());
  EXPECT_TRUE(Find<QGroupBox>(*form, "surfaceBox")->isHidden());

  // A second one is appended; the first stays selected and shown.
  AddScene("deux");
  EXPECT_EQ(queries.asked[1].initial, "SCENE2");
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"SCENE1", "DEUX"}));
  EXPECT_EQ(Items(Find<QComboBox>(*form, "startSceneSelector")), (Strings{"SCENE1", "DEUX"}));
  EXPECT_EQ(Find<QListWidget>(*form, "sceneList")->currentRow(), 0);
  EXPECT_EQ(Find<QComboBox>(*form, "startSceneSelector")->currentIndex(), 0);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  EXPECT_TRUE(form->HasUnsavedChanges());
}

// "Ajout scène" and "Ajout surface" lie under the box drawn over them: the
// keyboard must not reach them there either.
TEST_F(EditorTest, TheTabKeySkipsTheButtonsUnderTheBoxes) {
  form->show();
  const auto reachable = [](QWidget* button) { return button->focusPolicy() != Qt::NoFocus; };
  struct Step {
    const char* what;
    std::function<void()> act;
    // Whether each button should accept the focus once the step has run, not before it.
    bool addScene;
    bool addSurface;
  };
  // The steps build on one another: each starts from the scenes and surfaces the previous one
  // left, so their order matters.
  const Step steps[] = {
      {"no scene", [] {}, true, true},
      {"a scene", [this] { AddScene("UN"); }, false, true},
      {"a surface", [this] { form->AddSurface(); }, false, false},
      {"no surface", [this] { form->RemoveSurface(); }, false, true},
      {"no scene again",
       [this] {
         boxes.answers = {BoxAnswer::Ok};
         form->RemoveScene();
       },
       true, true},
      {"read with a surface",
       [this] {
         // Scene and surface go straight into the model, as reading an arbo would put them there,
         // so RefreshEditor alone has to bring the buttons up to date.
         Scene& scene = arbo.AppendScene(std::make_unique<Scene>("LU"));
         arbo.AppendSurface(scene, arbo.NewSurface());
         form->RefreshEditor();
       },
       false, false},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(reachable(Find<QPushButton>(*form, "firstSceneButton")), step.addScene) << step.what;
    EXPECT_EQ(reachable(Find<QPushButton>(*form, "firstSurfaceButton")), step.addSurface) << step.what;
  }
  // A window that shows a read arbo at once.
  MainWindow fresh(arbo, services, windows);
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("LU"));
  arbo.AppendSurface(scene, arbo.NewSurface());
  // This window has seen no scene or surface being added, so its buttons must get their focus
  // policy from this single refresh.
  fresh.RefreshEditor();
  EXPECT_FALSE(reachable(Find<QPushButton>(fresh, "firstSceneButton")));
  EXPECT_FALSE(reachable(Find<QPushButton>(fresh, "firstSurfaceButton")));
}

TEST_F(EditorTest, SceneNamesAreCleanedAndBadOnesAskedAgain) {
  AddScene("EXISTE");
  struct Case {
    const char* typed;
    const char* askedAgainWith;  // none: accepted
    const char* added;
  };
  // Names are put in capitals and lose spaces, accented letters and hyphens, while underscores
  // stay: "a_b-c" gives A_BC. Refused are a leading digit, NIL in either case, a name already
  // taken once cleaned, and a text with nothing left, such as a lone accented letter.
  const Case cases[] = {
      {"intro 2", nullptr, "INTRO2"}, {"Sc\xE8ne", nullptr, "SCNE"}, {"a_b-c", nullptr, "A_BC"},
      {"2DEBUT", "2DEBUT", nullptr},  {"nil", "NIL", nullptr},       {"NIL", "NIL", nullptr},
      {"existe", "EXISTE", nullptr},  {"\xE9", "", nullptr},
  };
  for (const Case& c : cases) {
    queries.asked.clear();
    // The second answer ends the repeated question for a refused name; an accepted name never
    // reaches it, and the next case replaces the queue.
    queries.answers = {std::string(c.typed), std::nullopt};  // then Cancel if asked again
    const std::size_t before = arbo.scenes.size();
    form->AddScene();
    if (c.added != nullptr) {
      ASSERT_EQ(arbo.scenes.size(), before + 1) << c.typed;
      EXPECT_EQ(arbo.scenes.back()->name, c.added);
      EXPECT_EQ(queries.asked.size(), 1u);
    } else {
      EXPECT_EQ(arbo.scenes.size(), before) << c.typed;
      ASSERT_EQ(queries.asked.size(), 2u) << c.typed;
      EXPECT_EQ(queries.asked[1].caption, "Nom incorrect ou d\xE9j\xE0 existant");
      // The question comes back with the cleaned name, not the text typed: "nil" returns as NIL.
      EXPECT_EQ(queries.asked[1].initial, c.askedAgainWith);
    }
  }
  // OK on an empty text, and Cancel, add nothing.
  queries.answers = {std::string("")};
  // This call consumes the empty text; the next one finds no answer queued, which counts as
  // Cancel.
  form->AddScene();
  form->AddScene();
  // EXISTE plus the three accepted names: INTRO2, SCNE and A_BC.
  EXPECT_EQ(arbo.scenes.size(), 4u);
}

TEST_F(EditorTest, DeletingScenesKeepsSelectorAndStartSceneInStep) {
  for (const char* name : {"A", "B", "C"}) AddScene(name);
  // Cancel keeps everything.
  boxes.answers = {BoxAnswer::Cancel};
  // The queued Cancel serves this call only. The later removals find no answer queued and go
  // through, so the fake box accepts by default.
  form->RemoveScene();
  EXPECT_EQ(arbo.scenes.size(), 3u);
  EXPECT_EQ(boxes.shown.back().text, "Suppression d'une sc\xE8ne ?");
  EXPECT_EQ(boxes.shown.back().buttons, BoxButtons::OkCancel);

  // Deleting the start scene A makes the first remaining one the start scene.
  form->RemoveScene();
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"B", "C"}));
  EXPECT_EQ(Items(Find<QComboBox>(*form, "startSceneSelector")), (Strings{"B", "C"}));
  // The start scene is a plain pointer to a scene the arbo owns, so deleting that scene must move
  // it to one that still exists.
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());
  EXPECT_EQ(Find<QComboBox>(*form, "startSceneSelector")->currentIndex(), 0);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());

  // Deleting the last of the list selects the one before it.
  SelectScene(1);
  form->RemoveScene();
  EXPECT_EQ(Items(Find<QListWidget>(*form, "sceneList")), (Strings{"B"}));
  EXPECT_EQ(Find<QListWidget>(*form, "sceneList")->currentRow(), 0);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());

  // Deleting the only scene hides the scene box.
  form->RemoveScene();
  EXPECT_TRUE(arbo.scenes.empty());
  // With no scene left the pointer becomes null instead of keeping the address of the deleted
  // scene.
  EXPECT_EQ(arbo.startScene, nullptr);
  EXPECT_TRUE(Find<QGroupBox>(*form, "sceneBox")->isHidden());
  EXPECT_EQ(Find<QComboBox>(*form, "startSceneSelector")->count(), 0);
}

TEST_F(EditorTest, SurfacesAreAddedWithTheDefaultRectangleAndDeletedBackToTheirNeighbour) {
  AddScene("S");
  form->AddSurface();
  EXPECT_FALSE(Find<QGroupBox>(*form, "surfaceBox")->isHidden());
  EXPECT_EQ(Text(Find<QLabel>(*form, "surfaceNumberLabel")), "1/1");
  const Surface& first = *arbo.scenes[0]->surfaces[0];
  // The middle third of a 640 by 480 area, in whole numbers: 640 / 3 = 213, 480 / 3 = 160, 1280 /
  // 3 = 426 and 960 / 3 = 320.
  EXPECT_EQ((std::vector<int>{first.x1, first.y1, first.x2, first.y2}), (std::vector<int>{213, 160, 426, 320}));
  form->AddSurface();
  form->AddSurface();
  EXPECT_EQ(Text(Find<QLabel>(*form, "surfaceNumberLabel")), "3/3");
  EXPECT_EQ(Text(Find<QLineEdit>(*form, "x1Field")), "213");
  EXPECT_EQ(form->SelectedSurface, arbo.scenes[0]->surfaces[2].get());

  // New surfaces all get the same rectangle, so the address is what tells which one is selected
  // after a removal.
  Surface* second = arbo.scenes[0]->surfaces[1].get();
  form->RemoveSurface();  // surface 3 of 3
  EXPECT_EQ(Text(Find<QLabel>(*form, "surfaceNumberLabel")), "2/2");
  EXPECT_EQ(form->SelectedSurface, second);
  // The scroller counts from 1, like the label. Removing surface 1 of 2 selects the one that
  // followed it, whereas removing the last selected the one before.
  Find<QScrollBar>(*form, "surfaceScroller")->setValue(1);
  form->RemoveSurface();  // surface 1 of 2
  EXPECT_EQ(Text(Find<QLabel>(*form, "surfaceNumberLabel")), "1/1");
  EXPECT_EQ(form->SelectedSurface, second);
  form->RemoveSurface();
  EXPECT_TRUE(Find<QGroupBox>(*form, "surfaceBox")->isHidden());
  EXPECT_TRUE(arbo.scenes[0]->surfaces.empty());
  EXPECT_TRUE(boxes.shown.empty());  // no confirmation
}

TEST_F(EditorTest, VariablesFollowTheNameAndValueRules) {
  struct Case {
    const char* typed;
    const char* listed;  // none: refused with the message
    const char* message;
  };
  // The cases share one arbo, and their order matters: "X=4" is refused because "x=3" has already
  // defined X. Numeric values are calculated (2 + 3 gives 5), text values joined (a+b gives ab),
  // and names cut to ten characters, so compteur_total becomes COMPTEUR_T.
  const Case cases[] = {
      {"x=3", "X=3", nullptr},
      {"chaine$=bonjour", "CHAINE$=bonjour", nullptr},
      {"y = 2 + 3", "Y=5", nullptr},
      {"w=2*3", "W=6", nullptr},
      {"nom$=a+b", "NOM$=ab", nullptr},
      {"n=abc", nullptr, "Valeur incorrecte :abc"},
      {"z", nullptr, "\"z\" ne contient pas d'assignation !"},
      {"=5", nullptr, "Nom de variable incorrect: "},
      {"X=4", nullptr, "Nom de variable incorrect: X"},
      {"compteur_total=1", "COMPTEUR_T=1", nullptr},
      {"phrase$=bonjour, monsieur", "PHRASE$=bonjour, monsieur", nullptr},
      {"cite$=l'\"un\", l'autre", nullptr,
       "Variable impossible \xE0 enregistrer : CITE$=l'\"un\", l'autre\nIl contient ' et \" avec une virgule, une "
       "parenth\xE8se ou un espace au bord ; retirez l'un des deux guillemets."},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    queries.answers = {std::string(c.typed)};
    const int before = Find<QListWidget>(*form, "variableList")->count();
    form->AddVariable();
    if (c.listed != nullptr) {
      ASSERT_EQ(Find<QListWidget>(*form, "variableList")->count(), before + 1) << c.typed;
      // New variables go at the end, so the count taken before the addition is the row of the new
      // one.
      EXPECT_EQ(ToWindows1252(Find<QListWidget>(*form, "variableList")->item(before)->text()), c.listed);
      EXPECT_TRUE(boxes.shown.empty()) << c.typed;
    } else {
      EXPECT_EQ(Find<QListWidget>(*form, "variableList")->count(), before) << c.typed;
      EXPECT_EQ(boxes.Texts(), (Strings{c.message})) << c.typed;
    }
  }
  // Questions are not cleared between cases, so entry 0 is the one asked for the first variable.
  EXPECT_EQ(queries.asked[0].caption, "Ajout d'une variable");
  EXPECT_EQ(queries.asked[0].prompt,
            "D\xE9"
            "finissez le nouvelle variable\n\rex:x=3 ou chaine$=bonjour");
}

TEST_F(EditorTest, DeletingAVariableAsksWithItsItem) {
  arbo.AddVariable("A", "1");
  // The value itself contains "=", so the question below must show "B$=x=y" whole, not cut at the
  // second sign.
  arbo.AddVariable("B$", "x=y");
  form->RefreshVariables();
  form->RemoveVariable();  // nothing selected: nothing
  EXPECT_TRUE(boxes.shown.empty());
  Find<QListWidget>(*form, "variableList")->setCurrentRow(1);
  // Cancel then OK: the same question is asked twice, and only the second removes the variable.
  boxes.answers = {BoxAnswer::Cancel, BoxAnswer::Ok};
  form->RemoveVariable();
  EXPECT_EQ(arbo.variables.size(), 2u);
  form->RemoveVariable();
  EXPECT_EQ(boxes.Texts(),
            (Strings{"Suppression d'une variable ?\n\rB$=x=y", "Suppression d'une variable ?\n\rB$=x=y"}));
  EXPECT_EQ(Items(Find<QListWidget>(*form, "variableList")), (Strings{"A=1"}));
}

}  // namespace
}  // namespace selvarune::testing
