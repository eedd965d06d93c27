// Scrolling credits: headings of three levels, normal text, pictures and blank lines
// rise through the control one pixel row per timer tick, in an endless loop.
#pragma once

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

// Timer interval in milliseconds.
enum creditspeed : int { kCreditSpeedDefault = 20 };

class CCredits : public QWidget {
  Q_OBJECT

 public:
  // The kind marks that close every stored line.
  static constexpr char kBitmapMark = 8;
  static constexpr char kHeading3Mark = 9;
  static constexpr char kHeading1Mark = 10;
  static constexpr char kNormalMark = 12;
  static constexpr char kHeading2Mark = 13;

  explicit CCredits(QWidget* parent = nullptr);
  ~CCredits() override;

  // Each returns the index of the new line.
  int AddHeading1(const char* text);
  int AddHeading2(const char* text);
  int AddHeading3(const char* text);
  int AddNormalText(const char* text);
  // A picture registered under the name (or a Qt resource path), or under the id.
  int AddBitmap(const char* name);
  int AddBitmap(unsigned id);
  int AddBlankLine();
  // Empties the list and stops the scrolling.
  void ResetContent();

  creditspeed SetSpeed(creditspeed speed);
  QColor SetColorBk(const QColor& colour);
  QColor SetColorH1(const QColor& colour);
  QColor SetColorH2(const QColor& colour);
  QColor SetColorH3(const QColor& colour);
  QColor SetColorText(const QColor& colour);

  // The stored lines, each with its kind mark.
  const std::vector<std::string>& Lines() const { return m_lines; }
  // The line now scrolling in, its height and the rows of it shown so far.
  const std::string& CurrentLine() const { return m_currentLine; }
  int CurrentLineHeight() const { return m_lineHeight; }
  int ScrolledRows() const { return m_scrolledRows; }
  bool IsScrolling() const { return m_timer.isActive(); }
  // The picture shown (the control's client area).
  const QImage& Picture() const { return m_picture; }

  // One timer tick: everything moves up one row and the next row of the current line
  // appears at the bottom.
  void Tick();

 protected:
  int AddData(const std::string& text, char kind);
  void Initialize();
  void LoadNextLine();
  void RepaintWindow();

  void paintEvent(QPaintEvent* event) override;

 private:
  // The current line drawn whole, as wide as the control and as high as the line.
  void RenderCurrentLine();

  QColor m_background{0, 0, 0};
  QColor m_heading1{255, 0, 0};
  QColor m_heading2{255, 255, 0};
  QColor m_heading3{0, 255, 255};
  QColor m_text{255, 255, 255};
  creditspeed m_speed = kCreditSpeedDefault;
  int m_scrolledRows = 0;
  int m_lineHeight = 15;
  QTimer m_timer;
  std::string m_currentLine;
  int m_nextLine = 0;
  std::vector<std::string> m_lines;
  bool m_initialised = false;
  QImage m_picture;
  QImage m_lineImage;
};
