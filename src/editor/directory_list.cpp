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
  // Only the author moves the value: the view also moves its current item by
  // itself while the folders load.
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { CurrentChanged(index); });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) {
            if (hasFocus()) CurrentChanged(current);
          });
}

void DirectoryList::ShowFolder(const QString& driveRoot, const QString& folder) {
  driveRoot_ = driveRoot;
  directory_ = folder;
  const QModelIndex root = folders_.index(driveRoot);
  setRootIndex(root);
  const QModelIndex current = folders_.index(folder);
  if (!current.isValid() || current == root) {
    selectionModel()->clear();
    return;
  }
  for (QModelIndex above = current.parent(); above.isValid(); above = above.parent()) expand(above);
  expand(current);
  setCurrentIndex(current);
  scrollTo(current);
}

void DirectoryList::CurrentChanged(const QModelIndex& current) {
  if (current.isValid()) directory_ = folders_.filePath(current);
}

}  // namespace selvarune
