/*
 * Converts text between windows-1252 bytes and QString, and deals with characters the code page
 * lacks. They can be listed once each, named in a refusal message, or written out as code points.
 * The checks walk whole code points rather than UTF-16 units, so a character made of a surrogate
 * pair counts as one.
 */
#include "platform/qt/qt_windows1252.h"
#include "platform/interface_texts.h"

#include <QList>
#include <cstdio>

#include "platform/windows1252.h"

namespace selvarune {

QString QStringFrom1252(std::string_view windows1252) {
  QString text;
  text.reserve(static_cast<qsizetype>(windows1252.size()));
  for (const char byte : windows1252) {
    // Through unsigned char, since a plain char may be negative for bytes from 0x80 up.
    const char32_t codePoint = Windows1252ToUnicode(static_cast<unsigned char>(byte));
    text += QChar(static_cast<char16_t>(codePoint));  // the code page lies wholly in the BMP
  }
  return text;
}

std::string ToWindows1252(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToWindows1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

namespace {

std::string CodePointName(char32_t codePoint) {
  char name[16];
  // Pads to four digits and lets longer values run on: 0x41 gives U+0041, 0x1F600 gives U+1F600.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

}  // namespace

std::u32string CharactersOutside1252(const QString& text) {
  std::u32string outside;
  for (const char32_t codePoint : text.toUcs4()) {
    // The search keeps the first occurrence only, so the order is that of the text.
    if (!UnicodeToWindows1252(codePoint) && outside.find(codePoint) == std::u32string::npos) outside += codePoint;
  }
  return outside;
}

std::string RefusalOfCharactersOutside1252(const QString& text) {
  const std::u32string outside = CharactersOutside1252(text);
  // An empty answer is how callers learn that the text is acceptable.
  if (outside.empty()) return {};
  std::string names;
  for (const char32_t codePoint : outside) names += (names.empty() ? "" : ", ") + CodePointName(codePoint);
  return WithArguments(outside.size() == 1 ? SELVARUNE_TEXT("Windows1252",
                                                            "Caractère absent de windows-1252, refusé : %1\n"
                                                            "Les arbos ne s'écrivent qu'avec les lettres et signes "
                                                            "d'Europe de l'Ouest.")
                                           : SELVARUNE_TEXT("Windows1252",
                                                            "Caractères absents de windows-1252, refusés : %1\n"
                                                            "Les arbos ne s'écrivent qu'avec les lettres et signes "
                                                            "d'Europe de l'Ouest."),
                       {names});
}

std::string ToWindows1252Showing(const QString& text) {
  std::string shown;
  for (const char32_t codePoint : text.toUcs4()) {
    if (const auto byte = UnicodeToWindows1252(codePoint)) {
      shown += static_cast<char>(*byte);
    } else {
      shown += "<" + CodePointName(codePoint) + ">";
    }
  }
  return shown;
}

QString QStringFrom1252WithLineBreaks(std::string_view windows1252) {
  QString text = QStringFrom1252(windows1252);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  // Must come after the pairs are replaced: turned into breaks earlier, the return of each "\r\n"
  // would count as a second line break.
  text.replace(QChar(u'\r'), QChar(u'\n'));
  return text;
}

}  // namespace selvarune
