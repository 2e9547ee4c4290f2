/*
 * Asks Qt afresh on each call, so a change of screen or style shows at once, and answers fixed
 * values when there is no primary screen or no style.
 */
#include "platform/qt/qt_display_facts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <cmath>

namespace selvarune {
namespace {

const QScreen* Primary() { return QGuiApplication::primaryScreen(); }

}  // namespace

int QtDisplayFacts::ScreenWidth() const { return Primary() != nullptr ? Primary()->size().width() : 640; }
int QtDisplayFacts::ScreenHeight() const { return Primary() != nullptr ? Primary()->size().height() : 480; }
int QtDisplayFacts::BitsPerPixel() const { return Primary() != nullptr ? Primary()->depth() : 24; }

int QtDisplayFacts::CaptionHeight() const {
  const QStyle* style = QApplication::style();
  return style != nullptr ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 20;
}

int QtDisplayFacts::PixelsPerInch() const {
  // Qt's density can be fractional; it is rounded to the nearest integer, so 95.8 gives 96 and not
  // 95.
  return Primary() != nullptr ? static_cast<int>(std::lround(Primary()->logicalDotsPerInch())) : 96;
}

}  // namespace selvarune
