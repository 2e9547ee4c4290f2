// A box left open in kiosk mode: the run's timer goes on inside its loop, the
// box is closed when the visitor's time is up, and the piece starts again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kiosk/kiosk_run.h"
#include "player/player_fixture.h"

namespace selvarune::testing {
namespace {

// The PIN box stands for every box: while it is open, a second passes and the
// kiosk's timer fires, until the box is closed or `secondsOpen` have passed.
class OpenBoxPrompts : public KioskPrompts {
 public:
  OpenBoxPrompts(FakeClock& clock, std::vector<std::string>& log) : clock_(clock), log_(log) {}
  void ShowIdleWarning(int secondsLeft) override { log_.push_back("warning " + std::to_string(secondsLeft)); }
  void HideIdleWarning() override {}
  std::optional<std::string> AskPin() override {
    return HoldOpen(secondsOpen) ? std::optional<std::string>("1111") : std::nullopt;
  }
  // True when the visitor answered it (it was not closed).
  bool HoldOpen(int seconds) {
    open_ = true;
    for (int second = 0; open_ && second < seconds; ++second) {
      clock_.now += 1000;
      kiosk->Tick();
    }
    const bool answered = open_;
    open_ = false;
    return answered;
  }
  void ShowPinLocked(int) override {}
  void CloseFrontBox() override {
    if (open_) log_.push_back("box closed at " + std::to_string(clock_.now / 1000) + " s");
    open_ = false;
  }

  KioskRun* kiosk = nullptr;
  int secondsOpen = 0;

 private:
  FakeClock& clock_;
  std::vector<std::string>& log_;
  bool open_ = false;
};

class KioskRunBoxesTest : public PlayerTest {
 protected:
  KioskRunBoxesTest() {
    AddScene("ACCUEIL");
    prompts.kiosk = &kiosk;
  }
  void OpenPinBoxFor(int seconds) {
    prompts.secondsOpen = seconds;
    kiosk.KeyPressed(123, KeyShifts{true, true, true});
  }
  void TickAfter(int seconds) {
    clock.now += static_cast<std::uint64_t>(seconds) * 1000;
    kiosk.Tick();
  }

  static KioskSettings Settings() {
    KioskSettings settings;
    settings.idleSeconds = 30;
    settings.idleWarningSeconds = 20;
    settings.pinHash = "set";
    return settings;
  }

  const KioskSettings settings = Settings();
  std::vector<std::string> log;
  OpenBoxPrompts prompts{clock, log};
  KioskRun kiosk{player,
                 player,
                 arbo,
                 settings,
                 clock,
                 prompts,
                 [](std::string_view, std::string_view) { return false; },
                 [this](std::string_view words) { log.emplace_back(words); }};
};

TEST_F(KioskRunBoxesTest, ABoxLeftOpenIsClosedWhenTheTimeIsUpAndThePieceStartsAgain) {
  kiosk.Activated();
  OpenPinBoxFor(600);
  // No warning over a box: at 30 + 20 s it is closed, and the next second resets.
  EXPECT_EQ(log, (std::vector<std::string>{"box closed at 50 s", "pin cancelled"}));
  TickAfter(1);
  EXPECT_EQ(log.back(), "reset idle");
  EXPECT_EQ(player.ModalResult(), kModalNone);
}

TEST_F(KioskRunBoxesTest, ABoxAnsweredInTimeStaysTheVisitorsAndIsNeverClosed) {
  kiosk.Activated();
  OpenPinBoxFor(45);
  EXPECT_EQ(log, (std::vector<std::string>{"pin wrong"}));
  TickAfter(29);  // the answer was the visitor's input: their time starts again from it
  EXPECT_EQ(log, (std::vector<std::string>{"pin wrong"}));
  TickAfter(1);
  EXPECT_EQ(log, (std::vector<std::string>{"pin wrong", "idle warning", "warning 20"}));
}

TEST_F(KioskRunBoxesTest, ABoxOfThePiecesStartIsClosedTooAndTheResetWaitsForItsEnd) {
  Add(arbo.startScene->init, "ReDefVar(INCONNU=1)");  // an error box
  bool first = true;
  boxes.whileShown = [&] {
    if (std::exchange(first, false)) prompts.HoldOpen(600);
  };
  kiosk.Activated();
  EXPECT_EQ(log, (std::vector<std::string>{"box closed at 50 s"}));
  TickAfter(1);
  EXPECT_EQ(log, (std::vector<std::string>{"box closed at 50 s", "reset idle"}));
  EXPECT_EQ(boxes.shown.size(), 2u);  // the fresh start's box, answered at once
}

}  // namespace
}  // namespace selvarune::testing
