#include "editor/scene_graph_window.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "editor/editor_text.h"
#include "lint/scene_graph_dot.h"
#include "platform/errors.h"
#include "platform/graph_renderer.h"
#include "platform/message_boxes.h"

namespace selvarune {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kZoomMin = 0.1;
constexpr double kZoomMax = 8.0;

}  // namespace

SceneGraphCanvas::SceneGraphCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sceneGraphCanvas"));
  setCursor(Qt::PointingHandCursor);
}

bool SceneGraphCanvas::Load(const std::string& svg, std::size_t sceneCount) {
  nodes_.assign(sceneCount, QRectF());
  if (!renderer_.load(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())))) return false;
  for (std::size_t i = 0; i < sceneCount; ++i) {
    const QString id = QStringLiteral("scene_") + QString::number(i);
    if (!renderer_.elementExists(id)) continue;
    nodes_[i] = renderer_.transformForElement(id).mapRect(renderer_.boundsOnElement(id));
  }
  SetZoom(zoom_);
  return true;
}

void SceneGraphCanvas::SetZoom(double zoom) {
  zoom_ = std::clamp(zoom, kZoomMin, kZoomMax);
  const QSizeF size = renderer_.viewBoxF().size() * zoom_;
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
  const QPointF inDrawing = point / zoom_ + renderer_.viewBoxF().topLeft();
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].contains(inDrawing)) return static_cast<int>(i);
  }
  return -1;
}

void SceneGraphCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (renderer_.isValid()) renderer_.render(&painter, QRectF(QPointF(0, 0), renderer_.viewBoxF().size() * zoom_));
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
  setWindowTitle(Q("Graphe des scènes"));
  resize(720, 480);
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  zoomInButton_ = new QPushButton(Q("Zoom +"), this);
  zoomOutButton_ = new QPushButton(Q("Zoom -"), this);
  fitButton_ = new QPushButton(Q("Ajuster"), this);
  for (QPushButton* button : {zoomInButton_, zoomOutButton_, fitButton_}) buttons->addWidget(button);
  buttons->addStretch();
  scroller_ = new QScrollArea(this);
  canvas_ = new SceneGraphCanvas;
  scroller_->setWidget(canvas_);
  scroller_->setAlignment(Qt::AlignCenter);
  scroller_->setToolTip(Q("Cliquez une scène pour la sélectionner ; Ctrl et la molette zooment"));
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
    svg = renderer_.Render(SceneGraphDot(arbo), GraphFormat::Svg);
  } catch (const ArboError& error) {
    boxes_.ShowError(error.Text());
    return false;
  }
  names_.clear();
  for (const auto& scene : arbo.scenes) names_.push_back(scene->name.Str());
  if (!canvas_->Load(svg, arbo.scenes.size())) {
    boxes_.ShowError(W("Le graphe des scènes n'a pas pu être dessiné"));
    return false;
  }
  return true;
}

void SceneGraphWindow::Refresh(const Arbo& arbo) {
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
  canvas_->SetZoom(1.0);
  const QSize room = scroller_->viewport()->size();
  const QSize drawn = canvas_->size();
  if (drawn.width() <= 0 || drawn.height() <= 0) return;
  const double fit =
      std::min(static_cast<double>(room.width()) / drawn.width(), static_cast<double>(room.height()) / drawn.height());
  canvas_->SetZoom(std::min(1.5, fit));
}

}  // namespace selvarune
