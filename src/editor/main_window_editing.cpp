// Adding and deleting scenes, surfaces and variables.

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <string>

#include "editor/main_window.h"
#include "expr/evaluator.h"
#include "model/arbo_places.h"
#include "model/entry_kinds.h"
#include "model/line_room.h"
#include "model/text_operations.h"
#include "model/unwritable_texts.h"
#include "platform/input_query.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Adds, renames, describes and removes scenes, surfaces and variables, asking for text through the
// input box. A typed name is cleaned, tested against those in use and against the room in the
// written lines, and only then reaches the model. SelectedScene and SelectedSurface are shared by
// the methods: those that work on them return at once when they are null, and a removal clears
// them before the object goes. The model changes first, then the widgets, with their signals
// blocked where scene rows change; rows of the scene lists must stay in the order of arbo_.scenes.
bool IsSceneNameCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_'; }
// A '$' is kept anywhere in a name, but AddVariable takes only a final one as the mark of a text
// variable.
bool IsVariableNameCharacter(char c) { return IsSceneNameCharacter(c) || c == '$'; }

// Upper-cases a-z, then drops every character the name may not hold.
template <typename Keep>
std::string CleanName(std::string_view text, Keep keep) {
  std::string name;
  for (const char c : text) {
    // Upper-casing must come before the test, since both name tests accept capitals only: "Scène
    // 2" gives "SCNE2".
    const char upper = UpperAscii(c);
    if (keep(upper)) name += upper;
  }
  return name;
}

bool IsRefusedSceneName(const Arbo& arbo, const std::string& name) {
  // "2SCENE" is refused for its first digit, "SCENE2" only if a scene has that name. A scene finds
  // itself here too, so RenameScene must deal with an unchanged name first.
  return name.empty() || (name[0] >= '0' && name[0] <= '9') || name == "NIL" || arbo.FindScene(name) != nullptr;
}

bool IsJumpTo(const ActionEntry& entry, std::string_view name) { return IsJump(entry.kind) && entry.sceneName == name; }

}  // namespace

void MainWindow::SetAccessibleName(const QString& name) {
  if (SelectedScene == nullptr || SelectedSurface == nullptr) return;
  // Names are keyed by the surface's number, counted from 1 as in the scroller, not by the surface
  // itself.
  const int number = surfaceScroller_->value();
  const std::string text = std::string(TrimSpacesView(ToWindows1252(name)));
  if (text.empty()) {
    if (SelectedScene->access != nullptr) SelectedScene->access->zoneNames.erase(number);
    DropEmptyAccess(*SelectedScene);
  } else {
    AccessOf(*SelectedScene).zoneNames[number] = text;
  }
}

void MainWindow::DescribeScene() {
  if (ScriptPageShown() || SelectedScene == nullptr) return;
  Scene& scene = *SelectedScene;
  const std::string old = scene.access != nullptr ? scene.access->description : std::string();
  const auto text =
      services_.inputQuery.Ask(WithArguments(SELVARUNE_TEXT("MainWindow", "Description de la scène %1"), {scene.name}),
                               SELVARUNE_TEXT("MainWindow", "Ce que le lecteur d'écran dit de la scène"), old);
  // Only a cancelled box stops here. An empty answer goes on and clears the description, whereas
  // RenameScene takes it as a cancel.
  if (!text) return;
  AccessOf(scene).description = std::string(TrimSpacesView(*text));
  DropEmptyAccess(scene);
}

