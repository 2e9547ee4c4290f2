#pragma once
// The editor's own texts are written in UTF-8 in the sources; the system's texts
// are windows-1252 bytes. These helpers cross between them.

#include <QString>
#include <string>
#include <string_view>

#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"

namespace selvarune {

// A UTF-8 literal of ours as the system's windows-1252 text.
inline std::string W(std::string_view utf8) { return Utf8ToWindows1252(utf8); }
// A UTF-8 literal of ours as a Qt caption.
inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace selvarune
