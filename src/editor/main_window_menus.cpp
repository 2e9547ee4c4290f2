// The menu commands and the two pages: the lists and the script text.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <filesystem>
#include <span>

#include "dialogs/portable_path.h"
#include "editor/about_box.h"
#include "editor/kiosk_settings_dialog.h"
#include "editor/main_window.h"
#include "editor/run_settings_dialog.h"
#include "editor/scene_graph_window.h"
#include "editor/script_editor.h"
#include "editor/undo_history.h"
#include "editor/window_look.h"
#include "kiosk/kiosk_settings.h"
#include "model/arbo_file.h"
#include "model/integrity_check.h"
#include "model/script_reader.h"
#include "model/script_writer.h"
#include "model/text_operations.h"
#include "model/unread_lines.h"
#include "model/unwritable_texts.h"
#include "platform/application.h"
#include "platform/display_facts.h"
#include "platform/errors.h"
#include "platform/file_dialogs.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/paths.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Linux names are case-sensitive: new files get the extension in lower case.
constexpr const char* kArboExtension = "arb";

// ShowTip walks through these with tipCounter_ % 7, so the size of the array and that divisor have
// to change together. QT_TRANSLATE_NOOP only marks each text for the translation tools and leaves
// it as it is; the lookup happens in ShowTip, where tr() gets the pointer, so a change of language
// needs nothing here.
constexpr std::array<const char*, 7> kTips = {
    QT_TRANSLATE_NOOP(
        "MainWindow",
        "Les scenes ERR_RES1, ERR_RES2 et ERR_RES3 sont appelées si\nla résolution est inférieure à celle "
        "nécessaire, respectivement\nsi l'application tourne en 16, 256 ou 65536 couleurs."),
    QT_TRANSLATE_NOOP(
        "MainWindow",
        "Les variables internes WAVDRV, MIDDRV, AVIDRV et MOVDRV\nrenseignent si les drivers multimédia sont "
        "installés.\n1 est renvoyé si présent, sinon 0"),
    QT_TRANSLATE_NOOP(
        "MainWindow",
        "La variables interne WINVER renvoi 3 si win 3.x est actif\net retourne 4 si c'est sous Windows 95 que "
        "tourne l'appli.\nWINVERMINOR contient le numéro de version (ex:10 pour win 3.1)"),
    QT_TRANSLATE_NOOP(
        "MainWindow",
        "COLORDEPTH est une variable interne contenant la profondeur écran\nc'est à dire le nombre de bits "
        "nécéssaires pour afficher un point.\n1 pour monochrome, 2 cga, 4 vga, 8 pour 256 couleurs\n16 pour "
        "65536 couleurs et 24 pour 16 Millions. Retourne -1 si erreur"),
    QT_TRANSLATE_NOOP(
        "MainWindow",
        "FIRSTPARAM et SECONDPARAM renvoient les deux premiers paramètres de ligne de commande\n/NOINST est "
        "passé si le prog est lancé depuis l'icône installée"),
    QT_TRANSLATE_NOOP(
        "MainWindow",
        "L'installation automatique cherche l'icône présente dans le même\nrépertoire que le runtime, et portant "
        "le même nom"),
    QT_TRANSLATE_NOOP(
        "MainWindow",
        "Les variables ou formules peuvent être affichées dans le texte si leur nom\nest passé entre crochés. ex: "
        "[WAVDRV] ou [COLORDEPTH*3+2]\nLes imbrications sont possibles"),
};

// The arbo's file is named with the file system's path, whole: neither cut
// nor limited to what windows-1252 can hold.
FileDialogRequest ArboFileRequest(const std::string& path, const char* extension) {
  FileDialogRequest request{"", SELVARUNE_TEXT("MainWindow", "Script d'arbo|*.arb"), path, extension};
  request.systemPaths = true;
  return request;
}

}  // namespace

