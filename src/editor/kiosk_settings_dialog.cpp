/*
 * Edits a kiosk settings file as text. Edit reads and parses it, and Fill puts the parsed values
 * in the controls; on OK, Apply sets the dialog's keys in the text that was read, and the result
 * is parsed again before it replaces the file. Fill must run before Apply, because it notes the
 * shown values of the four keys that are written only when changed. A refused value or a failed
 * write opens the dialog again with the author's entries still in it.
 */
#include "editor/kiosk_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <filesystem>

#include "dialogs/dialog_look.h"
#include "editor/hint_router.h"
#include "editor/window_look.h"
#include "kiosk/kiosk_settings.h"
#include "model/arbo.h"
#include "model/arbo_file.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// Both bounds are inclusive, and the spin box also clamps what the code sets: with a range of 20
// to 3600, a value of 10 shows as 20.
QSpinBox* SecondsField(QWidget* parent, int low, int high, const QString& hint) {
  auto* field = new QSpinBox(parent);
  field->setRange(low, high);
  field->setSuffix(QStringLiteral(" s"));
  HintRouter::SetHint(field, hint);
  return field;
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }
// Spaces around the typed text are dropped, so a field of blanks counts as an empty one.
std::string Utf8Of(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

KioskSettingsDialog::KioskSettingsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("KioskSettingsDialog"));
  setWindowTitle(tr("Mode kiosque"));
  setWindowFlags(FixedDialogFlags());
  ApplyEditorLook(*this);

  idleField_ =
      SecondsField(this, 0, 86400, tr("Sans rien toucher pendant ce temps, l'avertissement s'affiche (0 : jamais)"));
  warningField_ =
      SecondsField(this, 20, 3600, tr("Le compte à rebours de « Êtes-vous encore là ? » avant de recommencer"));
  attractBox_ = new QComboBox(this);
  HintRouter::SetHint(attractBox_, tr("La scène jouée quand personne n'est là"));
  endBox_ = new QComboBox(this);
  // The order counts: Fill and Apply know these choices by index, 0 for "restart" and 1 for
  // "quit".
  endBox_->addItems({tr("recommence la pièce"), tr("quitte")});
  HintRouter::SetHint(endBox_, tr("Ce que fait l'action End de l'arbo"));
  chordField_ = new QLineEdit(this);
  HintRouter::SetHint(chordField_, tr("Les touches qui ouvrent la sortie de l'opérateur, comme Ctrl+Alt+Shift+F12"));
  watchdogField_ = SecondsField(this, 5, 3600, tr("Un lecteur qui ne répond plus pendant ce temps est relancé"));
  restartAtField_ = new QLineEdit(this);
  restartAtField_->setPlaceholderText(tr("HH:MM"));
  HintRouter::SetHint(restartAtField_, tr("Heure du redémarrage quotidien (vide : aucun)"));
  logField_ = new QLineEdit(this);
  HintRouter::SetHint(logField_, tr("Fichier du journal (vide : la sortie d'erreur seulement)"));
  statusField_ = new QLineEdit(this);
  HintRouter::SetHint(statusField_, tr("Fichier JSON de l'état, pour une surveillance à distance (vide : aucun)"));
  cursorHideField_ = SecondsField(this, 0, 3600, tr("Le pointeur se cache après ce temps sans mouvement (0 : jamais)"));
  logSizeField_ = new QSpinBox(this);
  logSizeField_->setRange(16, 1048576);
  logSizeField_->setSuffix(tr(" Ko"));
  HintRouter::SetHint(logSizeField_, tr("Au-delà de cette taille, le journal recommence dans un nouveau fichier"));
  accessibleBox_ = new QCheckBox(tr("Zones accessibles au clavier"), this);
  HintRouter::SetHint(accessibleBox_, tr("Tab, les flèches et Entrée mènent aux zones actives"));
  speakBox_ = new QCheckBox(tr("Voix du lecteur"), this);
  HintRouter::SetHint(speakBox_, tr("Le lecteur dit les descriptions, les textes, les zones et les messages"));
  pinLabel_ = new QLabel(this);
  pinLabel_->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(tr("Inactivité avant l'avertissement :"), idleField_);
  form->addRow(tr("Durée de l'avertissement :"), warningField_);
  form->addRow(tr("Scène d'attente :"), attractBox_);
  form->addRow(tr("End de l'arbo :"), endBox_);
  form->addRow(tr("Sortie de l'opérateur :"), chordField_);
  form->addRow(tr("Chien de garde :"), watchdogField_);
  form->addRow(tr("Redémarrage quotidien :"), restartAtField_);
  form->addRow(tr("Journal :"), logField_);
  form->addRow(tr("État :"), statusField_);
  form->addRow(tr("Taille du journal :"), logSizeField_);
  form->addRow(tr("Pointeur caché après :"), cursorHideField_);
  form->addRow(tr("Accessibilité :"), accessibleBox_);
  form->addRow(QString(), speakBox_);
  form->addRow(tr("Code opérateur :"), pinLabel_);

  okButton_ = MakeOkButton(this);
  HintRouter::SetHint(okButton_, tr("Enregistre les réglages à côté de l'arbo"));
  cancelButton_ = MakeCancelButton(this);
  HintRouter::SetHint(cancelButton_, tr("Quitte sans appliquer les modifications"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  // Accepting only ends exec; the checks and the writing are done in Edit's loop.
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void KioskSettingsDialog::Fill(const KioskSettings& settings, const Arbo& arbo) {
  idleField_->setValue(settings.idleSeconds);
  warningField_->setValue(settings.idleWarningSeconds);
  attractBox_->clear();
  // Index 0 stands for an empty setting. Apply tests the index and not the text, so this
  // translated caption is not written to the file as a scene name.
  attractBox_->addItem(tr("(la scène de départ)"));
  for (const auto& scene : arbo.scenes) attractBox_->addItem(QStringFrom1252(scene->name));
  // findText gives -1 for a name that no scene has. With three scenes the box then holds four
  // entries, the unknown name is added at index 4, and count() - 1 selects it.
  const int attract = settings.attract.empty() ? 0 : attractBox_->findText(Utf8(settings.attract));
  if (attract < 0) attractBox_->addItem(Utf8(settings.attract));  // kept, for the author to see
  attractBox_->setCurrentIndex(attract < 0 ? attractBox_->count() - 1 : attract);
  endBox_->setCurrentIndex(settings.endQuits ? 1 : 0);
  chordField_->setText(Utf8(ChordText(settings.exitChord)));
  watchdogField_->setValue(settings.watchdogSeconds);
  restartAtField_->setText(settings.restartAt ? Utf8(TimeOfDayText(*settings.restartAt)) : QString());
  logField_->setText(Utf8(settings.log));
  statusField_->setText(Utf8(settings.status));
  shownCursorHide_ = settings.cursorHideSeconds;
  cursorHideField_->setValue(shownCursorHide_);
  // The setting is in bytes and the field in Ko, the remainder being dropped: 1000000 bytes show
  // as 976. Apply compares with this rounded number, so an uneven size is not taken for a change
  // by the author.
  shownLogSize_ = static_cast<int>(settings.logMaxBytes / 1024);
  logSizeField_->setValue(shownLogSize_);
  shownAccessible_ = settings.accessible;
  accessibleBox_->setChecked(shownAccessible_);
  shownSpeak_ = settings.speak;
  speakBox_->setChecked(shownSpeak_);
  pinLabel_->setText(settings.pinHash.empty()
                         ? tr("aucun : la sortie quitte tout de suite (selvarune-run --set-kiosk-pin en définit un)")
                         : tr("défini (selvarune-run --set-kiosk-pin le change)"));
}

std::string KioskSettingsDialog::Apply(std::string text) const {
  // Each call replaces the text with its own result, so the settings add up from one call to the
  // next.
  const auto set = [&text](const char* key, const std::string& value) { text = WithKioskSetting(text, key, value); };
  set("idle_seconds", std::to_string(idleField_->value()));
  set("idle_warning_seconds", std::to_string(warningField_->value()));
  set("attract", attractBox_->currentIndex() == 0 ? std::string() : Utf8Of(attractBox_->currentText()));
  set("end", endBox_->currentIndex() == 1 ? "quit" : "restart");
  set("exit_chord", Utf8Of(chordField_->text()));
  set("watchdog_seconds", std::to_string(watchdogField_->value()));
  set("restart_at", Utf8Of(restartAtField_->text()));
  set("log", Utf8Of(logField_->text()));
  set("status", Utf8Of(statusField_->text()));
  // From here on a key is written only when its control differs from what Fill noted; setting it
  // regardless would add lines to a file that relied on the defaults.
  if (cursorHideField_->value() != shownCursorHide_)
    set("cursor_hide_seconds", std::to_string(cursorHideField_->value()));
  if (logSizeField_->value() != shownLogSize_) set("log_max_kb", std::to_string(logSizeField_->value()));
  if (accessibleBox_->isChecked() != shownAccessible_) set("accessible", accessibleBox_->isChecked() ? "yes" : "no");
  if (speakBox_->isChecked() != shownSpeak_) set("speak", speakBox_->isChecked() ? "yes" : "no");
  return text;
}

// False covers both a cancelled dialog and a file that could not be read; in neither case has
// anything been written.
bool KioskSettingsDialog::Edit(const std::string& file, const Arbo& arbo, MessageBoxes& boxes) {
  namespace fs = std::filesystem;
  std::string text;
  std::error_code error;
  // With an error code given, exists does not throw. When it answers false the text stays empty,
  // and the settings are built from nothing.
  if (fs::exists(file, error)) {
    try {
      text = ReadWholeFile(file);
    } catch (const ArboError& failure) {
      boxes.ShowError(failure.Text());
      return false;
    }
  }
  const auto parsed = ParseKioskSettings(text, fs::path(file).filename().string());
  // Only the values shown fall back to the defaults: the text keeps what was read, and that is
  // what Apply edits.
  if (!parsed.settings) boxes.Show(Utf8ToWindows1252(parsed.error), "", BoxButtons::Ok, BoxIcon::Warning);
  Fill(parsed.settings.value_or(KioskSettings{}), arbo);
  CentreOnScreen(*this);
  for (;;) {
    if (exec() != QDialog::Accepted) return false;
    // Each try starts from the text first read, so a refused try leaves nothing behind for the
    // next one.
    const std::string updated = Apply(text);
    // Parsing the new text before the write keeps refused settings, such as a chord that the
    // parser does not accept, out of the file.
    const auto checked = ParseKioskSettings(updated, fs::path(file).filename().string());
    if (!checked.settings) {
      boxes.ShowError(Utf8ToWindows1252(checked.error));
      continue;
    }
    // A result that tests true is a failure. The dialog then shows again, and the author can retry
    // or cancel without typing everything anew.
    if (const auto failed = ReplaceFileContent(file, updated)) {
      boxes.ShowError(WithArguments(SELVARUNE_TEXT("KioskSettingsDialog", "Impossible d'écrire %1 : %2"),
                                    {Utf8ToWindows1252(file), failed.message()}));
      continue;
    }
    return true;
  }
}

}  // namespace selvarune
