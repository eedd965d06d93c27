// The main window opens where it was when the program last ended: its normal rectangle
// and its shown state live in the settings ("Settings"/"MainWndPos"), written when the
// window closes and applied when the program starts.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

class QWidget;

// The stored record: ten numbers in the order the settings have always held them.
struct WindowPlacementRecord {
  // Restore to maximised.
  static constexpr unsigned kRestoreToMaximized = 2;

  unsigned flags = 0;
  unsigned showCommand = 1;
  int minimizedX = -1;
  int minimizedY = -1;
  int maximizedX = -1;
  int maximizedY = -1;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Show commands as the settings store them.
namespace ShowCommand {
inline constexpr unsigned kHide = 0;
inline constexpr unsigned kShowNormal = 1;
inline constexpr unsigned kShowMinimized = 2;
inline constexpr unsigned kShowMaximized = 3;
inline constexpr unsigned kShow = 5;
inline constexpr unsigned kMinimize = 6;
inline constexpr unsigned kShowMinNoActive = 7;
inline constexpr unsigned kRestore = 9;
inline constexpr unsigned kForceMinimize = 11;
// The placement is applied at the first paint instead of at construction.
inline constexpr unsigned kDeferred = 0xFFFF;
}  // namespace ShowCommand

// "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d"; nothing unless exactly ten numbers are there.
std::optional<WindowPlacementRecord> ParsePlacement(const std::string& text);
std::string FormatPlacement(const WindowPlacementRecord& record);

// The rectangle of a first start, when no placement is stored: 80 % of the available
// screen, centred, wide enough for the project tree beside an analysis dialog.
QRect FirstStartRect(const QRect& available);

// The rectangle in which a main window placed with the show command opens: the stored
// normal rectangle, or a first start's on the primary screen. Nothing when the window
// opens maximised, minimised or hidden, whose size the window system decides.
std::optional<QRect> OpeningNormalRect(unsigned showCommand,
                                       const QString& section = QStringLiteral("Settings"),
                                       const QString& entry = QStringLiteral("MainWndPos"));

// Keeps the main window's placement. It lives as a child of the window (so it goes with
// it), watches the window's events, and writes the placement when the window closes.
class CMainWndPlacement : public QObject {
  Q_OBJECT

 public:
  // Applies the stored placement (or the first start's rectangle on the window's screen)
  // to the window and shows it with the show command; with ShowCommand::kDeferred this
  // happens at the first paint.
  CMainWndPlacement(QWidget* window, unsigned showCommand,
                    const QString& section = QStringLiteral("Settings"),
                    const QString& entry = QStringLiteral("MainWndPos"));

  // The stored record; nothing when it is missing or malformed.
  std::optional<WindowPlacementRecord> ReadPlacement() const;
  // Stores the window's placement now.
  void WritePlacement() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply(const WindowPlacementRecord& record) const;

  QWidget* m_window;
  bool m_applied = false;
  QString m_key;
};
