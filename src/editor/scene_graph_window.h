#pragma once
// "Graphe des scènes": the scenes and their Goto and Call jumps as Graphviz
// lays them out, drawn from its SVG. The picture zooms (the buttons, or Ctrl
// and the wheel); a click on a scene asks the main window to select it.

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QRectF>
#include <QSvgRenderer>
#include <functional>
#include <string>
#include <vector>

#include "model/arbo.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace selvarune {

class GraphRenderer;
class MessageBoxes;

// The drawing at its zoom; it tells which scene a point of it falls on.
class SceneGraphCanvas : public QWidget {
 public:
  explicit SceneGraphCanvas(QWidget* parent = nullptr);
  // False when the bytes are no drawing.
  bool Load(const std::string& svg, std::size_t sceneCount);
  void SetZoom(double zoom);
  double Zoom() const noexcept { return zoom_; }
  // The index of the scene drawn at a point of this widget; -1 for none.
  int SceneAt(const QPointF& point) const;
  // Where the scene is drawn in this widget (empty when it is not).
  QRectF SceneRect(int scene) const;

  std::function<void(int scene)> onClicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QSvgRenderer renderer_;
  std::vector<QRectF> nodes_;  // per scene, in the drawing's own units
  double zoom_ = 1.0;
  // The drawing rendered once at `pictureScale`: a zoom scales the part of it
  // in sight, as drawing every text again at each size would take long.
  QImage picture_;
  double pictureScale_ = 1.0;
};

class SceneGraphWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(SceneGraphWindow)

 public:
  SceneGraphWindow(GraphRenderer& renderer, MessageBoxes& boxes, QWidget* parent = nullptr);

  // Lays out the arbo's scenes and shows the window; tells the error and
  // shows nothing when Graphviz cannot draw them.
  void ShowGraph(const Arbo& arbo);
  // After a change of the arbo: drawn again at its zoom, if the window is shown.
  void Refresh(const Arbo& arbo);
  // Called with the index and the name of the scene clicked.
  std::function<void(int scene, const std::string& name)> onChosen;

  SceneGraphCanvas* canvas_;
  QScrollArea* scroller_;
  QPushButton* zoomInButton_;
  QPushButton* zoomOutButton_;
  QPushButton* fitButton_;

 private:
  void Fit();
  // The drawing of the arbo's scenes; false (the error told) when there is none.
  bool Draw(const Arbo& arbo);

  GraphRenderer& renderer_;
  MessageBoxes& boxes_;
  std::vector<std::string> names_;
};

}  // namespace selvarune
