// The cells of the spreadsheet grid. Every cell keeps its shown value as its text and a
// state word; typed cells filter what they are given, offer their value typed, and say
// how they are drawn and edited (the grid's delegate asks them).
#pragma once

#include <QTableWidgetItem>
#include <optional>
#include <string>
#include <vector>

#include "core/OleDate.h"
#include "core/TextHelpers.h"
#include "tavikutil/ColType.h"

class QPainter;
class QStyleOptionViewItem;
class QWidget;

// Bits of a cell's state word.
namespace GridState {
inline constexpr unsigned kSelected = 0x0002;
inline constexpr unsigned kReadOnly = 0x0008;
inline constexpr unsigned kFixed = 0x0010;
inline constexpr unsigned kDisabled = 0x0100;
}  // namespace GridState

// Text formats of a cell.
namespace GridFormat {
inline constexpr unsigned kWordBreak = 16;
}

class CGridCell : public QTableWidgetItem {
 public:
  CGridCell();
  ~CGridCell() override;

  // The kind of cell, by its column-type code.
  virtual int Kind() const { return kColTypePlain; }

  // Sets the text as the cell takes it (typed cells may refuse or reshape it).
  virtual void SetText(const std::string& text);
  // How the cell reads a text typed or pasted into it: a number cell refuses what is not
  // one whole number of its kind, which the grid then never writes; other cells read
  // every text.
  virtual TextHelpers::TypedNumber ReadTypedText(const std::string&) const {
    return TextHelpers::TypedNumber::kRead;
  }
  std::string GetText() const;
  // The refusal of a number beyond what the cell can hold, where the field's range says
  // more than the common refusal ("... must be from 0 to 999999999."); empty: the common one.
  void SetRangeRefusal(const std::string& message) { m_rangeRefusal = message; }
  const std::string& RangeRefusal() const { return m_rangeRefusal; }

  unsigned GetState() const;
  void SetState(unsigned state);
  bool IsReadOnly() const { return (GetState() & GridState::kReadOnly) != 0; }
  bool IsDisabled() const { return (GetState() & GridState::kDisabled) != 0; }
  bool IsFixed() const { return (GetState() & GridState::kFixed) != 0; }

  // The cell's item data: a list index, a check flag or a caller's number.
  virtual long GetData() const;
  virtual void SetData(long data);

  unsigned GetFormat() const;
  void SetFormat(unsigned format);

  // Takes text, data, state, format, colours and font of the other cell.
  void TakeOver(const CGridCell& other);

  // Whether the cell is edited as text in place (buttons, check boxes and colour cells
  // are not).
  virtual bool EditsText() const { return true; }
  // The in-place editor, filled with the cell's value; its text when editing ends.
  virtual QWidget* CreateEditor(QWidget* parent) const;
  virtual void SetEditorData(QWidget* editor) const;
  virtual std::string EditorText(const QWidget* editor) const;
  // Takes the editor's value when editing ends (by default its text).
  virtual void TakeEditorValue(const QWidget* editor);
  // Whether the cell draws itself (over its background) instead of as plain text.
  virtual bool DrawsItself() const { return false; }
  virtual void Paint(QPainter* painter, const QStyleOptionViewItem& option,
                     const QWidget* view) const;
  // A click at the position (relative to the cell's rectangle of the size given); true
  // when the cell consumed it.
  virtual bool ClickDown(const QPoint& at, const QSize& size);
  // Whether a click at the position opens the cell's list.
  virtual bool InDropArrow(const QPoint&, const QSize&, const QWidget*) const { return false; }

 protected:
  // Called when the state word changed (a cell became read-only, or editable again).
  virtual void StateChanged();

 private:
  std::string m_rangeRefusal;
};

// A drop-down list: only its options (or, editable, free text too).
class CGridCellCombo : public CGridCell {
 public:
  static constexpr int kDropDownList = 3;
  static constexpr int kEditableDropDown = 2;

