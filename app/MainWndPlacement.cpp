/*
 * Restores a window's place and shown state from one settings entry and writes them back when the
 * window closes. At construction, or at the first paint when deferred, the entry's text is parsed
 * into a record, whose normal rectangle is set before the window is shown. On the close event the
 * window's state goes the opposite way, through a new record into text. The free functions can
 * work out the opening rectangle before a placement object exists, with the same rules for
 * choosing the show command.
 */
#include "app/MainWndPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <cstdio>

namespace {

// The share of the available screen's width and height that a first start takes.
constexpr double kFirstStartShare = 0.8;

QString SettingsKey(const QString& section, const QString& entry) {
  return section + QLatin1Char('/') + entry;
}

// The two names given to QSettings must match those in WritePlacement, or the stored text is not
// found. A missing entry reads as empty text.
std::optional<WindowPlacementRecord> StoredPlacement(const QString& key) {
  const QSettings settings(QStringLiteral("Osgard"), QStringLiteral("Korvane"));
  const std::string text = settings.value(key).toString().toStdString();
  if (text.empty()) {
    return std::nullopt;
  }
  return ParsePlacement(text);
}

// The show command that a window placed with `showCommand` and the stored record (if any)
// is shown with.
unsigned ShownWith(unsigned showCommand, const std::optional<WindowPlacementRecord>& stored) {
  // A stored state replaces only a plain show request: 1 with a stored 3 opens maximised, while a
  // requested 3 stays 3 whatever is stored.
  if (stored && (showCommand == ShowCommand::kShowNormal || showCommand == ShowCommand::kShow)) {
    return stored->showCommand;
  }
  return showCommand;
}

// What a show command does with the window.
enum class Shown { kHidden, kMinimized, kMaximized, kNormal };

Shown ShownAs(unsigned showCommand) {
  switch (showCommand) {
    case ShowCommand::kHide:
      return Shown::kHidden;
    case ShowCommand::kShowMinimized:
    case ShowCommand::kMinimize:
    case ShowCommand::kShowMinNoActive:
    case ShowCommand::kForceMinimize:
      return Shown::kMinimized;
    case ShowCommand::kShowMaximized:
      return Shown::kMaximized;
    // Everything not listed lands here, including kShow, kRestore and unknown numbers from the
    // settings.
    default:
      return Shown::kNormal;
  }
}

// The normal rectangle of a record as a Qt rectangle (right and bottom exclusive there).
QRect NormalRect(const WindowPlacementRecord& record) {
  return QRect(record.left, record.top, record.right - record.left, record.bottom - record.top);
}

}  // namespace

std::optional<WindowPlacementRecord> ParsePlacement(const std::string& text) {
  WindowPlacementRecord record;
  char extra = 0;
  // The numbers are plain integers: the locale cannot change how they read.
  const int count = std::sscanf(text.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d%c", &record.flags,
                                &record.showCommand, &record.minimizedX, &record.minimizedY,
                                &record.maximizedX, &record.maximizedY, &record.left, &record.top,
                                &record.right, &record.bottom, &extra);
  // Empty text makes sscanf return EOF, which is negative and so is refused here too.
  if (count < 10) {
    return std::nullopt;
  }
  return record;
}

// An available area of 1920 x 1040 at (0, 0) gives 1536 x 832 with its top left corner at (192,
// 104).
QRect FirstStartRect(const QRect& available) {
  const QSize size(static_cast<int>(available.width() * kFirstStartShare),
                   static_cast<int>(available.height() * kFirstStartShare));
  QRect rect(QPoint(0, 0), size);
  rect.moveCenter(available.center());
  return rect;
}

std::optional<QRect> OpeningNormalRect(unsigned showCommand, const QString& section,
                                       const QString& entry) {
  const std::optional<WindowPlacementRecord> stored = StoredPlacement(SettingsKey(section, entry));
  // kDeferred needs its own test, because ShownAs would count it as normal.
  if (showCommand == ShowCommand::kDeferred ||
      ShownAs(ShownWith(showCommand, stored)) != Shown::kNormal) {
    return std::nullopt;
  }
  if (stored) {
    return NormalRect(*stored);
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return std::nullopt;
  }
  return FirstStartRect(screen->availableGeometry());
}

