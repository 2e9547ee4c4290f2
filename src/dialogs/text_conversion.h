#pragma once
// The system's windows-1252 texts on Qt widgets and back.

#include <QString>
#include <string>
#include <string_view>

#include "model/short_string.h"
#include "platform/windows1252.h"

namespace selvarune {

inline QString ToQString(std::string_view windows1252) {
  return QString::fromStdString(Windows1252ToUtf8(windows1252));
}

inline ShortString FromQString(const QString& text) { return ShortString(Utf8ToWindows1252(text.toStdString())); }

}  // namespace selvarune
