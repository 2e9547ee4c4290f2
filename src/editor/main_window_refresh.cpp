// Rebuilding the main window's lists from the arbo, and the selections.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <string>

#include "editor/editor_text.h"
#include "editor/main_window.h"
#include "platform/message_boxes.h"
#include "platform/system_facts.h"

namespace selvarune {
namespace {

bool IsJump(const ActionEntry& entry) { return entry.kind == ActionKind::Goto || entry.kind == ActionKind::Call; }

// Every list of a scene in the order the callers and callees are gathered.
template <typename Visit>
void ForEachEntry(const Scene& scene, Visit visit) {
  for (const ActionList* list : {&scene.init, &scene.term, &scene.glob}) {
    for (const auto& entry : *list) visit(*entry);
  }
  for (const auto& surface : scene.surfaces) {
    for (const auto& entry : surface->actions) visit(*entry);
  }
}

// Sorted by the list itself; then, from the first item, an item equal to the
// next one is deleted.
void FillSortedOnce(QListWidget* list, const std::vector<ShortString>& names) {
  const QSignalBlocker blocker(list);
  list->clear();
  for (const ShortString& name : names) list->addItem(QStringFrom1252(name));
  list->sortItems();
  for (int i = 0; i + 1 < list->count();) {
    if (list->item(i)->text() == list->item(i + 1)->text()) {
      delete list->takeItem(i);
    } else {
      ++i;
    }
  }
  list->setCurrentRow(-1);
}

int RowOf(const QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == text) return i;
  }
  return -1;
}

}  // namespace

void MainWindow::RefreshVariables() {
  const QSignalBlocker blocker(ListBox1);
  ListBox1->clear();
  for (const auto& variable : arbo_.variables) {
    ListBox1->addItem(QStringFrom1252((variable->name + "=") + variable->initialValue.View()));
  }
}

void MainWindow::RefreshEditor() {
  RefreshVariables();
  FillList(ListBox7, arbo_.globalActions);
  {
    const QSignalBlocker comboBlocker(ComboBox1);
    const QSignalBlocker listBlocker(ListBox2);
    ComboBox1->clear();
    ListBox2->clear();
    for (const auto& scene : arbo_.scenes) {
      ComboBox1->addItem(QStringFrom1252(scene->name));
      ListBox2->addItem(QStringFrom1252(scene->name));
    }
    ComboBox1->setCurrentIndex(-1);
  }
  if (arbo_.scenes.empty()) {
    GroupBox1->hide();
    SelectedScene = nullptr;
    SelectedSurface = nullptr;
    return;
  }
  GroupBox1->show();
  {
    const QSignalBlocker blocker(ListBox2);
    ListBox2->setCurrentRow(0);
  }
  ListBox2Click();
  int start = -1;
  for (std::size_t i = 0; i < arbo_.scenes.size(); ++i) {
    if (arbo_.scenes[i].get() == arbo_.startScene) start = static_cast<int>(i);
  }
  const QSignalBlocker blocker(ComboBox1);
  ComboBox1->setCurrentIndex(start);
}

void MainWindow::ListBox2Click() {
  const QListWidgetItem* item = ListBox2->currentItem();
  if (item == nullptr) return;
  // By the item's name: of two scenes of the same name, the first is shown.
  SelectedScene = arbo_.FindScene(ToWindows1252(item->text()));
  if (SelectedScene == nullptr) return;

  if (!SelectedScene->surfaces.empty()) {
    GroupBox2->show();
    SetScrollBar(static_cast<int>(SelectedScene->surfaces.size()), 1);
    SelectedSurface = SelectedScene->surfaces.front().get();
    ScrollBar1Change();
  } else {
    GroupBox2->hide();
    SelectedSurface = nullptr;
  }
  FillList(ListBox3, SelectedScene->glob);
  FillList(ListBox4, SelectedScene->init);
  FillList(ListBox5, SelectedScene->term);
  RefreshJumps();
}

void MainWindow::RefreshJumps() {
  if (SelectedScene == nullptr) return;
  std::vector<ShortString> callers;
  for (const auto& scene : arbo_.scenes) {
    ForEachEntry(*scene, [&](const ActionEntry& entry) {
      if (IsJump(entry) && entry.sceneName == SelectedScene->name) callers.push_back(scene->name);
    });
  }
  FillSortedOnce(ListBox8, callers);

  std::vector<ShortString> callees;
  ForEachEntry(*SelectedScene, [&](const ActionEntry& entry) {
    if (IsJump(entry)) callees.push_back(entry.sceneName);
  });
  FillSortedOnce(ListBox9, callees);
}

void MainWindow::ScrollBar1Change() {
  if (SelectedScene == nullptr) return;
  const int p = ScrollBar1->value();
  const int n = ScrollBar1->maximum();
  if (p < 1 || p > static_cast<int>(SelectedScene->surfaces.size())) return;
  SelectedSurface = SelectedScene->surfaces[static_cast<std::size_t>(p - 1)].get();
  Label13->setText(QString::number(p) + QChar(u'/') + QString::number(n));
  Label13->adjustSize();
  // Each field stores back what it shows.
  Surface* shown = SelectedSurface;
  Edit3->setText(QString::number(shown->x1));
  Edit4->setText(QString::number(shown->x2));
  Edit5->setText(QString::number(shown->y1));
  Edit6->setText(QString::number(shown->y2));
  FillList(ListBox6, shown->actions);
}

void MainWindow::ComboBox1Click() {
  if (ComboBox1->currentIndex() < 0) return;
  Scene* picked = arbo_.FindScene(ToWindows1252(ComboBox1->currentText()));
  if (picked != nullptr) arbo_.startScene = picked;
}

void MainWindow::ListBox8Click() {
  const QListWidgetItem* item = ListBox8->currentItem();
  if (item == nullptr) return;
  const int row = RowOf(ListBox2, item->text());
  if (row < 0) return;
  {
    const QSignalBlocker blocker(ListBox2);
    ListBox2->setCurrentRow(row);
  }
  ListBox2Click();
}

void MainWindow::ListBox9Click() {
  const QListWidgetItem* item = ListBox9->currentItem();
  if (item == nullptr) return;
  const QString name = item->text();
  const int row = RowOf(ListBox2, name);
  if (row < 0) {
    services_.messageBoxes.Show(W("Scène inexistante:") + ToWindows1252(name), "", BoxButtons::Ok, BoxIcon::None);
    return;
  }
  {
    const QSignalBlocker blocker(ListBox2);
    ListBox2->setCurrentRow(row);
  }
  ListBox2Click();
}

void MainWindow::HintToPanel(const QString& hint) { Panel1->setText(hint); }

void MainWindow::Panel1Move() {
  const MemoryFigures memory = services_.system.Memory();
  Panel1->setText(QStringLiteral("MemAvail=") + QString::number(memory.freeBytes) + QStringLiteral(" octets") +
                  QStringLiteral(" MaxAvail=") + QString::number(memory.largestBlock) + QStringLiteral(" octets"));
}

}  // namespace selvarune