std::vector<ShortString> MainWindow::ScriptLines() const {
  // The raw text: toPlainText would turn no-break spaces (byte 160) into spaces.
  QString text = scriptMemo_->document()->toRawText();
  // Raw text separates paragraphs with U+2029 and lines within a paragraph with U+2028. Both
  // become a plain line feed, so that the one split below finds every line.
  text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
  text.replace(QChar::LineSeparator, QChar(u'\n'));
  std::vector<ShortString> lines;
  if (text.isEmpty()) return lines;
  // Only one empty part is taken off the end: "a\nb\n" splits into "a", "b" and "" and gives two
  // lines, while "a\n\n" gives "a" and an empty line the author typed. An empty text has returned
  // above, since split would give it one empty part.
  QStringList parts = text.split(QChar(u'\n'));
  if (parts.back().isEmpty()) parts.removeLast();  // the line break that ends the last line
  for (const QString& part : parts) lines.emplace_back(ToWindows1252(part));
  return lines;
}

void MainWindow::SetScriptLines(const std::vector<ShortString>& lines) {
  QStringList parts;
  for (const ShortString& line : lines) parts << QStringFrom1252(line);
  scriptMemo_->ShowScript(parts.join(QChar(u'\n')));
}

// Moves the tab bar only. A caller cannot take the change for granted, because SwitchPage may put
// the tab back on 1; that is why MayDiscardChanges looks at ScriptPageShown again after the call.
void MainWindow::SelectTab(int tab) { pageTabs_->setCurrentIndex(tab); }

