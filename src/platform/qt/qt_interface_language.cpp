/*
 * Chooses between French and English and installs the matching texts on the running application.
 * The choice comes from the environment variable or else the user's language list; the constructor
 * of InterfaceTexts then loads the catalogues, and its destructor takes them out again. French
 * needs no catalogue of the program's own, so it is also what remains when the English one cannot
 * be loaded.
 */
#include "platform/qt/qt_interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include "platform/interface_texts.h"
#include "platform/qt/qt_french_texts.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

// Installed beside the programs (/usr/bin → /usr/share/selvarune/translations),
// else the build tree's.
QStringList TranslationFolders() {
  // Order matters: the first folder whose catalogue loads is the one used.
  QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/../share/selvarune/translations")};
#ifdef SELVARUNE_BUILD_TRANSLATIONS
  folders << QStringLiteral(SELVARUNE_BUILD_TRANSLATIONS);
#endif
  return folders;
}

std::unique_ptr<QTranslator> EnglishTexts() {
  auto translator = std::make_unique<QTranslator>();
  for (const QString& folder : TranslationFolders()) {
    if (translator->load(QStringLiteral("selvarune_en"), QDir::cleanPath(folder))) return translator;
  }
  return nullptr;
}

}  // namespace

// The core's texts are windows-1252; the catalogue's sources are their Unicode form.
class InterfaceTexts::CoreTranslation : public InterfaceTranslation {
 public:
  // Qt hands back the source text when it has no translation. In that case the original bytes are
  // returned untouched, without a second conversion.
  std::string Translate(const char* context, const char* source) const override {
    const QString text = QStringFrom1252(source);
    const QString translated = QCoreApplication::translate(context, text.toUtf8().constData());
    return translated == text ? std::string(source) : ToWindows1252(translated);
  }
};

// The override must be exactly "en" or "fr"; another value is passed over and the list decides.
// The user's order counts: "de-DE", "en-US", "fr-FR" gives English, while "de-DE" alone gives
// French.
InterfaceLanguage InterfaceLanguageFor(const QString& override, const QStringList& userLanguages) {
  if (override == QStringLiteral("en")) return InterfaceLanguage::English;
  if (override == QStringLiteral("fr")) return InterfaceLanguage::French;
  for (const QString& language : userLanguages) {
    if (language.startsWith(QStringLiteral("fr"))) return InterfaceLanguage::French;
    if (language.startsWith(QStringLiteral("en"))) return InterfaceLanguage::English;
  }
  return InterfaceLanguage::French;
}

InterfaceLanguage ChosenInterfaceLanguage() {
  return InterfaceLanguageFor(qEnvironmentVariable("SELVARUNE_LANG"), QLocale::system().uiLanguages());
}

InterfaceTexts::InterfaceTexts(InterfaceLanguage language) {
  std::unique_ptr<QTranslator> ours = language == InterfaceLanguage::English ? EnglishTexts() : nullptr;
  // False only when English was asked for and no folder held it.
  found_ = language == InterfaceLanguage::French || ours != nullptr;
  if (ours != nullptr) {
    // Qt does not take ownership of an installed translator, so translators_ keeps it alive until
    // the destructor removes it.
    QCoreApplication::installTranslator(ours.get());
    translators_.push_back(std::move(ours));
    core_ = std::make_unique<CoreTranslation>();
    InstallInterfaceTranslation(core_.get());
    // Sizes and file types in the file dialogs come in the interface's language;
    // Qt's own texts are English already.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return;
  }
  // Also reached when English was asked for but not found, so Qt's own texts and the locale then
  // match the French windows.
  if (std::unique_ptr<QTranslator> french = FrenchQtTexts()) {
    QCoreApplication::installTranslator(french.get());
    translators_.push_back(std::move(french));
  }
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

// The core's translation is uninstalled first, while the object it points to still exists; the
// members are destroyed only after this body.
InterfaceTexts::~InterfaceTexts() {
  if (core_ != nullptr) InstallInterfaceTranslation(nullptr);
  for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace selvarune
