#pragma once
// The zone and picture picker: a background picture on which the author drags a
// rectangle, or moves a picture or a text and drops it, instead of typing
// coordinates. Also chooses the two pictures of a picture button.

#include <QCoreApplication>
#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/arbo.h"
#include "platform/bitmap.h"

class QAction;
class QLabel;
class QMenuBar;
class QScrollArea;

namespace selvarune {

class FileDialogs;
class ImageFiles;
class MessageBoxes;
class Paths;

struct PickerServices {
  ImageFiles& images;
  FileDialogs& fileDialogs;
  MessageBoxes& messageBoxes;
  Paths& paths;
};

enum PickerMode : int { ModeRectangle = 0, ModePicture = 1, ModeText = 2 };

class ZonePicker : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ZonePicker)

 public:
  ZonePicker(PickerServices services, QWidget* parent = nullptr);

  // Shows the picker modally in `pickMode`; true (OK) when a rectangle was
  // dragged or a piece dropped. The mode is back to rectangle afterwards.
  bool PickZone(int pickMode);

  // The piece to place in picture mode, and in text mode.
  void SetPiecePicture(const Bitmap& picture);
  void SetPieceText(std::string_view text, const Font& font);

  // Takes the first BMP at (0, 0) of the list that names another file than the
  // one the file dialog holds, and loads it as the background. Throws ArboError
  // when that file cannot be read.
  void LoadPickerBackground(const ActionList& list);
  // The arbo's file (windows-1252): button pictures chosen inside its folder are named relative to it.
  void SetArboFile(std::string file) { arboFile_ = std::move(file); }
  void SetBackground(Bitmap picture);
  const Bitmap& Background() const { return background_; }
  // Inverts the dotted frame of the rectangle into the background; a second
  // call with the same corners removes it.
  void DrawFocusFrame(int left, int top, int right, int bottom);

  // The file dialog's file name: the last file chosen or loaded.
  const ShortString& OpenDialogFileName() const { return openDialogFileName_; }

  // The picker state the callers read after PickZone.
  int mode = ModeRectangle;
  std::int16_t x1 = 0;
  std::int16_t y1 = 0;
  std::int16_t x2 = 10;
  std::int16_t y2 = 10;
  ShortString RaisedPicture;
  ShortString PressedPicture;

  // The controls, named for what they hold or do (public for the tests).
  QMenuBar* menuBar_;
  QAction* backItem_;
  QAction* backgroundItem_;
  QAction* buttonItem_;
  QWidget* canvas_;
  QLabel* picturePiece_;
  QLabel* textPiece_;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening();
  Bitmap LoadPicture(std::string_view name);
  void ChooseBackground();
  void ChooseButtonPictures();
  std::optional<std::string> ChooseBitmapFile();
  void DropPieceOrStartZone(QPoint at);
  void MovePieceOrDragZone(QPoint at);
  void FinishZone();
  void DragPiece(QLabel& piece, QPoint offset);
  void DropPiece(QLabel& piece);
  QLabel* VisiblePiece() const;
  void ShowCanvas();

  PickerServices services_;
  QScrollArea* scrollArea_;
  Bitmap background_;
  // The frames the callers drew and have not drawn again yet, by their corners.
  std::vector<std::array<int, 4>> framesInForce_;
  ShortString openDialogFileName_;
  std::string arboFile_;
  bool dragging_ = false;
};

}  // namespace selvarune
