// Adding and deleting scenes, surfaces and variables with their name rules.

#include <QPushButton>
#include <functional>

#include "editor_fixture.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(EditorTest, FirstSceneIsProposedAsScene1AndBecomesStartAndSelected) {
  queries.answers.push_back(std::string("SCENE1"));
  form->Button2Click();
  ASSERT_EQ(queries.asked.size(), 1u);
  EXPECT_EQ(queries.asked[0].caption, "Ajout d'une sc\xE8ne");
  EXPECT_EQ(queries.asked[0].prompt, "Rentrer le nom de la nouvelle sc\xE8ne");
  EXPECT_EQ(queries.asked[0].initial, "SCENE1");
  ASSERT_EQ(arbo.scenes.size(), 1u);
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
  EXPECT_EQ(form->ListBox2->currentRow(), 0);
  EXPECT_FALSE(form->GroupBox1->isHidden());
  EXPECT_TRUE(form->GroupBox2->isHidden());

  // A second one is appended; the first stays selected and shown.
  AddScene("deux");
  EXPECT_EQ(queries.asked[1].initial, "SCENE2");
  EXPECT_EQ(Items(form->ListBox2), (Strings{"SCENE1", "DEUX"}));
  EXPECT_EQ(Items(form->ComboBox1), (Strings{"SCENE1", "DEUX"}));
  EXPECT_EQ(form->ListBox2->currentRow(), 0);
  EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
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
    bool addScene;
    bool addSurface;
  };
  const Step steps[] = {
      {"no scene", [] {}, true, true},
      {"a scene", [this] { AddScene("UN"); }, false, true},
      {"a surface", [this] { form->Button4Click(); }, false, false},
      {"no surface", [this] { form->Button5Click(); }, false, true},
      {"no scene again",
       [this] {
         boxes.answers = {BoxAnswer::Ok};
         form->Button3Click();
       },
       true, true},
      {"read with a surface",
       [this] {
         Scene& scene = arbo.AppendScene(std::make_unique<Scene>("LU"));
         arbo.AppendSurface(scene, arbo.NewSurface());
         form->RefreshEditor();
       },
       false, false},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(reachable(form->Button2), step.addScene) << step.what;
    EXPECT_EQ(reachable(form->Button4), step.addSurface) << step.what;
  }
  // A window that shows a read arbo at once.
  MainWindow fresh(arbo, services, windows);
  Scene& scene = arbo.AppendScene(std::make_unique<Scene>("LU"));
  arbo.AppendSurface(scene, arbo.NewSurface());
  fresh.RefreshEditor();
  EXPECT_FALSE(reachable(fresh.Button2));
  EXPECT_FALSE(reachable(fresh.Button4));
}

TEST_F(EditorTest, SceneNamesAreCleanedAndBadOnesAskedAgain) {
  AddScene("EXISTE");
  struct Case {
    const char* typed;
    const char* askedAgainWith;  // none: accepted
    const char* added;
  };
  const Case cases[] = {
      {"intro 2", nullptr, "INTRO2"}, {"Sc\xE8ne", nullptr, "SCNE"},  {"a_b-c", nullptr, "A_BC"},
      {"2DEBUT", "2DEBUT", nullptr},  {"nil", "NIL", nullptr},      {"NIL", "NIL", nullptr},
      {"existe", "EXISTE", nullptr},  {"\xE9", "", nullptr},
  };
  for (const Case& c : cases) {
    queries.asked.clear();
    queries.answers = {std::string(c.typed), std::nullopt};  // then Cancel if asked again
    const std::size_t before = arbo.scenes.size();
    form->Button2Click();
    if (c.added != nullptr) {
      ASSERT_EQ(arbo.scenes.size(), before + 1) << c.typed;
      EXPECT_EQ(arbo.scenes.back()->name, c.added);
      EXPECT_EQ(queries.asked.size(), 1u);
    } else {
      EXPECT_EQ(arbo.scenes.size(), before) << c.typed;
      ASSERT_EQ(queries.asked.size(), 2u) << c.typed;
      EXPECT_EQ(queries.asked[1].caption, "Nom incorrect ou d\xE9j\xE0 existant");
      EXPECT_EQ(queries.asked[1].initial, c.askedAgainWith);
    }
  }
  // OK on an empty text, and Cancel, add nothing.
  queries.answers = {std::string("")};
  form->Button2Click();
  form->Button2Click();
  EXPECT_EQ(arbo.scenes.size(), 4u);
}

