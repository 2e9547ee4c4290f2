#include "editor/cd_preparation_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>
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
  if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
  std::sort(roots.begin(), roots.end());
  return roots;
}

bool LiesIn(const QString& folder, const QString& root) {
  if (root == QStringLiteral("/")) return folder.startsWith('/');
  return folder == root || folder.startsWith(root + '/');
}

std::filesystem::path ToPath(const QString& folder) { return std::filesystem::path(folder.toStdString()); }

// Shown as a pop-up tip and in the editor's help line.
void Hint(QWidget* control, const char* hint) {
  control->setToolTip(QString::fromUtf8(hint));
  HintRouter::SetHint(control, QString::fromUtf8(hint));
}

}  // namespace

CdPreparationDialog::CdPreparationDialog(QWidget* parent, QStringList drives) : QDialog(parent, FixedDialogFlags()) {
  setWindowTitle(QString::fromUtf8("Préparation pour CD"));
  setFixedSize(321, 408);
  ApplyDialogLook(*this);
  Hint(this, "Pensez à faire des backups! :=)");

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QStringLiteral("/"));

  auto label = [this](const char* caption, int left, int top) {
    auto* made = new QLabel(QString::fromUtf8(caption), this);
    made->move(left, top);
    made->adjustSize();
    return made;
  };
  auto list = [this](int left, int top, const char* hint) {
    auto* made = new DirectoryList(*folders_, this);
    made->setGeometry(left, top, 145, 97);
    Hint(made, hint);
    return made;
  };
  Label2 = label("Répertoire des images", 8, 0);
  BMPDirListBox = list(8, 16, "Accès au répertoire qui contiendra les images");
  Label1 = label("Répertoire des vidéos", 168, 0);
  AnimDirListBox = list(168, 16, "Accès au répertoire qui recevra les animations");
  Label3 = label("Répertoires des sons", 8, 120);
  WavDirListBox = list(8, 136, "Accès au répertoire qui contiendra les échantillons sonores");
  Label4 = label("Répertoire musiques", 168, 120);
  MidDirListBox = list(168, 136, "Définition du répertoire où seront copiés les fichiers Midi");
  Label6 = label("Répertoire de l'exécutable", 0, 240);
  ExeDirListBox = list(8, 256, "Répertoire dans lequel seront générés le script et le Run-Time");
  Label5 = label("Unité disque dur :", 192, 240);
  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setGeometry(168, 256, 145, 22);
  Hint(DriveComboBox1, "Cette unité contiendra l'image des répertoires du CD");

  BitBtn1 = MakeOkButton(this);
  BitBtn1->setText(QString::fromUtf8("&Générer"));
  BitBtn1->setGeometry(152, 280, 81, 33);
  Hint(BitBtn1, "Lance la recopie des fichiers utilisés vers les répertoires adéquats");
  BitBtn2 = MakeCancelButton(this);
  BitBtn2->setGeometry(240, 280, 81, 33);
  Hint(BitBtn2, "Retourne sous Selvarune");
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

  Label7 = label("Nom de l'exécutable", 168, 320);
  Edit1 = new QLineEdit(QStringLiteral("Go.Exe"), this);
  Edit1->setGeometry(168, 336, 129, 24);
  Hint(Edit1, "Nom du fichier généré : 8 caractères maxi suivis de .EXE");

  auto option = [this](const char* caption, int top, const char* hint) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), this);
    box->move(0, top);
    box->adjustSize();
    Hint(box, hint);
    return box;
  };
  CheckBox1 = option("Effacer le contenu des répertoires destination", 360,
                     "Vide le contenu des répertoires précités avant de lancer la recopie");
  CheckBox2 = option("Déplacer les données copiées (dangereux)", 376,
                     "Supprime du répertoire source les fichiers qui sont copiés");
  CheckBox3 = option("Générer un CD-Rom autoexécutable => Win95", 392,
                     "Crée un fichier spécial pour CD se lançant automatiquement");

  // The lists start at the current folder, on its drive.
  DriveComboBox1->addItems(drives.isEmpty() ? MountedVolumeRoots() : drives);
  const QString start = QDir::currentPath();
  const QString startDrive = DriveOf(start);
  DriveComboBox1->setCurrentIndex(std::max(0, DriveComboBox1->findText(startDrive)));
  const QString drive = DriveComboBox1->currentText();
  const QString folder = drive == startDrive ? start : drive;
  for (DirectoryList* each : {BMPDirListBox, AnimDirListBox, WavDirListBox, MidDirListBox, ExeDirListBox}) {
    each->ShowFolder(drive, folder);
  }
  connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, [this] { DriveComboBox1Change(); });
}

