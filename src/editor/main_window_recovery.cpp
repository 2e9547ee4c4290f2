// Work kept against a crash: a minute after a change the arbo (or the Script
// page's text) is copied to a recovery file beside the user's settings, never
// over the author's file; the next start offers it back.

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <filesystem>
#include <system_error>

#include "editor/main_window.h"
#include "editor/undo_history.h"
#include "model/access_names.h"
#include "model/arbo_file.h"
#include "model/script_writer.h"
#include "platform/errors.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

const char* const kRecoveredFileKey = "recovery/file";

}  // namespace

std::string MainWindow::RecoveryFile() const {
  if (services_.settingsFile.empty()) return {};
  return (std::filesystem::path(services_.settingsFile).parent_path() / "recovery.arb").string();
}

void MainWindow::NoteChange() {
  if (!RecoveryFile().empty() && !autosaveTimer_->isActive()) autosaveTimer_->start();
}

void MainWindow::SaveRecoveryCopy() {
  const std::string file = RecoveryFile();
  if (file.empty()) return;
  if (!HasUnsavedChanges()) {
    DropRecoveryCopy();
    return;
  }
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  {
    QSettings settings(QString::fromStdString(services_.settingsFile), QSettings::IniFormat);
    // The file a save would go to; none when the arbo was never saved.
    settings.setValue(QString::fromLatin1(kRecoveredFileKey),
                      fileKnown_ ? QString::fromStdString(filePath_) : QString());
  }
  try {
    WriteArboFile(std::filesystem::path(file), ScriptPageShown() ? ScriptLines() : WriteScript(arbo_));
    WriteAccessNamesBeside(file, ScriptPageShown() ? scriptPageNames_ : AccessNamesOf(arbo_));
  } catch (const ArboError&) {
    // A copy that cannot be written leaves the author's work as it is; the
    // next change tries again.
  }
}

void MainWindow::DropRecoveryCopy() {
  if (autosaveTimer_ != nullptr) autosaveTimer_->stop();
  const std::string file = RecoveryFile();
  if (file.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(std::filesystem::path(file), ignored);
  WriteAccessNamesBeside(file, {});
}

bool MainWindow::OfferRecovery() {
  const std::string file = RecoveryFile();
  if (file.empty() || !std::filesystem::is_regular_file(std::filesystem::path(file))) return false;
  const QString when = QFileInfo(QString::fromStdString(file)).lastModified().toString(tr("dd/MM/yyyy 'à' HH:mm:ss"));
  QString authorsFile;
  {
    const QSettings settings(QString::fromStdString(services_.settingsFile), QSettings::IniFormat);
    authorsFile = settings.value(QString::fromLatin1(kRecoveredFileKey)).toString();
  }
  const QString name = authorsFile.isEmpty() ? QStringLiteral("Untitled.Arb") : QFileInfo(authorsFile).fileName();
  const BoxAnswer answer = services_.messageBoxes.Show(
      WithArguments(SELVARUNE_TEXT("MainWindow",
                                   "Selvarune s'est arrêté sans enregistrer l'arbo %1.\n"
                                   "Un état sauvé automatiquement le %2 peut être récupéré."),
                    {ToWindows1252(name), ToWindows1252(when)}),
      "", BoxButtons::RecoverIgnore, BoxIcon::Question);
  if (answer != BoxAnswer::Recover) {
    DropRecoveryCopy();
    return false;
  }
  const std::vector<ShortString> lines = ReadArboFile(std::filesystem::path(file));
  if (!authorsFile.isEmpty()) NoteArboFile(authorsFile.toStdString());
  ReadLinesIntoArbo(lines, true);
  std::string problem;  // a copy that cannot be read gives the scenes no names
  GiveAccessNames(arbo_, ReadAccessNamesBeside(file, problem));
  RefreshEditor();
  history_->Restart(arbo_);
  // Copied only while unsaved: it is unsaved again, and stays until saved.
  savedScript_.clear();
  savedStep_ = kNoStep;
  ShowFileState();
  return true;
}

}  // namespace selvarune
