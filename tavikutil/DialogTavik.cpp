#include "tavikutil/DialogTavik.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "tavikutil/ControlId.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tavikutil/TavikHelp.h"

namespace {

CDialogTavik::DiscardQuestion& TheDiscardQuestion() {
  static CDialogTavik::DiscardQuestion question;
  return question;
}

// Whether the key, reaching the widget, changes what the widget holds: text typed, deleted,
// pasted or cut in an entry that takes it, a list's choice, a check box's mark. Keys that
// only move (Tab, arrows in a text) and keys on what cannot be edited change nothing.
bool KeyChangesEntry(const QWidget& widget, const QKeyEvent& key) {
  const QString text = key.text();
  const bool printable = !text.isEmpty() && text.at(0).isPrint();
  const bool edits = printable || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete ||
                     key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut);
  const bool steps = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
  if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
    return edits && !line->isReadOnly();
  }
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) {
    return (edits || steps) && !spin->isReadOnly();
  }
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
    return edits && !plain->isReadOnly();
  }
  if (const auto* rich = qobject_cast<const QTextEdit*>(&widget)) {
    return edits && !rich->isReadOnly();
  }
  if (const auto* grid = qobject_cast<const CSpreadSheetTavik*>(&widget)) {
    return edits && grid->IsCellEditable(grid->currentRow(), grid->currentColumn());
  }
  if (qobject_cast<const QComboBox*>(&widget) != nullptr) {
    return printable || steps;
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    return button->isCheckable() && key.key() == Qt::Key_Space;
  }
  return false;
}

// The text of an entry that keys type in; none for a widget that is no such entry.
std::optional<QString> EntryText(const QWidget& widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
    return line->text();
  }
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) {
    return spin->text();
  }
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
    return plain->toPlainText();
  }
  if (const auto* rich = qobject_cast<const QTextEdit*>(&widget)) {
    return rich->toPlainText();
  }
  return std::nullopt;
}

}  // namespace

// Notes the keys that change one of the dialog's entries, and the text of the entry that
// keys last reached as it was before them, until it loses the focus. Keys reach the focused entry,
// not the dialog, so they are seen on their way there, by the application; a filter of its own
// leaves the derived dialogs' filters to their own widgets.
class CTypedKeyWatch : public QObject {
 public:
  CTypedKeyWatch(const QWidget* window, bool* typed) : m_window(window), m_typed(typed) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Leaving an entry takes its text (or refuses it).
    if (event->type() == QEvent::FocusOut && watched == m_entry) {
      m_entry = nullptr;
    }
    if (event->type() != QEvent::KeyPress) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != m_window) {
      return false;
    }
    if (widget != m_entry) {
      if (const std::optional<QString> text = EntryText(*widget)) {
        m_entry = widget;
        m_entryText = *text;
      }
    }
    if (!*m_typed && KeyChangesEntry(*widget, *static_cast<const QKeyEvent*>(event))) {
      *m_typed = true;
    }
    return false;
  }

  // Whether the entry with the focus holds other text than before the keys that reached it.
  bool HoldsUntakenText() const {
    if (m_entry == nullptr || !m_entry->hasFocus()) {
      return false;
    }
    const std::optional<QString> text = EntryText(*m_entry);
    return text && *text != m_entryText;
  }

 private:
  const QWidget* m_window;
  bool* m_typed;
  QPointer<QWidget> m_entry;
  QString m_entryText;
};

CDialogTavik::DiscardQuestion CDialogTavik::SetDiscardQuestion(DiscardQuestion question) {
  return std::exchange(TheDiscardQuestion(), std::move(question));
}

CDialogTavik::CDialogTavik(unsigned templateId, QWidget* parent)
    : QDialog(parent),
      m_templateId(templateId),
      m_keyWatch(std::make_unique<CTypedKeyWatch>(this, &m_typedChanges)) {}

CDialogTavik::CDialogTavik() : QDialog(nullptr) {}

CDialogTavik::~CDialogTavik() = default;

void CDialogTavik::WatchRecord(std::function<std::string()> record) {
  m_record = std::move(record);
}

std::string CDialogTavik::RecordOkWouldStore() const {
  return m_record ? m_record() : std::string();
}

bool CDialogTavik::HasChanges() const {
  if (!m_record) {
    return m_typedChanges;
  }
  return (m_keyWatch != nullptr && m_keyWatch->HoldsUntakenText()) ||
         (m_initialised && m_record() != m_openRecord);
}

void CDialogTavik::reject() {
  const DiscardQuestion& question = TheDiscardQuestion();
  if (question && HasChanges() && !question(*this)) {
    return;
  }
  OnCancel();
  QDialog::reject();
}

void CDialogTavik::done(int result) {
  // What a sub-dialog without a record took with OK is a change of the dialog that opened
  // it; one with a record hands it back into the opener's.
  if (result == Accepted && !m_record && m_typedChanges && parentWidget() != nullptr) {
    if (auto* owner = qobject_cast<CDialogTavik*>(parentWidget()->window())) {
      owner->m_typedChanges = true;
    }
  }
  QDialog::done(result);
}

void CDialogTavik::OnCancel() {}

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
    if (m_record) {
      m_openRecord = m_record();
    }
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
