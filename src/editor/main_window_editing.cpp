// Adding and deleting scenes, surfaces and variables.

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <string>

#include "editor/editor_text.h"
#include "editor/main_window.h"
#include "expr/evaluator.h"
#include "model/text_operations.h"
#include "platform/input_query.h"
#include "platform/message_boxes.h"

namespace selvarune {
namespace {

bool IsSceneNameCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsVariableNameCharacter(char c) { return IsSceneNameCharacter(c) || c == '$'; }

// Upper-cases a-z, then drops every character the name may not hold.
template <typename Keep>
std::string CleanName(std::string_view text, Keep keep) {
  std::string name;
  for (const char c : text) {
    const char upper = UpperCaseAscii(c);
    if (keep(upper)) name += upper;
  }
  return name;
}

}  // namespace

void MainWindow::Button2Click() {
  ShortString proposed = "SCENE" + std::to_string(arbo_.scenes.size() + 1);
  std::string caption = W("Ajout d'une scène");
  std::string name;
  for (;;) {
    const auto text = services_.inputQuery.Ask(caption, W("Rentrer le nom de la nouvelle scène"), proposed);
    if (!text || text->empty()) return;
    name = ShortString(CleanName(*text, IsSceneNameCharacter)).Str();
    proposed = name;
    const bool rejected = name.empty() || (name[0] >= '0' && name[0] <= '9') || name == "NIL" ||
                          arbo_.FindScene(name) != nullptr;
    if (!rejected) break;
    caption = W("Nom incorrect ou déjà existant");
  }

  const bool firstScene = GroupBox1->isHidden();
  const bool hadStartScene = ComboBox1->currentIndex() >= 0;
  Scene& scene = arbo_.AppendScene(std::make_unique<Scene>(name));
  {
    const QSignalBlocker comboBlocker(ComboBox1);
    const QSignalBlocker listBlocker(ListBox2);
    const int comboIndex = ComboBox1->currentIndex();
    const int listRow = ListBox2->currentRow();
    ComboBox1->addItem(QStringFrom1252(name));
    ListBox2->addItem(QStringFrom1252(name));
    // Adding an item must not select it.
    ComboBox1->setCurrentIndex(comboIndex);
    ListBox2->setCurrentRow(listRow);
  }
  if (firstScene) {
    GroupBox2->hide();
    SelectedSurface = nullptr;
    for (QListWidget* list : {ListBox3, ListBox4, ListBox5, ListBox8, ListBox9}) {
      const QSignalBlocker blocker(list);
      list->clear();
    }
  }
  GroupBox1->show();
  if (!hadStartScene) {
    arbo_.startScene = &scene;
    SelectedScene = &scene;
    const int last = static_cast<int>(arbo_.scenes.size()) - 1;
    {
      const QSignalBlocker comboBlocker(ComboBox1);
      const QSignalBlocker listBlocker(ListBox2);
      ComboBox1->setCurrentIndex(last);
      ListBox2->setCurrentRow(last);
    }
    ListBox2Click();
  }
}

void MainWindow::Button3Click() {
  if (SelectedScene == nullptr) return;
  if (services_.messageBoxes.Show(W("Suppression d'une scène ?"), "", BoxButtons::OkCancel, BoxIcon::Question) !=
      BoxAnswer::Ok) {
    return;
  }
  Scene* doomed = SelectedScene;
  SelectedScene = nullptr;
  SelectedSurface = nullptr;
  arbo_.RemoveScene(doomed);

  int i = ListBox2->currentRow();
  {
    const QSignalBlocker comboBlocker(ComboBox1);
    const QSignalBlocker listBlocker(ListBox2);
    const int start = ComboBox1->currentIndex();
    ComboBox1->removeItem(i);
    ComboBox1->setCurrentIndex(start < 0 || start == i ? -1 : (start > i ? start - 1 : start));
    delete ListBox2->takeItem(i);
    if (ListBox2->count() == i) --i;
    ListBox2->setCurrentRow(i);
  }
  if (arbo_.scenes.empty()) {
    arbo_.startScene = nullptr;
    GroupBox1->hide();
    return;
  }
  if (ComboBox1->currentIndex() < 0) {
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->setCurrentIndex(0);
    arbo_.startScene = arbo_.scenes.front().get();
  }
  ListBox2Click();
}

void MainWindow::Button4Click() {
  if (SelectedScene == nullptr) return;
  auto surface = arbo_.NewSurface();
  const int n = static_cast<int>(SelectedScene->surfaces.size()) + 1;
  if (n == 1) GroupBox2->show();
  arbo_.AppendSurface(*SelectedScene, std::move(surface));
  SetScrollBar(n, n);
  ScrollBar1Change();
}

void MainWindow::Button5Click() {
  if (SelectedScene == nullptr || SelectedSurface == nullptr) return;
  Surface* doomed = SelectedSurface;
  SelectedSurface = nullptr;
  arbo_.RemoveSurface(*SelectedScene, doomed);
  RefreshJumps();  // its jumps went with it
  if (SelectedScene->surfaces.empty()) {
    GroupBox2->hide();
    return;
  }
  int p = ScrollBar1->value() - 1;
  if (p == 0) p = 1;
  SetScrollBar(ScrollBar1->maximum() - 1, p);
  ScrollBar1Change();
}

void MainWindow::Button11Click() {
  const auto text = services_.inputQuery.Ask(W("Ajout d'une variable"),
                                             W("Définissez le nouvelle variable\n\rex:x=3 ou chaine$=bonjour"), "");
  if (!text || text->empty()) return;
  MessageBoxes& boxes = services_.messageBoxes;
  const std::size_t equals = text->find('=');
  if (equals == std::string::npos) {
    boxes.Show("\"" + *text + "\"" + W(" ne contient pas d'assignation !"), "", BoxButtons::Ok, BoxIcon::Error);
    return;
  }
  const std::string name = CleanName(std::string_view(*text).substr(0, equals), IsVariableNameCharacter);
  std::string value = text->substr(equals + 1);
  if (name.empty() || FindVariable(arbo_, name) != nullptr) {
    boxes.Show(W("Nom de variable incorrect: ") + name, "", BoxButtons::Ok, BoxIcon::Error);
    return;
  }
  const FormulaContext context{arbo_, services_.system, services_.display};
  if (name.back() != '$') {
    value = RemoveSpaces(value).Str();
    if (!IsNumber(Evaluate(value, context))) {
      boxes.Show(W("Valeur incorrecte :") + value, "", BoxButtons::Ok, BoxIcon::Error);
      return;
    }
  }
  arbo_.AddVariable(name, TrimSpaces(Evaluate(value, context)));
  RefreshVariables();
}

void MainWindow::Button12Click() {
  const int row = ListBox1->currentRow();
  if (row < 0 || row >= static_cast<int>(arbo_.variables.size())) return;
  const Variable& variable = *arbo_.variables[static_cast<std::size_t>(row)];
  const std::string item = variable.name.Str() + "=" + variable.initialValue.Str();
  if (services_.messageBoxes.Show(W("Suppression d'une variable ?\n\r") + item, "", BoxButtons::OkCancel,
                                  BoxIcon::Question) != BoxAnswer::Ok) {
    return;
  }
  arbo_.RemoveVariable(item.substr(0, item.find('=')));
  RefreshVariables();
}

}  // namespace selvarune
