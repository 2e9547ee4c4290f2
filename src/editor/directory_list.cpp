#include "editor/directory_list.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

namespace selvarune {

DirectoryList::DirectoryList(QFileSystemModel& folders, QWidget* parent) : QTreeView(parent), folders_(folders) {
  setModel(&folders_);
  setHeaderHidden(true);
  setIndentation(10);  // deep folders in a narrow list
  for (int column = 1; column < folders_.columnCount(); ++column) hideColumn(column);
  // A deep folder's name scrolls into sight rather than being cut at the list's edge.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Only the author moves the value: the view also moves its current item by
  // itself while the folders load.
  // The folders load in the background: open the way to the current one as they come.
  connect(&folders_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (directory_ == loaded || directory_.startsWith(loaded.endsWith('/') ? loaded : loaded + '/')) Reveal();
  });
  // Sorting and late rows move the current folder out of sight until the author takes over.
  const auto follow = [this] {
    if (followCurrent_ && currentIndex().isValid()) scrollTo(currentIndex());
  };
  connect(&folders_, &QAbstractItemModel::layoutChanged, this, follow);
  connect(&folders_, &QAbstractItemModel::rowsInserted, this, follow);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { followCurrent_ = false; });
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    followCurrent_ = false;
    CurrentChanged(index);
  });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) {
            if (hasFocus()) CurrentChanged(current);
          });
}

void DirectoryList::ShowFolder(const QString& driveRoot, const QString& folder) {
  driveRoot_ = driveRoot;
  directory_ = folder;
  followCurrent_ = true;
  setRootIndex(folders_.index(driveRoot));
  Reveal();
}

void DirectoryList::Reveal() {
  const QModelIndex root = rootIndex();
  const QModelIndex current = folders_.index(directory_);
  if (!current.isValid() || current == root) {
    selectionModel()->clear();
    return;
  }
  for (QModelIndex above = current.parent(); above.isValid() && above != root; above = above.parent()) expand(above);
  expand(current);
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
  scrollTo(current);
}

void DirectoryList::CurrentChanged(const QModelIndex& current) {
  if (current.isValid()) directory_ = folders_.filePath(current);
}

}  // namespace selvarune
