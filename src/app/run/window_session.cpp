// The normal mode: the run in a Qt window, with sound and everything real;
// in kiosk mode, the supervised player.
#include <QTimer>
#include <csignal>
#include <memory>
#include <ostream>

#include "app/run/kiosk_setup.h"
#include "app/run/lazy_media_devices.h"
#include "app/run/playable_arbo.h"
#include "app/run/recording_window.h"
#include "app/run/run_recorder.h"
#include "app/run/sessions.h"
#include "app/run/supervised_process.h"
#include "app/window_platform/window_platform.h"
#include "kiosk/kiosk_journal.h"
#include "kiosk/kiosk_run.h"
#include "kiosk/reporting_message_boxes.h"
#include "model/arbo_file.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/desktop/pin_hash.h"
#include "platform/desktop/steady_clock.h"
#include "platform/errors.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/qt/qt_caption_band.h"
#include "platform/qt/qt_input_feed.h"
#include "platform/qt/qt_kiosk_guard.h"
#include "platform/qt/qt_kiosk_prompts.h"
#include "platform/qt/qt_program_manager.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_speech.h"
#include "platform/qt/qt_ui_queue.h"
#include "platform/speaking_message_boxes.h"
#include "platform/windows1252.h"
#include "player/captioned_media.h"
#include "player/keyboard_access.h"
#include "player/player.h"
#include "player/self_voicing.h"

