/*
 * Lets the author choose where the files for a CD go and turns the controls into a gathering
 * request. The five directory lists share one folder model and one drive selector; when the drive
 * changes, driveFolders_ remembers the folder left behind. PrepareCd shows the dialog modally,
 * completes what Request leaves empty and hands it to RunGathering. Its second overload wraps the
 * first with a report that drives a progress box.
 */
#include "editor/cd_preparation_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <algorithm>

#include "dialogs/dialog_look.h"
#include "editor/directory_list.h"
#include "editor/hint_router.h"
#include "editor/progress_box.h"
#include "editor/window_look.h"
#include "gather/arbo_location.h"
#include "gather/gather_dialogue.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

QStringList MountedVolumeRoots() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // Containers also mount single files (/etc/hosts): only folders can hold the CD's image.
    const QString root = volume.rootPath();
    if (volume.isValid() && volume.isReady() && QFileInfo(root).isDir() && !roots.contains(root)) roots << root;
  }
  // The root is offered even when the system does not list it, so an absolute path lies in at
  // least one of these roots.
  if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
  std::sort(roots.begin(), roots.end());
  return roots;
}

// The added slash keeps /mnt/cd2 out of /mnt/cd. The root is tested apart, because adding a slash
// to it would give "//", which ordinary paths do not start with.
bool LiesIn(const QString& folder, const QString& root) {
  if (root == QStringLiteral("/")) return folder.startsWith('/');
  return folder == root || folder.startsWith(root + '/');
}

std::filesystem::path ToPath(const QString& folder) { return std::filesystem::path(folder.toStdString()); }

// Shown as a pop-up tip and in the editor's help line.
void Hint(QWidget* control, const QString& hint) {
  control->setToolTip(hint);
  HintRouter::SetHint(control, hint);
}

}  // namespace

