#include "editor/directory_list.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>

namespace selvarune {

DirectoryList::DirectoryList(QFileSystemModel& folders, QWidget* parent) : QTreeView(parent), folders_(folders) {
  setModel(&folders_);
  setHeaderHidden(true);
  for (int column = 1; column < folders_.columnCount(); ++column) hideColumn(column);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) { CurrentChanged(current); });
}

void DirectoryList::ShowFolder(const QString& driveRoot, const QString& folder) {
  driveRoot_ = driveRoot;
  directory_ = folder;
  setRootIndex(folders_.index(driveRoot));
  const QModelIndex current = folders_.index(folder);
  if (!current.isValid()) return;
  for (QModelIndex above = current.parent(); above.isValid(); above = above.parent()) expand(above);
  expand(current);
  setCurrentIndex(current);
  scrollTo(current);
}

void DirectoryList::CurrentChanged(const QModelIndex& current) {
  if (current.isValid()) directory_ = folders_.filePath(current);
}

}  // namespace selvarune
