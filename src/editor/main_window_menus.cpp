// The menu commands and the two pages: the lists and the script text.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <array>
#include <filesystem>

#include "editor/editor_text.h"
#include "editor/main_window.h"
#include "editor/about_box.h"
#include "editor/run_settings_dialog.h"
#include "editor/window_look.h"
#include "model/arbo_file.h"
#include "model/integrity_check.h"
#include "model/script_reader.h"
#include "model/script_writer.h"
#include "model/unwritable_texts.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/paths.h"

namespace selvarune {
namespace {

constexpr const char* kArboFilter = "Script d'arbo|*.arb";
// Linux names are case-sensitive: new files get the extension in lower case.
constexpr const char* kArboExtension = "arb";
constexpr std::size_t kDialogPathLength = 79;

constexpr std::array<const char*, 7> kTips = {
    "Les scenes ERR_RES1, ERR_RES2 et ERR_RES3 sont appelées si\nla résolution est inférieure à celle "
    "nécessaire, respectivement\nsi l'application tourne en 16, 256 ou 65536 couleurs.",
    "Les variables internes WAVDRV, MIDDRV, AVIDRV et MOVDRV\nrenseignent si les drivers multimédia sont "
    "installés.\n1 est renvoyé si présent, sinon 0",
    "La variables interne WINVER renvoi 3 si win 3.x est actif\net retourne 4 si c'est sous Windows 95 que "
    "tourne l'appli.\nWINVERMINOR contient le numéro de version (ex:10 pour win 3.1)",
    "COLORDEPTH est une variable interne contenant la profondeur écran\nc'est à dire le nombre de bits "
    "nécéssaires pour afficher un point.\n1 pour monochrome, 2 cga, 4 vga, 8 pour 256 couleurs\n16 pour "
    "65536 couleurs et 24 pour 16 Millions. Retourne -1 si erreur",
    "FIRSTPARAM et SECONDPARAM renvoient les deux premiers paramètres de ligne de commande\n/NOINST est "
    "passé si le prog est lancé depuis l'icône installée",
    "L'installation automatique cherche l'icône présente dans le même\nrépertoire que le runtime, et portant "
    "le même nom",
    "Les variables ou formules peuvent être affichées dans le texte si leur nom\nest passé entre crochés. ex: "
    "[WAVDRV] ou [COLORDEPTH*3+2]\nLes imbrications sont possibles",
};

std::filesystem::path FilePath(std::string_view windows1252) { return {Windows1252ToUtf8(windows1252)}; }

FileDialogRequest ArboFileRequest(const Arbo& arbo, const char* extension) {
  return FileDialogRequest{"", kArboFilter, arbo.fileName.Str().substr(0, kDialogPathLength), extension};
}

}  // namespace

std::vector<ShortString> MainWindow::ScriptLines() const {
  // The raw text: toPlainText would turn no-break spaces (byte 160) into spaces.
  QString text = scriptMemo_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
  text.replace(QChar::LineSeparator, QChar(u'\n'));
  std::vector<ShortString> lines;
  if (text.isEmpty()) return lines;
  QStringList parts = text.split(QChar(u'\n'));
  if (parts.back().isEmpty()) parts.removeLast();  // the line break that ends the last line
  for (const QString& part : parts) lines.emplace_back(ToWindows1252(part));
  return lines;
}

void MainWindow::SetScriptLines(const std::vector<ShortString>& lines) {
  QStringList parts;
  for (const ShortString& line : lines) parts << QStringFrom1252(line);
  scriptMemo_->setPlainText(parts.join(QChar(u'\n')));
}

void MainWindow::SelectTab(int tab) { pageTabs_->setCurrentIndex(tab); }

void MainWindow::SwitchPage(int newTab) {
  if (newTab == 1 && !ScriptPageShown()) {
    SetScriptLines(WriteScript(arbo_));
  } else if (ScriptPageShown() && newTab != 1) {
    const std::vector<ShortString> lines = ScriptLines();
    const bool unchanged = lines == savedScript_;
    ReadScript(arbo_, lines, Model());
    // A text the script cannot carry would come back changed from a save: the
    // page stays, its text as typed, until the author mends it.
    const std::vector<std::string> problems = UnwritableArboTexts(arbo_);
    if (!problems.empty()) {
      services_.messageBoxes.ShowError(problems.front());
      const QSignalBlocker blocker(pageTabs_);
      pageTabs_->setCurrentIndex(1);
      return;
    }
    pages_->setCurrentIndex(newTab);
    RefreshEditor();
    // The text as opened or saved, read back, is still what is on disk.
    if (unchanged) NoteSaved();
  }
  pages_->setCurrentIndex(newTab);
}

void MainWindow::NoteArboFolder(const std::string& path) {
  if (services_.paths == nullptr) return;
  services_.paths->SetArboFolder(FilePath(path).parent_path().string());
}

bool MainWindow::SaveThroughDialog() {
  const auto path = services_.fileDialogs.Save(ArboFileRequest(arbo_, kArboExtension));
  if (!path) return false;
  try {
    SaveArbo(arbo_, FilePath(*path));
    arbo_.fileName = *path;
    NoteArboFolder(*path);
  } catch (const ArboError& error) {
    services_.messageBoxes.ShowError(error.Text());
    return false;
  }
  NoteSaved();
  return true;
}

// Work not saved is not dropped without asking: Yes saves first (a cancelled
// or failed save stops the command), No drops it, Cancel stops.
bool MainWindow::MayDiscardChanges() {
  if (!HasUnsavedChanges()) return true;
  const BoxAnswer answer = services_.messageBoxes.Show(W("L'arbo a été modifiée.\nVoulez-vous l'enregistrer ?"), "",
                                                       BoxButtons::YesNoCancel, BoxIcon::Question);
  if (answer == BoxAnswer::No) return true;
  if (answer != BoxAnswer::Yes) return false;
  if (ScriptPageShown()) SelectTab(0);
  if (ScriptPageShown()) return false;  // its text holds what no save can carry
  return SaveThroughDialog();
}

void MainWindow::NewArbo() {
  if (services_.messageBoxes.Show(W("Créer une nouvelle arbo efface l'arbo courante.\nVoulez-vous effacer?"), "",
                                  BoxButtons::YesNo, BoxIcon::Question) != BoxAnswer::Yes) {
    return;
  }
  if (!MayDiscardChanges()) return;
  arbo_.ClearArbo();
  if (ScriptPageShown()) {
    scriptMemo_->clear();
  } else {
    RefreshEditor();
  }
  NoteSaved();
}

void MainWindow::OpenArbo() {
  if (!MayDiscardChanges()) return;
  const auto path = services_.fileDialogs.Open(ArboFileRequest(arbo_, ""));
  if (!path) return;
  arbo_.fileName = *path;
  const std::vector<ShortString> lines = ReadArboFile(FilePath(*path));
  NoteArboFolder(*path);
  if (ScriptPageShown()) {
    SetScriptLines(lines);
  } else {
    ReadScript(arbo_, lines, Model());
    RefreshEditor();
  }
  NoteSaved();
}

void MainWindow::OpenAtStart(const std::string& path) {
  arbo_.fileName = path;
  NoteArboFolder(path);
  ReadScript(arbo_, ReadArboFile(FilePath(path)), Model());
  RefreshEditor();
  NoteSaved();
}

void MainWindow::SaveCurrentArbo() {
  if (ScriptPageShown()) {
    SelectTab(0);
    return;
  }
  SaveThroughDialog();
}

void MainWindow::Quit() {
  if (services_.messageBoxes.Show(W("Voulez-vous quitter Selvarune ?"), "", BoxButtons::YesNo, BoxIcon::Question) !=
      BoxAnswer::Yes) {
    return;
  }
  if (!MayDiscardChanges()) return;
  arbo_.ClearArbo();
  quitConfirmed_ = true;
  close();
}

void MainWindow::VerifyArbo() {
  if (ScriptPageShown()) {
    SelectTab(0);
    return;
  }
  helpLine_->setText(Q("Vérification de l'intégrité en cours..."));
  helpLine_->repaint();
  CheckIntegrity(arbo_, services_.messageBoxes, services_.application);
  helpLine_->setText(Q("Vérification de l'intégrité terminée"));
}

void MainWindow::RunArbo() {
  if (ScriptPageShown()) {
    SelectTab(0);
    return;
  }
  if (arbo_.startScene == nullptr) return;
  if (windows_.runArbo) {
    windows_.runArbo();
  } else {
    services_.messageBoxes.Show(W("Le lecteur n'est pas encore disponible dans cette version."), "",
                                BoxButtons::Ok, BoxIcon::Information);
  }
}

void MainWindow::EditRunSettings() {
  if (windows_.run_settings_dialog != nullptr) windows_.run_settings_dialog->Edit(arbo_, services_.messageBoxes);
}

void MainWindow::PrepareCd() {
  if (windows_.prepareCd) {
    windows_.prepareCd();
  } else {
    services_.messageBoxes.Show(W("La préparation de CD n'est pas encore disponible dans cette version."), "",
                                BoxButtons::Ok, BoxIcon::Information);
  }
}

void MainWindow::ShowTip() {
  ++tipCounter_;
  services_.messageBoxes.Show(W(kTips[static_cast<std::size_t>(tipCounter_ % 7)]), "", BoxButtons::Ok,
                              BoxIcon::Information);
}

void MainWindow::ShowAbout() {
  if (windows_.about_box == nullptr) return;
  CentreOnScreen(*windows_.about_box);
  windows_.about_box->exec();
}

}  // namespace selvarune