CdPreparationDialog::CdPreparationDialog(QWidget* parent, QStringList drives) : QDialog(parent, FixedDialogFlags()) {
  setWindowTitle(tr("Préparation pour CD"));
  setFixedSize(321, 408);
  ApplyDialogLook(*this);
  Hint(this, tr("Pensez à faire des backups! :=)"));

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // The folders change under the trees only while the author looks at them.
  folders_->setOption(QFileSystemModel::DontWatchForChanges);
  folders_->setRootPath(QStringLiteral("/"));

  // The controls are placed by hand, without a layout, so a label has to be sized to its caption
  // here.
  auto label = [this](const QString& caption, int left, int top) {
    auto* made = new QLabel(caption, this);
    made->move(left, top);
    made->adjustSize();
    return made;
  };
  auto list = [this](int left, int top, const QString& hint) {
    auto* made = new DirectoryList(*folders_, this);
    made->setGeometry(left, top, 145, 97);
    Hint(made, hint);
    return made;
  };
  imagesLabel_ = label(tr("Répertoire des images"), 8, 0);
  imagesFolderList_ = list(8, 16, tr("Accès au répertoire qui contiendra les images"));
  videosLabel_ = label(tr("Répertoire des vidéos"), 168, 0);
  videosFolderList_ = list(168, 16, tr("Accès au répertoire qui recevra les animations"));
  soundsLabel_ = label(tr("Répertoires des sons"), 8, 120);
  soundsFolderList_ = list(8, 136, tr("Accès au répertoire qui contiendra les échantillons sonores"));
  musicLabel_ = label(tr("Répertoire musiques"), 168, 120);
  musicFolderList_ = list(168, 136, tr("Définition du répertoire où seront copiés les fichiers Midi"));
  executableFolderLabel_ = label(tr("Répertoire de l'exécutable"), 0, 240);
  executableFolderList_ = list(8, 256, tr("Répertoire dans lequel seront générés le script et le Run-Time"));
  driveLabel_ = label(tr("Unité disque dur :"), 192, 240);
  driveSelector_ = new QComboBox(this);
  driveSelector_->setGeometry(168, 256, 145, 22);
  Hint(driveSelector_, tr("Cette unité contiendra l'image des répertoires du CD"));

  generateButton_ = MakeOkButton(this);
  generateButton_->setText(tr("&Générer"));
  generateButton_->setGeometry(152, 280, 81, 33);
  Hint(generateButton_, tr("Lance la recopie des fichiers utilisés vers les répertoires adéquats"));
  cancelButton_ = MakeCancelButton(this);
  cancelButton_->setGeometry(240, 280, 81, 33);
  Hint(cancelButton_, tr("Retourne sous Selvarune"));
  connect(generateButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  executableNameLabel_ = label(tr("Nom de l'exécutable"), 168, 320);
  executableNameField_ = new QLineEdit(QStringLiteral("Go.Exe"), this);
  executableNameField_->setGeometry(168, 336, 129, 24);
  Hint(executableNameField_, tr("Nom du fichier généré : 8 caractères maxi suivis de .EXE"));

  auto option = [this](const QString& caption, int top, const QString& hint) {
    auto* box = new QCheckBox(caption, this);
    box->move(0, top);
    box->adjustSize();
    Hint(box, hint);
    return box;
  };
  clearTargetsBox_ = option(tr("Effacer le contenu des répertoires destination"), 360,
                            tr("Vide le contenu des répertoires précités avant de lancer la recopie"));
  moveDataBox_ = option(tr("Déplacer les données copiées (dangereux)"), 376,
                        tr("Supprime du répertoire source les fichiers qui sont copiés"));
  autorunBox_ = option(tr("Générer un CD-Rom autoexécutable => Win95"), 392,
                       tr("Crée un fichier spécial pour CD se lançant automatiquement"));

  // The lists start at the user's home, on its drive (a program started from
  // the desktop runs in "/", where no author keeps an arbo).
  driveSelector_->addItems(drives.isEmpty() ? MountedVolumeRoots() : drives);
  // Needs the selector filled first: DriveOf looks for the folder's drive among its items.
  ShowFolderInEveryList(QDir::homePath());
  // Connected last, because filling the selector changes its index, which would run
  // MoveListsToDrive before the lists show a folder.
  connect(driveSelector_, &QComboBox::currentIndexChanged, this, [this] { MoveListsToDrive(); });
}

void CdPreparationDialog::ShowFolderInEveryList(const QString& start) {
  const QString startDrive = DriveOf(start);
  {
    // Without the blocker, the new index would run MoveListsToDrive, which would move the lists
    // and record their old folders in driveFolders_ just before they are set here.
    const QSignalBlocker blocker(driveSelector_);
    // findText gives -1 for a drive that is not offered; the first one is taken then.
    driveSelector_->setCurrentIndex(std::max(0, driveSelector_->findText(startDrive)));
  }
  const QString drive = driveSelector_->currentText();
  // A start folder outside the offered drives cannot be shown: with /mnt/a as the only drive,
  // /home/x opens the lists at /mnt/a.
  const QString folder = drive == startDrive ? start : drive;
  for (DirectoryList* each :
       {imagesFolderList_, videosFolderList_, soundsFolderList_, musicFolderList_, executableFolderList_}) {
    each->ShowFolder(drive, folder);
  }
}

// Qt deletes children in the order they were added, and the model was added before the lists, so
// leaving them to the base class would delete it first. A list deleted here leaves the parent's
// children and is not deleted twice.
CdPreparationDialog::~CdPreparationDialog() {
  // The lists go before the folder model they show.
  for (DirectoryList* each :
       {imagesFolderList_, videosFolderList_, soundsFolderList_, musicFolderList_, executableFolderList_})
    delete each;
}

// /media/usb/images lies in both "/" and "/media/usb"; the second root is longer and wins. The
// result is empty when no offered root holds the folder.
QString CdPreparationDialog::DriveOf(const QString& folder) const {
  QString best;
  for (int i = 0; i < driveSelector_->count(); ++i) {
    const QString root = driveSelector_->itemText(i);
    if (LiesIn(folder, root) && root.size() > best.size()) best = root;
  }
  return best;
}

// Takes the folder the lists last left on that drive, else the user's home if it is on that drive,
// else the drive's root.
QString CdPreparationDialog::CurrentFolderOf(const QString& driveRoot) const {
  const auto known = driveFolders_.find(driveRoot);
  if (known != driveFolders_.end()) return known.value();
  const QString home = QDir::homePath();
  return DriveOf(home) == driveRoot ? home : driveRoot;
}

void CdPreparationDialog::MoveListsToDrive() {
  const QString drive = driveSelector_->currentText();
  for (DirectoryList* each :
       {imagesFolderList_, videosFolderList_, soundsFolderList_, musicFolderList_, executableFolderList_}) {
    // Asked of each list, as the lists can stand on different drives.
    const QString from = DriveOf(each->Directory());
    if (from == drive) continue;
    // The lists share one entry per drive, so the last one to leave decides: if all five leave
    // "/", they come back to the folder the executable's list had.
    if (!from.isEmpty()) driveFolders_[from] = each->Directory();
    // The loop writes entries for drives other than the new one, so the lists moved in one pass
    // all get the same folder.
    each->ShowFolder(drive, CurrentFolderOf(drive));
  }
}

// Takes the controls as they stand, the executable's name as typed, without checking them.
GatherRequest CdPreparationDialog::Request() const {
  GatherRequest request;
  request.executableName = executableNameField_->text().toStdString();
  request.folders.images = ToPath(imagesFolderList_->Directory());
  request.folders.videos = ToPath(videosFolderList_->Directory());
  request.folders.sounds = ToPath(soundsFolderList_->Directory());
  request.folders.music = ToPath(musicFolderList_->Directory());
  request.folders.executable = ToPath(executableFolderList_->Directory());
  request.options.clearTargets = clearTargetsBox_->isChecked();
  request.options.moveSources = moveDataBox_->isChecked();
  request.options.autorun = autorunBox_->isChecked();
  return request;
}

bool CdPreparationDialog::PrepareCd(const Arbo& arbo, const std::string& programPath, CdPreparationServices services,
                                    const GatherProgressReport& progress) {
  const std::filesystem::path runtimeFile = RuntimeFileBeside(programPath);
  const ArboLocation location = LocateArbo(arbo);
  // The arbo's folder is tried once, at the first opening, and a cancelled dialog counts as one:
  // later openings leave the lists alone, even for another arbo.
  if (!opened_) {
    // Afterwards the lists reopen as they were left.
    opened_ = true;
    // With an error code, a folder that cannot be examined counts as absent instead of throwing,
    // and the lists stay where they are.
    std::error_code error;
    // A file name without a folder part does not say where the author keeps the arbo, so the lists
    // are not moved for it.
    if (std::filesystem::path(Windows1252ToUtf8(arbo.fileName.View())).has_parent_path() &&
        std::filesystem::is_directory(location.folder, error)) {
      ShowFolderInEveryList(QString::fromStdString(location.folder.string()));
    }
  }
  folders_->setOption(QFileSystemModel::DontWatchForChanges, false);
  const int answer = exec();
  // Watching stops again whatever the answer, before the gathering starts writing into these
  // folders.
  folders_->setOption(QFileSystemModel::DontWatchForChanges);
  // On cancel nothing has been gathered, but the controls keep their values for the next opening.
  if (answer != QDialog::Accepted) return false;
  GatherRequest request = Request();
  request.arboFile = location.file;
  request.arboFolder = location.folder;
  request.runtimeFile = runtimeFile;
  return RunGathering(arbo, services.paths, request, services.messageBoxes, progress);
}

}  // namespace selvarune

namespace selvarune {

bool CdPreparationDialog::PrepareCd(const Arbo& arbo, const std::string& programPath, CdPreparationServices services,
                                    ProgressBox& progressBox) {
  // Hides the box on the way out, whether the dialog was cancelled, the gathering ended or an
  // exception passed through.
  struct HideAfter {
    ProgressBox& box;
    ~HideAfter() { box.hide(); }
  } hideAfter{progressBox};
  // The lambda converts to GatherProgressReport, so this calls the other overload and not itself.
  return PrepareCd(arbo, programPath, services, [&progressBox](const GatherProgress& step) {
    // The box appears with the first report, so it does not show while the dialog is still open.
    if (!progressBox.isVisible()) {
      progressBox.show();
      CentreOnScreen(progressBox);
    }
    progressBox.firstLine_->setText(QString::fromStdString(Windows1252ToUtf8(step.currentFile)));
    // `done` is raised by one to number the current file: 0 done of 12 reads "1 / 12".
    progressBox.secondLine_->setText(QStringLiteral("%1 / %2").arg(step.done + 1).arg(step.total));
    // The report runs inside the gathering, so the box is repainted only if events are processed
    // here. User input is left out, or a click could start another command in the middle of the
    // copy.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
}

}  // namespace selvarune