std::string FormatPlacement(const WindowPlacementRecord& record) {
  // Ten 32-bit numbers of at most 11 characters, nine commas and the final null fit with room to
  // spare.
  char text[160];
  std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", record.flags,
                record.showCommand, record.minimizedX, record.minimizedY, record.maximizedX,
                record.maximizedY, record.left, record.top, record.right, record.bottom);
  return text;
}

CMainWndPlacement::CMainWndPlacement(QWidget* window, unsigned showCommand, const QString& section,
                                     const QString& entry)
    : QObject(window), m_window(window), m_key(SettingsKey(section, entry)) {
  // Installed before the deferred return, since that case depends on the paint event and both
  // cases on the close event.
  m_window->installEventFilter(this);
  if (showCommand == ShowCommand::kDeferred) {
    return;
  }
  // Keeps the first paint from applying the placement a second time.
  m_applied = true;
  if (std::optional<WindowPlacementRecord> stored = ReadPlacement()) {
    stored->showCommand = ShownWith(showCommand, stored);
    Apply(*stored);
  } else {
    const QRect firstStart = FirstStartRect(m_window->screen()->availableGeometry());
    WindowPlacementRecord record;
    record.showCommand = showCommand;
    record.left = firstStart.left();
    record.top = firstStart.top();
    // QRect::right() is left + width - 1, while the record's edge is exclusive: left 192 and width
    // 1536 give 1727, stored as 1728. NormalRect subtracts the edges to get 1536 back.
    record.right = firstStart.right() + 1;
    record.bottom = firstStart.bottom() + 1;
    Apply(record);
  }
}

std::optional<WindowPlacementRecord> CMainWndPlacement::ReadPlacement() const {
  return StoredPlacement(m_key);
}

void CMainWndPlacement::WritePlacement() const {
  WindowPlacementRecord record;
  // For a maximised window this is the rectangle it returns to, not the one filling the screen.
  const QRect normal =
      m_window->normalGeometry().isValid() ? m_window->normalGeometry() : m_window->geometry();
  record.flags = m_window->isMaximized() ? WindowPlacementRecord::kRestoreToMaximized : 0;
  // Minimised is tested first because a window can be both; the flags still record that it was
  // maximised.
  record.showCommand = m_window->isMinimized()   ? ShowCommand::kShowMinimized
                       : m_window->isMaximized() ? ShowCommand::kShowMaximized
                                                 : ShowCommand::kShowNormal;
  record.left = normal.left();
  record.top = normal.top();
  record.right = normal.right() + 1;
  record.bottom = normal.bottom() + 1;
  QSettings settings(QStringLiteral("Osgard"), QStringLiteral("Korvane"));
  settings.setValue(m_key, QString::fromStdString(FormatPlacement(record)));
}

void CMainWndPlacement::Apply(const WindowPlacementRecord& record) const {
  // Set before showing, so that a maximised or minimised window has this rectangle to return to.
  m_window->setGeometry(NormalRect(record));
  switch (ShownAs(record.showCommand)) {
    case Shown::kHidden:
      m_window->hide();
      break;
    case Shown::kMinimized:
      m_window->showMinimized();
      break;
    case Shown::kMaximized:
      m_window->showMaximized();
      break;
    case Shown::kNormal:
      m_window->showNormal();
      break;
  }
}

bool CMainWndPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window) {
    if (event->type() == QEvent::Paint && !m_applied) {
      // Set before Apply, whose resizing and showing can cause further paints.
      m_applied = true;
      if (std::optional<WindowPlacementRecord> stored = ReadPlacement()) {
        Apply(*stored);
      }
    } else if (event->type() == QEvent::Close) {
      // The filter runs before the window handles the close, so its state is read while it is
      // still open.
      WritePlacement();
    }
  }
  // The base class returns false, so the window still receives the event.
  return QObject::eventFilter(watched, event);
}
