#pragma once
// The system's windows-1252 texts on the dialogs' widgets and back, as short strings.

#include <QString>
#include <string_view>

#include "model/short_string.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {

inline QString ToQString(std::string_view windows1252) { return QStringFrom1252(windows1252); }
inline ShortString FromQString(const QString& text) { return ShortString(ToWindows1252(text)); }

}  // namespace selvarune