  int Kind() const override { return kColTypeCombo; }
  void SetOptions(const std::vector<std::string>& options) { m_options = options; }
  const std::vector<std::string>& GetOptions() const { return m_options; }
  void SetStyle(int style) { m_style = style; }
  int GetStyle() const { return m_style; }
  void ShowDropArrow(bool show) { m_showArrow = show; }
  bool DropArrowShown() const { return m_showArrow; }
  bool InDropArrow(const QPoint& at, const QSize& size, const QWidget* view) const override;

  // In a drop-down list only an option or the empty text is taken. A text that several
  // options share keeps the option shown when it is one of them, else the first.
  void SetText(const std::string& text) override;
  // -1 empties the cell; an option's index shows that option; other values do nothing.
  void SetData(long index) override;
  // Shows a text that is none of the options (a stored code the list does not hold); the
  // cell's index stays -1 until an option is picked.
  void ShowUnlisted(const std::string& text);
  // The index of the option shown, or -1. Options may share a text: the cell keeps the
  // position picked, not only the text.
  int GetIndex() const;
  long GetData() const override { return GetIndex(); }

  QWidget* CreateEditor(QWidget* parent) const override;
  void SetEditorData(QWidget* editor) const override;
  std::string EditorText(const QWidget* editor) const override;
  // The list's row picked, where it shows that row's text.
  void TakeEditorValue(const QWidget* editor) override;
  bool DrawsItself() const override;
  void Paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QWidget* view) const override;

 private:
  // Shows the option at the index and keeps the index.
  void ShowOption(int index);
  std::vector<std::string> m_options;
  int m_style = kDropDownList;
  bool m_showArrow = true;
};

// A whole number.
class CGridCellIntCtrl : public CGridCell {
 public:
  int Kind() const override { return kColTypeInt; }
  // A text that reads as one whole number within the int range is shown in decimal; an
  // empty text empties the cell; any other text is refused (the cell keeps its text).
  void SetText(const std::string& text) override;
  TextHelpers::TypedNumber ReadTypedText(const std::string& text) const override;
  // Shows the value; null empties the cell.
  void SetValue(const int* value);
  // The value of the text; false for an empty cell.
  bool GetValue(int& value) const;
};

// A real number shown by the number formatter.
class CGridCellFltCtrl : public CGridCell {
 public:
  int Kind() const override { return kColTypeReal; }
  void SetPrecision(int precision, bool singlePrecision, int maximumPrecision);
  // A text that reads as one whole number is shown formatted; anything else empties the
  // cell.
  void SetText(const std::string& text) override;
  // One whole number; a blank is refused like any other text, unless the cell takes it.
  TextHelpers::TypedNumber ReadTypedText(const std::string& text) const override;
  // Where a blank has a meaning (a value not entered), the cell takes an emptied text.
  void TakeBlank(bool takes) { m_takesBlank = takes; }
  // Shows the value; null empties the cell. An editable cell shows at least its precision
  // and as many more decimals as the value needs, up to six significant digits; a
  // read-only one (a result) its precision, or more for two significant digits.
  void SetValue(const double* value);
  // The value given or typed, whole, as long as the cell shows it (the text may be
  // rounded to the decimals shown); else the value of the text; false for an empty cell
  // and for a text that is not one number.
  bool GetValue(double& value) const;
  // A value that words say better than its number (the radius that stands for a straight
  // reach): while the cell holds it, it shows the words, and the words typed (in any case)
  // read back as that value.
  void NameValue(double value, const std::string& words);
  // Whether the cell shows the words of its named value.
  bool ShowsValueName() const;

 protected:
  void StateChanged() override;

 private:
  bool IsValueName(const std::string& text) const;

  bool m_takesBlank = false;
  int m_precision = -1;
  int m_maximumPrecision = -1;
  bool m_singlePrecision = false;
  // The number behind the text the cell showed last.
  std::optional<double> m_value;
  std::string m_valueText;
  std::optional<double> m_namedValue;
  std::string m_valueName;
};

// A date and time in the user's short formats.
class CGridCellTimeCtrl : public CGridCell {
 public:
  int Kind() const override { return kColTypeTime; }
  void ShowDropArrow(bool show) { m_showArrow = show; }
  void SetShowTime(bool show) { m_showTime = show; }
  void SetNoSeconds(bool noSeconds) { m_noSeconds = noSeconds; }
  bool ShowTime() const { return m_showTime; }
  bool NoSeconds() const { return m_noSeconds; }