// Carries the arbo from one form to the other. Entering page 1 writes arbo_ out as text; leaving
// it reads the text back into arbo_ and rebuilds the lists. Leaving can be refused twice: before
// reading, when the author stays to mend unreadable lines, and after it, when a text cannot be
// written to a script. Both refusals return before pages_ changes, so the Script page and its text
// stay in view.
void MainWindow::SwitchPage(int newTab) {
  if (newTab == 1 && !ScriptPageShown()) {
    SetScriptLines(WriteScript(arbo_));
    // The accessible names are put aside while the arbo is edited as text, and are given back to
    // the scenes once the text has been read. Without this, a visit to the Script page would lose
    // them.
    scriptPageNames_ = AccessNamesOf(arbo_);
    scriptMemo_->MarkLines({});
  } else if (ScriptPageShown() && newTab != 1) {
    const std::vector<ShortString> lines = ScriptLines();
    if (KeepScriptPageForUnreadLines(lines)) return;
    // True only if the text matches savedScript_ line for line. Leaving the page then counts as no
    // change and ends in NoteSaved; one edited line is enough to skip that call.
    const bool unchanged = lines == savedScript_;
    ReadLinesIntoArbo(lines, false);  // the marked lines were named already
    GiveAccessNames(arbo_, scriptPageNames_);
    // A text the script cannot carry would come back changed from a save: the
    // page stays, its text as typed, until the author mends it.
    const std::vector<std::string> problems = UnwritableArboTexts(arbo_);
    if (!problems.empty()) {
      services_.messageBoxes.ShowError(problems.front());
      // With its signals blocked the tab bar goes back to Script without announcing a change, so
      // no second page switch starts from inside this one.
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

// Throws ArboError for a file without a script. OpenPath calls this before it touches the path,
// the names or the arbo, so a refused file leaves the open work as it was.
std::vector<ShortString> MainWindow::ReadArboLines(const std::string& path) const {
  std::vector<ShortString> lines = ReadArboFile(std::filesystem::path(path));
  // A picture or any other file would read as an empty arbo, then be overwritten by the next save.
  if (HoldsNoScript(lines, Model())) throw ArboError(SELVARUNE_TEXT("MainWindow", "Ce fichier n'est pas une arbo"));
  return lines;
}

// Reads the lines into arbo_ and tells the author what went wrong. With listDropped false and no
// more than three reports, the unread lines are not looked up and the answer is false, which suits
// a caller that has already named them. Otherwise true means that at least one line was dropped,
// and OpenPath then treats the arbo as changed.
bool MainWindow::ReadLinesIntoArbo(const std::vector<ShortString>& lines, bool listDropped) {
  const ModelServices model = Model();
  const ScriptReading reading = ReadScriptReporting(arbo_, lines, model);
  // The first few reports show as they come; thirty bad lines do not give
  // thirty boxes in a row: the rest are told together.
  constexpr std::size_t kShownAlone = 3;
  // With 5 reports, 3 get a box of their own and 2 are held for the summary; with 2 reports, both
  // show alone and held is 0. The min keeps first() within the span.
  const std::size_t alone = std::min(reading.reports.size(), kShownAlone);
  ShowReports(std::span(reading.reports).first(alone), model);
  const std::size_t held = reading.reports.size() - alone;
  const std::vector<UnreadLine> unread =
      held > 0 || listDropped ? UnreadLines(lines, reading) : std::vector<UnreadLine>{};
  if (held == 0 && unread.empty()) return false;
  std::string text = held == 0 ? std::string()
                               : WithArguments(SELVARUNE_TEXT("MainWindow", "Autres messages de lecture : %1\n"),
                                               {std::to_string(held)});
  text += SELVARUNE_TEXT("MainWindow", "Lignes illisibles, ignorées :");
  constexpr std::size_t kListed = 40;
  constexpr std::size_t kShownLength = 70;
  // The scan position is kept from one unread line to the next, so the script is walked once in
  // all. This relies on the unread lines coming in ascending order.
  std::size_t scanned = 0;
  std::string scene;  // the scene whose header comes last before the line
  for (std::size_t i = 0; i < unread.size() && i < kListed; ++i) {
    for (; scanned + 1 < unread[i].number && scanned < reading.lineKinds.size(); ++scanned) {
      if (reading.lineKinds[scanned] != ScriptLineKind::SceneHeader) continue;
      // The first and last characters of the trimmed header are cut off to leave the scene's name,
      // so a line of kind SceneHeader must have at least those two.
      const std::string_view header = TrimSpacesView(lines[scanned].View());
      scene = std::string(header.substr(1, header.size() - 2));
    }
    std::string shown = unread[i].text.Str();
    // An 80-byte line shows its first 70 bytes and three dots; one of exactly 70 shows whole.
    if (shown.size() > kShownLength) shown = shown.substr(0, kShownLength) + "...";
    const std::string number = std::to_string(unread[i].number);
    text += scene.empty() ? WithArguments(SELVARUNE_TEXT("MainWindow", "\nligne %1 : %2"), {number, shown})
                          : WithArguments(SELVARUNE_TEXT("MainWindow", "\nligne %1 : %2 (scène %3)"),
                                          {number, shown, UpperCaseAscii(scene).Str()});
  }
  // With 45 unread lines, 40 are listed and this adds that 5 more remain, which keeps the box to a
  // bounded height.
  if (unread.size() > kListed) {
    text +=
        WithArguments(SELVARUNE_TEXT("MainWindow", "\n... et %1 de plus"), {std::to_string(unread.size() - kListed)});
  }
  services_.messageBoxes.Show(text, services_.application.Title(), BoxButtons::Ok, BoxIcon::Warning);
  return !unread.empty();
}

// True means the author stays on the Script page, and SwitchPage then stops before reading
// anything into arbo_. The marks are set before the question, so the lines can be seen behind the
// box, and they stay set after either answer until the page is next entered.
bool MainWindow::KeepScriptPageForUnreadLines(const std::vector<ShortString>& lines) {
  const std::vector<UnreadLine> unread = UnreadLines(lines, Model());
  if (unread.empty()) return false;
  std::vector<std::size_t> numbers;
  for (const UnreadLine& line : unread) numbers.push_back(line.number);
  scriptMemo_->MarkLines(numbers);
  // Leaving drops them: the author may stay and mend them first.
  const std::string count = std::to_string(unread.size());
  const BoxAnswer answer = services_.messageBoxes.Show(
      WithArguments(unread.size() == 1 ? SELVARUNE_TEXT("MainWindow",
                                                        "%1 ligne marquée ne peut être lue et sera perdue.\n"
                                                        "Rester sur la page Script pour les corriger ?")
                                       : SELVARUNE_TEXT("MainWindow",
                                                        "%1 lignes marquées ne peuvent être lues et seront perdues.\n"
                                                        "Rester sur la page Script pour les corriger ?"),
                    {count}),
      "", BoxButtons::YesNo, BoxIcon::Question);
  if (answer != BoxAnswer::Yes) return false;
  const QSignalBlocker blocker(pageTabs_);
  pageTabs_->setCurrentIndex(1);
  return true;
}

// Keeps the path in two forms: filePath_ whole in UTF-8 for the file system, and arbo_.fileName in
// windows-1252, which may lose characters. PrepareCd compares the two. fileKnown_ becomes true
// here, so a caller that only proposes a name, as NewArbo does, has to reset it afterwards.
void MainWindow::NoteArboFile(const std::string& path) {
  filePath_ = path;
  fileKnown_ = true;
  arbo_.fileName = Utf8ToWindows1252(path);
  if (services_.paths == nullptr) return;
  services_.paths->SetArboFolder(std::filesystem::path(path).parent_path().string());
}

bool MainWindow::SaveThroughDialog() {
  const auto path = services_.fileDialogs.Save(ArboFileRequest(filePath_, kArboExtension));
  // A cancelled dialog answers false just as a failed save does, so a command waiting on the save,
  // such as opening another arbo, stops in both cases.
  return path && SaveTo(*path);
}

// True only when both the arbo and its accessible names are dealt with. The path is noted after
// the write, so a failed save under a new name leaves filePath_ on the former file. If only the
// names fail, the arbo is on disk, but NoteSaved and DropRecoveryCopy are not reached: the work
// still counts as unsaved and its recovery copy stays.
bool MainWindow::SaveTo(const std::string& path) {
  try {
    // Files chosen before the arbo had a folder are named from it now, as the browse buttons name them.
    MakeMediaNamesPortable(arbo_, Utf8ToWindows1252(path));
    SaveArbo(arbo_, std::filesystem::path(path));
    NoteArboFile(path);
    NoteRecentFile(path);
  } catch (const ArboError& error) {
    services_.messageBoxes.ShowError(error.Text());
    return false;
  }
  if (!SaveAccessNames(path)) return false;
  NoteSaved();
  DropRecoveryCopy();
  return true;
}

bool MainWindow::SaveAccessNames(const std::string& path) {
  // A names file the opening could not read is not replaced by what the editor holds.
  if (accessFileUnread_ && path == openedPath_) return true;
  // WriteAccessNamesBeside answers true when the writing failed, so the negated branch is the
  // success. Once a names file has been written from the editor, the mark left by an unreadable
  // one no longer applies.
  if (!WriteAccessNamesBeside(path, AccessNamesOf(arbo_))) {
    accessFileUnread_ = false;
    return true;
  }
  services_.messageBoxes.ShowError(WithArguments(
      SELVARUNE_TEXT("MainWindow",
                     "Les noms accessibles n'ont pu être enregistrés dans %1.\nL'arbo elle-même est enregistrée."),
      {Utf8ToWindows1252(AccessNamesFileFor(path))}));
  return false;
}

// Besides returning the names, this records whether their file could be read and for which arbo.
// SaveAccessNames needs both facts later, so opening an arbo has to go through here.
AccessNames MainWindow::AccessNamesBeside(const std::string& path) {
  std::string problem;
  AccessNames names = ReadAccessNamesBeside(path, problem);
  accessFileUnread_ = !problem.empty();
  openedPath_ = path;
  if (accessFileUnread_) {
    services_.messageBoxes.Show(WithArguments(SELVARUNE_TEXT("MainWindow",
                                                             "Les noms accessibles de %1 ne peuvent être "
                                                             "lus : l'enregistrement laissera ce fichier "
                                                             "tel quel."),
                                              {Utf8ToWindows1252(AccessNamesFileFor(path))}),
                                "", BoxButtons::Ok, BoxIcon::Warning);
  }
  return names;
}

// After NewArbo, filePath_ holds only a proposed name and fileKnown_ is false, so the first save
// asks through the dialog, which starts from that name.
bool MainWindow::SaveWhereKnown() { return fileKnown_ ? SaveTo(filePath_) : SaveThroughDialog(); }

// Work not saved is not dropped without asking: Yes saves first (a cancelled
// or failed save stops the command), No drops it, Cancel stops.
bool MainWindow::MayDiscardChanges() {
  if (!HasUnsavedChanges()) return true;
  const BoxAnswer answer =
      services_.messageBoxes.Show(SELVARUNE_TEXT("MainWindow", "L'arbo a été modifiée.\nVoulez-vous l'enregistrer ?"),
                                  "", BoxButtons::YesNoCancel, BoxIcon::Question);
  if (answer == BoxAnswer::No) return true;
  if (answer != BoxAnswer::Yes) return false;
  // Going back to the lists reads the script text into arbo_, and arbo_ is what SaveTo writes.
  // Saving from the Script page without this step would store the arbo as it was before the
  // typing.
  if (ScriptPageShown()) SelectTab(0);
  if (ScriptPageShown()) return false;  // its text holds what no save can carry
  return SaveWhereKnown();
}

// With unsaved changes their question alone is asked: it already says what is at stake.
bool MainWindow::ConfirmDropping(const std::string& question) {
  if (HasUnsavedChanges()) return MayDiscardChanges();
  return services_.messageBoxes.AskSafely(question, "", BoxButtons::YesNo, BoxIcon::Question, BoxAnswer::No) ==
         BoxAnswer::Yes;
}

void MainWindow::NewArbo() {
  if (!ConfirmDropping(
          SELVARUNE_TEXT("MainWindow", "Créer une nouvelle arbo efface l'arbo courante.\nVoulez-vous effacer?")))
    return;
  arbo_.ClearArbo();
  // A new arbo, not the old file emptied: the next save asks for its name.
  const std::filesystem::path untitled = std::filesystem::path(filePath_).parent_path() / "Untitled.Arb";
  NoteArboFile(untitled.string());
  // Has to follow NoteArboFile, which sets it to true.
  fileKnown_ = false;
  accessFileUnread_ = false;
  scriptPageNames_ = {};
  // On the Script page, emptying the text is enough, since the lists are rebuilt from it when the
  // page is left.
  if (ScriptPageShown()) {
    scriptMemo_->clear();
  } else {
    RefreshEditor();
  }
  history_->Restart(arbo_);
  NoteSaved();
  DropRecoveryCopy();
  RefreshOtherWindows();
}

void MainWindow::OpenArbo() {
  if (!MayDiscardChanges()) return;
  const auto path = services_.fileDialogs.Open(ArboFileRequest(filePath_, ""));
  if (!path) return;
  OpenPath(*path);
}

// The lines go where the author is working: on the Script page they only replace the text, and
// arbo_ is filled when that page is left; otherwise they are read at once and the undo history
// starts afresh. Unsaved work is not asked about here, so the caller has to do it first, as
// OpenArbo does.
void MainWindow::OpenPath(const std::string& path) {
  const std::vector<ShortString> lines = ReadArboLines(path);
  bool dropped = false;
  NoteArboFile(path);
  NoteRecentFile(path);
  const AccessNames names = AccessNamesBeside(path);
  if (ScriptPageShown()) {
    SetScriptLines(lines);
    scriptPageNames_ = names;
  } else {
    dropped = ReadLinesIntoArbo(lines, true);
    GiveAccessNames(arbo_, names);
    RefreshEditor();
    history_->Restart(arbo_);
    RefreshOtherWindows();
  }
  NoteSaved();
  // Lines dropped are a change: saving now would lose them from the file.
  if (dropped) {
    // Set after NoteSaved, so that these values are the ones that stand. savedScript_ gets the
    // lines of the file itself, the dropped ones included.
    savedScript_ = lines;
    savedStep_ = kNoStep;
  }
  DropRecoveryCopy();
}

void MainWindow::OpenAtStart(const std::string& path) {
  OpenPath(path);
  ShowFileState();  // no command ran to show it
}

void MainWindow::SaveCurrentArbo() {
  // A true answer from LeaveScriptPage ends the command, here and in the commands below that need
  // the arbo itself rather than its text.
  if (LeaveScriptPage()) return;
  SaveWhereKnown();
}

void MainWindow::SaveArboAs() {
  if (LeaveScriptPage()) return;
  SaveThroughDialog();
}

void MainWindow::Quit() {
  if (!ConfirmDropping(SELVARUNE_TEXT("MainWindow", "Voulez-vous quitter Selvarune ?"))) return;
  arbo_.ClearArbo();
  // Set before close(), because Qt delivers the close event during that call.
  quitConfirmed_ = true;
  close();
}

void MainWindow::VerifyArbo() {
  if (LeaveScriptPage()) return;
  helpLine_->setText(tr("Vérification de l'intégrité en cours..."));
  // The check runs before control returns to the event loop, so an ordinary update would show this
  // text only once the check is over; repaint() draws it now.
  helpLine_->repaint();
  if (CheckIntegrity(arbo_, services_.messageBoxes, services_.application) > 0) {
    helpLine_->setText(tr("Vérification de l'intégrité terminée"));
    return;
  }
  // A check that finds nothing says so, rather than nothing at all.
  helpLine_->setText(tr("Vérification de l'intégrité terminée : Aucune anomalie trouvée"));
  services_.messageBoxes.Show(SELVARUNE_TEXT("MainWindow", "Aucune anomalie trouvée"), "", BoxButtons::Ok,
                              BoxIcon::Information);
}

void MainWindow::RunArbo() {
  if (LeaveScriptPage()) return;
  if (arbo_.startScene == nullptr) {
    services_.messageBoxes.Show(SELVARUNE_TEXT("MainWindow",
                                               "Aucune scène de départ : ajoutez une scène et choisissez-la dans "
                                               "\"Scène de départ\" pour lancer l'arbo."),
                                "", BoxButtons::Ok, BoxIcon::Information);
    return;
  }
  if (windows_.runArbo) windows_.runArbo();
}

void MainWindow::AnalyseArbo() {
  if (LeaveScriptPage()) return;
  if (windows_.analysis_window == nullptr) return;
  windows_.analysis_window->Analyse(arbo_);
}

void MainWindow::ShowSceneGraph() {
  if (LeaveScriptPage()) return;
  if (windows_.scene_graph_window == nullptr) return;
  windows_.scene_graph_window->ShowGraph(arbo_);
}

void MainWindow::EditRunSettings() {
  if (windows_.run_settings_dialog != nullptr) windows_.run_settings_dialog->Edit(arbo_, services_.messageBoxes);
}

void MainWindow::EditKioskSettings() {
  std::error_code error;
  // Looks at the disk rather than at fileKnown_, so a file deleted since it was opened also gets
  // the message. With the error_code a path that cannot be examined gives false instead of an
  // exception.
  if (!std::filesystem::is_regular_file(filePath_, error)) {
    services_.messageBoxes.Show(
        SELVARUNE_TEXT("MainWindow",
                       "Enregistrez d'abord l'arbo : les réglages du mode kiosque se rangent à côté d'elle."),
        "", BoxButtons::Ok, BoxIcon::Information);
    return;
  }
  KioskSettingsDialog dialog(this);
  dialog.Edit(DefaultKioskSettingsFile(filePath_), arbo_, services_.messageBoxes);
}

void MainWindow::PrepareCd() {
  // The round trip shows whether windows-1252 kept the whole path: a folder with "é" comes back
  // the same, one with "Ł" does not.
  if (Windows1252ToUtf8(arbo_.fileName.View()) != filePath_) {
    // The gathering finds the arbo by its windows-1252 name.
    services_.messageBoxes.Show(
        WithArguments(SELVARUNE_TEXT("MainWindow",
                                     "Le chemin de l'arbo contient des caractères que Windows-1252 ne peut écrire :\n"
                                     "%1\nEnregistrez-la dans un dossier au nom plus simple."),
                      {arbo_.fileName.Str()}),
        "", BoxButtons::Ok, BoxIcon::Error);
    return;
  }
  if (windows_.prepareCd) windows_.prepareCd();
}

void MainWindow::ShowTip() {
  // Counted up before use, so the first tip shown is the one after the stored position; from 6 the
  // counter goes to 7, and 7 % 7 starts again at the first tip.
  ++tipCounter_;
  services_.messageBoxes.Show(ToWindows1252(tr(kTips[static_cast<std::size_t>(tipCounter_ % 7)])), "", BoxButtons::Ok,
                              BoxIcon::Information);
}

void MainWindow::ShowAbout() {
  if (windows_.about_box == nullptr) return;
  // Placed before exec(), which returns only when the box is closed.
  CentreOnScreen(*windows_.about_box);
  windows_.about_box->exec();
}

}  // namespace selvarune
