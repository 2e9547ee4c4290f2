/*
 * Cuts a bracketed suffix off a family name; a name with nothing before the bracket stays whole.
 */
#include "platform/qt/qt_font_family.h"

namespace selvarune {

QString FamilyWithoutFoundry(const QString& qtFamily) {
  const qsizetype open = qtFamily.lastIndexOf(QStringLiteral(" ["));
  if (open <= 0 || !qtFamily.endsWith(QChar(u']'))) return qtFamily;
  return qtFamily.left(open);
}

}  // namespace selvarune