  // Empty clears the value; "^..." takes the current date and time; any other text is
  // read as a date and time (an unreadable one keeps the value) and shown as given.
  void SetText(const std::string& text) override;
  // Takes and shows the value; null does nothing.
  void SetValue(const OleDate::Date* value);
  // The value; null when the cell has none.
  const OleDate::Date* GetValue() const { return m_value ? &*m_value : nullptr; }

  QWidget* CreateEditor(QWidget* parent) const override;
  void SetEditorData(QWidget* editor) const override;
  std::string EditorText(const QWidget* editor) const override;

 private:
  std::optional<OleDate::Date> m_value;
  bool m_showArrow = true;
  bool m_showTime = true;
  bool m_noSeconds = false;
};

// A push button showing the cell's text as caption.
class CGridCellButton : public CGridCell {
 public:
  int Kind() const override { return kColTypeButton; }
  bool EditsText() const override { return false; }
  bool DrawsItself() const override;
  void Paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QWidget* view) const override;
  // Presses the button unless the click is within 4 pixels of its sides.
  bool ClickDown(const QPoint& at, const QSize& size) override;
};

// A check box (checked when the data is non-zero) with the cell's text as label.
class CGridCellCheckbox : public CGridCell {
 public:
  int Kind() const override { return kColTypeCheck; }
  bool EditsText() const override { return false; }
  bool IsChecked() const { return GetData() != 0; }
  void SetChecked(bool checked) { SetData(checked ? 1 : 0); }
  // The box: a square of side min(14, height - 2, width - 2), 1 pixel from the corner.
  static QRect BoxRect(const QSize& cell);
  bool DrawsItself() const override;
  void Paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QWidget* view) const override;
  // Toggles when the click lies in the box.
  bool ClickDown(const QPoint& at, const QSize& size) override;
};

// A cell whose background is its value; it cannot be edited.
class CGridColorCell : public CGridCell {
 public:
  int Kind() const override { return kColTypeColourCell; }
  bool EditsText() const override { return false; }
};

// A real value or one of a list of choices ("<constant>" stands for the value, the other
// choices for a number or a name kept with them). The right column holds a "..." button
// (upper half) and the list's arrow (lower half).
class CGridCellFltXYCrv : public CGridCell {
 public:
  CGridCellFltXYCrv();
  int Kind() const override { return kColTypeRealOrChoice; }

  void SetOptions(const std::vector<std::string>& options) { m_options = options; }
  const std::vector<std::string>& GetOptions() const { return m_options; }
  int GetComboSelection() const { return m_selection; }
  // Makes an option the selection and shows what belongs to it.
  void SetComboSelection(int index);
  void SetComboText(const std::string& text) { SetComboSelection(IndexFromComboText(text)); }
  int IndexFromComboText(const std::string& text) const;

  // The value of the first choice, the number of the second, the name of the third.
  void SetValue(double value);
  void SetNumber(int number);
  void SetName(const std::string& name);
  double GetValue() const { return m_value; }
  int GetNumber() const { return m_number; }
  const std::string& GetName() const { return m_name; }

  // An option picked from the list becomes the selection; a text that reads as one whole
  // number switches to the value; anything else shows the selection's own text again.
  void SetText(const std::string& text) override;
  // An option or one whole number.
  TextHelpers::TypedNumber ReadTypedText(const std::string& text) const override;

  QWidget* CreateEditor(QWidget* parent) const override;
  void SetEditorData(QWidget* editor) const override;
  std::string EditorText(const QWidget* editor) const override;
  bool DrawsItself() const override { return true; }
  void Paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QWidget* view) const override;
  // The "..." button: a click in the upper half of the right column.
  bool ClickDown(const QPoint& at, const QSize& size) override;
  bool InDropArrow(const QPoint& at, const QSize& size, const QWidget* view) const override;

 private:
  // Shows the selection: the value in black, another choice's name in blue.
  void Refresh();
  std::string OptionText(int index) const;

  int m_number = -1;
  double m_value = 0.0;
  std::string m_name;
  std::vector<std::string> m_options;
  int m_selection = 0;
};
