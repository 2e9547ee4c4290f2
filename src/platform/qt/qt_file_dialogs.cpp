#include "platform/qt/qt_file_dialogs.h"
#include "platform/interface_texts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

// The file types of the dialog's lists: folders by a French name (Qt's texts
// have none for them), files by the description of their type in the
// program's language (the editor's is French: its main sets the locale).
// Called from the folder model's own thread too: it touches nothing shared.
class FileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QtFileDialogs::tr("Dossier");
    return QFileIconProvider::type(info);
  }
};

// The folder model writes sizes in the system's locale ("98 bytes" under C);
// they show in the program's own ("98 octets").
class SizesInProgramLocale : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    constexpr int kSizeColumn = 1;
    if (role != Qt::DisplayRole || index.column() != kSizeColumn) return QIdentityProxyModel::data(index, role);
    const QFileInfo file(
        QIdentityProxyModel::data(index.siblingAtColumn(0), QFileSystemModel::FilePathRole).toString());
    if (!file.isFile()) return QIdentityProxyModel::data(index, role);
    return QLocale().formattedDataSize(file.size());
  }
};

}  // namespace

QStringList QtNameFilters(std::string_view filter) {
  const QStringList parts = QStringFrom1252(filter).split(QChar(u'|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QChar(u';'), QChar(u' '));
    filters << parts[i] + QStringLiteral(" (") + patterns + QChar(u')');
  }
  return filters;
}

std::optional<std::string> QtFileDialogs::Open(const FileDialogRequest& request) { return Run(request, false); }

std::optional<std::string> QtFileDialogs::Save(const FileDialogRequest& request) { return Run(request, true); }

std::optional<std::string> QtFileDialogs::Run(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(QApplication::activeWindow(), QStringFrom1252(request.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  // Linux names are case-sensitive: the extension is added as given, and the
  // callers give it in lower case.
  if (save && !request.defaultExtension.empty()) dialog.setDefaultSuffix(QStringFrom1252(request.defaultExtension));

  if (!request.initialPath.empty()) {
    const QFileInfo initial(request.systemPaths ? QString::fromStdString(request.initialPath)
                                                : QStringFrom1252(request.initialPath));
    if (initial.absoluteDir().exists()) dialog.setDirectory(initial.absoluteDir());
    dialog.selectFile(initial.fileName());
  }
  FileTypes types;
  dialog.setIconProvider(&types);
  auto* sizes = new SizesInProgramLocale(&dialog);
  dialog.setProxyModel(sizes);
  // The size, type and date columns as wide as what they show.
  if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(request, dialog.selectedFiles().front());
}

std::optional<std::string> QtFileDialogs::Folder(const FileDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), QStringFrom1252(request.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  dialog.setFileMode(QFileDialog::Directory);
  const QString proposed =
      request.systemPaths ? QString::fromStdString(request.initialPath) : QStringFrom1252(request.initialPath);
  // The dialog only takes folders that exist: the one proposed is made for it.
  QString made;
  if (!proposed.isEmpty() && !QFileInfo::exists(proposed) && QDir().mkpath(proposed))
    made = QFileInfo(proposed).absoluteFilePath();
  if (!proposed.isEmpty()) {
    const QFileInfo initial(proposed);
    dialog.setDirectory(initial.absolutePath());
    dialog.selectFile(initial.fileName());
  }
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  const QString chosen = accepted ? QFileInfo(dialog.selectedFiles().front()).absoluteFilePath() : QString();
  if (!made.isEmpty() && made != chosen && QDir(made).isEmpty()) QDir().rmdir(made);
  if (!accepted) return std::nullopt;
  return Chosen(request, chosen);
}

std::optional<std::string> QtFileDialogs::Chosen(const FileDialogRequest& request, const QString& chosen) {
  if (request.systemPaths) return chosen.toStdString();
  const std::string path = ToWindows1252(chosen);
  if (QStringFrom1252(path) != chosen) {
    // A name the arbo's code page cannot hold would name another file.
    boxes_.ShowError(WithArguments(SELVARUNE_TEXT("QtFileDialogs", "Nom de fichier impossible à utiliser : %1\n%2"),
                                   {ToWindows1252Showing(chosen), RefusalOfCharactersOutside1252(chosen)}));
    return std::nullopt;
  }
  return path;
}

}  // namespace selvarune