TEST_F(EditorTest, DeletingScenesKeepsSelectorAndStartSceneInStep) {
  for (const char* name : {"A", "B", "C"}) AddScene(name);
  // Cancel keeps everything.
  boxes.answers = {BoxAnswer::Cancel};
  form->Button3Click();
  EXPECT_EQ(arbo.scenes.size(), 3u);
  EXPECT_EQ(boxes.shown.back().text, "Suppression d'une sc\xE8ne ?");
  EXPECT_EQ(boxes.shown.back().buttons, BoxButtons::OkCancel);

  // Deleting the start scene A makes the first remaining one the start scene.
  form->Button3Click();
  EXPECT_EQ(Items(form->ListBox2), (Strings{"B", "C"}));
  EXPECT_EQ(Items(form->ComboBox1), (Strings{"B", "C"}));
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());
  EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());

  // Deleting the last of the list selects the one before it.
  SelectScene(1);
  form->Button3Click();
  EXPECT_EQ(Items(form->ListBox2), (Strings{"B"}));
  EXPECT_EQ(form->ListBox2->currentRow(), 0);
  EXPECT_EQ(form->SelectedScene, arbo.scenes[0].get());
  EXPECT_EQ(arbo.startScene, arbo.scenes[0].get());

  // Deleting the only scene hides the scene box.
  form->Button3Click();
  EXPECT_TRUE(arbo.scenes.empty());
  EXPECT_EQ(arbo.startScene, nullptr);
  EXPECT_TRUE(form->GroupBox1->isHidden());
  EXPECT_EQ(form->ComboBox1->count(), 0);
}

TEST_F(EditorTest, SurfacesAreAddedWithTheDefaultRectangleAndDeletedBackToTheirNeighbour) {
  AddScene("S");
  form->Button4Click();
  EXPECT_FALSE(form->GroupBox2->isHidden());
  EXPECT_EQ(Text(form->Label13), "1/1");
  const Surface& first = *arbo.scenes[0]->surfaces[0];
  EXPECT_EQ((std::vector<int>{first.x1, first.y1, first.x2, first.y2}), (std::vector<int>{213, 160, 426, 320}));
  form->Button4Click();
  form->Button4Click();
  EXPECT_EQ(Text(form->Label13), "3/3");
  EXPECT_EQ(Text(form->Edit3), "213");
  EXPECT_EQ(form->SelectedSurface, arbo.scenes[0]->surfaces[2].get());

  Surface* second = arbo.scenes[0]->surfaces[1].get();
  form->Button5Click();  // surface 3 of 3
  EXPECT_EQ(Text(form->Label13), "2/2");
  EXPECT_EQ(form->SelectedSurface, second);
  form->ScrollBar1->setValue(1);
  form->Button5Click();  // surface 1 of 2
  EXPECT_EQ(Text(form->Label13), "1/1");
  EXPECT_EQ(form->SelectedSurface, second);
  form->Button5Click();
  EXPECT_TRUE(form->GroupBox2->isHidden());
  EXPECT_TRUE(arbo.scenes[0]->surfaces.empty());
  EXPECT_TRUE(boxes.shown.empty());  // no confirmation
}

TEST_F(EditorTest, VariablesFollowTheNameAndValueRules) {
  struct Case {
    const char* typed;
    const char* listed;  // none: refused with the message
    const char* message;
  };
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
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    queries.answers = {std::string(c.typed)};
    const int before = form->ListBox1->count();
    form->Button11Click();
    if (c.listed != nullptr) {
      ASSERT_EQ(form->ListBox1->count(), before + 1) << c.typed;
      EXPECT_EQ(ToWindows1252(form->ListBox1->item(before)->text()), c.listed);
      EXPECT_TRUE(boxes.shown.empty()) << c.typed;
    } else {
      EXPECT_EQ(form->ListBox1->count(), before) << c.typed;
      EXPECT_EQ(boxes.Texts(), (Strings{c.message})) << c.typed;
    }
  }
  EXPECT_EQ(queries.asked[0].caption, "Ajout d'une variable");
  EXPECT_EQ(queries.asked[0].prompt, "D\xE9" "finissez le nouvelle variable\n\rex:x=3 ou chaine$=bonjour");
}

TEST_F(EditorTest, DeletingAVariableAsksWithItsItem) {
  arbo.AddVariable("A", "1");
  arbo.AddVariable("B$", "x=y");
  form->RefreshVariables();
  form->Button12Click();  // nothing selected: nothing
  EXPECT_TRUE(boxes.shown.empty());
  form->ListBox1->setCurrentRow(1);
  boxes.answers = {BoxAnswer::Cancel, BoxAnswer::Ok};
  form->Button12Click();
  EXPECT_EQ(arbo.variables.size(), 2u);
  form->Button12Click();
  EXPECT_EQ(boxes.Texts(), (Strings{"Suppression d'une variable ?\n\rB$=x=y", "Suppression d'une variable ?\n\rB$=x=y"}));
  EXPECT_EQ(Items(form->ListBox1), (Strings{"A=1"}));
}

}  // namespace
}  // namespace selvarune::testing