void MainWindow::RenameScene() {
  if (ScriptPageShown() || SelectedScene == nullptr) return;
  Scene& scene = *SelectedScene;
  const ShortString old = scene.name;
  ShortString proposed = old;
  std::string caption = SELVARUNE_TEXT("MainWindow", "Renommer la scène");
  std::string name;
  for (;;) {
    const auto text =
        services_.inputQuery.Ask(caption, SELVARUNE_TEXT("MainWindow", "Nouveau nom de la scène"), proposed);
    if (!text || text->empty()) return;
    name = CleanName(*text, IsSceneNameCharacter);
    // The same name, even typed in small letters, ends without a change. The test must precede
    // IsRefusedSceneName, which would find this very scene and call the name taken.
    if (name == old.View()) return;
    bool fits = SceneNameFits(arbo_, name, &scene == arbo_.startScene);
    // The jumps that name it must hold the new name whole too.
    ForEachEntry(arbo_, [&](ActionEntry& entry, const Place&) {
      if (!fits || !IsJumpTo(entry, old.View())) return;
      // The new name is tried on a copy, so that a refusal at a later jump leaves the whole arbo
      // as it was.
      auto renamed = entry.Clone();
      renamed->sceneName = name;
      fits = name.size() <= ShortString::kMaxLength && EntryFits(*renamed);
    });
    if (!fits) {
      services_.messageBoxes.Show(TooLongText(SELVARUNE_TEXT("MainWindow", "Nom de scène")), "", BoxButtons::Ok,
                                  BoxIcon::Error);
    } else if (!IsRefusedSceneName(arbo_, name)) {
      break;
    } else {
      caption = SELVARUNE_TEXT("MainWindow", "Nom incorrect ou déjà existant");
    }
    proposed = name;
  }
  // Jumps hold their target by name, not by pointer: one left with the old name would no longer
  // lead to this scene.
  ForEachEntry(arbo_, [&](ActionEntry& entry, const Place&) {
    if (IsJumpTo(entry, old.View())) entry.sceneName = name;
  });
  scene.name = name;  // the start scene is this record: it follows
  arbo_.ScenesChanged();
  // Its row in the lists of scenes, and the lists shown that may name it.
  for (std::size_t i = 0; i < arbo_.scenes.size(); ++i) {
    if (arbo_.scenes[i].get() != &scene) continue;
    const QSignalBlocker comboBlocker(startSceneSelector_);
    const QSignalBlocker listBlocker(sceneList_);
    sceneList_->item(static_cast<int>(i))->setText(QStringFrom1252(name));
    startSceneSelector_->setItemText(static_cast<int>(i), QStringFrom1252(name));
  }
  FillList(arboActionList_, arbo_.globalActions);
  SelectScene();
}

void MainWindow::AddScene() {
  // The number comes from the count, so it may be in use: with SCENE2 alone left, SCENE2 is
  // proposed again, and the loop asks for another name.
  ShortString proposed = "SCENE" + std::to_string(arbo_.scenes.size() + 1);
  std::string caption = SELVARUNE_TEXT("MainWindow", "Ajout d'une scène");
  std::string name;
  for (;;) {
    const auto text = services_.inputQuery.Ask(
        caption, SELVARUNE_TEXT("MainWindow", "Rentrer le nom de la nouvelle scène"), proposed);
    if (!text || text->empty()) return;
    const std::string cleaned = CleanName(*text, IsSceneNameCharacter);
    // The first scene becomes the start scene: the settings' line holds its name too.
    if (!SceneNameFits(arbo_, cleaned, startSceneSelector_->currentIndex() < 0)) {
      services_.messageBoxes.Show(TooLongText(SELVARUNE_TEXT("MainWindow", "Nom de scène")), "", BoxButtons::Ok,
                                  BoxIcon::Error);
      proposed = cleaned;
      continue;
    }
    name = cleaned;
    proposed = name;
    if (!IsRefusedSceneName(arbo_, name)) break;
    caption = SELVARUNE_TEXT("MainWindow", "Nom incorrect ou déjà existant");
  }

  // Both states are read before the widgets change. RemoveScene hides the box with the last scene,
  // and isHidden() tells that even while the page itself is not shown.
  const bool firstScene = sceneBox_->isHidden();
  const bool hadStartScene = startSceneSelector_->currentIndex() >= 0;
  Scene& scene = arbo_.AppendScene(std::make_unique<Scene>(name));
  {
    const QSignalBlocker comboBlocker(startSceneSelector_);
    const QSignalBlocker listBlocker(sceneList_);
    // An empty combo box would make its first item current, and index -1 must go on meaning that
    // there is no start scene.
    const int comboIndex = startSceneSelector_->currentIndex();
    const int listRow = sceneList_->currentRow();
    startSceneSelector_->addItem(QStringFrom1252(name));
    sceneList_->addItem(QStringFrom1252(name));
    // Adding an item must not select it.
    startSceneSelector_->setCurrentIndex(comboIndex);
    sceneList_->setCurrentRow(listRow);
  }
  // RemoveScene hides the box without emptying it, so the lists may still show the last removed
  // scene.
  if (firstScene) {
    surfaceBox_->hide();
    SelectedSurface = nullptr;
    for (QListWidget* list : {sceneActionList_, initList_, finalList_, callerList_, calleeList_}) {
      const QSignalBlocker blocker(list);
      list->clear();
    }
  }
  sceneBox_->show();
  // When a start scene exists, the new scene is only listed and the selection stays where it was.
  if (!hadStartScene) {
    arbo_.startScene = &scene;
    SelectedScene = &scene;
    const int last = static_cast<int>(arbo_.scenes.size()) - 1;
    {
      const QSignalBlocker comboBlocker(startSceneSelector_);
      const QSignalBlocker listBlocker(sceneList_);
      startSceneSelector_->setCurrentIndex(last);
      sceneList_->setCurrentRow(last);
    }
    SelectScene();
  }
}

