#include "platform/qt/qt_font_catalog.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <array>

#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

struct WellKnownFace {
  const char* windowsName;
  std::array<const char*, 3> stand_ins;  // families with the same character widths
};

// MS Sans Serif and System are bitmap faces of Windows; any of the plain sans
// families stands in for them.
constexpr std::array<WellKnownFace, 5> kWellKnown = {{
    {"Arial", {"Liberation Sans", "Arimo", "Helvetica"}},
    {"Times New Roman", {"Liberation Serif", "Tinos", "Times"}},
    {"Courier New", {"Liberation Mono", "Cousine", "Courier"}},
    {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans", "Arimo"}},
    {"System", {"DejaVu Sans", "Liberation Sans", "Arimo"}},
}};

}  // namespace

bool QtFontCatalog::IsInstalled(std::string_view faceName) const {
  const QString name = QStringFrom1252(faceName);
  if (name.isEmpty()) return false;
  if (QFontDatabase::families().contains(name, Qt::CaseSensitive)) return true;
  for (const auto& face : kWellKnown) {
    if (name != QLatin1String(face.windowsName)) continue;
    const QString mapped = QFontInfo(QFont(name)).family();
    for (const char* standIn : face.stand_ins) {
      if (mapped.compare(QLatin1String(standIn), Qt::CaseInsensitive) == 0) return true;
    }
  }
  return false;
}

}  // namespace selvarune
