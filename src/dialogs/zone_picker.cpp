/*
 * Lets the author pick a rectangle, or a position for a picture or text, on a scrolled background.
 * PickZone sets the mode, resets the state through Opening and blocks in exec; meanwhile the
 * canvas and the two piece labels send their mouse events to eventFilter, which drags a zone or
 * moves the visible piece. The result is left in x1, y1, x2 and y2, for the caller to read once
 * PickZone has returned true. Frames passed to DrawFocusFrame are inverted into the background
 * itself, whereas the zone being dragged is drawn on a copy at each paint.
 */
#include "dialogs/zone_picker.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "dialogs/focus_frame.h"
#include "dialogs/portable_path.h"
#include "dialogs/qt_conversions.h"
#include "model/text_operations.h"
#include "platform/errors.h"
#include "platform/file_dialogs.h"
#include "platform/image_files.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/paths.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Without a background the picker still offers an area of the usual arbo size.
constexpr int kEmptyWidth = 640;
constexpr int kEmptyHeight = 480;

class PickerCanvas : public QWidget {
 public:
  PickerCanvas(std::function<QImage()> compose, QWidget* parent) : QWidget(parent), compose_(std::move(compose)) {
    // Moves must arrive with no button held: they feed the coordinates in the caption and carry
    // the piece along.
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The grey shows wherever the picture does not reach; with no background it fills the whole
    // 640 x 480 area.
    painter.fillRect(rect(), Qt::darkGray);
    painter.drawImage(0, 0, compose_());
  }

 private:
  std::function<QImage()> compose_;
};

// Shows the wait cursor for the life of the object, so it goes away even when a load throws.
// Override cursors form a stack in Qt: a copy would restore once too often, hence no copying.
class HourglassCursor {
 public:
  HourglassCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;
};

}  // namespace

ZonePicker::ZonePicker(PickerServices services, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      services_(services) {
  // Until the mouse gives coordinates to show, the caption says what the window is for.
  setWindowTitle(tr("Choix d'une zone ou d'une position"));
  resize(435, 300);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  backItem_ = menuBar_->addAction(tr("&Retour"));
  backgroundItem_ = menuBar_->addAction(tr("&Fond"));
  buttonItem_ = menuBar_->addAction(tr("&Bouton"));
  layout->setMenuBar(menuBar_);
  connect(backItem_, &QAction::triggered, this, &QDialog::reject);
  connect(backgroundItem_, &QAction::triggered, this, [this] { ChooseBackground(); });
  connect(buttonItem_, &QAction::triggered, this, [this] { ChooseButtonPictures(); });

  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(scrollArea_);
  canvas_ = new PickerCanvas(
      [this] {
        if (!dragging_) return ToQImage(background_);
        Bitmap framed = background_;
        // Drawn on the copy, so a drag leaves no mark on background_. The namespace must be
        // written out: inside the class the bare name finds the member, which would change the
        // background and the list of frames.
        selvarune::DrawFocusFrame(framed, x1, y1, x2, y2);
        return ToQImage(framed);
      },
      scrollArea_);
  scrollArea_->setWidget(canvas_);
  canvas_->installEventFilter(this);

  picturePiece_ = new QLabel(canvas_);
  picturePiece_->setMouseTracking(true);
  picturePiece_->hide();
  picturePiece_->installEventFilter(this);
  textPiece_ = new QLabel(canvas_);
  textPiece_->setMouseTracking(true);
  textPiece_->setAttribute(Qt::WA_TranslucentBackground);
  textPiece_->hide();
  textPiece_->installEventFilter(this);
  ShowCanvas();
}

void ZonePicker::ShowCanvas() {
  if (background_.Empty()) {
    canvas_->setFixedSize(kEmptyWidth, kEmptyHeight);
  } else {
    canvas_->setFixedSize(background_.Width(), background_.Height());
  }
  canvas_->update();
}

void ZonePicker::SetBackground(Bitmap picture) {
  background_ = std::move(picture);
  // A frame in force framed the old picture: it frames the new one, so that
  // drawing it again removes it from this one and leaves no trace.
  for (const auto& [left, top, right, bottom] : framesInForce_) {
    selvarune::DrawFocusFrame(background_, left, top, right, bottom);
  }
  ShowCanvas();
}

// Works as a switch: a second call with the same four numbers takes the frame off the list and
// inverts its pixels back. The same rectangle with its corners swapped makes a second entry, but
// the two inversions still cancel out.
void ZonePicker::DrawFocusFrame(int left, int top, int right, int bottom) {
  const std::array<int, 4> frame{left, top, right, bottom};
  const auto found = std::find(framesInForce_.begin(), framesInForce_.end(), frame);
  if (found != framesInForce_.end()) {
    framesInForce_.erase(found);
  } else {
    framesInForce_.push_back(frame);
  }
  selvarune::DrawFocusFrame(background_, left, top, right, bottom);
  canvas_->update();
}

void ZonePicker::SetPiecePicture(const Bitmap& picture) {
  picturePiece_->setPixmap(QPixmap::fromImage(ToQImage(picture)));
  // No layout sizes the label, and its width and height give the second corner of the result, so
  // it must match the picture exactly.
  picturePiece_->resize(picture.Width(), picture.Height());
}

void ZonePicker::SetPieceText(std::string_view text, const Font& font) {
  textPiece_->setFont(ToQFont(font));
  QPalette palette = textPiece_->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.colour));
  textPiece_->setPalette(palette);
  textPiece_->setText(QStringFrom1252(text));
  textPiece_->adjustSize();
}