void MainWindow::RemoveScene() {
  if (SelectedScene == nullptr) return;
  if (services_.messageBoxes.AskSafely(SELVARUNE_TEXT("MainWindow", "Suppression d'une scène ?"), "",
                                       BoxButtons::OkCancel, BoxIcon::Question, BoxAnswer::Cancel) != BoxAnswer::Ok) {
    return;
  }
  Scene* doomed = SelectedScene;
  // Both pointers are cleared before the scene is removed, so that nothing reached from there
  // finds a dead selection.
  SelectedScene = nullptr;
  SelectedSurface = nullptr;
  arbo_.RemoveScene(doomed);

  int i = sceneList_->currentRow();
  {
    const QSignalBlocker comboBlocker(startSceneSelector_);
    const QSignalBlocker listBlocker(sceneList_);
    const int start = startSceneSelector_->currentIndex();
    startSceneSelector_->removeItem(i);
    // The start scene keeps its role under its new index: start 3 with row 1 removed gives 2,
    // start 0 with row 2 removed stays 0. If the start scene itself goes, -1 lets the first scene
    // take over below.
    startSceneSelector_->setCurrentIndex(start < 0 || start == i ? -1 : (start > i ? start - 1 : start));
    // takeItem gives the item to the caller, who must delete it.
    delete sceneList_->takeItem(i);
    // After the last row is removed the selection moves up one: with three rows, removing row 2
    // leaves a count of 2, so row 1 is chosen. A sole row gives -1, no selection.
    if (sceneList_->count() == i) --i;
    sceneList_->setCurrentRow(i);
  }
  if (arbo_.scenes.empty()) {
    arbo_.startScene = nullptr;
    sceneBox_->hide();
    return;
  }
  if (startSceneSelector_->currentIndex() < 0) {
    const QSignalBlocker blocker(startSceneSelector_);
    startSceneSelector_->setCurrentIndex(0);
    // With the signal blocked, the model's start scene has to be set by hand to match the combo
    // box.
    arbo_.startScene = arbo_.scenes.front().get();
  }
  SelectScene();
}

void MainWindow::AddSurface() {
  if (SelectedScene == nullptr) return;
  auto surface = arbo_.NewSurface();
  // Counted before the surface is added: with two surfaces, the new one is number 3, both the
  // scroller's maximum and its value.
  const int n = static_cast<int>(SelectedScene->surfaces.size()) + 1;
  if (n == 1) surfaceBox_->show();
  arbo_.AppendSurface(*SelectedScene, std::move(surface));
  SetSurfaceScroller(n, n);
  SelectSurface();
}