CdPreparationDialog::~CdPreparationDialog() {
  // The lists go before the folder model they show.
  for (DirectoryList* each : {BMPDirListBox, AnimDirListBox, WavDirListBox, MidDirListBox, ExeDirListBox}) delete each;
}

QString CdPreparationDialog::DriveOf(const QString& folder) const {
  QString best;
  for (int i = 0; i < DriveComboBox1->count(); ++i) {
    const QString root = DriveComboBox1->itemText(i);
    if (LiesIn(folder, root) && root.size() > best.size()) best = root;
  }
  return best;
}

QString CdPreparationDialog::CurrentFolderOf(const QString& driveRoot) const {
  const auto known = driveFolders_.find(driveRoot);
  if (known != driveFolders_.end()) return known.value();
  const QString current = QDir::currentPath();
  return DriveOf(current) == driveRoot ? current : driveRoot;
}

void CdPreparationDialog::DriveComboBox1Change() {
  const QString drive = DriveComboBox1->currentText();
  for (DirectoryList* each : {BMPDirListBox, AnimDirListBox, WavDirListBox, MidDirListBox, ExeDirListBox}) {
    const QString from = DriveOf(each->Directory());
    if (from == drive) continue;
    if (!from.isEmpty()) driveFolders_[from] = each->Directory();
    each->ShowFolder(drive, CurrentFolderOf(drive));
  }
}

GatherRequest CdPreparationDialog::Request() const {
  GatherRequest request;
  request.executableName = Edit1->text().toStdString();
  request.folders.images = ToPath(BMPDirListBox->Directory());
  request.folders.videos = ToPath(AnimDirListBox->Directory());
  request.folders.sounds = ToPath(WavDirListBox->Directory());
  request.folders.music = ToPath(MidDirListBox->Directory());
  request.folders.executable = ToPath(ExeDirListBox->Directory());
  request.options.clearTargets = CheckBox1->isChecked();
  request.options.moveSources = CheckBox2->isChecked();
  request.options.autorun = CheckBox3->isChecked();
  return request;
}

bool CdPreparationDialog::PrepareCd(const Arbo& arbo, const std::string& programPath, CdPreparationServices services,
                       const GatherProgressReport& progress) {
  const std::filesystem::path runtimeFile = RuntimeFileBeside(programPath);
  if (exec() != QDialog::Accepted) return false;
  GatherRequest request = Request();
  const ArboLocation location = LocateArbo(arbo);
  request.arboFile = location.file;
  request.arboFolder = location.folder;
  request.runtimeFile = runtimeFile;
  return RunGathering(arbo, services.paths, request, services.messageBoxes, progress);
}

}  // namespace selvarune

namespace selvarune {

bool CdPreparationDialog::PrepareCd(const Arbo& arbo, const std::string& programPath, CdPreparationServices services,
                       ProgressBox& progressBox) {
  struct HideAfter {
    ProgressBox& box;
    ~HideAfter() { box.hide(); }
  } hideAfter{progressBox};
  return PrepareCd(arbo, programPath, services, [&progressBox](const GatherProgress& step) {
    if (!progressBox.isVisible()) {
      progressBox.show();
      CentreOnScreen(progressBox);
    }
    progressBox.Label1->setText(QString::fromStdString(Windows1252ToUtf8(step.currentFile)));
    progressBox.Label2->setText(QStringLiteral("%1 / %2").arg(step.done + 1).arg(step.total));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
}

}  // namespace selvarune
