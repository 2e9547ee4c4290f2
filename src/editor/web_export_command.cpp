// Fichier -> "Exporter pour le Web…": the arbo as saved, exported into the
// folder chosen (NAME-web/ beside its file proposed), the progress box showing
// each file, then what was converted, what could not be, and the total size.
#include <QCoreApplication>
#include <QLabel>
#include <filesystem>

#include "editor/main_window.h"
#include "editor/progress_box.h"
#include "editor/window_look.h"
#include "platform/errors.h"
#include "platform/file_dialogs.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/system_facts.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"
#include "publish/web_export.h"

namespace selvarune {
namespace {

// From UTF-8, as the report's lines are.
QString Summary(const std::filesystem::path& folder, const WebExportReport& report) {
  const auto utf8 = [](const std::string& text) { return QString::fromStdString(text); };
  QString text = MainWindow::tr("Exporté dans %1").arg(utf8(folder.string())) + "\n";
  for (const std::string& line : report.converted) text += MainWindow::tr("Converti : %1").arg(utf8(line)) + "\n";
  for (const std::string& line : report.notConverted) {
    text += MainWindow::tr("Non converti : %1").arg(utf8(line)) + "\n";
  }
  // Warnings go in as they are, without a label of their own.
  for (const std::string& line : report.warnings) text += utf8(line) + "\n";
  text += MainWindow::tr("Taille totale : %1").arg(utf8(MegabytesText(report.totalBytes)));
  return text;
}

}  // namespace

void MainWindow::ExportWeb() {
  if (LeaveScriptPage()) return;
  std::error_code error;
  // The export is given the path of the file, not the arbo in memory, so changes must reach the
  // disk first. The error_code overload makes a path that cannot be examined count as no file
  // instead of throwing.
  if ((HasUnsavedChanges() || !std::filesystem::is_regular_file(filePath_, error)) && !SaveThroughDialog()) return;
  const auto player = FindWebPlayerFolder(services_.system.ProgramPath());
  if (!player) {
    services_.messageBoxes.ShowError(
        SELVARUNE_TEXT("MainWindow", "Le lecteur Web n'est pas installé : l'export est impossible."));
    return;
  }
  const std::filesystem::path arbo(filePath_);
  // Only the last extension is taken off: "foret.v2.x" proposes "foret.v2-web" in the same folder.
  const std::filesystem::path proposed = arbo.parent_path() / (arbo.stem().string() + "-web");
  const auto chosen =
      services_.fileDialogs.Folder(FileDialogRequest{"Exporter pour le Web", "", proposed.string(), "", false});
  if (!chosen) return;
  const std::filesystem::path folder(*chosen);
  ProgressBox* box = windows_.progress_box;
  // The box appears at the first progress call, so an export that fails before any progress never
  // flashes it. Without a box the export still runs, silently.
  const auto progress = [box](int done, int total, const std::string& what) {
    if (box == nullptr) return;
    if (!box->isVisible()) {
      box->show();
      // Centring comes after show() because it measures the window's frame, which Qt does not know
      // before then.
      CentreOnScreen(*box);
    }
    box->firstLine_->setText(QString::fromStdString(what));
    box->secondLine_->setText(QStringLiteral("%1 / %2").arg(done).arg(total));
    // The export holds this thread, so the box is repainted only if events are handled here. User
    // input is left out, or a click could start another command in the middle of the export.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  try {
    const WebExportReport report = ExportForWeb(WebExportRequest{arbo, folder, *player, false}, services_.messageBoxes,
                                                services_.application, progress);
    // The box is hidden before the message on both paths, so that it does not stay up behind the
    // result.
    if (box != nullptr) box->hide();
    // Only files that could not be converted turn the icon into a warning; lines in
    // report.warnings alone leave it as information.
    services_.messageBoxes.Show(ToWindows1252(Summary(folder, report)), "", BoxButtons::Ok,
                                report.notConverted.empty() ? BoxIcon::Information : BoxIcon::Warning);
  } catch (const ArboError& failure) {
    if (box != nullptr) box->hide();
    services_.messageBoxes.ShowError(failure.Text());
  }
}

}  // namespace selvarune
