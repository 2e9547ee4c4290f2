/*
 * Both directions go through the code page functions: bytes are widened one at a time into QChars,
 * while Qt text passes through UTF-8 first.
 */
#include "platform/qt/qt_windows1252.h"

#include "platform/windows1252.h"

namespace selvarune {

QString QStringFrom1252(std::string_view windows1252) {
  QString text;
  text.reserve(static_cast<qsizetype>(windows1252.size()));
  for (const char byte : windows1252) {
    const char32_t codePoint = Windows1252ToUnicode(static_cast<unsigned char>(byte));
    text += QChar(static_cast<char16_t>(codePoint));  // the code page lies wholly in the BMP
  }
  return text;
}

std::string ToWindows1252(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToWindows1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString QStringFrom1252WithLineBreaks(std::string_view windows1252) {
  QString text = QStringFrom1252(windows1252);
  // The pairs are folded before lone carriage returns, because "\r\n" would otherwise turn into
  // two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  return text;
}

}  // namespace selvarune