void ZonePicker::LoadPickerBackground(const ActionList& list) {
  for (const auto& entry : list) {
    // Only a picture placed at (0, 0) counts as a background; the first one whose name is not the
    // last noted is loaded, and the search ends there.
    if (entry->kind != ActionKind::BMP || entry->number1 != 0 || entry->number2 != 0) continue;
    if (entry->text == openDialogFileName_) continue;
    const HourglassCursor hourglass;
    openDialogFileName_ = entry->text;
    SetBackground(LoadPicture(entry->text.View()));
    return;
  }
}

Bitmap ZonePicker::LoadPicture(std::string_view name) {
  // Names are windows-1252 as arbos and file dialogs give them; the file on
  // disk is found as the player finds it.
  const auto file = services_.paths.Resolve(name);
  return services_.images.Load(file ? *file : Windows1252ToUtf8(name));
}

// Puts back what an earlier pick left. Both pieces are hidden before the mode shows its own, so at
// most one is visible; their contents stay, so they can be set before PickZone. The corners 0, 0,
// 10, 10 remain if the author leaves without picking.
void ZonePicker::Opening() {
  dragging_ = false;
  x1 = 0;
  y1 = 0;
  x2 = 10;
  y2 = 10;
  RaisedPicture = ShortString();
  PressedPicture = ShortString();
  picturePiece_->hide();
  textPiece_->hide();
  if (mode == ModePicture) picturePiece_->show();
  if (mode == ModeText) textPiece_->show();
  canvas_->update();
}

bool ZonePicker::PickZone(int pickMode) {
  mode = pickMode;
  Opening();
  const bool picked = exec() == QDialog::Accepted;
  // Leaving by the menu or Escape in mid-drag skips FinishZone, so the frame is removed here.
  if (dragging_) {
    dragging_ = false;
    canvas_->update();
  }
  mode = ModeRectangle;
  picturePiece_->hide();
  textPiece_->hide();
  return picked;
}

QLabel* ZonePicker::VisiblePiece() const {
  // isHidden tells whether hide was asked for, unlike isVisible, which is also false while the
  // window itself is not on screen.
  if (!picturePiece_->isHidden()) return picturePiece_;
  if (!textPiece_->isHidden()) return textPiece_;
  return nullptr;
}

// With a piece in view, the press places its top left corner and ends the pick: a 32 x 20 piece at
// (100, 50) gives 100, 50, 132, 70. Otherwise it starts a zone of no size, which FinishZone ends
// at the release.
void ZonePicker::DropPieceOrStartZone(QPoint at) {
  if (QLabel* piece = VisiblePiece()) {
    x1 = Low16(at.x());
    y1 = Low16(at.y());
    x2 = Low16(at.x() + piece->width());
    y2 = Low16(at.y() + piece->height());
    accept();
    return;
  }
  dragging_ = true;
  x1 = x2 = Low16(at.x());
  y1 = y2 = Low16(at.y());
}

void ZonePicker::MovePieceOrDragZone(QPoint at) {
  if (QLabel* piece = VisiblePiece()) {
    piece->move(at);
    setWindowTitle(QString::asprintf("M1(%d, %d) M2(%d, %d)", piece->x(), piece->y(), piece->x() + piece->width(),
                                     piece->y() + piece->height()));
    return;
  }
  if (!dragging_) {
    setWindowTitle(QString::asprintf("(%d, %d)", at.x(), at.y()));
    return;
  }
  x2 = Low16(at.x());
  y2 = Low16(at.y());
  canvas_->update();  // the frame follows the new corner
  // The corners keep the order of the drag: from (50, 40) to (20, 10) shows L=-30 and H=-30, and
  // the result is left that way round.
  setWindowTitle(tr("M1(%1, %2) M2(%3, %4) (L=%5, H=%6)").arg(x1).arg(y1).arg(x2).arg(y2).arg(x2 - x1).arg(y2 - y1));
}

