// Kiosk mode on the Qt run window under the offscreen platform: close
// requests do nothing, touches act as left clicks, the pointer hides at rest,
// the idle warning's button and the PIN box that never shows what is typed;
// the input feed that gives the monkey's lines to the window and its boxes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/unavailable_media.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_cursors.h"
#include "platform/qt/qt_input_feed.h"
#include "platform/qt/qt_kiosk_guard.h"
#include "platform/qt/qt_kiosk_prompts.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_windows1252.h"
#include "support/qt_after_activation.h"
#include "support/qt_modal_answers.h"

namespace selvarune {
namespace {

using testing::TestApplication;

// Writes the events it logs as short lines of text, so a test can compare a whole run, order
// included, with one list. It also steers the run: the window asks it for the picture and for the
// modal result that ends the loop.
class KioskEvents : public RunEvents {
 public:
  explicit KioskEvents(QtRunWindow& runWindow) : window(runWindow) {}
  // The frame, the surface and the picture are given the same 320 x 240 size. The line is logged
  // last, because the fixture's AfterActivation takes a log with something in it as the sign that
  // the window is ready.
  void Activated() override {
    window.SetFrame(true, {0, 0, 320, 240});
    window.Surface().Resize(320, 240);
    picture = Bitmap(320, 240);
    Log("activate");
  }
  void Closed() override { Log("close"); }
  void MouseMoved(int, int) override {}
  void MousePressed(MouseButton b) override { Log("down " + std::to_string(static_cast<int>(b))); }
  void MouseReleased(MouseButton b) override { Log("up " + std::to_string(static_cast<int>(b))); }
  void Clicked() override { Log("click"); }
  void DoubleClicked() override {}
  void CharacterTyped(unsigned char c) override { Log("key " + std::to_string(c)); }
  void KeyPressed(int, KeyShifts) override {}
  void TimerTicked() override {}
  void MediaReported(MediaDeviceId, MediaOutcome) override {}
  // The run goes on while this gives kModalNone. A test ends it by setting modal and then sending
  // one more event.
  int ModalResult() const override { return modal; }
  const Bitmap& Picture() const override { return picture; }
  // The line is stored before the hook is called, so the hook finds it in the log. The hook may be
  // unset, and calling an empty std::function would throw.
  void Log(const std::string& line) {
    log.push_back(line);
    if (onEvent) onEvent(line);
  }

  QtRunWindow& window;
  Bitmap picture;
  std::vector<std::string> log;
  std::function<void(const std::string&)> onEvent;
  int modal = kModalNone;
};

class QtKioskWindowTest : public ::testing::Test {
 protected:
  // Must be called before RunModal, which does not return until the run ends. The work waits until
  // the log has its first line, and what it captures by reference has to live until RunModal
  // returns.
  void AfterActivation(std::function<void()> work) {
    testing::AfterActivation(
        window, [this] { return !events.log.empty(); }, std::move(work));
  }
  // Members are built in the order they are declared, and a Qt widget cannot be made before the
  // application object. The comma expression makes the call first and then gives true, so this
  // member must stay above window.
  bool applicationReady = (TestApplication(), true);
  UnavailableMediaDevices media;
  QtRunWindow window{media};
  KioskEvents events{window};
};

TEST_F(QtKioskWindowTest, CloseRequestsDoNothingAndTouchesActAsLeftClicks) {
  window.SetKioskMode(true);
  // Ours to delete: a device left registered shows as a leak.
  const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
  AfterActivation([&] {
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window.close();  // the window manager's close (Alt+F4, its button)
    // The sequence object is a temporary that sends its touch points when destroyed, at the end of
    // the statement. Press and release therefore arrive as two events.
    QTest::touchEvent(&window, touchScreen.get()).press(0, QPoint(30, 40));
    QTest::touchEvent(&window, touchScreen.get()).release(0, QPoint(30, 40));
    QTest::keyClick(&window, Qt::Key_Escape);
    QTimer::singleShot(50, &window, [&] {
      events.modal = kModalOk;  // looked at after the next event: the key going down
      QTest::keyClick(&window, Qt::Key_B);
    });
  });
  EXPECT_EQ(window.RunModal(events), kModalOk);
  // The close request adds nothing between "activate" and "down 0"; the one "close" comes at the
  // end of the run. Escape arrives as character 27 and closes nothing. The click is told before
  // the button's release. The final B leaves no line, since the run ends on its key press.
  EXPECT_EQ(events.log, (std::vector<std::string>{"activate", "down 0", "click", "up 0", "key 27", "close"}));
}

TEST_F(QtKioskWindowTest, ThePointerHidesAtRestAndShowsOnMovementAndPressesAreTold) {
  window.resize(200, 200);
  window.show();
  QtCursors cursors;
  std::vector<std::pair<int, int>> presses;
  int moves = 0;
  {
    // The guard takes one callback for activity and one for the position of a press. The third
    // argument turns hiding on; with 0, as in the second guard below, PointerResting changes
    // nothing.
    QtKioskGuard guard(
        window, cursors, 3, [&] { ++moves; }, [&](int x, int y) { presses.emplace_back(x, y); });
    // Called directly, so the test does not have to wait for the pointer to rest.
    guard.PointerResting();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    QTest::mouseMove(&window, QPoint(10, 10));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the standard arrow again
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
    // One pair only: the release is not told as a press.
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{5, 7}}));
    EXPECT_GE(moves, 1);
    // Hidden once more just before the scope ends, so that the next check shows the guard's
    // destructor bringing the pointer back.
    guard.PointerResting();
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // a guard gone leaves the pointer shown
  QtKioskGuard never(
      window, cursors, 0, [] {}, [](int, int) {});
  never.PointerResting();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  window.hide();
}

