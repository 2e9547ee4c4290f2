#pragma once
// The crossing between the system's windows-1252 texts and Qt's Unicode. Every
// Qt window of the program converts through these two functions.

#include <QString>
#include <string>
#include <string_view>

namespace selvarune {

QString QStringFrom1252(std::string_view windows1252);
// Characters that windows-1252 cannot hold become "?".
std::string ToWindows1252(const QString& text);

// The characters of the text that windows-1252 cannot hold, each once, in order.
std::u32string CharactersOutside1252(const QString& text);
// The French refusal naming them by their code points (windows-1252); empty
// when the code page holds the whole text.
std::string RefusalOfCharactersOutside1252(const QString& text);
// The text in windows-1252 with each character the code page lacks written as
// its code point, "<U+65E5>": a name to show instead of "?".
std::string ToWindows1252Showing(const QString& text);

// For message texts: "\r\n", "\n\r", lone "\n" and lone "\r" each become one
// line break, so that the texts show as the window system showed them.
QString QStringFrom1252WithLineBreaks(std::string_view windows1252);

}  // namespace selvarune
