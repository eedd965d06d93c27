#include "tavikutil/DialogTavik.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "tavikutil/ControlId.h"
#include "tavikutil/TavikHelp.h"

CDialogTavik::CDialogTavik(unsigned templateId, QWidget* parent)
    : QDialog(parent), m_templateId(templateId) {}

CDialogTavik::CDialogTavik() : QDialog(nullptr) {}

CDialogTavik::~CDialogTavik() = default;

void CDialogTavik::SetMinTrackSize(int width, int height) {
  m_minTrackWidth = width;
  m_minTrackHeight = height;
  ApplyMinimumSize();
}

// Qt keeps the minimum for the client area; it holds only when both values are set. A
// dialog laid out by a layout never gets smaller than its layout's minimum, which grows
// when texts or fonts change after the first show, nor than the height its wrapping
// texts take at its width (below it the last rows would run under the buttons).
void CDialogTavik::ApplyMinimumSize() {
  if (m_minTrackWidth != -1 && m_minTrackHeight != -1) {
    QSize minimum(m_minTrackWidth, m_minTrackHeight);
    if (layout() != nullptr) {
      minimum = minimum.expandedTo(layout()->totalMinimumSize());
      if (layout()->hasHeightForWidth()) {
        minimum.setHeight(
            std::max(minimum.height(), layout()->totalMinimumHeightForWidth(width())));
      }
    }
    setMinimumSize(minimum);
  } else {
    setMinimumSize(0, 0);
  }
}

bool CDialogTavik::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::LayoutRequest) {
    ApplyMinimumSize();
  }
  return handled;
}

bool CDialogTavik::OnCommand(int commandId) {
  if (commandId != kHelpCommand) {
    return false;
  }
  int topic = HelpTopicForDialog(static_cast<int>(m_templateId));
  return DoHelp(topic);
}

bool CDialogTavik::DoHelp(int& topic) {
  return OpenHelpAtTopic(topic);
}

bool CDialogTavik::DoHelp() {
  return OpenHelpManual();
}

void CDialogTavik::OnInitDialog() {
  m_clientWidth = width();
  m_clientHeight = height();
  if (m_minTrackWidth == -1 && m_minTrackHeight == -1) {
    SetMinTrackSize(width(), height());
  }
  m_helpButton = qobject_cast<QAbstractButton*>(FindControl(this, kHelpCommand));
  if (m_helpButton != nullptr) {
    connect(m_helpButton, &QAbstractButton::clicked, this, [this] { OnCommand(kHelpCommand); });
  }
}

void CDialogTavik::DialogResized(int, int) {}

void CDialogTavik::MoveSizeItem(int controlId, int dx, int dy, int dw, int dh) {
  ::MoveSizeItem(this, controlId, dx, dy, dw, dh);
}

void CDialogTavik::MoveSizeItem(QWidget* child, int dx, int dy, int dw, int dh) {
  ::MoveSizeItem(this, child, dx, dy, dw, dh);
}

void CDialogTavik::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!m_initialised && !event->spontaneous()) {
    m_initialised = true;
    OnInitDialog();
    KeepInsideScreen();
  }
}

namespace {
// Room a title bar's icon, buttons and margins take beside the title (pixels).
constexpr int kTitleBarButtons = 150;
// How much larger than the window's font a title bar's font may be.
constexpr double kTitleFontScale = 1.2;

// Room a title bar leaves above and below its title (pixels).
constexpr int kTitleBarMargins = 12;

QFont TitleFont(const QWidget& window) {
  QFont font = window.font();
  font.setBold(true);
  if (font.pointSizeF() > 0.0) {
    font.setPointSizeF(font.pointSizeF() * kTitleFontScale);
  } else {
    font.setPixelSize(static_cast<int>(std::ceil(font.pixelSize() * kTitleFontScale)));
  }
  return font;
}
}  // namespace

int TitleBarWidth(const QWidget& window) {
  return QFontMetrics(TitleFont(window)).horizontalAdvance(window.windowTitle()) + kTitleBarButtons;
}

int TitleBarHeight(const QWidget& window) {
  return QFontMetrics(TitleFont(window)).height() + kTitleBarMargins;
}

