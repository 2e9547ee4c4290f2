// The Qt run window under the offscreen platform: translated events, the modal
// result looked at after the outermost event, nested ticks inside a message
// box; and the cursors, the text painter and the PNG writer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/png_writer.h"
#include "platform/headless/unavailable_media.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_caption_band.h"
#include "platform/qt/qt_cursors.h"
#include "platform/qt/qt_display_facts.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_text_painter.h"
#include "support/qt_after_activation.h"
#include "support/qt_modal_answers.h"

namespace selvarune {
namespace {

using testing::TestApplication;

// Records the events; scripted reactions come from `onEvent`.
class RecordingEvents : public RunEvents {
 public:
  explicit RecordingEvents(QtRunWindow& runWindow) : window(runWindow) {}
  // The first event of a run gives the window its frame, its surface, a picture of the same size
  // and a running timer, so each test starts from one known geometry.
  void Activated() override {
    Log("activate");
    const int caption = QtDisplayFacts().CaptionHeight();
    // The frame is larger than the 320 by 240 surface: 322 wide, and 241 plus the platform's
    // caption high. The size and position checked after a run, 320 by 240 at (100, 100), follow
    // from these numbers.
    window.SetFrame(false, {100, 100, 100 + 322, 100 + 241 + caption});
    window.Surface().Resize(320, 240);
    picture = Bitmap(320, 240);
    window.StartTimer(20);
  }
  void Closed() override { Log("close"); }
  void MouseMoved(int x, int y) override { Log("move " + std::to_string(x) + " " + std::to_string(y)); }
  void MousePressed(MouseButton b) override { Log("down " + std::to_string(static_cast<int>(b))); }
  void MouseReleased(MouseButton b) override { Log("up " + std::to_string(static_cast<int>(b))); }
  void Clicked() override { Log("click"); }
  void DoubleClicked() override { Log("dblclick"); }
  void CharacterTyped(unsigned char c) override { Log("key " + std::to_string(c)); }
  // Scroll Lock alone is written down here, so the key events of the ordinary characters do not
  // add lines to the expected logs.
  void KeyPressed(int vk, KeyShifts s) override {
    if (vk == kVirtualKeyScrollLock) Log("keydown 145" + std::string(s.alt ? " alt" : ""));
  }
  // Ticks are counted but kept out of the log: how many arrive depends on timing, and the logs are
  // compared exactly.
  void TimerTicked() override {
    ++ticks;
    if (onTick) onTick();
  }
  void MediaReported(MediaDeviceId, MediaOutcome) override { Log("media"); }
  int ModalResult() const override { return modal; }
  const Bitmap& Picture() const override { return picture; }
  // The line is stored before the reaction runs, so whatever a reaction causes, even inside a
  // nested event loop, comes after it in the log. A reaction that logs is called again for its own
  // line and has to return at once for it.
  void Log(const std::string& line) {
    log.push_back(line);
    if (onEvent) onEvent(line);
  }

  QtRunWindow& window;
  Bitmap picture;
  std::vector<std::string> log;
  std::function<void(const std::string&)> onEvent;
  std::function<void()> onTick;
  int ticks = 0;
  // Reactions write this and the window reads it through ModalResult(); as long as it is
  // kModalNone the run goes on.
  int modal = kModalNone;
};

class QtRunWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { TestApplication(); }
  // sendEvent delivers the event before it returns and does not take ownership of it, so the event
  // can live on the stack.
  void Type(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&window, &press);
  }
  // RunModal does not return before the run is over, so a test hands its work over beforehand. The
  // log's first entry comes from Activated(), which makes a log that is no longer empty the sign
  // that the run has begun.
  void AfterActivation(std::function<void()> work) {
    testing::AfterActivation(
        window, [this] { return !events.log.empty(); }, std::move(work));
  }
  // Members are built in the order of their declaration, and before SetUp(). A QWidget needs an
  // application object to exist, so this one has to stay above `window`; the comma operator turns
  // the call into an initial value.
  bool applicationReady = (TestApplication(), true);
  UnavailableMediaDevices media;
  QtRunWindow window{media};
  RecordingEvents events{window};
};

