// selvarune [FILE.arb]: the editor. Sets the application's title, creates the
// program's windows once each in their order, opens FILE.arb when given, and
// runs the message loop until the editor closes.

#include <QApplication>
#include <QTranslator>
#include <iostream>
#include <memory>

#include "dialogs/qt_font_chooser.h"
#include "dialogs/tform3.h"
#include "dialogs/tform4.h"
#include "dialogs/tform6.h"
#include "editor/editor_services.h"
#include "editor/tform1.h"
#include "editor/tform10.h"
#include "editor/tform7.h"
#include "editor/tform8.h"
#include "editor/tform9.h"
#include "editor/window_look.h"
#include "model/arbo.h"
#include "player/cursor_table.h"
#include "player/tform5.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/desktop/steady_clock.h"
#include "platform/headless/unavailable_media.h"
#include "platform/headless/unavailable_services.h"
#include "platform/platform.h"
#include "platform/errors.h"
#include "platform/windows1252.h"
#include "platform/media/media_capabilities.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_cursors.h"
#include "platform/qt/qt_display_facts.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_font_catalog.h"
#include "platform/qt/qt_french_texts.h"
#include "platform/qt/qt_image_files.h"
#include "platform/qt/qt_input_query.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_text_painter.h"

int main(int argc, char** argv) {
  using namespace selvarune;
  QApplication qtApplication(argc, argv);
  const std::unique_ptr<QTranslator> french = FrenchQtTexts();
  if (french != nullptr) QApplication::installTranslator(french.get());
  QtApplication application;
  application.SetTitle("Selvarune");
  QGuiApplication::setDesktopFileName(QStringLiteral("selvarune"));
  QApplication::setWindowIcon(EditorIcon());

  QtMessageBoxes messageBoxes(application);
  QtDisplayFacts display;
  QtFontCatalog fonts;
  QtInputQuery inputQuery;
  QtFileDialogs fileDialogs(messageBoxes);
  DesktopSystemFacts system(argc, argv, ProbeMediaCapabilities());
  QtImageFiles images;
  DesktopPaths paths;
  QtCursors cursors;
  // The action dialog's cursor preview; the player keeps a table of its own.
  CursorTable cursorTable;
  SteadyClock clock;
  QtTextPainter painter;
  // Until the media layer lands its devices, plays report that they cannot be made.
  UnavailableMediaDevices media;
  UnavailableShell shell(std::cerr);
  UnavailableProgramManager programManager;
  UnavailablePrinter printer;
  const Platform platform{application, messageBoxes, clock, display, system, fonts, painter, images, paths,
                          cursors,     media,        shell, programManager, printer};
  const EditorServices services{messageBoxes, application, fonts, display, system, inputQuery, fileDialogs, &paths};

  Arbo arbo;
  EditorWindows windows;
  TForm1 tform1(arbo, services, windows);
  QtFontChooser fontChooser(display.PixelsPerInch(), &tform1);
  TForm3 tform3(ActionDialogServices{messageBoxes, fileDialogs, images, paths, fontChooser, cursorTable, cursors},
                &tform1);
  windows.tform3 = &tform3;
  TForm4 tform4(&tform1);
  windows.tform4 = &tform4;
  QtRunWindow runWindow(media);
  TForm5 tform5(arbo, platform, runWindow);
  windows.runArbo = [&] { runWindow.RunModal(tform5); };
  TForm6 tform6(PickerServices{images, fileDialogs, messageBoxes, paths}, &tform1);
  windows.tform6 = &tform6;
  tform3.SetPicker(tform6);
  TForm7 tform7(&tform1);
  windows.tform7 = &tform7;
  TForm8 tform8(&tform1);
  TForm9 tform9(&tform1);
  windows.tform9 = &tform9;
  windows.prepareCd = [&] { tform8.PrepareCd(arbo, system.ProgramPath(), {paths, messageBoxes}, tform9); };
  TForm10 tform10(&tform1);
  windows.tform10 = &tform10;

  tform1.show();
  CentreOnScreen(tform1);
  if (argc > 1) {
    try {
      tform1.OpenAtStart(Utf8ToWindows1252(argv[1]));
    } catch (const ArboError& error) {
      messageBoxes.ShowError(error.Text());
    }
  }
  QApplication::exec();
  return 0;
}
