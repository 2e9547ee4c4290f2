#pragma once
// A directory list: the folder tree of one drive (a mounted volume here) with
// its current folder opened and selected; that current folder is its value.

#include <QString>
#include <QTreeView>

class QFileSystemModel;

namespace selvarune {

class DirectoryList : public QTreeView {
 public:
  DirectoryList(QFileSystemModel& folders, QWidget* parent);

  // Shows the tree of `driveRoot` with `folder` (inside it) as the current folder.
  void ShowFolder(const QString& driveRoot, const QString& folder);
  QString Directory() const { return directory_; }
  QString DriveRoot() const { return driveRoot_; }

 private:
  void CurrentChanged(const QModelIndex& current);
  // Opens the tree down to the current folder, selects it and scrolls to it.
  void Reveal();

  QFileSystemModel& folders_;
  QString driveRoot_;
  QString directory_;
  bool followCurrent_ = true;
};

}  // namespace selvarune
