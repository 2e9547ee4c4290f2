// The module of text measuring: the player's Qt text painter, so that lint
// measures a text exactly as a run draws it. Only lint --source loads it.

#include <QByteArray>
#include <QGuiApplication>
#include <string_view>

#include "app/arb/modules/module_entries.h"
#include "platform/qt/qt_text_painter.h"

namespace {

// Fonts need an application object; the tool shows no window, so it needs no display.
void StartApplicationOnce() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "selvarune-arb";
  static char* argv[] = {name, nullptr};
  // Kept for the whole process, as the program's own would be.
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void SelvaruneMeasureText(const SelvaruneTextToMeasure* text,
                                                                            int* width, int* height) {
  StartApplicationOnce();
  selvarune::TextFont font;
  font.faceName = text->faceName;
  font.height = text->height;
  font.bold = text->bold != 0;
  font.italic = text->italic != 0;
  font.underline = text->underline != 0;
  font.strikeOut = text->strikeOut != 0;
  const selvarune::QtTextPainter painter;
  const selvarune::Rect box = painter.Box(0, 0, std::string_view(text->text, text->size), font);
  *width = box.Width();
  *height = box.Height();
}
