/*
 * Runs the lint over an arbo and shows its findings in a dialog, one row per finding. Analyse and
 * Refresh both go through Fill, which rebuilds the rows and places_ in the same order, so a row
 * number leads from an item to its place. A double-click or an activation reaches Choose, which
 * passes that place to onChosen and then moves the window off its parent's.
 */
#include "editor/analysis_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "lint/lint.h"
#include "lint/scene_graph.h"
#include "model/access_names.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"

namespace selvarune {

AnalysisWindow::AnalysisWindow(const Paths& paths, const FontCatalog& fonts, QWidget* parent)
    : QDialog(parent), paths_(paths), fonts_(fonts) {
  setObjectName(QStringLiteral("analysisWindow"));
  setWindowTitle(tr("Analyse"));
  resize(760, 360);
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  findingList_ = new QTreeWidget(this);
  findingList_->setColumnCount(3);
  findingList_->setHeaderLabels({tr("Code"), tr("Emplacement"), tr("Constat")});
  findingList_->setRootIsDecorated(false);
  findingList_->setAlternatingRowColors(true);
  findingList_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  findingList_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  findingList_->setToolTip(tr("Double-cliquez un constat pour afficher sa scène, sa surface et son entrée"));
  layout->addWidget(summary_);
  layout->addWidget(findingList_);
  connect(findingList_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { Choose(item); });
  // Brings the keyboard to Choose as well. Where the platform activates items on a double-click,
  // both signals come from one gesture and onChosen gets the same place twice.
  connect(findingList_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { Choose(item); });
}

void AnalysisWindow::Analyse(const Arbo& arbo) {
  Fill(arbo);
  show();
  raise();
  activateWindow();
}

void AnalysisWindow::Refresh(const Arbo& arbo) {
  if (!isVisible()) return;
  // Read before Fill, whose clear() drops the current item. The row is kept by number, not by
  // finding: if the finding on row 2 is gone, the one that followed it is selected, and a list now
  // too short selects nothing.
  const int row = findingList_->currentIndex().row();
  Fill(arbo);
  if (row >= 0 && row < findingList_->topLevelItemCount())
    findingList_->setCurrentItem(findingList_->topLevelItem(row));
}

void AnalysisWindow::Fill(const Arbo& arbo) {
  // The accessibility rules once the author asked the runs for keyboard access
  // or the voice: an old arbo's analysis is not buried under them.
  const AccessNames names = AccessNamesOf(arbo);
  const bool accessible = (arbo.flags & (kAccessibleFlag | kSpeakFlag)) != 0;
  const std::vector<Finding> findings = LintArbo(arbo, LintServices{paths_, fonts_, accessible ? &names : nullptr});
  findingList_->clear();
  places_.clear();
  for (const Finding& finding : findings) {
    auto* item = new QTreeWidgetItem(findingList_);
    item->setText(0, QString::fromStdString(finding.code));
    item->setText(1, QStringFrom1252(PlaceText(finding.place)));
    item->setText(2, QStringFrom1252(finding.text));
    if (!finding.line.empty()) item->setToolTip(2, QStringFrom1252(finding.line));
    // Pushed in step with the item, which its constructor appended to the list: Choose relies on
    // the two orders being equal, so sorting the list would break it.
    places_.push_back({SceneIndex(arbo, finding.place.scene),
                       finding.place.scene != nullptr ? finding.place.scene->name.Str() : std::string(),
                       finding.place.list, finding.place.surface, finding.place.entry});
  }
  summary_->setText(findings.empty() ? tr("Aucun constat : rien à signaler.")
                                     : tr("%1 constat(s)").arg(findings.size()));
}

void AnalysisWindow::Choose(QTreeWidgetItem* item) {
  const int row = findingList_->indexOfTopLevelItem(item);
  if (row < 0 || static_cast<std::size_t>(row) >= places_.size() || !onChosen) return;
  onChosen(places_[static_cast<std::size_t>(row)]);
  // The entry selected must not lie under this window.
  if (parentWidget() != nullptr) KeepClearOf(*parentWidget()->window());
}

void AnalysisWindow::KeepClearOf(const QWidget& other) {
  const QRect covered = other.frameGeometry();
  if (!frameGeometry().intersects(covered)) return;
  const QScreen* screen = other.screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  // move() places the frame while resize() sets the inside, so the borders come off the band
  // before the window is fitted to it.
  const QSize frame = frameGeometry().size() - size();  // the window manager's borders
  // The free bands beside the other window, largest first; the window fits
  // the one it goes to, shrunk if it must be.
  const QRect bands[] = {QRect(QPoint(covered.right() + 1, room.top()), room.bottomRight()),
                         QRect(QPoint(room.left(), covered.bottom() + 1), room.bottomRight()),
                         QRect(room.topLeft(), QPoint(covered.left() - 1, room.bottom())),
                         QRect(room.topLeft(), QPoint(room.right(), covered.top() - 1))};
  // With a screen of 1920 x 1080 and the other window over x 0 to 1199 at full height, the right
  // band is 720 wide and the other three are invalid. A 760-wide window with 4 pixels of borders
  // becomes 716 wide.
  const QRect* best = nullptr;
  for (const QRect& band : bands) {
    if (band.isValid() && (best == nullptr || band.width() * band.height() > best->width() * best->height()))
      best = &band;
  }
  if (best == nullptr) return;
  // The minimum size is applied last and wins: in a narrower band the window keeps it and sticks
  // out.
  const QSize fitted = size().boundedTo(best->size() - frame).expandedTo(minimumSizeHint());
  resize(fitted);
  move(best->topLeft());
}

}  // namespace selvarune
