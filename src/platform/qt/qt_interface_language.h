#pragma once
// The language of the windows: French, the language the texts are written in,
// or English (resources/translations/selvarune_en.ts, built into a .qm file).

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace selvarune {

enum class InterfaceLanguage { French, English };

// SELVARUNE_LANG ("fr" or "en") first; else the first French or English one
// of the user's languages, as Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG; French for any other, the C and POSIX locales included.
InterfaceLanguage InterfaceLanguageFor(const QString& override, const QStringList& userLanguages);
InterfaceLanguage ChosenInterfaceLanguage();

// What the programs write on stderr when English was asked for but its texts are missing.
inline constexpr char kNoEnglishTexts[] =
    "Selvarune: the English texts (selvarune_en.qm) are not installed; the windows speak French.\n";

// The program's texts and Qt's own in the language, installed on the running
// application (and for the core's texts) as long as this lives.
class InterfaceTexts {
 public:
  explicit InterfaceTexts(InterfaceLanguage language);
  ~InterfaceTexts();
  InterfaceTexts(const InterfaceTexts&) = delete;
  InterfaceTexts& operator=(const InterfaceTexts&) = delete;
  // False when the language asked for has no texts installed: the windows speak French.
  bool Found() const { return found_; }

 private:
  class CoreTranslation;
  std::vector<std::unique_ptr<QTranslator>> translators_;
  std::unique_ptr<CoreTranslation> core_;
  bool found_ = true;
};

}  // namespace selvarune
