#pragma once
// "Analyse": the findings of the analysis of the arbo in a list, each with its
// code, its place and its text. A double-click on a finding asks the main
// window to select its scene, surface and entry.

#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "model/arbo.h"
#include "model/arbo_places.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace selvarune {

class FontCatalog;
class Paths;

// A finding's place held by the scene's index, so that a later change of the
// arbo cannot leave the window holding a removed scene.
struct ChosenPlace {
  int scene = -1;         // index in arbo.scenes; -1 for the arbo's global list or the arbo itself
  std::string sceneName;  // the scene's name then: a place whose scene has changed is not chosen
  ListKind list = ListKind::Global;
  int surface = 0;
  int entry = 0;
};

class AnalysisWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(AnalysisWindow)

 public:
  AnalysisWindow(const Paths& paths, const FontCatalog& fonts, QWidget* parent = nullptr);

  // Analyses the arbo, fills the list and shows the window.
  void Analyse(const Arbo& arbo);
  // After a change of the arbo: the list again, if the window is shown.
  void Refresh(const Arbo& arbo);
  // Called with the place of the finding double-clicked.
  std::function<void(const ChosenPlace&)> onChosen;

  QLabel* summary_;
  QTreeWidget* findingList_;

 private:
  void Choose(QTreeWidgetItem* item);
  void Fill(const Arbo& arbo);
  // Moves (and if need be shrinks) the window off `other`, within the screen.
  void KeepClearOf(const QWidget& other);

  const Paths& paths_;
  const FontCatalog& fonts_;
  std::vector<ChosenPlace> places_;  // one per row
};

}  // namespace selvarune
