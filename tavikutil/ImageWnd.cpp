/*
 * Shows a picture with marked points over it and turns mouse clicks into questions for its owner.
 * The points live in two parallel lists, positions and ids, which painting, hit testing and adding
 * read by the same index. A left click first asks for the mode; the answer leads either to a hit
 * test and a selection, or to a request that supplies the id of a new point. Painting starts
 * afresh from the stored image, points and selection.
 */
#include "tavikutil/ImageWnd.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <limits>

namespace {

const char kHintText[] = "Right-click to open an image or define a map using the map viewer";
// Points within this distance (pixels) of a click are hit.
constexpr double kHitDistance = 5.0;

QColor& MapBorderColor() {
  static QColor colour(0, 0, 0);
  return colour;
}

void DrawCross(QPainter& painter, const QPoint& at, int half) {
  painter.drawLine(at.x() - half, at.y() - half, at.x() + half, at.y() + half);
  painter.drawLine(at.x() - half, at.y() + half, at.x() + half, at.y() - half);
}

}  // namespace

void imSetMapBorderColor(const QColor& colour) {
  MapBorderColor() = colour;
}

QColor imGetMapBorderColor() {
  return MapBorderColor();
}

CImageWnd::CImageWnd(QWidget* parent) : QWidget(parent) {
  // Qt does not clear the background of such a widget, so paintEvent has to cover all of it, which
  // its first fillRect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CImageWnd::~CImageWnd() = default;

bool CImageWnd::SetImageFileName(const char* path) {
  m_fileName = path != nullptr ? path : "";
  return InitImage();
}

bool CImageWnd::InitImage() {
  SetImage(QImage(QString::fromUtf8(m_fileName)));
  return HasImage();
}

void CImageWnd::SetImage(const QImage& image) {
  m_image = image;
  repaint();
}

void CImageWnd::RemoveImage() {
  SetImage(QImage());
}

bool CImageWnd::SaveImage(const char* path) const {
  return !m_image.isNull() && path != nullptr && m_image.save(QString::fromUtf8(path));
}

void CImageWnd::SetPoints(const std::vector<QPoint>& points, const std::vector<unsigned>& ids) {
  m_points = points;
  m_ids = ids;
  // Keeps both lists equally long, as the loops index them together: three points with one id get
  // that id, 0 and 0, and surplus ids are dropped.
  m_ids.resize(m_points.size(), 0);
}

void CImageWnd::CloseWindow() {
  // close() delivers closeEvent before it returns, so the flag is up while that event is handled
  // and closedByUser is not emitted.
  m_closingQuietly = true;
  close();
  m_closingQuietly = false;
}

// A known id moves its point instead of adding a second one with the same id; the result tells
// which of the two happened.
eRedrawEnum CImageWnd::AddPoint(const QPoint& position, unsigned id) {
  for (std::size_t i = 0; i < m_ids.size(); ++i) {
    if (m_ids[i] == id) {
      m_points[i] = position;
      return kRedrawAll;
    }
  }
  m_points.push_back(position);
  m_ids.push_back(id);
  return kRedrawNewPoint;
}

int CImageWnd::GetIndexFromPoint(const QPoint& position) const {
  double nearest = std::numeric_limits<double>::max();
  int id = -1;
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    const double distance =
        std::hypot(m_points[i].x() - position.x(), m_points[i].y() - position.y());
    if (distance < nearest) {
      nearest = distance;
      id = static_cast<int>(m_ids[i]);
    }
  }
  // The comparison is strict: an offset of 3 and 4 pixels gives 5.0 and misses, one of 3 and 3
  // gives about 4.24 and hits.
  return nearest < kHitDistance ? id : -1;
}

void CImageWnd::SetSelected(int id) {
  if (id == m_selected) {
    return;
  }
  m_selected = id;
  update();
}

void CImageWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (m_image.isNull()) {
    QFont font = painter.font();
    font.setPointSize(12);
    painter.setFont(font);
    painter.setPen(MapBorderColor());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QString::fromUtf8(kHintText));
    return;
  }
  painter.drawImage(0, 0, m_image);
  painter.setPen(QPen(QColor(0, 0, 255), 2));
  for (const QPoint& point : m_points) {
    DrawCross(painter, point, 5);
  }
  if (m_selected == -1) {
    return;
  }
  painter.setPen(QPen(QColor(255, 0, 0), 4));
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    if (static_cast<int>(m_ids[i]) == m_selected) {
      DrawCross(painter, m_points[i], 6);
    }
  }
}

void CImageWnd::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    if (m_menu != nullptr) {
      m_menu->exec(mapToGlobal(position));
    }
    return;
  }
  if (event->button() != Qt::LeftButton) {
    return;
  }
  // Starts as neither mode, so that the click does nothing when no one answers.
  int mode = -1;
  emit modeRequested(&mode);
  if (mode == kModeSelect) {
    const int id = GetIndexFromPoint(position);
    emit pointClicked(id);
    SetSelected(id);
  } else if (mode == kModeAdd) {
    EAddImagePoint request(true, 0, (event->modifiers() & Qt::ControlModifier) != 0);
    emit addPointRequested(position, &request);
    if (!request.GetAdded()) {
      return;
    }
    AddPoint(position, request.GetIndex());
    // Needed beside SetSelected, which returns without a repaint when the moved point is already
    // the selected one.
    update();
    SetSelected(static_cast<int>(request.GetIndex()));
  }
}

void CImageWnd::closeEvent(QCloseEvent* event) {
  if (!m_closingQuietly) {
    emit closedByUser(this);
  }
  QWidget::closeEvent(event);
}
