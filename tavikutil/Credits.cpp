/*
 * Scrolls a list of text lines and pictures upwards, one pixel row per timer tick. The first paint
 * calls Initialize, which makes the off-screen picture, starts the timer and loads the first line.
 * Each Tick shifts the picture up, RepaintWindow copies one row of the current line's image into
 * the freed bottom row, and after the last row LoadNextLine renders the next line, starting over
 * after the end of the list.
 */
#include "tavikutil/Credits.h"

#include <QFont>
#include <QPainter>
#include <charconv>
#include <cstring>
#include <utility>

#include "tavikutil/TavikResources.h"

namespace {

const char kResourceIdPrefix[] = "__RC_ID__";
constexpr int kBlankLineHeight = 15;

// Height in pixels, weight and underline of a text line, by its kind mark.
struct TextStyle {
  int height;
  QFont::Weight weight;
  bool underline;
};

TextStyle StyleOf(char kind) {
  switch (kind) {
    case CCredits::kHeading1Mark:
      return {21, QFont::Bold, true};
    case CCredits::kHeading2Mark:
      return {19, QFont::Bold, false};
    case CCredits::kHeading3Mark:
      return {17, QFont::Bold, false};
    default:
      // Weight 100 of the face draws as its regular weight: the face has no lighter one.
      return {15, QFont::Normal, false};
  }
}

// Takes a resource name or the numbered form AddBitmap(unsigned) stores: "__RC_ID__130" is looked
// up as id 130.
QImage PictureOfLine(const std::string& name) {
  const std::size_t prefixLength = sizeof(kResourceIdPrefix) - 1;
  if (name.compare(0, prefixLength, kResourceIdPrefix) == 0) {
    unsigned id = 0;
    std::from_chars(name.data() + prefixLength, name.data() + name.size(), id);
    return qzn::FindBitmapResource(id);
  }
  return qzn::FindBitmapResource(name);
}

}  // namespace

CCredits::CCredits(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&m_timer, &QTimer::timeout, this, &CCredits::Tick);
}

CCredits::~CCredits() = default;

int CCredits::AddData(const std::string& text, char kind) {
  // The kind mark is the last character, so even an empty heading is a one-character entry and
  // keeps its heading height. Only a blank line is stored as an empty string.
  m_lines.push_back(text + kind);
  return static_cast<int>(m_lines.size()) - 1;
}

int CCredits::AddHeading1(const char* text) {
  return AddData(text ? text : "", kHeading1Mark);
}
int CCredits::AddHeading2(const char* text) {
  return AddData(text ? text : "", kHeading2Mark);
}
int CCredits::AddHeading3(const char* text) {
  return AddData(text ? text : "", kHeading3Mark);
}
int CCredits::AddNormalText(const char* text) {
  return AddData(text ? text : "", kNormalMark);
}
int CCredits::AddBitmap(const char* name) {
  return AddData(name ? name : "", kBitmapMark);
}

int CCredits::AddBitmap(unsigned id) {
  return AddData(kResourceIdPrefix + std::to_string(id), kBitmapMark);
}

int CCredits::AddBlankLine() {
  m_lines.emplace_back();
  return static_cast<int>(m_lines.size()) - 1;
}

void CCredits::ResetContent() {
  m_lines.clear();
  // The picture and m_initialised are kept, so lines added afterwards do not scroll until
  // Initialize runs again.
  m_timer.stop();
  if (isVisible()) {
    update();
  }
}

creditspeed CCredits::SetSpeed(creditspeed speed) {
  // Returns the old speed. A running timer keeps its interval; the new one is used at the next
  // Initialize.
  return std::exchange(m_speed, speed);
}
QColor CCredits::SetColorBk(const QColor& colour) {
  return std::exchange(m_background, colour);
}
QColor CCredits::SetColorH1(const QColor& colour) {
  return std::exchange(m_heading1, colour);
}
QColor CCredits::SetColorH2(const QColor& colour) {
  return std::exchange(m_heading2, colour);
}
QColor CCredits::SetColorH3(const QColor& colour) {
  return std::exchange(m_heading3, colour);
}
QColor CCredits::SetColorText(const QColor& colour) {
  return std::exchange(m_text, colour);
}

