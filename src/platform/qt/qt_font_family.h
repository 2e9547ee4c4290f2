#pragma once
// Qt names a family that several foundries make "Nimbus Sans [urw]"; arbos,
// fontconfig and the font catalogue know it as "Nimbus Sans".

#include <QString>

namespace selvarune {

QString FamilyWithoutFoundry(const QString& qtFamily);

}  // namespace selvarune