TEST_F(QtRunWindowTest, KeysAndMouseReachTheHandlersTranslated) {
  AfterActivation([this] {
    Type(Qt::Key_Return, "\r");
    Type(Qt::Key_Backspace, "\b");
    // One character, two bytes in UTF-8; the run is expected to get the single Windows-1252 byte
    // 0xE9, logged as 233.
    Type(Qt::Key_Eacute, QString::fromUtf8("\xC3\xA9"));
    Type(Qt::Key_A, "a");
    // This key and the next carry no text, so the expected log has no line for either.
    Type(Qt::Key_F1, "");
    Type(Qt::Key_Left, "");
    Type(Qt::Key_ScrollLock, "", Qt::AltModifier);
    QTest::mouseMove(&window, QPoint(10, 12));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    // Escape comes last, as the reaction to it below ends the run.
    Type(Qt::Key_Escape, "\x1b");
  });
  events.onEvent = [this](const std::string& line) {
    if (line == "key 27") events.modal = kModalOk;
  };
  EXPECT_EQ(window.RunModal(events), kModalOk);
  // The click is expected between the press and the release, and the two keys without text leave
  // no gap between 97 and the Scroll Lock line.
  const std::vector<std::string> expected = {"activate",   "key 13", "key 8", "key 233", "key 97", "keydown 145 alt",
                                             "move 10 12", "down 0", "click", "up 0",    "key 27", "close"};
  EXPECT_EQ(events.log, expected);
  EXPECT_FALSE(window.isVisible());
  // The window is hidden by now but keeps the geometry that Activated() gave it.
  EXPECT_EQ(window.size(), QSize(320, 240));
  EXPECT_EQ(window.pos(), QPoint(100, 100));
}

// The window sees every key before its child controls: keys typed while the
// memo box has the focus still reach the run.
TEST_F(QtRunWindowTest, KeysTypedInTheMemoReachTheRun) {
  AfterActivation([this] {
    window.ShowMemo({8, 136, 193, 225}, {"ligne 1", "ligne 2"});
    auto* memo = window.findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    for (const auto& [key, text] : {std::pair{Qt::Key_A, QString("a")}, std::pair{Qt::Key_Escape, QString("\x1b")}}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
      // The event goes to the memo itself and not to the window, so the two key lines in the log
      // can only come from keys caught on their way to the child.
      QCoreApplication::sendEvent(memo, &press);
    }
  });
  events.onEvent = [this](const std::string& line) {
    if (line == "key 27") events.modal = kModalOk;
  };
  EXPECT_EQ(window.RunModal(events), kModalOk);
  // Each key appears once: it is neither lost to the memo nor reported a second time.
  EXPECT_EQ(events.log, (std::vector<std::string>{"activate", "key 97", "key 27", "close"}));
}

