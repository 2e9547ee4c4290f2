/*
 * Looks for the French catalogue in Qt's own translations folder; the caller owns the result and
 * must keep it alive while it is installed.
 */
#include "platform/qt/qt_french_texts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace selvarune {

std::unique_ptr<QTranslator> FrenchQtTexts() {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  return translator;
}

}  // namespace selvarune