namespace selvarune {
namespace {

// Kiosk mode in the window: the run behind KioskRun, the guard on the window,
// and every second the heartbeat to the supervisor and the idle watch's look.
int RunKioskModal(QtRunWindow& window, Player& player, RunEvents& inner, Arbo& arbo, const KioskSettings& settings,
                  Clock& clock, MessageBoxes& boxes, QtCursors& cursors, const KioskChannel& channel,
                  std::ostream& err) {
  // With a supervisor the words travel through the channel as an "event" line; a player started
  // without one writes the journal line itself to err.
  const auto report = [&channel, &err](std::string_view words) {
    if (channel.Open()) {
      channel.Send("event " + std::string(words));
    } else {
      err << JournalLine(KioskSeverity::Info, words) << '\n' << std::flush;
    }
  };
  // The prompts need the KioskRun and its constructor needs the prompts, so the callback goes
  // through this pointer and does nothing until it is set below.
  KioskRun* run = nullptr;
  QtKioskPrompts prompts(window, boxes, [&run] {
    if (run != nullptr) run->Attended();
  });
  KioskRun kiosk(player, inner, arbo, settings, clock, prompts, PinMatches, report);
  run = &kiosk;
  QtKioskGuard guard(
      window, cursors, settings.cursorHideSeconds, [&kiosk] { kiosk.Attended(); },
      [&kiosk](int x, int y) { kiosk.Pressed(x, y); });
  player.SetSceneObserver([&channel](const Scene& scene) { channel.Send("scene " + Windows1252ToUtf8(scene.name)); });
  // The beat comes from the window's event loop, so work that holds up that loop also holds up the
  // beats.
  QTimer everySecond;
  QObject::connect(&everySecond, &QTimer::timeout, [&] {
    channel.Send("beat");
    kiosk.Tick();
  });
  everySecond.start(1000);
  if (settings.pinHash.empty()) err << NoPinWarning(settings) << std::flush;
  report("start");
  window.SetKioskMode(true);
  window.RunModal(kiosk);
  // If the kiosk run has a result and the player has none, it was the kiosk side that ended the
  // run, and the code is 0. Otherwise the player's own result decides.
  return kiosk.ModalResult() != kModalNone && player.ModalResult() == kModalNone ? 0 : ExitCodeOf(player, err);
}

}  // namespace

// Builds the run from the inside out and returns its exit code. Events go from the window through
// the recorder or the kiosk run, then the keyboard access, to the player; boxes go from the player
// through the recorder or the kiosk's reporter, then the speaking boxes, to the real ones, with
// each optional layer left out when not asked for. The layers hold references to one another, so
// the order of declaration matters: what is used must be declared before its user and so outlives
// it.
int RunInWindow(const RunOptions& options, const std::string& programPath, std::ostream& out, std::ostream& err,
                const RunMediaSource& mediaLayer) {
  SteadyClock steadyClock;
  // Counts the run's sleeps for the recorder; otherwise the steady clock itself.
  SleepCountingClock clock(steadyClock);
  WindowPlatform desktop(clock);
  QtMessageBoxes& boxes = desktop.messageBoxes;
  DesktopSystemFacts system(options.parameters, {}, CompatibilityVersionFromSetting(std::getenv("SELVARUNE_WINVER")),
                            programPath);
  system.ProbePlayableLater([&mediaLayer] { return PlayableThrough(mediaLayer); });
  // Only a function is passed on, so mediaLayer is not called here; it builds the window's devices
  // when called.
  LazyMediaDevices windowMedia(
      [&mediaLayer, &clock] { return mediaLayer().window(std::make_unique<QtUiQueue>(), clock); }, err);
  const std::unique_ptr<CaptionedMedia> captioned =
      options.captions ? std::make_unique<CaptionedMedia>(
                             windowMedia, desktop.paths, QtCaptionScheduler(),
                             [&err](const std::string& problem) { err << "selvarune-run: " << problem << '\n'; })
                       : nullptr;
  MediaDevices& media = captioned != nullptr ? static_cast<MediaDevices&>(*captioned) : windowMedia;
  const std::unique_ptr<ProgramManager> programManager = ArboProgramManager(
      programPath, programPath, [arbo = options.arbo] { return arbo; }, desktop.paths);
  std::optional<KioskSettings> kiosk;
  KioskChannel channel;
  // Outside kiosk mode the channel stays closed: Send does nothing and the process does not tie
  // its life to its parent's.
  if (options.kiosk) {
    kiosk = LoadKioskSettings(options, err);
    if (!kiosk) return kCannotPlay;
    // A supervisor that went away must not take the player with it.
    std::signal(SIGPIPE, SIG_IGN);
    channel = KioskChannel::FromEnvironment();
  }
  // When recording, the recorder stands between the player and the boxes and
  // between the window and the player.
  // The engine only when asked for: it starts speech-dispatcher.
  const std::unique_ptr<QtSpeech> speech = options.speak ? std::make_unique<QtSpeech>() : nullptr;
  const std::unique_ptr<SpeakingMessageBoxes> speakingBoxes =
      speech != nullptr ? std::make_unique<SpeakingMessageBoxes>(boxes, *speech) : nullptr;
  MessageBoxes& shownBoxes = speakingBoxes != nullptr ? static_cast<MessageBoxes&>(*speakingBoxes) : boxes;
  ReportingMessageBoxes reportingBoxes(shownBoxes, [&channel, &err](const std::string& text) {
    if (channel.Open()) {
      channel.Send("message " + text);
    } else {
      err << JournalLine(KioskSeverity::Warning, "message box: " + text) << '\n' << std::flush;
    }
  });
  // Built in every run but used only when recording. It wraps shownBoxes, so a recorded run can
  // still speak its boxes.
  RunRecorder recorder(shownBoxes, clock, out);
  const bool recording = !options.record.empty();
  MessageBoxes& runBoxes = recording ? static_cast<MessageBoxes&>(recorder)
                           : kiosk   ? static_cast<MessageBoxes&>(reportingBoxes)
                                     : shownBoxes;
  const Platform platform = desktop.For(runBoxes, system, media, *programManager);
  Arbo arbo;
  // Loading gets the real boxes rather than runBoxes, so a box shown while loading is neither
  // recorded nor reported nor spoken.
  if (!LoadPlayableArbo(arbo, options.arbo,
                        ModelServices{boxes, desktop.application, desktop.fonts, desktop.display.PixelsPerInch()},
                        desktop.paths, err)) {
    return kCannotPlay;
  }
  QtRunWindow window(media);
  const std::unique_ptr<QtInputFeed> feed = QtInputFeed::FromEnvironment(window);
  if (captioned != nullptr) captioned->ShowOn(&window);
  // Hooks the timer's start and stop, which the recorder needs for working out when the replay's
  // ticks fall due; the hooks are set before the player gets the window.
  TimerWatchingWindow watchedWindow(window);
  watchedWindow.onStart = [&recorder](int interval) { recorder.TimerStarted(interval); };
  watchedWindow.onStop = [&recorder] { recorder.TimerStopped(); };
  RunWindow& runWindow = recording ? static_cast<RunWindow&>(watchedWindow) : window;
  Player player(arbo, platform, runWindow);
  // With keyboard access, the navigation stands between the window (or the recorder) and the player.
  std::unique_ptr<KeyboardAccess> access;
  // Speaking needs the navigation too, since SpeakThrough below uses access without a null test;
  // speech exists only with options.speak, which creates access here.
  if (options.accessible || options.speak)
    access = std::make_unique<KeyboardAccess>(player, runWindow, AccessNamesFor(options.arbo, err), options.accessible);
  if (speech != nullptr) SpeakThrough(*access, *speech);
  RunEvents& run = access != nullptr ? static_cast<RunEvents&>(*access) : player;
  if (kiosk) {
    if (!AttractSceneExists(*kiosk, arbo, options, err)) return kCannotPlay;
    arbo.flags |= kFullScreenFlag;  // whatever the arbo asks
    return RunKioskModal(window, player, run, arbo, *kiosk, clock, runBoxes, desktop.cursors, channel, err);
  }
  if (!recording) {
    window.RunModal(run);
    return ExitCodeOf(player, err);
  }
  player.SetSceneObserver([&out](const Scene& scene) {
    out << "SCENE: " << PrintingMessageBoxes::Escape(scene.name) << '\n' << std::flush;
  });
  // The recorder forwards to the attached run, whose pointer is null until now, so this must come
  // before the window sends events.
  recorder.Attach(run);
  window.RunModal(recorder);
  TellVariables(arbo, out);
  try {
    // The events file is written in one go after the run; if that fails, the result is kCannotPlay
    // even when the arbo gave its own code.
    ReplaceWholeFile(options.record, recorder.EventLines());
  } catch (const ArboError& error) {
    err << "selvarune-run: " << Windows1252ToUtf8(error.Text()) << '\n';
    return kCannotPlay;
  }
  return ExitCodeOf(player, err);
}

}  // namespace selvarune
