/*
 * Draws one line of text into a bitmap and measures it. Draw and Box build the font and the box
 * with the same helpers, so a measured box agrees with the painted one, except that Draw clips its
 * result to the bitmap.
 */
#include "platform/qt/qt_text_painter.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/qt_colours.h"
#include "platform/qt/qt_windows1252.h"

namespace selvarune {
namespace {

QFont FontFor(const TextFont& font) {
  QFont qfont(QStringFrom1252(font.faceName));
  qfont.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  qfont.setStrikeOut(font.strikeOut);
  // Zero stands for 13 pixels and, like a negative height, skips the cell scaling below.
  const int height = font.height == 0 ? 13 : std::abs(font.height);
  qfont.setPixelSize(height);
  if (font.height > 0) {
    // A cell height: scale so that ascent plus descent fill it.
    const int cell = QFontMetrics(qfont).height();
    // Scales by height over cell: a wanted cell of 20 whose font measures 25 gets 20 * 20 / 25 =
    // 16 pixels. The division rounds down, so at least 1 is kept.
    if (cell > 0 && cell != height) qfont.setPixelSize(std::max(1, height * height / cell));
  }
  return qfont;
}

QColor ColourFor(std::int32_t reference) {
  // System colours (top bit set) come out as the window text colour: black.
  return reference < 0 ? QColor(0, 0, 0) : ToQColor(reference);
}

Rect BoxOf(const QFontMetrics& metrics, const QString& text, int x, int y) {
  // Italic and bold faces may reach beyond the advance: keep a margin.
  const int width = metrics.horizontalAdvance(text) + metrics.averageCharWidth();
  return Rect{x, y, x + width, y + metrics.height()};
}

}  // namespace

Rect QtTextPainter::Draw(Bitmap& target, int x, int y, std::string_view text, const TextFont& font) {
  if (target.Empty() || text.empty()) return {};
  // Wraps the bitmap's own pixels, four bytes each, without a copy; the image must not outlive the
  // target.
  QImage image(reinterpret_cast<uchar*>(target.Data()), target.Width(), target.Height(), target.Width() * 4,
               QImage::Format_RGB32);
  const QFont qfont = FontFor(font);
  const QString string = QStringFrom1252(text);
  const QFontMetrics metrics(qfont);
  {
    QPainter painter(&image);
    painter.setFont(qfont);
    painter.setPen(ColourFor(font.colour));
    // Qt places text by its baseline while y is the top of the box, hence the ascent.
    painter.drawText(x, y + metrics.ascent(), string);
  }
  return BoxOf(metrics, string, x, y).Intersect(target.Bounds());
}

Rect QtTextPainter::Box(int x, int y, std::string_view text, const TextFont& font) const {
  if (text.empty()) return {};
  return BoxOf(QFontMetrics(FontFor(font)), QStringFrom1252(text), x, y);
}

}  // namespace selvarune
