// The base of every dialog: its size when it is first shown is the smallest size the
// user can drag it to (or its layout's minimum, when that grows later), every change of size
// reaches DialogResized (where derived dialogs move their controls with MoveSizeItem), the
// command with id 9 opens the help manual at the dialog's topic, and once something has
// changed in it, by key, mouse or paste, Escape, Cancel and the window's close button ask
// before they throw it away.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

class CTypedKeyWatch;
class QAbstractButton;
class QWidget;

// The width a title bar needs to show the window's whole title: a window manager draws it
// bold and up to a fifth larger than the window's font, beside its icon and buttons.
int TitleBarWidth(const QWidget& window);
// The height a window manager's title bar takes above the window: its bold title, up to a
// fifth larger than the window's font, with the bar's margins.
int TitleBarHeight(const QWidget& window);

class CDialogTavik : public QDialog {
  Q_OBJECT

 public:
  // The command id of the Help button.
  static constexpr int kHelpCommand = 9;

  // Asked before a dialog with changes is cancelled: true throws them away. The program
  // sets it for interactive use; without one (batch runs, which never wait for an answer)
  // a cancel throws the changes away unasked.
  using DiscardQuestion = std::function<bool(const QWidget& dialog)>;
  // Replaces the question and returns the previous one.
  static DiscardQuestion SetDiscardQuestion(DiscardQuestion question);

  explicit CDialogTavik(unsigned templateId, QWidget* parent = nullptr);
  ~CDialogTavik() override;

  // Whether something changed since the dialog was first shown. With a watched record: what
  // OK would store differs from what the dialog held then, or the entry with the focus holds
  // text that differs from the text it had when it took the focus (typed, not taken yet).
  // Without one: a key changed an entry of the dialog (or of a sub-dialog taken with OK).
  bool HasChanges() const;
  // Whether the dialog watches the record its OK would store (WatchRecord).
  bool WatchesRecord() const { return static_cast<bool>(m_record); }
  // What OK would store now, as a save would write it; empty without a watched record.
  std::string RecordOkWouldStore() const;
  // Asks first when there are changes; on a No the dialog stays open as it is.
  void reject() override;
  void done(int result) override;

  void SetFlags(int flags) { m_flags = flags; }
  int GetFlags() const { return m_flags; }
  unsigned GetTemplateId() const { return m_templateId; }

  // The smallest size (width, height in pixels); before the first show it replaces
  // the initial size. -1 in either value leaves the size free and stops the resize calls.
  void SetMinTrackSize(int width, int height);
  QSize GetMinTrackSize() const { return QSize(m_minTrackWidth, m_minTrackHeight); }

  // A command from a control; 9 opens help at the dialog's topic and returns whether a
  // viewer was found; every other id is left to derived dialogs (false).
  virtual bool OnCommand(int commandId);

  // Opens the manual at a topic (-1: the whole manual, always true); false when no
  // viewer could be found.
  static bool DoHelp(int& topic);
  // Opens the whole manual; false when it could not be opened.
  static bool DoHelp();

 protected:
  // For classes that derive from the dialog base but are never shown.
  CDialogTavik();

  // Runs once, when the dialog is first shown: remembers the size, takes it as the
  // minimum size unless one was set, and binds the Help button (control id 9).
  virtual void OnInitDialog();
  // The client size changed by (dx, dy) pixels; empty in the base.
  virtual void DialogResized(int dx, int dy);
  // What a cancel undoes beyond closing (a project put back, a computation stopped), once it
  // is certain to close; empty in the base.
  virtual void OnCancel();

  // What OK would store, as a save would write it: the dialog's boxes, grids and choices
  // taken into a copy of what it edits as OK takes them, never only what earlier commands
  // took. Taken when the dialog is first shown, after its own opening, and again when it is
  // cancelled; then what OK would store, not which keys were pressed, decides whether a
  // cancel asks. Every dialog that edits something a save writes supplies it.
  void WatchRecord(std::function<std::string()> record);

  // Moves the child by (dx, dy) and grows it by (dw, dh); nothing without such a child.
  void MoveSizeItem(int controlId, int dx, int dy, int dw, int dh);
  void MoveSizeItem(QWidget* child, int dx, int dy, int dw, int dh);

  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // After the first fill: a window larger than the screen's free area shrinks to it (not
  // below its minimum), and a window past its edges moves inside them. A frame that the
  // window manager has not reported yet is taken to hold a title bar.
  void KeepInsideScreen();
  // The smallest size fits the room: one taken from the opening size shrinks to it, and
  // contents whose layout needs more height scroll.
  void FitMinimumInto(const QSize& room);
  // The layout's contents move into a scroll area filling the dialog; a button box at the
  // foot of the layout stays below it, in view.
  void ScrollContents();
  void ApplyMinimumSize();

  unsigned m_templateId = 0;
  QAbstractButton* m_helpButton = nullptr;
  int m_flags = 0;
  int m_clientWidth = -1;
  int m_clientHeight = -1;
  int m_minTrackWidth = -1;
  int m_minTrackHeight = -1;
  bool m_initialised = false;
  bool m_typedChanges = false;
  std::function<std::string()> m_record;
  std::string m_openRecord;
  // Sets m_typedChanges and notes the text of the entry that takes the focus; gone before
  // the dialog's widgets go.
  std::unique_ptr<CTypedKeyWatch> m_keyWatch;
};

// Moves the parent's child by (dx, dy) and grows it by (dw, dh); nothing when either
// is null or the parent has no child with the id.
void MoveSizeItem(QWidget* parent, QWidget* child, int dx, int dy, int dw, int dh);
void MoveSizeItem(QWidget* parent, int controlId, int dx, int dy, int dw, int dh);

// The radio buttons with the ids firstId, firstId + 1, ... (as long as they exist) form
// a group. A nonzero direction stores the index of the checked one (-1 for none) in
// index; zero checks the button at the index.
void RadioGroup(QWidget* dialog, int firstId, int* index, int direction);