void MainWindow::RemoveSurface() {
  if (SelectedScene == nullptr || SelectedSurface == nullptr) return;
  Surface* doomed = SelectedSurface;
  SelectedSurface = nullptr;
  arbo_.RemoveSurface(*SelectedScene, doomed);
  RefreshJumps();  // its jumps went with it
  if (SelectedScene->surfaces.empty()) {
    surfaceBox_->hide();
    return;
  }
  // Removing surface 3 of 5 shows 2 of 4; removing the first shows the one that becomes number 1.
  int p = surfaceScroller_->value() - 1;
  if (p == 0) p = 1;
  SetSurfaceScroller(surfaceScroller_->maximum() - 1, p);
  SelectSurface();
}

void MainWindow::AddVariable() {
  const auto text = services_.inputQuery.Ask(
      SELVARUNE_TEXT("MainWindow", "Ajout d'une variable"),
      SELVARUNE_TEXT("MainWindow", "Définissez le nouvelle variable\n\rex:x=3 ou chaine$=bonjour"), "");
  if (!text || text->empty()) return;
  MessageBoxes& boxes = services_.messageBoxes;
  // The first '=' separates the two parts, so "A$=B=C" gives the text "B=C" to A$.
  const std::size_t equals = text->find('=');
  if (equals == std::string::npos) {
    boxes.Show(WithArguments(SELVARUNE_TEXT("MainWindow", "\"%1\" ne contient pas d'assignation !"), {*text}), "",
               BoxButtons::Ok, BoxIcon::Error);
    return;
  }
  const std::string name = CleanName(std::string_view(*text).substr(0, equals), IsVariableNameCharacter);
  std::string value = text->substr(equals + 1);
  if (name.empty() || FindVariable(arbo_, name) != nullptr) {
    boxes.Show(WithArguments(SELVARUNE_TEXT("MainWindow", "Nom de variable incorrect: %1"), {name}), "", BoxButtons::Ok,
               BoxIcon::Error);
    return;
  }
  const FormulaContext context{arbo_, services_.system, services_.display};
  if (name.back() != '$') {
    value = RemoveSpaces(value).Str();
    if (!IsNumber(Evaluate(value, context))) {
      boxes.Show(WithArguments(SELVARUNE_TEXT("MainWindow", "Valeur incorrecte :%1"), {value}), "", BoxButtons::Ok,
                 BoxIcon::Error);
      return;
    }
  }
  // The variable starts with the evaluated result, not with the formula as typed.
  const ShortString initial = TrimSpaces(Evaluate(value, context));
  if (const auto problem = UnwritableSetting(SELVARUNE_TEXT("MainWindow", "Variable"), name + "=" + initial.Str())) {
    boxes.ShowError(*problem);
    return;
  }
  // A ShortString cannot show that a text was too long for it, so an overlong typed value is
  // tested itself instead of its result.
  if (!VariableFits(name, value.size() > ShortString::kMaxLength ? value : initial.View())) {
    boxes.Show(TooLongText(SELVARUNE_TEXT("MainWindow", "Variable")), "", BoxButtons::Ok, BoxIcon::Error);
    return;
  }
  arbo_.AddVariable(name, initial);
  RefreshVariables();
}

void MainWindow::RemoveVariable() {
  const int row = variableList_->currentRow();
  // Nothing selected gives -1. The row serves as index, so the list must follow the order of
  // arbo_.variables.
  if (row < 0 || row >= static_cast<int>(arbo_.variables.size())) return;
  const Variable& variable = *arbo_.variables[static_cast<std::size_t>(row)];
  // This copy outlives the variable, and its part before '=' is the name to remove: CleanName
  // leaves no '=' in a name.
  const std::string item = variable.name.Str() + "=" + variable.initialValue.Str();
  if (services_.messageBoxes.AskSafely(
          WithArguments(SELVARUNE_TEXT("MainWindow", "Suppression d'une variable ?\n\r%1"), {item}), "",
          BoxButtons::OkCancel, BoxIcon::Question, BoxAnswer::Cancel) != BoxAnswer::Ok) {
    return;
  }
  arbo_.RemoveVariable(item.substr(0, item.find('=')));
  RefreshVariables();
}

}  // namespace selvarune
