/*
 * Exercises the window in which an author picks a rectangle, or a place for a picture or a text,
 * on a background. PickZone blocks while a queued step plays mouse, keyboard and menu actions. It
 * returns true once a zone is picked, false when cancelled, and leaves the corners in the form's
 * fields. Files, file dialogs and message boxes are fakes, filled before the step and examined
 * after it. The focus frame is tested too, since the picker counts on a second drawing to erase
 * the first.
 */
#include "dialogs/zone_picker.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <array>

#include "dialogs/dialog_test_support.h"
#include "dialogs/focus_frame.h"
#include "dialogs/qt_conversions.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_image_files.h"
#include "support/fake_paths.h"
#include "support/fake_platform.h"

namespace selvarune {
namespace {

using testing::WhenShown;

// A picture whose pixels vary with position, so that a stray or shifted frame shows up in a
// comparison; a plain colour would hide a shift. Pixel (100, 50) is 700 << 8 | 150, which gives
// 0xFF02BC96.
Bitmap Gradient(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.Set(x, y, 0xFF000000u | static_cast<Pixel>((x * 7) << 8 | (y * 3)));
  }
  return picture;
}

// An entry that shows a bitmap at (x, y). The position is narrowed to 16 bits, and the file name
// is taken as raw bytes.
std::unique_ptr<ActionEntry> Bmp(int x, int y, const char* file) {
  auto entry = std::make_unique<ActionEntry>();
  entry->kind = ActionKind::BMP;
  entry->number1 = static_cast<std::int16_t>(x);
  entry->number2 = static_cast<std::int16_t>(y);
  entry->text = file;
  return entry;
}

class PickerTest : public ::testing::Test, public testing::WithApplication {
 protected:
  // The form is already built when this body runs, so each test starts on a 300 x 200 background.
  PickerTest() { form.SetBackground(Gradient(300, 200)); }

  struct Corners {
    int x1, y1, x2, y2;
    friend bool operator==(const Corners&, const Corners&) = default;
  };
  // Gathers the four public results into one value, so that a mismatch is a single failure.
  Corners Picked() const { return {form.x1, form.y1, form.x2, form.y2}; }