TEST_F(QtKioskWindowTest, TheIdleWarningCountsDownAndItsButtonContinues) {
  window.resize(640, 480);
  window.show();
  QtApplication application;
  QtMessageBoxes boxes(application);
  int continued = 0;
  QtKioskPrompts prompts(window, boxes, [&] { ++continued; });
  prompts.ShowIdleWarning(20);
  ASSERT_TRUE(prompts.warning_->isVisible());
  // The literal is split after \xA8 because a hex escape takes in as many hex digits as follow,
  // and the c and e of "ce" would be read as part of it.
  EXPECT_EQ(prompts.countdown_->text(), QString::fromUtf8("La pi\xC3\xA8"
                                                          "ce recommence dans 20 s"));
  EXPECT_NE(
      prompts.warning_->findChild<QLabel*>()->text().indexOf(QString::fromUtf8("\xC3\x8Ates-vous encore l\xC3\xA0 ?")),
      -1);
  // A second call while the warning is up changes the number in the same label.
  prompts.ShowIdleWarning(19);
  EXPECT_EQ(prompts.countdown_->text(), QString::fromUtf8("La pi\xC3\xA8"
                                                          "ce recommence dans 19 s"));
  EXPECT_EQ(prompts.continueButton_->text(), "Continuer");
  QTest::mouseClick(prompts.continueButton_, Qt::LeftButton);
  EXPECT_EQ(continued, 1);
  prompts.HideIdleWarning();
  EXPECT_FALSE(prompts.warning_->isVisible());
  window.hide();
}

TEST_F(QtKioskWindowTest, ThePinBoxShowsDotsAndGivesWhatWasTyped) {
  QtApplication application;
  QtMessageBoxes boxes(application);
  QtKioskPrompts prompts(window, boxes, [] {});
  // Starts as Normal, so the test fails if the timer's work never reaches the dialog.
  QLineEdit::EchoMode echo = QLineEdit::Normal;
  // AskPin blocks in the dialog's own event loop. A timer of 0 set beforehand fires inside that
  // loop, when the box is already the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    echo = dialog->textEchoMode();
    dialog->setTextValue("2468");
    dialog->accept();
  });
  EXPECT_EQ(prompts.AskPin(), std::optional<std::string>("2468"));
  EXPECT_EQ(echo, QLineEdit::Password);
  // Closing the box gives no value at all, which the caller can tell apart from text that was
  // entered.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(prompts.AskPin(), std::nullopt);
}