void CDialogTavik::KeepInsideScreen() {
  const QScreen* shown = screen();
  if (shown == nullptr) {
    return;
  }
  const QRect available = shown->availableGeometry();
  // The title bar that the window manager adds once the window is mapped.
  const int unknownTitle =
      std::max(0, TitleBarHeight(*this) - (geometry().top() - frameGeometry().top()));
  const QSize frameExtra = frameGeometry().size() - size() + QSize(0, unknownTitle);
  const QSize room = available.size() - frameExtra;
  FitMinimumInto(room);
  // Wide enough for the title beside the title bar's buttons, where the window may grow.
  const int titleWidth = TitleBarWidth(*this);
  const QSize wanted(std::min(std::max(width(), titleWidth), maximumWidth()), height());
  const QSize fitted = wanted.boundedTo(room).expandedTo(minimumSize());
  if (fitted != size()) {
    resize(fitted);
  }
  const QRect frame = frameGeometry().adjusted(0, -unknownTitle, 0, 0);
  const QPoint inside(
      std::clamp(frame.left(), available.left(),
                 std::max(available.left(), available.right() + 1 - frame.width())),
      std::clamp(frame.top(), available.top(),
                 std::max(available.top(), available.bottom() + 1 - frame.height())));
  if (inside != frame.topLeft()) {
    move(inside + QPoint(0, unknownTitle));
  }
}

void CDialogTavik::FitMinimumInto(const QSize& room) {
  if (layout() != nullptr) {
    int least = layout()->totalMinimumSize().height();
    // Wrapping texts take their height at the width the window gets.
    if (layout()->hasHeightForWidth()) {
      least =
          std::max(least, layout()->totalMinimumHeightForWidth(std::min(width(), room.width())));
    }
    if (least > room.height()) {
      ScrollContents();
    }
  }
  if (m_minTrackWidth > room.width() || m_minTrackHeight > room.height()) {
    SetMinTrackSize(std::min(m_minTrackWidth, room.width()),
                    std::min(m_minTrackHeight, room.height()));
  }
  ApplyMinimumSize();
}

void CDialogTavik::ScrollContents() {
  QLayout* content = layout();
  QWidget* buttons = nullptr;
  if (auto* column = qobject_cast<QBoxLayout*>(content); column != nullptr && column->count() > 0) {
    buttons = qobject_cast<QDialogButtonBox*>(column->itemAt(column->count() - 1)->widget());
    if (buttons != nullptr) {
      column->removeWidget(buttons);
    }
  }
  const QMargins margins = content->contentsMargins();
  auto* inner = new QWidget;
  // Takes the layout from the dialog, with the widgets it lays out.
  inner->setLayout(content);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(inner);
  // A size the layout fixed is now the contents' size, not the window's; the scroll bar
  // beside the contents takes no room from them.
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  resize(std::max(width(), inner->minimumSizeHint().width()) +
             scroll->verticalScrollBar()->sizeHint().width(),
         height());
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll, 1);
  if (buttons != nullptr) {
    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    foot->addWidget(buttons);
    outer->addLayout(foot);
  }
}

void CDialogTavik::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (windowState() & Qt::WindowMinimized) {
    return;
  }
  const QSize size = event->size();
  // Sizes seen while the dialog is being shown are remembered, never reported.
  if (m_initialised && m_minTrackWidth != -1 && m_minTrackHeight != -1 &&
      (size.width() != m_clientWidth || size.height() != m_clientHeight)) {
    DialogResized(size.width() - m_clientWidth, size.height() - m_clientHeight);
  }
  m_clientWidth = size.width();
  m_clientHeight = size.height();
}

void MoveSizeItem(QWidget* parent, QWidget* child, int dx, int dy, int dw, int dh) {
  if (parent == nullptr || child == nullptr) {
    return;
  }
  const QRect old = child->geometry();
  child->setGeometry(old.x() + dx, old.y() + dy, old.width() + dw, old.height() + dh);
}

void MoveSizeItem(QWidget* parent, int controlId, int dx, int dy, int dw, int dh) {
  MoveSizeItem(parent, FindControl(parent, controlId), dx, dy, dw, dh);
}

void RadioGroup(QWidget* dialog, int firstId, int* index, int direction) {
  if (dialog == nullptr || index == nullptr) {
    return;
  }
  if (direction != 0) {
    *index = -1;
  }
  for (int i = 0;; ++i) {
    auto* button = qobject_cast<QRadioButton*>(FindControl(dialog, firstId + i));
    if (button == nullptr) {
      return;
    }
    if (direction != 0 && button->isChecked()) {
      *index = i;
    } else if (direction == 0 && i == *index) {
      button->setChecked(true);
    }
  }
}