  // The fakes come before the form because it is built from them. Tests go on filling them
  // afterwards, and the picker has to see those later changes.
  testing::FakeImageFiles images;
  testing::FakeFileDialogs fileDialogs;
  testing::FakeMessageBoxes boxes;
  testing::FakePaths paths;
  ZonePicker form{PickerServices{images, fileDialogs, boxes, paths}};
};

TEST_F(PickerTest, FirstShownWithACaptionOfItsOwn) {
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Choix d'une zone ou d'une position"));
}

TEST_F(PickerTest, RectangleIsThePressAndReleasePointsInTheirOrder) {
  struct Case {
    QPoint press, release;
    Corners picked;
    const char* caption;
  };
  // A click without movement, a drag up and to the left, and a drag down and to the right. The
  // corners are not sorted: L is x2 - x1 = 120 - 200 = -80 and H is 90 - 150 = -60.
  for (const Case& c : {Case{{100, 50}, {100, 50}, {100, 50, 100, 50}, "M1(100, 50) M2(100, 50) (L=0, H=0)"},
                        Case{{200, 150}, {120, 90}, {200, 150, 120, 90}, "M1(200, 150) M2(120, 90) (L=-80, H=-60)"},
                        Case{{10, 20}, {50, 80}, {10, 20, 50, 80}, "M1(10, 20) M2(50, 80) (L=40, H=60)"}}) {
    const Bitmap before = form.Background();
    Bitmap framed = before;
    // The expected look is made by the frame function itself on a copy, leaving the original for
    // the comparison after the pick.
    DrawFocusFrame(framed, c.press.x(), c.press.y(), c.release.x(), c.release.y());
    WhenShown([&] {
      // A move before any press gives the plain position caption. The offset keeps this point
      // apart from the press point.
      const QPoint hover = c.press + QPoint(1, 2);
      QTest::mouseMove(form.canvas_, hover);
      EXPECT_EQ(form.windowTitle(), QString::asprintf("(%d, %d)", hover.x(), hover.y()));
      QTest::mousePress(form.canvas_, Qt::LeftButton, {}, c.press);
      QTest::mouseMove(form.canvas_, c.release);
      EXPECT_EQ(form.windowTitle().toStdString(), c.caption);
      // The frame shows on the window while dragging, not in the picture.
      EXPECT_EQ(form.canvas_->grab().toImage().pixel(c.press.x(), c.press.y()),
                ToQImage(framed).pixel(c.press.x(), c.press.y()));
      // For a rectangle the release is what ends the pick.
      QTest::mouseRelease(form.canvas_, Qt::LeftButton, {}, c.release);
    });
    ASSERT_TRUE(form.PickZone(ModeRectangle));
    EXPECT_EQ(Picked(), c.picked);
    EXPECT_EQ(form.Background(), before);
  }
}

TEST_F(PickerTest, PicturePieceDropsWithItsRectangle) {
  form.SetPiecePicture(Bitmap(64, 32, 0xFFFF0000u));
  WhenShown([this] {
    EXPECT_TRUE(form.picturePiece_->isVisible());
    QTest::mouseMove(form.canvas_, QPoint(150, 120));
    EXPECT_EQ(form.picturePiece_->pos(), QPoint(150, 120));
    // The pointer holds the piece by its top-left corner, and the second corner adds the 64 x 32
    // size: 150 + 64 = 214, 120 + 32 = 152.
    EXPECT_EQ(form.windowTitle().toStdString(), "M1(150, 120) M2(214, 152)");
    // For a piece the press alone ends the pick, and it drops at the press point, not where the
    // last move left it.
    QTest::mousePress(form.canvas_, Qt::LeftButton, {}, QPoint(10, 20));
  });
  ASSERT_TRUE(form.PickZone(ModePicture));
  EXPECT_EQ(Picked(), (Corners{10, 20, 74, 52}));
  // The mode goes back to rectangle after the pick, so a caller must pass the piece mode again, as
  // the next call does.
  EXPECT_EQ(form.mode, ModeRectangle);

  // Over the piece itself the piece follows by the offset; a press drops it where it is.
  WhenShown([this] {
    QTest::mouseMove(form.canvas_, QPoint(100, 100));
    // Coordinates here are relative to the piece: from (100, 100), a move at (5, 6) puts it at
    // (105, 106). The caption of this path has no space after its commas, unlike that of a move
    // over the canvas.
    QTest::mouseMove(form.picturePiece_, QPoint(5, 6));
    EXPECT_EQ(form.picturePiece_->pos(), QPoint(105, 106));
    EXPECT_EQ(form.windowTitle().toStdString(), "M1(105,106) M2(169,138)");
    // The point inside the piece does not count for the result: the corners stay (105, 106) and
    // (169, 138).
    QTest::mousePress(form.picturePiece_, Qt::LeftButton, {}, QPoint(1, 1));
  });
  ASSERT_TRUE(form.PickZone(ModePicture));
  EXPECT_EQ(Picked(), (Corners{105, 106, 169, 138}));
}

TEST_F(PickerTest, TextPieceDropsWithItsRectangle) {
  Font font;
  form.SetPieceText("Selvarune", font);
  QSize size;
  WhenShown([&] {
    EXPECT_TRUE(form.textPiece_->isVisible());
    EXPECT_FALSE(form.picturePiece_->isVisible());
    // The size of a text depends on the font the system supplies, so it is measured while shown
    // instead of being written as numbers.
    size = form.textPiece_->size();
    QTest::mousePress(form.canvas_, Qt::LeftButton, {}, QPoint(40, 50));
  });
  ASSERT_TRUE(form.PickZone(ModeText));
  EXPECT_GT(size.width(), 0);
  EXPECT_EQ(Picked(), (Corners{40, 50, 40 + size.width(), 50 + size.height()}));
}

TEST_F(PickerTest, EscapeRetourAndCloseCancel) {
  const std::vector<std::function<void()>> cancels = {
      [this] { QTest::keyClick(&form, Qt::Key_Escape); },
      [this] {
        // Starts a rectangle and leaves the button down, so that Escape arrives while a frame is
        // on screen.
        QTest::mousePress(form.canvas_, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseMove(form.canvas_, QPoint(60, 60));
        QTest::keyClick(&form, Qt::Key_Escape);  // in the middle of a drag
      },
      [this] { form.backItem_->trigger(); }, [this] { form.close(); }};
  const Bitmap before = form.Background();
  for (const auto& cancel : cancels) {
    // The same form goes through each way out in turn, so a cancelled pick, even one stopped in a
    // drag, must leave it ready for the next.
    WhenShown(cancel);
    EXPECT_FALSE(form.PickZone(ModeRectangle));
    EXPECT_EQ(form.Background(), before);
  }
}

TEST_F(PickerTest, BoutonChoosesTwoPicturesThenPlacesTheRaisedOne) {
  // B2.BMP has no picture registered, yet no error box is expected: the pressed picture is just
  // named, while the raised one is read for its size.
  images.pictures["/art/B1.BMP"] = Bitmap(40, 20, 0xFF00FF00u);
  fileDialogs.answers = {"/art/B1.BMP", "/art/B2.BMP"};
  WhenShown([this] {
    // The command changes a running pick: it was opened for a rectangle, and now the raised
    // picture is the piece to place.
    form.buttonItem_->trigger();
    EXPECT_TRUE(form.picturePiece_->isVisible());
    QTest::mousePress(form.canvas_, Qt::LeftButton, {}, QPoint(100, 50));
  });
  ASSERT_TRUE(form.PickZone(ModeRectangle));
  EXPECT_EQ(form.RaisedPicture, "/art/B1.BMP");
  EXPECT_EQ(form.PressedPicture, "/art/B2.BMP");
  // The 40 x 20 picture dropped at (100, 50) ends at (140, 70).
  EXPECT_EQ(Picked(), (Corners{100, 50, 140, 70}));
  ASSERT_EQ(boxes.Texts(), (std::vector<std::string>{"Cliquez sur Ok pour choisir\nle dessin du bouton lev\xE9",
                                                     "Cliquez sur Ok pour choisir\nle dessin du bouton enfonc\xE9"}));
  EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::OkCancel);
  ASSERT_EQ(fileDialogs.asked.size(), 2u);
  EXPECT_EQ(fileDialogs.asked[0].filter, "Windows Bitmap|*.BMP");
  // The second file dialog starts from the file chosen in the first.
  EXPECT_EQ(fileDialogs.asked[1].initialPath, "/art/B1.BMP");
  EXPECT_EQ(form.OpenDialogFileName(), "/art/B2.BMP");
}

TEST_F(PickerTest, BoutonPicturesInsideTheArbosFolderAreNamedRelativeToIt) {
  images.pictures["/art/boutons/B1.BMP"] = Bitmap(40, 20, 0xFF00FF00u);
  // The folder of this file, /art, is the base for relative names.
  form.SetArboFile("/art/demo.arb");
  fileDialogs.answers = {"/art/boutons/B1.BMP", "/ailleurs/B2.BMP"};
  WhenShown([this] {
    form.buttonItem_->trigger();
    QTest::mousePress(form.canvas_, Qt::LeftButton, {}, QPoint(100, 50));
  });
  ASSERT_TRUE(form.PickZone(ModeRectangle));
  // The relative name is written with a backslash, whatever separator the system uses; a picture
  // outside the folder keeps its full path.
  EXPECT_EQ(form.RaisedPicture, "boutons\\B1.BMP");
  EXPECT_EQ(form.PressedPicture, "/ailleurs/B2.BMP");
  EXPECT_EQ(Picked(), (Corners{100, 50, 140, 70}));  // the picture itself was read
}

TEST_F(PickerTest, BoutonStoppedEarlyKeepsTheModeAndWhatWasChosen) {
  // Cancel at the second confirmation: the raised picture stays, no pressed one.
  fileDialogs.answers = {"/art/B1.BMP"};
  boxes.answers = {BoxAnswer::Ok, BoxAnswer::Cancel};
  WhenShown([this] {
    form.buttonItem_->trigger();
    EXPECT_FALSE(form.picturePiece_->isVisible());
    // A press, move and release still give a rectangle, which shows that the abandoned command did
    // not switch the mode.
    QTest::mousePress(form.canvas_, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(form.canvas_, QPoint(7, 8));
    QTest::mouseRelease(form.canvas_, Qt::LeftButton, {}, QPoint(7, 8));
  });
  ASSERT_TRUE(form.PickZone(ModeRectangle));
  EXPECT_EQ(form.RaisedPicture, "/art/B1.BMP");
  EXPECT_EQ(form.PressedPicture, "");
  EXPECT_EQ(Picked(), (Corners{5, 6, 7, 8}));

  // Cancel at the first confirmation: no file dialog; the names are reset on opening.
  boxes.answers = {BoxAnswer::Cancel};
  WhenShown([this] {
    form.buttonItem_->trigger();
    EXPECT_EQ(form.RaisedPicture, "");
    form.backItem_->trigger();
  });
  EXPECT_FALSE(form.PickZone(ModeRectangle));
  // The one request dates from the first half of the test; the second half added none.
  EXPECT_EQ(fileDialogs.asked.size(), 1u);
}

TEST_F(PickerTest, FondLoadsTheChosenBitmapAndReportsUnreadableOnes) {
  images.pictures["/art/FOND.BMP"] = Bitmap(320, 240, 0xFF123456u);
  // Answers are used in order: the first command gets a readable bitmap, the second a name with no
  // picture behind it.
  fileDialogs.answers = {"/art/FOND.BMP", "/art/BAD.BMP"};
  WhenShown([this] {
    form.backgroundItem_->trigger();
    // The canvas takes the size of the new background.
    EXPECT_EQ(form.canvas_->size(), QSize(320, 240));
    form.backgroundItem_->trigger();
    form.backItem_->trigger();
  });
  form.PickZone(ModeRectangle);
  // The failed load reports its error and leaves the earlier background in place.
  EXPECT_EQ(form.Background(), Bitmap(320, 240, 0xFF123456u));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
}

// The frame of the rectangle in force goes with the background chosen with
// "&Fond" while picking, so that the caller's second drawing removes it.
TEST_F(PickerTest, AFrameInForceLeavesNoTraceOnABackgroundChosenMeanwhile) {
  const Bitmap chosen(320, 240, 0xFF123456u);
  images.pictures["/art/FOND.BMP"] = chosen;
  fileDialogs.answers = {"/art/FOND.BMP"};
  // Drawn into the background picture itself, unlike the frame of a drag, which is on the window
  // alone.
  form.DrawFocusFrame(20, 10, 120, 90);
  WhenShown([this, &chosen] {
    form.backgroundItem_->trigger();
    Bitmap framed = chosen;
    DrawFocusFrame(framed, 20, 10, 120, 90);
    EXPECT_EQ(form.Background(), framed);  // the rectangle in force shows on it too
    form.backItem_->trigger();
  });
  form.PickZone(ModeRectangle);
  // Drawing the same rectangle again removes it. Had the new background come without the frame,
  // this call would have added one.
  form.DrawFocusFrame(20, 10, 120, 90);
  EXPECT_EQ(form.Background(), chosen);
}

TEST_F(PickerTest, LoadPickerBackgroundTakesTheFirstOtherFullScreenBmp) {
  images.pictures["A.BMP"] = Bitmap(8, 8, 0xFF0000FFu);
  images.pictures["B.BMP"] = Bitmap(9, 9, 0xFF00FF00u);
  ActionList init;
  // Order matters: the search passes over the entry at (10, 0) and takes the first that qualifies
  // after it.
  init.push_back(Bmp(10, 0, "C.BMP"));  // not at (0, 0)
  init.push_back(Bmp(0, 0, "A.BMP"));
  init.push_back(Bmp(0, 0, "B.BMP"));
  form.LoadPickerBackground(init);
  EXPECT_EQ(form.Background(), images.pictures["A.BMP"]);
  EXPECT_EQ(form.OpenDialogFileName(), "A.BMP");
  form.LoadPickerBackground(init);  // A.BMP is the dialog's file now: B.BMP is next
  EXPECT_EQ(form.Background(), images.pictures["B.BMP"]);

  ActionList none;
  // B.BMP is at (0, 0) but is already the dialog's current file, so it does not count as another
  // one.
  none.push_back(Bmp(0, 0, "B.BMP"));
  form.LoadPickerBackground(none);  // nothing qualifies: the background stays
  EXPECT_EQ(form.Background(), images.pictures["B.BMP"]);
  // Two reads for three calls: entries that are passed over are not loaded.
  EXPECT_EQ(images.loaded.size(), 2u);

  ActionList unreadable;
  unreadable.push_back(Bmp(0, 0, "GON\xC9.BMP"));
  // An unreadable picture is thrown to the caller here, whereas the background command shows a
  // message box.
  EXPECT_THROW(form.LoadPickerBackground(unreadable), ArboError);
  EXPECT_EQ(images.loaded.back(), "GON\u00c9.BMP");  // windows-1252 names reach the disk as UTF-8
}

TEST(FocusFrameTest, DottedOutlineThatASecondDrawingRemoves) {
  const Bitmap before = Gradient(20, 10);
  // Besides a normal rectangle: swapped corners, one reaching past the picture on each side, one
  // without width, and one of a single pixel. Drawing twice must restore the picture in each case,
  // including where the frame is cut off.
  for (const auto& [x1, y1, x2, y2] :
       std::vector<std::array<int, 4>>{{2, 2, 12, 8}, {12, 8, 2, 2}, {-5, -5, 30, 30}, {3, 3, 3, 9}, {0, 0, 1, 1}}) {
    Bitmap picture = before;
    DrawFocusFrame(picture, x1, y1, x2, y2);
    DrawFocusFrame(picture, x1, y1, x2, y2);
    EXPECT_EQ(picture, before);
  }
  // On opaque black an inverted pixel turns white with its alpha unchanged, so the dots can be
  // read directly.
  Bitmap picture(20, 10, 0xFF000000u);
  DrawFocusFrame(picture, 12, 8, 2, 2);  // corners in any order
  EXPECT_EQ(picture.At(2, 2), 0xFFFFFFFFu);
  EXPECT_EQ(picture.At(3, 2), 0xFF000000u);  // dotted
  EXPECT_EQ(picture.At(4, 2), 0xFFFFFFFFu);
  // The larger coordinates are excluded: corners 2..12 and 2..8 cover columns 2 to 11 and rows 2
  // to 7.
  EXPECT_EQ(picture.At(11, 7), 0xFFFFFFFFu);  // the bottom-right corner
  EXPECT_EQ(picture.At(5, 5), 0xFF000000u);   // the inside is untouched
  EXPECT_EQ(picture.At(12, 2), 0xFF000000u);  // the right edge is column 11
}

// Leaves a picture of the picker with a piece in place when a screenshot folder is set. The back
// command then ends the pick, whose result does not matter here.
TEST_F(PickerTest, Screenshot) {
  form.SetPiecePicture(Bitmap(64, 32, 0xFFFF0000u));
  WhenShown([this] {
    QTest::mouseMove(form.canvas_, QPoint(50, 40));
    testing::Screenshot(form, "picker");
    form.backItem_->trigger();
  });
  form.PickZone(ModePicture);
}

}  // namespace
}  // namespace selvarune
