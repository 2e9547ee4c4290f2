#pragma once
// The captions' band over the bottom of the run window: white text of at least
// 24 pixels on a semi-opaque black band, at most two lines (longer cues are
// wrapped, then cut with an ellipsis), drawn over the picture, never into it.

#include <QRect>
#include <QStringList>
#include <cstdint>
#include <functional>

class QPainter;

namespace selvarune {

// The band's height at most, for a window of that size.
int CaptionBandMostHeight(const QSize& client);
void PaintCaptionBand(QPainter& painter, const QRect& client, const QStringList& lines);

// When the captions look at the plays again, on the event loop: at the next
// cue's time, and at least five times a second, whatever moves the plays
// behind their back.
std::function<void(std::uint64_t delay, std::function<void()> work)> QtCaptionScheduler();

}  // namespace selvarune
