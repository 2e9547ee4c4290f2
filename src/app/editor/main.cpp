// selvarune [FILE.arb]: the editor. Sets the application's title, creates the
// program's windows once each in their order, opens FILE.arb when given, and
// runs the message loop until the editor closes.

#include <QApplication>
#include <QSettings>
#include <iostream>
#include <memory>
#include <string>

#include "app/window_platform/window_platform.h"
#include "dialogs/action_dialog.h"
#include "dialogs/condition_dialog.h"
#include "dialogs/qt_font_chooser.h"
#include "dialogs/zone_picker.h"
#include "editor/about_box.h"
#include "editor/analysis_window.h"
#include "editor/cd_preparation_dialog.h"
#include "editor/editor_program_manager.h"
#include "editor/editor_services.h"
#include "editor/main_window.h"
#include "editor/progress_box.h"
#include "editor/run_settings_dialog.h"
#include "editor/scene_graph_window.h"
#include "editor/window_look.h"
#include "model/arbo.h"
#include "model/cursor_table.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/desktop/large_stack.h"
#include "platform/desktop/steady_clock.h"
#include "platform/errors.h"
#include "platform/graphviz/gvc_graph_renderer.h"
#include "platform/media/media_capabilities.h"
#include "platform/media/media_device_set.h"
#include "platform/qt/qt_caption_band.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_input_query.h"
#include "platform/qt/qt_interface_language.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_speech.h"
#include "platform/qt/qt_ui_queue.h"
#include "platform/speaking_message_boxes.h"
#include "platform/switched_speech.h"
#include "player/arbo_access.h"
#include "player/captioned_media.h"
#include "player/player.h"
#include "player/self_voicing.h"

#ifndef SELVARUNE_VERSION
#define SELVARUNE_VERSION "0.1"
#endif

