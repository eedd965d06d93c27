// A window that shows one image at its natural size with marked points over it. Each
// point carries an id chosen by the main window; the user adds, moves and selects
// points with the left button. The window asks the main window (through the signals
// below, connected directly so that the answers are there when they return) which mode
// is active and which id a new point gets.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <vector>

class QMenu;

// The main window's answer to an add request.
class EAddImagePoint {
 public:
  EAddImagePoint(bool added = true, unsigned index = 0, bool ctrlDown = false)
      : m_added(added), m_index(index), m_ctrlDown(ctrlDown) {}

  bool GetAdded() const { return m_added; }
  void SetAdded(bool added) { m_added = added; }
  unsigned GetIndex() const { return m_index; }
  void SetIndex(unsigned index) { m_index = index; }
  bool GetCtrlDown() const { return m_ctrlDown; }

 private:
  bool m_added;
  unsigned m_index;
  bool m_ctrlDown;
};

// What an added point needs drawn.
enum eRedrawEnum { kRedrawAll = 0, kRedrawNewPoint = 1 };

// Sets the colour of the hint text shown without an image.
void imSetMapBorderColor(const QColor& colour);
QColor imGetMapBorderColor();

class CImageWnd : public QWidget {
  Q_OBJECT

 public:
  // The modes the main window answers with.
  static constexpr int kModeAdd = 0;
  static constexpr int kModeSelect = 1;

  explicit CImageWnd(QWidget* parent = nullptr);
  ~CImageWnd() override;

  // Reads the image from the path and repaints; false (no image shown) when it cannot
  // be read.
  bool SetImageFileName(const char* path);
  // Shows the picture (a converted photograph) and repaints; the file name stays as it
  // was. A null picture shows none.
  void SetImage(const QImage& image);
  void RemoveImage();
  // False when no image is shown or the file cannot be written.
  bool SaveImage(const char* path) const;
  void SetPoints(const std::vector<QPoint>& points, const std::vector<unsigned>& ids);
  // The menu that a right click opens; its commands belong to its owner.
  void SetContextMenu(QMenu* menu) { m_menu = menu; }
  // Closes the window without telling the main window.
  void CloseWindow();

  const std::vector<QPoint>& Points() const { return m_points; }
  const std::vector<unsigned>& PointIds() const { return m_ids; }
  int GetSelected() const { return m_selected; }
  bool HasImage() const { return !m_image.isNull(); }
  const std::string& ImageFileName() const { return m_fileName; }

 signals:
  // Asks for the mode; an answer other than kModeAdd or kModeSelect ignores the click.
  void modeRequested(int* mode);
  // Asks whether and under which id a point is added at the position.
  void addPointRequested(const QPoint& position, EAddImagePoint* request);
  // A click in select mode, with the id of the point under it or -1.
  void pointClicked(int id);
  // The user closed the window.
  void closedByUser(CImageWnd* window);

 protected:
  bool InitImage();
  eRedrawEnum AddPoint(const QPoint& position, unsigned id);
  // The id of the point within 5 pixels of the position (the nearest), or -1.
  int GetIndexFromPoint(const QPoint& position) const;
  void SetSelected(int id);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage m_image;
  std::string m_fileName = "culvex.bmp";
  std::vector<QPoint> m_points;
  std::vector<unsigned> m_ids;
  int m_selected = -1;
  QMenu* m_menu = nullptr;
  bool m_closingQuietly = false;
};
