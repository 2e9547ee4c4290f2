/*
 * Draws the scene graph and turns clicks on it into scene choices. The window has the arbo
 * rendered to SVG, keeps the scene names, and hands the SVG to the canvas, which finds each
 * scene's rectangle and renders the whole drawing once into a picture. Zooming only resizes the
 * canvas, and painting scales the exposed part of that picture. A scene's index in the arbo links
 * everything: the SVG element ids, the canvas's rectangles and the window's names, so all three
 * must come from the same arbo.
 */
#include "editor/scene_graph_window.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "lint/scene_graph_dot.h"
#include "platform/errors.h"
#include "platform/graph_renderer.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_windows1252.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kZoomMin = 0.1;
constexpr double kZoomMax = 8.0;
// The rendered picture's size at most, in pixels: as sharp as the greatest
// zoom for small graphs, a few screens' worth for large ones.
constexpr double kMostPicturePixels = 8e6;

}  // namespace

SceneGraphCanvas::SceneGraphCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sceneGraphCanvas"));
  setCursor(Qt::PointingHandCursor);
}

bool SceneGraphCanvas::Load(const std::string& svg, std::size_t sceneCount) {
  // The old rectangles go before the SVG is read: if loading fails, every scene is left without a
  // place and no click can choose one.
  nodes_.assign(sceneCount, QRectF());
  if (!renderer_.load(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())))) return false;
  for (std::size_t i = 0; i < sceneCount; ++i) {
    // The element ids must be those the graph's text gives its nodes: scene 0 is "scene_0". A
    // scene without an element keeps an empty rectangle, which contains no point.
    const QString id = QStringLiteral("scene_") + QString::number(i);
    if (!renderer_.elementExists(id)) continue;
    // The bounds come in the element's own coordinates; its transform brings them into those of
    // the whole drawing, which SceneAt and SceneRect work in.
    nodes_[i] = renderer_.transformForElement(id).mapRect(renderer_.boundsOnElement(id));
  }
  const QSizeF size = renderer_.viewBoxF().size();
  const double area = std::max(1.0, size.width() * size.height());
  // The scale that brings the picture to the pixel limit, but no more than the greatest zoom. A
  // 1000 by 500 drawing gives sqrt(8e6 / 5e5) = 4, so a picture of 4000 by 2000; a 100 by 100 one
  // would give about 28 and is held to 8. The area is at least 1, so an empty drawing does not
  // divide by zero.
  pictureScale_ = std::min(kZoomMax, std::sqrt(kMostPicturePixels / area));
  picture_ = QImage(std::max(1, static_cast<int>(size.width() * pictureScale_ + 0.5)),
                    std::max(1, static_cast<int>(size.height() * pictureScale_ + 0.5)), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  {
    QPainter painter(&picture_);
    renderer_.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture_.size())));
  }
  // The zoom is unchanged, but the widget must take the new drawing's size and be repainted.
  SetZoom(zoom_);
  return true;
}

void SceneGraphCanvas::SetZoom(double zoom) {
  zoom_ = std::clamp(zoom, kZoomMin, kZoomMax);
  const QSizeF size = renderer_.viewBoxF().size() * zoom_;
  // The widget is as large as the zoomed drawing, rounded to the nearest pixel, which is what
  // makes the scroll area show its bars.
  resize(std::max(1, static_cast<int>(size.width() + 0.5)), std::max(1, static_cast<int>(size.height() + 0.5)));
  update();
}

QRectF SceneGraphCanvas::SceneRect(int scene) const {
  if (scene < 0 || static_cast<std::size_t>(scene) >= nodes_.size() ||
      nodes_[static_cast<std::size_t>(scene)].isEmpty())
    return {};
  const QRectF node = nodes_[static_cast<std::size_t>(scene)];
  const QPointF origin = renderer_.viewBoxF().topLeft();
  return {(node.topLeft() - origin) * zoom_, node.size() * zoom_};
}

int SceneGraphCanvas::SceneAt(const QPointF& point) const {
  // The inverse of SceneRect: out of the zoom, then shifted by the view box's origin, which need
  // not be 0. Where rectangles overlap, the lowest index wins.
  const QPointF inDrawing = point / zoom_ + renderer_.viewBoxF().topLeft();
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].contains(inDrawing)) return static_cast<int>(i);
  }
  return -1;
}

void SceneGraphCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRectF shown = event->rect();
  painter.fillRect(shown, Qt::white);
  if (!renderer_.isValid() || picture_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // From widget pixels to picture pixels: dividing by the zoom gives drawing units, multiplying by
  // the picture's scale gives its pixels. With a scale of 4 at zoom 2, an exposed strip 100 wide
  // is taken from 200 pixels of the picture.
  const double toPicture = pictureScale_ / zoom_;
  painter.drawImage(shown, picture_, QRectF(shown.topLeft() * toPicture, shown.size() * toPicture));
}

void SceneGraphCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int scene = SceneAt(event->position());
  if (scene >= 0 && onClicked) onClicked(scene);
}

void SceneGraphCanvas::wheelEvent(QWheelEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) == 0) {
    event->ignore();  // the scroll area scrolls
    return;
  }
  SetZoom(event->angleDelta().y() > 0 ? zoom_ * kZoomStep : zoom_ / kZoomStep);
  event->accept();
}

SceneGraphWindow::SceneGraphWindow(GraphRenderer& renderer, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), renderer_(renderer), boxes_(boxes) {
  setObjectName(QStringLiteral("sceneGraphWindow"));
  setWindowTitle(tr("Graphe des scènes"));
  resize(720, 480);
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  zoomInButton_ = new QPushButton(tr("Zoom +"), this);
  zoomOutButton_ = new QPushButton(tr("Zoom -"), this);
  fitButton_ = new QPushButton(tr("Ajuster"), this);
  for (QPushButton* button : {zoomInButton_, zoomOutButton_, fitButton_}) buttons->addWidget(button);
  buttons->addStretch();
  scroller_ = new QScrollArea(this);
  canvas_ = new SceneGraphCanvas;
  // The scroll area takes ownership of the canvas, which is why it was made without a parent.
  scroller_->setWidget(canvas_);
  scroller_->setAlignment(Qt::AlignCenter);
  scroller_->setToolTip(tr("Cliquez une scène pour la sélectionner ; Ctrl et la molette zooment"));
  layout->addLayout(buttons);
  layout->addWidget(scroller_);
  connect(zoomInButton_, &QPushButton::clicked, this, [this] { canvas_->SetZoom(canvas_->Zoom() * kZoomStep); });
  connect(zoomOutButton_, &QPushButton::clicked, this, [this] { canvas_->SetZoom(canvas_->Zoom() / kZoomStep); });
  connect(fitButton_, &QPushButton::clicked, this, [this] { Fit(); });
  canvas_->onClicked = [this](int scene) {
    if (onChosen && static_cast<std::size_t>(scene) < names_.size())
      onChosen(scene, names_[static_cast<std::size_t>(scene)]);
  };
}

bool SceneGraphWindow::Draw(const Arbo& arbo) {
  std::string svg;
  try {
    // A failure here returns before anything is replaced, so an earlier drawing and its names stay
    // in step with each other.
    svg = renderer_.Render(SceneGraphDot(arbo), GraphFormat::Svg);
  } catch (const ArboError& error) {
    boxes_.ShowError(error.Text());
    return false;
  }
  names_.clear();
  for (const auto& scene : arbo.scenes) names_.push_back(scene->name.Str());
  if (!canvas_->Load(svg, arbo.scenes.size())) {
    boxes_.ShowError(SELVARUNE_TEXT("SceneGraphWindow", "Le graphe des scènes n'a pas pu être dessiné"));
    return false;
  }
  return true;
}

void SceneGraphWindow::Refresh(const Arbo& arbo) {
  // A hidden window is left out of date: ShowGraph draws the arbo afresh before showing it.
  if (!isVisible()) return;
  const double zoom = canvas_->Zoom();
  if (Draw(arbo)) canvas_->SetZoom(zoom);
}

void SceneGraphWindow::ShowGraph(const Arbo& arbo) {
  if (!Draw(arbo)) return;
  show();
  layout()->activate();  // the scroll area's room is known only once laid out
  Fit();
  raise();
  activateWindow();
}

void SceneGraphWindow::Fit() {
  // At zoom 1 the canvas has the drawing's own size, so room over size is the zoom sought. A 1400
  // by 600 drawing in a room of 700 by 400 gives the lesser of 0.5 and 0.67, so 0.5. A small graph
  // is not enlarged past 1.5, and SetZoom's lower bound still holds, so a huge one may not fit
  // whole.
  canvas_->SetZoom(1.0);
  const QSize room = scroller_->viewport()->size();
  const QSize drawn = canvas_->size();
  if (drawn.width() <= 0 || drawn.height() <= 0) return;
  const double fit =
      std::min(static_cast<double>(room.width()) / drawn.width(), static_cast<double>(room.height()) / drawn.height());
  canvas_->SetZoom(std::min(1.5, fit));
}

}  // namespace selvarune