namespace {

constexpr const char* kEditorUsage =
    "Usage: selvarune [FILE.arb]\n"
    "       selvarune --help | --version\n"
    "Opens the editor of arbos, on FILE.arb when given, else on an empty arbo.\n"
    "  --help, --version\n";

// --help and --version answer without a display, as the other programs do.
bool AnsweredAtOnce(int argc, char** argv) {
  if (argc != 2) return false;
  const std::string argument = argv[1];
  if (argument == "--help" || argument == "-h") {
    std::cout << kEditorUsage;
    return true;
  }
  if (argument == "--version") {
    std::cout << "selvarune " << SELVARUNE_VERSION << '\n';
    return true;
  }
  return false;
}

int RunEditor(int& argc, char** argv) {
  using namespace selvarune;
  QApplication qtApplication(argc, argv);
  const InterfaceTexts texts(ChosenInterfaceLanguage());
  if (!texts.Found()) std::cerr << kNoEnglishTexts;
  SteadyClock clock;
  WindowPlatform desktop(clock);
  QtApplication& application = desktop.application;
  application.SetTitle("Selvarune");
  QGuiApplication::setDesktopFileName(QStringLiteral("selvarune"));
  QApplication::setWindowIcon(EditorIcon());

  QtMessageBoxes& messageBoxes = desktop.messageBoxes;
  QtDisplayFacts& display = desktop.display;
  // The one catalogue of the editor, the analysis, rewrite and the player.
  KnownFontCatalog& fonts = desktop.fonts;
  QtInputQuery inputQuery(messageBoxes);
  QtFileDialogs fileDialogs(messageBoxes);
  DesktopSystemFacts system(argc, argv, ProbeMediaCapabilities());
  QtImageFiles& images = desktop.images;
  DesktopPaths& paths = desktop.paths;
  // The action dialog's cursor preview; the player keeps a table of its own.
  CursorTable cursorTable;
  // The devices live as long as the editor: every run (F9) plays on them.
  const auto mediaDevices = MakeWindowMediaDevices(std::make_unique<QtUiQueue>(), clock);
  // The runs show the captions beside their media, as the player does.
  CaptionedMedia media(*mediaDevices, paths, QtCaptionScheduler(),
                       [](const std::string& problem) { std::cerr << "selvarune: " << problem << '\n'; });
  Arbo arbo;
  // In the user's configuration folder (~/.config/Selvarune/editor.ini).
  const std::string settingsFile =
      QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Selvarune"), QStringLiteral("editor"))
          .fileName()
          .toStdString();
  const EditorServices services{messageBoxes, application, fonts,  display,     system,
                                inputQuery,   fileDialogs, &paths, settingsFile};

  EditorWindows windows;
  MainWindow main_window(arbo, services, windows);
  // Items that AutoInstall makes from a run in the editor start the arbo's file
  // (the window's, as the file system names it) with the player beside the editor.
  const std::unique_ptr<ProgramManager> programManager = EditorProgramManager(system.ProgramPath(), main_window, paths);
  // The player's boxes say their texts while a run has the voice ("Voix").
  SwitchedSpeech runVoice;
  SpeakingMessageBoxes runBoxes(messageBoxes, runVoice);
  const Platform platform = desktop.For(runBoxes, system, media, *programManager);
  QtFontChooser fontChooser(display.PixelsPerInch(), &main_window);
  ActionDialog action_dialog(
      ActionDialogServices{messageBoxes, fileDialogs, images, paths, fontChooser, cursorTable, desktop.cursors},
      &main_window);
  windows.action_dialog = &action_dialog;
  ConditionDialog condition_dialog(messageBoxes, &main_window);
  windows.condition_dialog = &condition_dialog;
  QtRunWindow runWindow(media);
  media.ShowOn(&runWindow);
  Player player(arbo, platform, runWindow);
  // As its run settings ask: keyboard access to the hot zones, the player's own voice.
  windows.runArbo = [&] {
    const std::unique_ptr<KeyboardAccess> access = AccessTheArboAsksFor(player, runWindow, arbo);
    const std::unique_ptr<QtSpeech> speech =
        access != nullptr && ArboAsksForVoice(arbo) ? std::make_unique<QtSpeech>() : nullptr;
    if (speech != nullptr) SpeakThrough(*access, *speech);
    runVoice.SetVoice(speech.get());
    // The voice goes with the run, however it ends.
    const std::unique_ptr<SwitchedSpeech, void (*)(SwitchedSpeech*)> silence(
        &runVoice, [](SwitchedSpeech* voice) { voice->SetVoice(nullptr); });
    runWindow.RunModal(access != nullptr ? static_cast<RunEvents&>(*access) : player);
  };
  ZonePicker zone_picker(PickerServices{images, fileDialogs, messageBoxes, paths}, &main_window);
  windows.zone_picker = &zone_picker;
  action_dialog.SetPicker(zone_picker);
  RunSettingsDialog run_settings_dialog(&main_window);
  windows.run_settings_dialog = &run_settings_dialog;
  ProgressBox progress_box(&main_window);
  windows.progress_box = &progress_box;
  // Made at its first use: its folder trees read the disk.
  std::unique_ptr<CdPreparationDialog> cd_preparation_dialog;
  windows.prepareCd = [&] {
    if (cd_preparation_dialog == nullptr) cd_preparation_dialog = std::make_unique<CdPreparationDialog>(&main_window);
    cd_preparation_dialog->PrepareCd(arbo, system.ProgramPath(), {paths, messageBoxes}, progress_box);
  };
  AboutBox about_box(&main_window);
  windows.about_box = &about_box;
  // The analysis looks files up in the arbo's folder, as a run would.
  AnalysisWindow analysis_window(paths, fonts, &main_window);
  analysis_window.onChosen = [&](const ChosenPlace& place) { main_window.SelectPlace(place); };
  windows.analysis_window = &analysis_window;
  GvcGraphRenderer graphRenderer;
  SceneGraphWindow scene_graph_window(graphRenderer, messageBoxes, &main_window);
  scene_graph_window.onChosen = [&](int scene, const std::string& name) { main_window.SelectSceneAt(scene, name); };
  windows.scene_graph_window = &scene_graph_window;

  main_window.show();
  CentreOnScreen(main_window);
  // Work a crash left comes first: the file asked for opens when it is not taken.
  bool recovered = false;
  try {
    recovered = main_window.OfferRecovery();
  } catch (const ArboError& error) {
    messageBoxes.ShowError(error.Text());
  }
  if (argc > 1 && !recovered) {
    try {
      main_window.OpenAtStart(argv[1]);
    } catch (const ArboError& error) {
      messageBoxes.ShowError(error.Text());
    }
  }
  QApplication::exec();
  return 0;
}

}  // namespace

// The editor plays arbos (F9) in its own process: all its work runs on a
// thread with the stack that deep chains of scenes need, made before any Qt
// object so that it is Qt's one GUI thread.
int main(int argc, char** argv) {
  if (AnsweredAtOnce(argc, argv)) return 0;
  return selvarune::RunOnLargeStack([&] { return RunEditor(argc, argv); });
}