TEST_F(QtRunWindowTest, TicksRunInsideAMessageBoxAndTheRunEndsOnlyAfterTheOuterEvent) {
  QtApplication application;
  QtMessageBoxes boxes(application);
  int ticksInBox = 0;
  bool inBox = false;
  events.onTick = [&] {
    // Ticks also arrive before and after the box; those must neither count nor set the result.
    if (!inBox) return;
    ++ticksInBox;
    events.modal = kModalOk;  // asked inside the box: looked at after the key's work
  };
  events.onEvent = [&](const std::string& line) {
    // Besides the other events, this turns away the "after box" line logged below, which would
    // otherwise open a second box.
    if (line != "key 97") return;
    inBox = true;
    // Show() returns only when the box is closed, so the timer that accepts it is armed first. The
    // delay of 150 against a tick period of 20 leaves room for several ticks inside the box.
    QTimer::singleShot(150, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    boxes.Show("Bonjour", "", BoxButtons::Ok, BoxIcon::Information);
    inBox = false;
    events.Log("after box");
  };
  AfterActivation([this] { Type(Qt::Key_A, "a"); });
  EXPECT_EQ(window.RunModal(events), kModalOk);
  EXPECT_GT(ticksInBox, 0);
  // "after box" stands before "close": the result set by a tick inside the box did not cut short
  // the key event that opened it.
  EXPECT_EQ(events.log, (std::vector<std::string>{"activate", "key 97", "after box", "close"}));
}

TEST_F(QtRunWindowTest, ShowsItsSurfaceAsPresented) {
  QRgb shown = 0;
  QRgb shownAtOnce = 0;
  AfterActivation([&] {
    window.Surface().Fill({0, 0, 50, 50}, 0xFFFF0000u);
    // The same rectangle is presented three times in a row, as a run may do before the event loop
    // gets a chance to paint.
    for (int i = 0; i < 3; ++i) window.Present({0, 0, 50, 50});
    // The look at the window waits for a timer, so control goes back to the event loop first and
    // presented areas can be painted.
    QTimer::singleShot(30, &window, [&] {
      shown = window.grab(QRect(10, 10, 1, 1)).toImage().pixel(0, 0);
      // A later change, presented and flushed, shows as well.
      window.Surface().Fill({0, 0, 50, 50}, 0xFF0000FFu);
      window.Present({0, 0, 50, 50});
      // The flush names only the pixel (0, 0), while the probe below is at (20, 20): the larger
      // rectangle presented just before has to show as well, with no return to the event loop.
      window.PresentNow({0, 0, 1, 1});
      shownAtOnce = window.grab(QRect(20, 20, 1, 1)).toImage().pixel(0, 0);
      window.close();
    });
  });
  window.RunModal(events);
  // The alpha byte is forced on both results, so only the colour is compared.
  EXPECT_EQ(shown | 0xFF000000u, 0xFFFF0000u);
  EXPECT_EQ(shownAtOnce | 0xFF000000u, 0xFF0000FFu);
}

TEST_F(QtRunWindowTest, CaptionsShowOnABandOverTheBottomAndLeaveThePictureAlone) {
  constexpr QRgb kBlue = 0xFF3366CCu;
  QImage withCaptions;
  QImage afterwards;
  AfterActivation([&] {
    window.Surface().Fill({0, 0, 320, 240}, kBlue);
    window.PresentNow({0, 0, 320, 240});
    // Three lines and a long one: the band keeps two.
    window.ShowCaptions(
        {"Bonjour à tous", "une deuxième ligne bien plus longue que la fenêtre n'est large, coupée", "troisième"});
    withCaptions = window.grab().toImage();
    window.ShowCaptions({});
    // An empty list takes the captions down; this second grab is compared with the plain blue
    // picture.
    afterwards = window.grab().toImage();
    window.close();
  });
  window.RunModal(events);
  // The loop below reads rows counted from 239 upwards, so a grab of another height must stop the
  // test here.
  ASSERT_EQ(withCaptions.height(), 240);
  // The band's rows, from the bottom up: darker than the picture, with white text on them.
  int bandRows = 0;
  while (bandRows < 240 && withCaptions.pixel(1, 239 - bandRows) != kBlue) ++bandRows;
  EXPECT_GE(bandRows, 24 + 2 * 8);
  // The upper limit comes from the same function the band's code offers, so this check follows a
  // change of that limit, while the 40 rows above are fixed here.
  EXPECT_LE(bandRows, CaptionBandMostHeight(QSize(320, 240)));
  const QColor band = withCaptions.pixelColor(1, 238);
  // Half of the picture's blue, 0xCC, is 102: the band has to darken it by more than half without
  // hiding it altogether.
  EXPECT_LT(band.blue(), 0xCC / 2);
  EXPECT_GT(band.blue(), 0);  // semi-opaque: the picture shows through
  bool white = false;
  for (int y = 240 - bandRows; y < 240; ++y)
    for (int x = 0; x < 320; ++x) white = white || withCaptions.pixel(x, y) == 0xFFFFFFFFu;
  EXPECT_TRUE(white);
  EXPECT_EQ(withCaptions.pixel(160, 10), kBlue);
  // Over the picture, never in it: the surface stays blue, and the band goes with the captions.
  for (const int y : {0, 200, 239}) EXPECT_EQ(window.Surface().At(160, y), kBlue) << y;
  EXPECT_EQ(afterwards.pixel(1, 238), kBlue);
  EXPECT_EQ(afterwards.pixel(160, 230), kBlue);
  // The list itself is emptied too, not just the band hidden.
  EXPECT_TRUE(window.Captions().isEmpty());
}

// After a program started behind it (Exec mode 4), the run window takes the
// focus back, and again when the program's window shows a little later.
TEST_F(QtRunWindowTest, BringToTopTakesTheFocusBackAndAgainAfterALateWindow) {
  QWidget other;
  other.resize(50, 50);
  // The result of the wait is dropped on purpose: some platforms activate no window at all, and
  // the callers look at activeWindow() themselves.
  const auto activate = [](QWidget& widget) {
    widget.show();
    widget.raise();
    widget.activateWindow();
    (void)QTest::qWaitForWindowActive(&widget, 500);
  };
  QWidget* afterBringing = nullptr;
  QWidget* afterLateWindow = nullptr;
  AfterActivation([&] {
    activate(other);
    // Where the other window cannot become active there is nothing to take back. The run is closed
    // with `afterBringing` still null, which the code after the run turns into a skip.
    if (QApplication::activeWindow() != &other) {
      window.close();
      return;
    }
    window.BringToTop();
    (void)QTest::qWaitForWindowActive(&window, 500);
    afterBringing = QApplication::activeWindow();
    // BringToTop() is not called again for this second loss of focus; the wait that follows gives
    // the window up to 5000 ms to come back by itself.
    activate(other);  // the started program's window maps
    (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 5000);
    afterLateWindow = QApplication::activeWindow();
    window.close();
  });
  window.RunModal(events);
  if (afterBringing == nullptr) GTEST_SKIP() << "this platform does not activate windows";
  EXPECT_EQ(afterBringing, &window);
  EXPECT_EQ(afterLateWindow, &window);
}

TEST_F(QtRunWindowTest, CloseRequestEndsWithCancel) {
  AfterActivation([this] { window.close(); });
  // No reaction sets a result here, so kModalCancel comes from the window's own handling of the
  // close.
  EXPECT_EQ(window.RunModal(events), kModalCancel);
  EXPECT_EQ(events.log.back(), "close");
}

TEST(QtCursorsTest, AllFiftyOneImagesAreWellFormedAndSelectApplicationWide) {
  TestApplication();
  QtCursors cursors;
  // The images are numbered from 1 to 51 without a gap, and 52 is the first number refused.
  for (int n = 1; n <= 51; ++n) EXPECT_TRUE(cursors.Load(n)) << n;
  EXPECT_FALSE(cursors.Load(52));
  cursors.Select(33);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  // Zero selects no image: the override is expected to be gone altogether, not replaced by another
  // cursor.
  cursors.Select(0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtTextPainterTest, PaintsOnlyTheCharactersInTheColour) {
  TestApplication();
  QtTextPainter painter;
  // The opaque green ground is a colour the text never has, so any pixel that differs from it was
  // painted.
  Bitmap target(200, 60, 0xFF00FF00u);
  TextFont font;
  font.faceName = "Arial";
  font.height = -20;
  // The font's colour has red in its low byte, while a pixel has it in bits 16 to 23: 0x0000FF
  // here becomes 0xFFFF0000 in the bitmap.
  font.colour = 0x0000FF;  // red
  const Rect drawn = painter.Draw(target, 10, 10, "Score: 7", font);
  EXPECT_GT(drawn.Width(), 30);
  int red = 0;
  int other = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      const Pixel p = target.At(x, y);
      if (p == 0xFFFF0000u) {
        ++red;
      } else if (p != 0xFF00FF00u) {
        ++other;
      }
      // The returned rectangle must hold every painted pixel, with its right and bottom edges
      // excluded.
      if (p != 0xFF00FF00u) {
        EXPECT_TRUE(x >= drawn.left && x < drawn.right && y >= drawn.top && y < drawn.bottom);
      }
    }
  EXPECT_GT(red, 20);
  // Smoothed edges would mix red and green and be counted here.
  EXPECT_EQ(other, 0);  // no smoothing, transparent background
}

TEST(PngWriterTest, QtReadsBackTheSamePixels) {
  TestApplication();
  // Even at three bytes a pixel this makes 108000 bytes, and a stored deflate block holds at most
  // 65535.
  Bitmap bitmap(300, 120);  // more than one stored block
  // The terms run past one byte and spill into the next channel: x * 7 reaches 2093. This is
  // harmless to the comparison, which uses what the bitmap holds, and the alpha bits are already
  // all set.
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 300; ++x)
      bitmap.Set(x, y, 0xFF000000u | static_cast<Pixel>((x * 7) << 16 | (y * 3) << 8 | (x ^ y)));
  const auto png = EncodePng(bitmap);
  QImage image;
  ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
  ASSERT_EQ(image.width(), 300);
  ASSERT_EQ(image.height(), 120);
  for (int y = 0; y < 120; y += 7)
    for (int x = 0; x < 300; x += 11) EXPECT_EQ(image.pixel(x, y) | 0xFF000000u, bitmap.At(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace selvarune
