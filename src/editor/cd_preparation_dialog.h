#pragma once
// The CD-preparation dialog: a target folder per kind of media file, the
// folder and name of the executable, three options; "&Générer" gathers the
// arbo there. Created once and reused: every control keeps what the author
// left in it from one opening to the next.

#include <QCoreApplication>
#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <string>

#include "gather/gather_request.h"
#include "gather/gathering.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;

namespace selvarune {

class DirectoryList;
class MessageBoxes;
class Paths;
class ProgressBox;

struct CdPreparationServices {
  Paths& paths;
  MessageBoxes& messageBoxes;
};

class CdPreparationDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(CdPreparationDialog)

 public:
  // `drives`: the roots the drive list offers; by default the mounted volumes.
  explicit CdPreparationDialog(QWidget* parent = nullptr, QStringList drives = {});
  ~CdPreparationDialog() override;

  // Shows the dialog modally; on "&Générer" gathers the arbo with the player
  // found beside `programPath`. True when a gathering was carried out.
  bool PrepareCd(const Arbo& arbo, const std::string& programPath, CdPreparationServices services,
                 const GatherProgressReport& progress);
  // The same, with the progress box showing the current file and the count.
  bool PrepareCd(const Arbo& arbo, const std::string& programPath, CdPreparationServices services,
                 ProgressBox& progressBox);

  // Moves the five directory lists, in order, to the drive now selected; a
  // list already on that drive is left alone.
  void MoveListsToDrive();

  // The gathering the controls ask for (the arbo's places and the player left empty).
  GatherRequest Request() const;

  // The drive (one of the offered roots) that holds `folder`: the longest root it lies in.
  QString DriveOf(const QString& folder) const;

  QLabel* videosLabel_;
  QLabel* imagesLabel_;
  QLabel* soundsLabel_;
  QLabel* musicLabel_;
  QLabel* driveLabel_;
  QLabel* executableFolderLabel_;
  QLabel* executableNameLabel_;
  DirectoryList* imagesFolderList_;
  DirectoryList* videosFolderList_;
  DirectoryList* soundsFolderList_;
  DirectoryList* musicFolderList_;
  DirectoryList* executableFolderList_;
  QComboBox* driveSelector_;
  QPushButton* generateButton_;
  QPushButton* cancelButton_;
  QLineEdit* executableNameField_;
  QCheckBox* clearTargetsBox_;
  QCheckBox* moveDataBox_;
  QCheckBox* autorunBox_;

 private:
  QString CurrentFolderOf(const QString& driveRoot) const;

  QFileSystemModel* folders_;
  QMap<QString, QString> driveFolders_;  // each drive's current folder, as the lists last left it
  // The lists start in the user's home, then, at the first opening, in the arbo's folder.
  void ShowFolderInEveryList(const QString& folder);
  bool opened_ = false;
};

}  // namespace selvarune
