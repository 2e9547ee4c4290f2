#pragma once
// The captions' band over the bottom of the run window: white text of at least
// 24 pixels on a semi-opaque black band, at most two lines (longer cues are
// wrapped, then cut with an ellipsis), drawn over the picture, never into it.

#include <QRect>
#include <QStringList>

class QPainter;

namespace selvarune {

// The band's height at most, for a window of that size.
int CaptionBandMostHeight(const QSize& client);
void PaintCaptionBand(QPainter& painter, const QRect& client, const QStringList& lines);

}  // namespace selvarune
