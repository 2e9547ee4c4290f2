/*
 * Scripted outcomes such as `failOpen`, `result`, `accepts` and `available` are set by the test
 * before the run, and the logs are read after it. FakeMediaDevices owns the media log and lends it
 * to its four devices, so their calls form one sequence. The code under test reaches a device
 * through Device, and the test reaches the same object through Fake. Cursors, painter, shell,
 * program manager and printer keep lists of their own, so the order of calls between those
 * services is not recorded.
 */
#pragma once
// Fakes of the services a run uses beyond the basic ones: cursors, text
// painting, media devices, shell, program manager and printer. Each records what it was asked in a log of short lines.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/media.h"
#include "platform/printer.h"
#include "platform/shell.h"

namespace selvarune::testing {

// Every load succeeds, and Select does not check that its number was loaded; a test compares the
// two lists for that.
class FakeCursors : public Cursors {
 public:
  bool Load(int number) override {
    loads.push_back(number);
    return true;
  }
  void Select(int number) override { selected.push_back(number); }
  std::vector<int> loads;
  std::vector<int> selected;
};

// Paints one pixel of the font's colour at the text's corner and records the text.
class FakeTextPainter : public TextPainter {
 public:
  Rect Draw(Bitmap& target, int x, int y, std::string_view text, const TextFont& font) override;
  struct Drawn {
    // The address given to Draw, not a copy: it can be followed only while that bitmap lives.
    const Bitmap* target;
    int x;
    int y;
    std::string text;
    TextFont font;
  };
  std::vector<Drawn> drawn;
};

// `mode` follows the last successful call: Stopped after Open or Stop, Playing after Play,
// NotReady after Close. Calls are not checked against it, so Play on a device that was not opened
// also gives Playing.
class FakeMediaDevice : public MediaDevice {
 public:
  explicit FakeMediaDevice(std::vector<std::string>& sharedLog, std::string deviceName)
      : log(sharedLog), name(std::move(deviceName)) {}
  void Open(const std::string& file) override;
  void Close() override;
  void Play(bool wait, bool report) override;
  void Stop(bool report) override;
  void Rewind() override;
  void NextTrack() override;
  MediaMode Mode() const override { return mode; }
  void ShowVideo(int x, int y) override;
  // Number and text are fixed; a failed Open throws the same pair in its MediaError.
  std::uint32_t ErrorNumber() const override { return 275; }
  std::string ErrorText() const override { return "Fichier introuvable"; }
  void SetControlBar(const Rect& bounds, bool visible) override;

  // Borrowed, so the vector must outlive the device.
  std::vector<std::string>& log;
  std::string name;
  MediaMode mode = MediaMode::NotReady;
  bool failOpen = false;
};

class FakeMediaDevices : public MediaDevices {
 public:
  FakeMediaDevices();
  MediaDevice& Device(MediaDeviceId id) override { return *devices[static_cast<std::size_t>(id)]; }
  FakeMediaDevice& Fake(MediaDeviceId id) { return *devices[static_cast<std::size_t>(id)]; }
  void SetEndReport(EndReport newReport) override { report = std::move(newReport); }
  // The devices hold a reference to this very member, so the object has to stay where it was
  // built.
  std::vector<std::string> log;  // "WAV Open son.wav", "WAV Play 0 1", ...
  std::array<std::unique_ptr<FakeMediaDevice>, 4> devices;
  // Kept for the test to call; the fake devices do not call it themselves.
  EndReport report;
};

class FakeShell : public Shell {
 public:
  int Execute(const std::string& file, const std::string& parameters, const std::string& directory,
              ShowMode mode) override;
  struct Call {
    std::string file;
    std::string parameters;
    std::string directory;
    ShowMode mode;
  };
  std::vector<Call> calls;
  int result = 33;
};

class FakeProgramManager : public ProgramManager {
 public:
  bool Connect() override { return connects; }
  // The command is recorded even when `accepts` is false.
  bool Execute(const std::string& command) override {
    commands.push_back(command);
    return accepts;
  }
  void Disconnect() override { ++disconnects; }
  bool connects = true;
  bool accepts = true;
  std::vector<std::string> commands;
  int disconnects = 0;
};

class FakePrinter : public Printer {
 public:
  void SetLandscape(bool isLandscape) override { log.push_back(isLandscape ? "landscape" : "portrait"); }
  void BeginJob() override;
  // The page size is the same in both orientations, as SetLandscape just logs.
  int PageWidth() const override { return 2000; }
  int PageHeight() const override { return 3000; }
  void Draw(const Bitmap& picture, const Rect& from, const Rect& to) override;
  void EndJob() override { log.push_back("end"); }
  std::vector<std::string> log;
  bool available = true;
};

}  // namespace selvarune::testing
