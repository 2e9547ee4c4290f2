/*
 * Each fake keeps its state in public fields: a test sets them before or during the work and reads
 * them afterwards. Nothing here touches a real screen, clock or window, so results depend only on
 * those fields. Time in particular stands still until a sleep or the test moves it.
 */
#pragma once
// Fakes of the platform services for the core tests: they record what the core
// asked and answer from scripts the test sets up.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/display_facts.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/system_facts.h"

namespace selvarune::testing {

// One entry per box, in the order of the calls. The error flag tells ShowError from a Show that
// merely has the error icon, and safeAnswer stays empty unless the box came from AskSafely.
struct ShownBox {
  std::string text;
  std::string caption;
  BoxButtons buttons;
  BoxIcon icon;
  bool isErrorBox = false;
  std::optional<BoxAnswer> safeAnswer;  // what Enter chooses, for the questions that destroy
};

// An answer goes to whichever box comes next, without a check that the box has such a button, so
// the script must follow the order of the boxes.
class FakeMessageBoxes : public MessageBoxes {
 public:
  BoxAnswer Show(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon) override;
  BoxAnswer AskSafely(std::string_view text, std::string_view caption, BoxButtons buttons, BoxIcon icon,
                      BoxAnswer safe) override;
  void ShowError(std::string_view text) override;
  std::vector<std::string> Texts() const;

  std::vector<ShownBox> shown;
  std::deque<BoxAnswer> answers;     // taken in order; without one, the first button
  std::function<void()> whileShown;  // what happens while a box waits (Show and AskSafely)
};

class FakeApplication : public Application {
 public:
  void SetTitle(std::string_view newTitle) override { title = newTitle; }
  std::string Title() const override { return title; }
  // Only counts the calls; no event is delivered.
  void ProcessPendingEvents() override { ++pendingEventRuns; }
  std::string title = "Selvarune";
  int pendingEventRuns = 0;
};

class FakeClock : public Clock {
 public:
  std::uint64_t Milliseconds() const override { return now; }
  // Returns at once, having moved the time forward. At 500, a sleep until 800 sets 800, while one
  // until 300 leaves 500, so time never runs back here; both are counted in sleeps.
  void SleepUntil(std::uint64_t when) override {
    ++sleeps;
    if (when > now) now = when;
  }
  std::uint64_t now = 0;
  int sleeps = 0;
};

class FakeDisplayFacts : public DisplayFacts {
 public:
  int ScreenWidth() const override { return screenWidth; }
  int ScreenHeight() const override { return screenHeight; }
  int BitsPerPixel() const override { return bitsPerPixel; }
  int Planes() const override { return planes; }
  int CaptionHeight() const override { return captionHeight; }
  int PixelsPerInch() const override { return pixelsPerInch; }
  int screenWidth = 1024;
  int screenHeight = 768;
  int bitsPerPixel = 24;
  int planes = 1;
  int captionHeight = 20;
  int pixelsPerInch = 96;
};

class FakeSystemFacts : public SystemFacts {
 public:
  // A test makes a type unplayable by erasing it from the set.
  bool CanPlay(MediaFileType type) const override { return playable.count(type) != 0; }
  int VersionMajor() const override { return versionMajor; }
  int VersionMinor() const override { return versionMinor; }
  std::vector<std::string> ProgramParameters() const override { return parameters; }
  std::string ProgramPath() const override { return programPath; }
  MemoryFigures Memory() const override { return memory; }
  std::set<MediaFileType> playable = {MediaFileType::Wav, MediaFileType::Mid, MediaFileType::Avi, MediaFileType::Mov};
  int versionMajor = 4;
  int versionMinor = 0;
  std::vector<std::string> parameters;
  std::string programPath = "/opt/selvarune/bin/selvarune";
  MemoryFigures memory{1000000, 500000};
};

class FakeFontCatalog : public FontCatalog {
 public:
  // The match is exact, capitals included: "arial" is not found.
  bool IsInstalled(std::string_view faceName) const override { return faces.count(std::string(faceName)) != 0; }
  std::set<std::string> faces = {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "System"};
};

}  // namespace selvarune::testing