void ZonePicker::FinishZone() {
  // A release can arrive with no zone begun, as after a press that dropped a piece; it must not
  // accept the dialog.
  if (!dragging_) return;
  dragging_ = false;
  canvas_->update();
  accept();
}

// The offset is the pointer's place within the label, so the piece's corner comes back under the
// pointer: a piece at (100, 50) with the pointer at (3, 2) goes to (103, 52). Moves that leave the
// label to the left or above reach the canvas, and MovePieceOrDragZone takes over.
void ZonePicker::DragPiece(QLabel& piece, QPoint offset) {
  piece.move(piece.pos() + offset);
  setWindowTitle(QString::asprintf("M1(%d,%d) M2(%d,%d)", piece.x(), piece.y(), piece.x() + piece.width(),
                                   piece.y() + piece.height()));
}

void ZonePicker::DropPiece(QLabel& piece) {
  x1 = Low16(piece.x());
  y1 = Low16(piece.y());
  x2 = Low16(piece.x() + piece.width());
  y2 = Low16(piece.y() + piece.height());
  accept();
}

bool ZonePicker::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick) {
    return QDialog::eventFilter(watched, event);
  }
  // The position is relative to the watched widget: picture coordinates for the canvas, an offset
  // from the corner for a piece.
  const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
  if (watched == canvas_) {
    // Qt sends a double click in place of the second press, so both must count as a press.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) DropPieceOrStartZone(at);
    if (type == QEvent::MouseMove) MovePieceOrDragZone(at);
    if (type == QEvent::MouseButtonRelease) FinishZone();
    return true;
  }
  if (watched == picturePiece_ || watched == textPiece_) {
    auto& piece = *static_cast<QLabel*>(watched);
    if (type == QEvent::MouseMove) DragPiece(piece, at);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) DropPiece(piece);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<std::string> ZonePicker::ChooseBitmapFile() {
  FileDialogRequest request;
  request.filter = SELVARUNE_TEXT("ZonePicker", "Windows Bitmap|*.BMP");
  request.defaultExtension = "BMP";
  request.initialPath = BrowseStart(openDialogFileName_.View(), arboFile_);
  auto file = services_.fileDialogs.Open(request);
  // Noted so that the next browse starts at this file; a cancel keeps the former one.
  if (file) openDialogFileName_ = *file;
  return file;
}

void ZonePicker::ChooseBackground() {
  try {
    const auto file = ChooseBitmapFile();
    // The load comes first, so if it throws, the old background stays. The error is caught here
    // because exceptions must not pass through Qt's event loop.
    if (file) SetBackground(LoadPicture(*file));
  } catch (const ArboError& error) {
    services_.messageBoxes.ShowError(error.Text());
  }
}

// Asks for the raised picture, then the pressed one; a refusal at any step ends the exchange. The
// piece and the mode change only once both are chosen and the raised picture has loaded.
void ZonePicker::ChooseButtonPictures() {
  try {
    auto& boxes = services_.messageBoxes;
    if (boxes.Show(SELVARUNE_TEXT("ZonePicker", "Cliquez sur Ok pour choisir\nle dessin du bouton levé"),
                   "Confirmation", BoxButtons::OkCancel, BoxIcon::Question) != BoxAnswer::Ok) {
      return;
    }
    const auto raised = ChooseBitmapFile();
    if (!raised) return;
    // Stored as the entries will name them: relative inside the arbo's folder.
    RaisedPicture = PortableName(*raised, arboFile_);
    if (boxes.Show(SELVARUNE_TEXT("ZonePicker", "Cliquez sur Ok pour choisir\nle dessin du bouton enfoncé"),
                   "Confirmation", BoxButtons::OkCancel, BoxIcon::Question) != BoxAnswer::Ok) {
      return;
    }
    const auto pressed = ChooseBitmapFile();
    if (!pressed) return;
    PressedPicture = PortableName(*pressed, arboFile_);
    SetPiecePicture(LoadPicture(*raised));
    textPiece_->hide();
    picturePiece_->show();
    mode = ModePicture;
  } catch (const ArboError& error) {
    services_.messageBoxes.ShowError(error.Text());
  }
}

}  // namespace selvarune