void CCredits::Initialize() {
  if (!isVisible()) {
    return;
  }
  // Made once: a later change of the control's size does not remake it.
  if (m_picture.isNull()) {
    // At least 1 by 1, since a QImage of zero size would be null.
    m_picture = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  }
  m_picture.fill(m_background);
  m_timer.stop();
  if (!m_lines.empty()) {
    m_timer.start(static_cast<int>(m_speed));
  }
  m_nextLine = 0;
  LoadNextLine();
  m_initialised = true;
}

void CCredits::LoadNextLine() {
  m_currentLine = m_nextLine < static_cast<int>(m_lines.size()) ? m_lines[m_nextLine] : "";
  ++m_nextLine;
  // Wraps round: with three lines, loading the third sets the next index back to 0. An empty list
  // loads a blank line.
  if (m_nextLine >= static_cast<int>(m_lines.size())) {
    m_nextLine = 0;
  }
  RenderCurrentLine();
  m_scrolledRows = 0;
}

void CCredits::RenderCurrentLine() {
  m_lineImage = QImage();
  if (m_currentLine.empty()) {
    m_lineHeight = kBlankLineHeight;
    return;
  }
  const char kind = m_currentLine.back();
  if (kind == kBitmapMark) {
    m_lineImage = PictureOfLine(m_currentLine.substr(0, m_currentLine.size() - 1));
    // A missing picture lasts one tick: one row of background.
    m_lineHeight = m_lineImage.isNull() ? 0 : m_lineImage.height();
    return;
  }
  // An entry with an unknown mark is shown whole, its last character included, in the normal
  // style.
  const bool known = kind == kHeading1Mark || kind == kHeading2Mark || kind == kHeading3Mark ||
                     kind == kNormalMark;
  const std::string shown =
      known ? m_currentLine.substr(0, m_currentLine.size() - 1) : m_currentLine;
  const TextStyle style = StyleOf(kind);
  m_lineHeight = style.height;
  const QColor colour = kind == kHeading1Mark   ? m_heading1
                        : kind == kHeading2Mark ? m_heading2
                        : kind == kHeading3Mark ? m_heading3
                                                : m_text;
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(style.height);
  font.setWeight(style.weight);
  font.setUnderline(style.underline);
  m_lineImage = QImage(std::max(1, width()), m_lineHeight, QImage::Format_RGB32);
  m_lineImage.fill(m_background);
  QPainter painter(&m_lineImage);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(m_lineImage.rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromUtf8(shown));
}

void CCredits::Tick() {
  // While the control is hidden the scroll stands still and later goes on from the same row.
  if (!isVisible() || m_picture.isNull()) {
    return;
  }
  // Everything moves up one row.
  const int rowBytes = static_cast<int>(m_picture.bytesPerLine());
  // From the top down, so each row is copied before it is overwritten.
  for (int y = 1; y < m_picture.height(); ++y) {
    std::memcpy(m_picture.scanLine(y - 1), m_picture.constScanLine(y), rowBytes);
  }
  ++m_scrolledRows;
  RepaintWindow();
  if (m_scrolledRows >= m_lineHeight) {
    LoadNextLine();
  }
  update();
}

void CCredits::RepaintWindow() {
  if (!m_timer.isActive()) {
    Initialize();
    return;
  }
  const int bottom = m_picture.height() - 1;
  QPainter painter(&m_picture);
  painter.fillRect(0, bottom, m_picture.width(), 1, m_background);
  const int row = m_scrolledRows - 1;
  if (!m_lineImage.isNull() && row >= 0 && row < m_lineImage.height()) {
    // Text images are already centred within their own width, so only pictures are shifted. In a
    // width of 300, one 100 wide starts at 100 and one 400 wide at -50, cut equally on both sides.
    const int x =
        m_currentLine.back() == kBitmapMark ? (m_picture.width() - m_lineImage.width()) / 2 : 0;
    painter.drawImage(QPoint(x, bottom), m_lineImage, QRect(0, row, m_lineImage.width(), 1));
  }
}

void CCredits::paintEvent(QPaintEvent*) {
  // Started here because Initialize does nothing until the control is visible.
  if (!m_initialised) {
    Initialize();
  }
  QPainter painter(this);
  if (m_picture.isNull()) {
    painter.fillRect(rect(), m_background);
    return;
  }
  painter.drawImage(0, 0, m_picture);
}