TEST_F(QtKioskWindowTest, ABoxLeftOpenClosesAsItsCloseButtonWouldAndInputInItIsTheVisitors) {
  QtApplication application;
  QtMessageBoxes boxes(application);
  QtCursors cursors;
  int moves = 0;
  QtKioskGuard guard(
      window, cursors, 3, [&] { ++moves; }, [](int, int) {});
  QtKioskPrompts prompts(window, boxes, [] {});
  prompts.CloseFrontBox();  // none open: nothing happens
  // What happens while the box is open is noted in locals and checked after Show returns.
  bool shownOverTheBox = false;
  int movesByTheKey = 0;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    // The key goes to the box and not to the run window, yet the guard must count it as activity.
    // The count is copied at once so that the pointer's move can be told from it later.
    QTest::keyClick(box, Qt::Key_A);
    movesByTheKey = moves;
    guard.PointerResting();
    QTest::mouseMove(box, QPoint(5, 5));
    shownOverTheBox = QGuiApplication::overrideCursor() == nullptr;
    // This is what lets Show return. A box with only an OK button answers Ok when closed, while
    // the PIN box closed the same way gives nothing.
    prompts.CloseFrontBox();
  });
  EXPECT_EQ(boxes.Show("Le son manque", "", BoxButtons::Ok, BoxIcon::Warning), BoxAnswer::Ok);
  EXPECT_GE(movesByTheKey, 1);
  EXPECT_GT(moves, movesByTheKey);  // and by the pointer's move
  EXPECT_TRUE(shownOverTheBox);
  QTimer::singleShot(0, [&] { prompts.CloseFrontBox(); });
  EXPECT_EQ(prompts.AskPin(), std::nullopt);
}

TEST_F(QtKioskWindowTest, TheInputFeedGivesItsLinesAsTheWindowSystemWould) {
  window.SetKioskMode(true);
  // The feed reads from ends[0], and the test plays the writer on ends[1].
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  QtInputFeed feed(window, ends[0]);
  AfterActivation([&] {
    // A line cut in two by the writer arrives whole; an unknown one is skipped.
    const std::string first = "close\nclick 30 40\nwave\nkey 66\nkey 27\nkey 1";
    // The text ends in "key 1" with no newline, so the feed has to hold that piece back until the
    // rest comes.
    ASSERT_EQ(write(ends[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
    // The pause lets the complete lines be handled first. Setting modal earlier would end the run
    // on one of them.
    QTimer::singleShot(50, &window, [&] {
      events.modal = kModalOk;  // the run ends on the joined line's key going down
      ASSERT_EQ(write(ends[1], "3\n", 2), 2);
    });
  });
  EXPECT_EQ(window.RunModal(events), kModalOk);
  close(ends[1]);
  // The "close" line is ignored as a window close is in kiosk mode, and "wave" leaves no trace.
  // Key 66 is the B key, typed without shift as b, character 98. The joined "key 13" ends the run
  // and is not logged.
  EXPECT_EQ(events.log, (std::vector<std::string>{"activate", "down 0", "click", "up 0", "key 98", "key 27", "close"}));
}

TEST_F(QtKioskWindowTest, TheInputFeedTypesIntoTheBoxInFront) {
  QtApplication application;
  QtMessageBoxes boxes(application);
  QtKioskPrompts prompts(window, boxes, [] {});
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  QtInputFeed feed(window, ends[0]);
  // Give hands over a line directly, without the pipe. The digits must come before key 13, the
  // Enter key, which accepts the box.
  QTimer::singleShot(0, [&] { feed.Give("type 2468"), feed.Give("key 13"); });
  EXPECT_EQ(prompts.AskPin(), std::optional<std::string>("2468"));
  // Closing drops the digits already typed: the answer is empty, not "11".
  QTimer::singleShot(0, [&] { feed.Give("type 11"), feed.Give("close"); });
  EXPECT_EQ(prompts.AskPin(), std::nullopt);
  close(ends[1]);
}

}  // namespace
}  // namespace selvarune
