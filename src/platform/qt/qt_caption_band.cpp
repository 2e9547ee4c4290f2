/*
 * Wraps caption lines to a window's width and paints them as a band along its bottom edge. Font
 * and padding follow from the window size through the same helpers in both the height bound and
 * the painting, so a painted band is never taller than CaptionBandMostHeight for that size.
 * Without lines nothing is painted. The scheduler only supplies the delayed call.
 */
#include "platform/qt/qt_caption_band.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace selvarune {
namespace {

constexpr int kMostLines = 2;

// 24 pixels, more on a large window: about a twentieth of its height.
QFont BandFont(const QSize& client) {
  QFont font;
  // A height of 1080 gives 54 pixels and so a padding of 18; 480 or less gives 24 and 8.
  font.setPixelSize(std::max(24, client.height() / 20));
  font.setBold(true);
  return font;
}

int Padding(const QFont& font) { return font.pixelSize() / 3; }

}  // namespace

int CaptionBandMostHeight(const QSize& client) {
  const QFont font = BandFont(client);
  return kMostLines * QFontMetrics(font).lineSpacing() + 2 * Padding(font);
}

void PaintCaptionBand(QPainter& painter, const QRect& client, const QStringList& lines) {
  if (lines.isEmpty()) return;
  const QFont font = BandFont(client.size());
  const QFontMetrics metrics(font);
  const int padding = Padding(font);
  const int width = std::max(1, client.width() - 2 * padding);
  // Each cue line wrapped to the window's width, the first two of them kept.
  std::vector<QString> shown;
  bool cut = false;
  for (const QString& line : lines) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    for (QTextLine wrapped = layout.createLine(); wrapped.isValid(); wrapped = layout.createLine()) {
      wrapped.setLineWidth(width);
      // Tested only once a further line exists, so text that fills exactly two lines gets no
      // ellipsis.
      if (static_cast<int>(shown.size()) == kMostLines) {
        cut = true;
        break;
      }
      shown.push_back(line.mid(wrapped.textStart(), wrapped.textLength()).trimmed());
    }
    layout.endLayout();
    if (cut) break;
  }
  // The ellipsis is added before eliding, so it shows after a short last line too.
  if (cut) shown.back() = metrics.elidedText(shown.back() + QStringLiteral(" …"), Qt::ElideRight, width);
  const int height = static_cast<int>(shown.size()) * metrics.lineSpacing() + 2 * padding;
  // QRect::bottom() is the last row inside, hence the 1: a bottom of 479 and a height of 80 put
  // the top at 400.
  const QRect band(client.left(), client.bottom() + 1 - height, client.width(), height);
  painter.save();
  painter.fillRect(band, QColor(0, 0, 0, 190));
  painter.setFont(font);
  painter.setPen(Qt::white);
  int y = band.top() + padding;
  for (const QString& line : shown) {
    painter.drawText(QRect(band.left() + padding, y, width, metrics.lineSpacing()), Qt::AlignCenter, line);
    y += metrics.lineSpacing();
  }
  painter.restore();
}

std::function<void(std::uint64_t, std::function<void()>)> QtCaptionScheduler() {
  return [](std::uint64_t delay, std::function<void()> work) {
    // The minimum is taken in 64 bits, before the narrowing to int; a delay of 1500 becomes 200
    // milliseconds.
    QTimer::singleShot(static_cast<int>(std::min<std::uint64_t>(delay, 200)), std::move(work));
  };
}

}  // namespace selvarune
