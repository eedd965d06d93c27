/*
 * Turns table items into typed cells that filter the text they are given, keep a typed value
 * beside it, and paint and edit themselves. State, data and format live in item-data roles, while
 * numbers, dates and option lists are members of the typed classes. An edit runs through
 * CreateEditor, SetEditorData and TakeEditorValue, which by default passes EditorText to the
 * virtual SetText, so typed input meets the same filter as text set by code. The shown text can
 * also be replaced through the base class, so the combo and real-number cells compare it with what
 * they remember before relying on a kept index or number. Options, precision and similar settings
 * do not redraw a cell and therefore belong before its value.
 */
#include "tavikutil/GridCell.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/NumberFormat.h"
#include "core/TextHelpers.h"
#include "tavikutil/LocaleDate.h"

namespace {

// An item that never had one of these roles set returns an invalid variant, which reads as 0, so a
// new cell starts with state, data and format 0.
constexpr int kStateRole = Qt::UserRole + 1;
constexpr int kDataRole = Qt::UserRole + 2;
constexpr int kFormatRole = Qt::UserRole + 3;

// Digit budgets of the number formatter for doubles and floats.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 8;

// Buttons and check boxes keep this far from a cell's sides.
constexpr int kButtonMargin = 4;

// The drop-arrow column at the right of a cell rectangle.
QRect ArrowRect(const QRect& cell, const QWidget* view) {
  // Callers without a widget at hand pass null and get the metrics of the application's style.
  const QStyle* style = view ? view->style() : QApplication::style();
  // One pixel of the cell is left free even when it is narrower than the arrow: a width of 12 with
  // an extent of 16 gives 11.
  const int width = std::min(style->pixelMetric(QStyle::PM_ScrollBarExtent), cell.width() - 1);
  const int height = std::min(style->pixelMetric(QStyle::PM_ScrollBarExtent), cell.height() - 1);
  // QRect::right() is the last pixel inside the rectangle, hence the + 1. A cell from 0 to 99 with
  // a 16-pixel arrow gives the column 84 to 99.
  return QRect(cell.right() - width + 1, cell.top(), width, height);
}

}  // namespace

// ---------------------------------------------------------------------------------------

CGridCell::CGridCell() : QTableWidgetItem(UserType) {}

CGridCell::~CGridCell() = default;

void CGridCell::SetText(const std::string& text) {
  setText(QString::fromStdString(text));
}

std::string CGridCell::GetText() const {
  return text().toStdString();
}

unsigned CGridCell::GetState() const {
  return data(kStateRole).toUInt();
}

// Stores the word, derives the Qt flags from it and then tells the subclass. StateChanged comes
// last because an override reads IsReadOnly and IsFixed, which must already give the new answer.
void CGridCell::SetState(unsigned state) {
  const unsigned before = GetState();
  setData(kStateRole, state);
  // The flags are built from nothing, so flags set on the item elsewhere are lost here. The
  // disabled bit does not clear ItemIsEnabled; cells that react to it ask IsDisabled themselves.
  Qt::ItemFlags itemFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Either bit alone blocks editing. State 0x0102 (selected and disabled) shares no bit with
  // 0x0018 and stays editable, while 0x000A does not.
  if (!(state & (GridState::kReadOnly | GridState::kFixed))) {
    itemFlags |= Qt::ItemIsEditable;
  }
  setFlags(itemFlags);
  if (before != state) {
    StateChanged();
  }
}

void CGridCell::StateChanged() {}

long CGridCell::GetData() const {
  return static_cast<long>(data(kDataRole).toLongLong());
}

void CGridCell::SetData(long value) {
  setData(kDataRole, static_cast<qlonglong>(value));
}

unsigned CGridCell::GetFormat() const {
  return data(kFormatRole).toUInt();
}

void CGridCell::SetFormat(unsigned format) {
  setData(kFormatRole, format);
}

// Copies the roles directly and so passes by the filters of SetText and SetData. Members of typed
// cells, such as options or a kept number, are not taken along. A role the other cell lacks is
// overwritten with an invalid variant, so an old colour or font does not survive.
void CGridCell::TakeOver(const CGridCell& other) {
  for (const int role : {static_cast<int>(Qt::DisplayRole), static_cast<int>(Qt::BackgroundRole),
                         static_cast<int>(Qt::ForegroundRole), static_cast<int>(Qt::FontRole),
                         static_cast<int>(Qt::TextAlignmentRole), kDataRole, kFormatRole}) {
    setData(role, other.data(role));
  }
  // Goes through SetState and not the role copy, so that the item flags follow and StateChanged
  // runs, by then with the new text in place.
  SetState(other.GetState());
}

QWidget* CGridCell::CreateEditor(QWidget* parent) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  return editor;
}

void CGridCell::SetEditorData(QWidget* editor) const {
  // An editor of another class yields null from the cast and is left as it is.
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text());
  }
}

std::string CGridCell::EditorText(const QWidget* editor) const {
  const auto* edit = qobject_cast<const QLineEdit*>(editor);
  // With a foreign editor the cell's present text is returned, so taking the value writes back
  // what was already there.
  return edit ? edit->text().toStdString() : GetText();
}

// Both calls are virtual: a subclass that overrides only EditorText or SetText still gets its own
// reading and filtering here.
void CGridCell::TakeEditorValue(const QWidget* editor) {
  SetText(EditorText(editor));
}

void CGridCell::Paint(QPainter*, const QStyleOptionViewItem&, const QWidget*) const {}

bool CGridCell::ClickDown(const QPoint&, const QSize&) {
  return false;
}

// ---------------------------------------------------------------------------------------

void CGridCellCombo::SetText(const std::string& text) {
  // The option already shown is tried before the search. With options A, B, A and index 2 shown,
  // "A" returns early and keeps 2; with index 1 shown, the search picks 0.
  const int shown = GetIndex();
  if (shown >= 0 && m_options[static_cast<std::size_t>(shown)] == text) {
    return;
  }
  const auto found = std::find(m_options.begin(), m_options.end(), text);
  if (found != m_options.end()) {
    ShowOption(static_cast<int>(found - m_options.begin()));
    return;
  }
  // A refused text leaves both the shown text and the kept index as they were. Empty text passes
  // even in a list, which is how such a cell is cleared.
  if (m_style == kDropDownList && !text.empty()) {
    return;
  }
  CGridCell::SetText(text);
  // The base version is needed: this class's own SetData(-1) would empty the text just set.
  CGridCell::SetData(-1);
}

void CGridCellCombo::SetData(long index) {
  if (index == -1) {
    CGridCell::SetText(std::string());
    CGridCell::SetData(-1);
  } else if (index >= 0 && index < static_cast<long>(m_options.size())) {
    // An index outside the list reaches neither branch, so the cell keeps its option.
    ShowOption(static_cast<int>(index));
  }
}

void CGridCellCombo::ShowUnlisted(const std::string& text) {
  // Writes through the base class because the SetText of this class would refuse an unlisted text
  // in a drop-down list.
  CGridCell::SetText(text);
  CGridCell::SetData(-1);
}

// The index is not checked here; each caller must have tested it against m_options. Text and
// position are written together so that GetIndex finds them in agreement.
void CGridCellCombo::ShowOption(int index) {
  CGridCell::SetText(m_options[static_cast<std::size_t>(index)]);
  // The item's data role holds the position: it travels with the cell's other roles.
  CGridCell::SetData(index);
}

int CGridCellCombo::GetIndex() const {
  // The kept position counts only while the option there still has the shown text. SetOptions may
  // have replaced the list, or the text may have been set alone; if the kept index is 2 and the
  // list now has two options, the range test fails and the search decides.
  const long kept = CGridCell::GetData();
  const std::string text = GetText();
  if (kept >= 0 && kept < static_cast<long>(m_options.size()) &&
      m_options[static_cast<std::size_t>(kept)] == text) {
    return static_cast<int>(kept);
  }
  // A kept -1 does not force the answer -1: if the shown text equals an option, the first such
  // option is returned.
  const auto found = std::find(m_options.begin(), m_options.end(), text);
  return found == m_options.end() ? -1 : static_cast<int>(found - m_options.begin());
}

QWidget* CGridCellCombo::CreateEditor(QWidget* parent) const {
  auto* combo = new QComboBox(parent);
  combo->setEditable(m_style == kEditableDropDown);
  // Rows are added in the order of m_options, so a row number is also an option index;
  // SetEditorData and TakeEditorValue depend on this.
  for (const std::string& option : m_options) {
    combo->addItem(QString::fromStdString(option));
  }
  return combo;
}

void CGridCellCombo::SetEditorData(QWidget* editor) const {
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (combo == nullptr) {
    return;
  }
  const int index = GetIndex();
  if (index >= 0) {
    combo->setCurrentIndex(index);
  } else if (combo->isEditable()) {
    combo->setEditText(text());
  } else {
    // A QComboBox makes the first item added current, so without this a cell with no matching
    // option would open on option 0.
    combo->setCurrentIndex(-1);
  }
}

std::string CGridCellCombo::EditorText(const QWidget* editor) const {
  const auto* combo = qobject_cast<const QComboBox*>(editor);
  return combo ? combo->currentText().toStdString() : GetText();
}

// Prefers the row to the text, since the text alone cannot tell apart two options that read the
// same.
void CGridCellCombo::TakeEditorValue(const QWidget* editor) {
  const auto* combo = qobject_cast<const QComboBox*>(editor);
  const int row = combo ? combo->currentIndex() : -1;
  // Typing into an editable combo changes its text but can leave the current row behind. Comparing
  // the two sends typed text to SetText and keeps it from being taken for the old row.
  if (row >= 0 && row < static_cast<int>(m_options.size()) &&
      combo->currentText() == combo->itemText(row)) {
    ShowOption(row);
    return;
  }
  SetText(EditorText(editor));
}

bool CGridCellCombo::InDropArrow(const QPoint& at, const QSize& size, const QWidget* view) const {
  // The position is relative to the cell, so the rectangle is placed at the origin.
  return m_showArrow && ArrowRect(QRect(QPoint(0, 0), size), view).contains(at);
}

bool CGridCellCombo::DrawsItself() const {
  return m_showArrow && !IsReadOnly() && !IsFixed();
}

void CGridCellCombo::Paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QWidget* view) const {
  const QRect arrow = ArrowRect(option.rect, view);
  QStyleOptionViewItem textOption(option);
  // Ends the text one pixel left of the arrow, so that a long text is not painted beneath the
  // button.
  textOption.rect.setRight(arrow.left() - 1);
  const QStyle* style = view ? view->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &textOption, painter, view);
  QStyleOptionButton button;
  button.rect = arrow;
  button.state = QStyle::State_Enabled | QStyle::State_Raised;
  style->drawControl(QStyle::CE_PushButtonBevel, &button, painter, view);
  QStyleOption arrowOption;
  arrowOption.rect = arrow.adjusted(3, 3, -3, -3);
  arrowOption.palette = option.palette;
  arrowOption.state = QStyle::State_Enabled;
  style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOption, painter, view);
}

// ---------------------------------------------------------------------------------------

void CGridCellIntCtrl::SetText(const std::string& text) {
  int number = 0;
  switch (TextHelpers::ReadTypedInteger(text, number)) {
    case TextHelpers::TypedNumber::kRead:
      // Rewrites the number in plain decimal form, so the cell does not keep the spelling that was
      // typed.
      CGridCell::SetText(std::to_string(number));
      break;
    case TextHelpers::TypedNumber::kEmpty:
      CGridCell::SetText(std::string());
      break;
    default:
      break;
  }
}

// Uses the same reader as SetText, so a text reported as read here is one SetText will show. The
// number itself is dropped.
TextHelpers::TypedNumber CGridCellIntCtrl::ReadTypedText(const std::string& text) const {
  int number = 0;
  return TextHelpers::ReadTypedInteger(text, number);
}

void CGridCellIntCtrl::SetValue(const int* value) {
  CGridCell::SetText(value ? std::to_string(*value) : std::string());
}

bool CGridCellIntCtrl::GetValue(int& value) const {
  const std::string text = GetText();
  // The caller's variable is left untouched when the cell is empty. Any other text gives true,
  // even one that TakeOver copied in past the filter.
  if (text.empty()) {
    return false;
  }
  value = TextHelpers::ParseLeadingInt(text);
  return true;
}

// ---------------------------------------------------------------------------------------

void CGridCellFltCtrl::SetPrecision(int precision, bool singlePrecision, int maximumPrecision) {
  // Shown text is not formatted again; the settings take effect at the next SetValue. A negative
  // maximum means no cap.
  m_precision = precision;
  m_singlePrecision = singlePrecision;
  m_maximumPrecision = maximumPrecision;
}

void CGridCellFltCtrl::SetText(const std::string& text) {
  if (IsValueName(text)) {
    const double named = *m_namedValue;
    SetValue(&named);
    return;
  }
  double number = 0.0;
  // Unlike the integer cell, an unreadable text empties the cell. m_value is not cleared, but
  // GetValue reports an empty text as no value before it looks at it.
  if (TextHelpers::ReadTypedNumber(text, number) != TextHelpers::TypedNumber::kRead) {
    CGridCell::SetText(std::string());
    return;
  }
  if (m_singlePrecision) {
    // Narrowing comes before the finite check in SetValue, so a typed 1e300, which no float can
    // hold, turns infinite and empties the cell.
    number = static_cast<float>(number);
  }
  SetValue(&number);
}

TextHelpers::TypedNumber CGridCellFltCtrl::ReadTypedText(const std::string& text) const {
  // The words are not a number, so without this test they would be refused before SetText could
  // translate them.
  if (IsValueName(text)) {
    return TextHelpers::TypedNumber::kRead;
  }
  double number = 0.0;
  const TextHelpers::TypedNumber reading = TextHelpers::ReadTypedNumber(text, number);
  // An accepted blank is reported as read; SetText then empties the cell.
  return reading == TextHelpers::TypedNumber::kEmpty && m_takesBlank
             ? TextHelpers::TypedNumber::kRead
             : reading;
}

void CGridCellFltCtrl::SetValue(const double* value) {
  // Cleared first, so that a null or non-finite value leaves no number behind the empty text. For
  // this reason the argument must not point into m_value.
  m_value.reset();
  if (value == nullptr || !std::isfinite(*value)) {
    CGridCell::SetText(std::string());
    return;
  }
  const bool capped = m_maximumPrecision >= 0;
  int flags = capped ? kFormatMaxPrecision : 0;
  if (m_singlePrecision) {
    flags |= kFormatSinglePrecision;
  }
  const double shown = m_singlePrecision ? static_cast<float>(*value) : *value;
  // An entry shows the value it holds, never a rounding that reads as another number; a
  // result its precision, or more for two significant digits.
  const bool entry = !IsReadOnly() && !IsFixed();
  // A cap overrides both other rules: with precision 2 and maximum 3, 3 is passed whether or not
  // the cell is read-only.
  const int decimals = capped  ? m_maximumPrecision
                       : entry ? DecimalsShowingValue(shown, m_precision)
                               : DecimalsShowingResult(shown, m_precision);
  // The comparison is exact and uses the narrowed number. In a single-precision cell a named 0.5
  // matches, but a named 0.1 does not, because its float differs from the double.
  m_valueText = m_namedValue && shown == *m_namedValue
                    ? m_valueName
                    : FormatFloatText(shown, decimals,
                                      m_singlePrecision ? kFloatDigits : kDoubleDigits, flags);
  m_value = shown;
  CGridCell::SetText(m_valueText);
}

// Shows the kept number again under the new state. A text that came from elsewhere, for example
// through TakeOver, does not match m_valueText and is left alone.
void CGridCellFltCtrl::StateChanged() {
  // An entry and a result show the same value with different decimals.
  if (m_value && GetText() == m_valueText) {
    // The copy is needed because SetValue resets m_value before it reads its argument.
    const double value = *m_value;
    SetValue(&value);
  }
}

bool CGridCellFltCtrl::GetValue(double& value) const {
  const std::string text = GetText();
  if (text.empty()) {
    return false;
  }
  // The text proves that m_value still belongs to the cell. If 2.34567 is shown as 2.35, the
  // caller gets 2.34567 back, so reading and setting again loses nothing.
  if (m_value && text == m_valueText) {
    value = *m_value;
    return true;
  }
  double number = 0.0;
  if (TextHelpers::ReadTypedNumber(text, number) != TextHelpers::TypedNumber::kRead) {
    return false;
  }
  value = m_singlePrecision ? static_cast<float>(number) : number;
  return true;
}

// May be called before or after the value is set: a cell already holding this number is shown
// again, now with the words.
void CGridCellFltCtrl::NameValue(double value, const std::string& words) {
  m_namedValue = value;
  m_valueName = words;
  if (m_value && *m_value == value) {
    SetValue(&value);
  }
}

bool CGridCellFltCtrl::ShowsValueName() const {
  // The text is checked as well, since it may have been replaced while m_value stayed.
  return m_namedValue && m_value && *m_value == *m_namedValue && GetText() == m_valueName;
}

bool CGridCellFltCtrl::IsValueName(const std::string& text) const {
  std::string trimmed = text;
  TextHelpers::TrimLeft(trimmed);
  TextHelpers::TrimRight(trimmed);
  // The sizes must be equal before std::equal runs, because it reads as many characters from the
  // name as the typed text has.
  return m_namedValue && !trimmed.empty() && trimmed.size() == m_valueName.size() &&
         std::equal(trimmed.begin(), trimmed.end(), m_valueName.begin(), [](char a, char b) {
           // tolower is undefined for negative values other than EOF, which a plain char outside
           // ASCII can be.
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// ---------------------------------------------------------------------------------------

void CGridCellTimeCtrl::SetText(const std::string& text) {
  if (text.empty()) {
    m_value.reset();
    CGridCell::SetText(std::string());
    return;
  }
  // Reading the first character relies on the empty text having returned above.
  if (text[0] == '^') {
    const OleDate::Date now = OleDate::Now();
    SetValue(&now);
    return;
  }
  // The editor hands back the text in the cell's own format, which the short formats
  // alone may not read (no seconds, a widened year).
  if (const OleDate::Date read = ParseLocaleDate(text); read.valid) {
    m_value = read;
  }
  // The text stays as it came even when it was read, so the date belongs to GetValue and not to
  // the shown text.
  CGridCell::SetText(text);
}

void CGridCellTimeCtrl::SetValue(const OleDate::Date* value) {
  // Null leaves value and text alone here, whereas the number cells empty themselves.
  if (value == nullptr) {
    return;
  }
  m_value = *value;
  // Date and time are both shown whatever m_showTime says; that switch affects only the editor and
  // the text taken from it.
  const int flags = kLocaleDate | kLocaleTime | (m_noSeconds ? kLocaleNoSeconds : 0);
  CGridCell::SetText(FormatLocaleDate(*value, flags));
}

QWidget* CGridCellTimeCtrl::CreateEditor(QWidget* parent) const {
  auto* editor = new QDateTimeEdit(parent);
  editor->setCalendarPopup(m_showArrow);
  editor->setDisplayFormat(
      QLocale::system().dateFormat(QLocale::ShortFormat) +
      (m_showTime ? QStringLiteral(" ") + QLocale::system().timeFormat(QLocale::ShortFormat)
                  : QString()));
  return editor;
}

void CGridCellTimeCtrl::SetEditorData(QWidget* editor) const {
  if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
    // A date-time editor cannot be blank, so a cell without a value opens on the current moment,
    // and taking the editor's value unchanged gives the cell that date.
    edit->setDateTime(m_value ? DateTimeFromOle(*m_value) : QDateTime::currentDateTime());
  }
}

std::string CGridCellTimeCtrl::EditorText(const QWidget* editor) const {
  const auto* edit = qobject_cast<const QDateTimeEdit*>(editor);
  if (edit == nullptr) {
    return GetText();
  }
  // The same flags as in SetValue, so an edited date looks like one set by code.
  const int flags = kLocaleDate | kLocaleTime | (m_noSeconds ? kLocaleNoSeconds : 0);
  std::string text = FormatLocaleDate(OleFromDateTime(edit->dateTime()), flags);
  if (!m_showTime) {
    // Cuts at the first space: "5/3/2024 14:20" becomes "5/3/2024". Without a space, find returns
    // npos and the whole text stays.
    text = text.substr(0, text.find(' '));
  }
  return text;
}

// ---------------------------------------------------------------------------------------

bool CGridCellButton::DrawsItself() const {
  return true;
}

void CGridCellButton::Paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QWidget* view) const {
  const QStyle* style = view ? view->style() : QApplication::style();
  QStyleOptionButton button;
  button.rect = option.rect.adjusted(1, 1, -1, -1);
  // The caption gets 8 pixels less than the button: a cell 60 wide has a button of 58 and 50 for
  // the text.
  button.text = option.fontMetrics.elidedText(text(), Qt::ElideRight, button.rect.width() - 8);
  button.state = QStyle::State_Raised | (IsDisabled() ? QStyle::State_None : QStyle::State_Enabled);
  button.palette = option.palette;
  if (IsDisabled()) {
    // The state flag does not switch the palette, so the disabled colours are chosen separately.
    button.palette.setCurrentColorGroup(QPalette::Disabled);
  }
  style->drawControl(QStyle::CE_PushButton, &button, painter, view);
}

bool CGridCellButton::ClickDown(const QPoint& at, const QSize& size) {
  // Both limits are exclusive and the height is not tested. A cell 50 wide accepts x from 5 to 45;
  // one of 9 pixels or less accepts nothing. The cell itself does not change on a press, it only
  // reports it.
  return !IsDisabled() && at.x() > kButtonMargin && at.x() < size.width() - kButtonMargin;
}

// ---------------------------------------------------------------------------------------

QRect CGridCellCheckbox::BoxRect(const QSize& cell) {
  // A cell of 100 by 20 gets a box of 14, one of 100 by 12 a box of 10.
  const int side = std::min({14, cell.height() - 2, cell.width() - 2});
  // Relative to the cell. Paint shifts it to the cell's place and ClickDown uses it as it is, so
  // the box drawn and the box clicked stay the same.
  return QRect(1, 1, side, side);
}

bool CGridCellCheckbox::DrawsItself() const {
  return true;
}

void CGridCellCheckbox::Paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QWidget* view) const {
  const QStyle* style = view ? view->style() : QApplication::style();
  QStyleOptionButton box;
  box.rect = BoxRect(option.rect.size()).translated(option.rect.topLeft());
  box.state = (IsChecked() ? QStyle::State_On : QStyle::State_Off) |
              (IsDisabled() ? QStyle::State_None : QStyle::State_Enabled);
  box.palette = option.palette;
  style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, view);
  // For a cell from x 0 to 99 with a 14-pixel box, the box ends at 14 and the label covers 18 to
  // 98.
  const QRect label(box.rect.right() + 4, option.rect.top(),
                    option.rect.right() - box.rect.right() - 4, option.rect.height());
  painter->setPen(option.palette.color(QPalette::Text));
  painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    option.fontMetrics.elidedText(text(), Qt::ElideRight, label.width()));
}

bool CGridCellCheckbox::ClickDown(const QPoint& at, const QSize& size) {
  if (IsDisabled() || !BoxRect(size).contains(at)) {
    return false;
  }
  // Any non-zero data counts as checked but is not restored: data 5 becomes 0 and, at the next
  // click, 1.
  SetChecked(!IsChecked());
  return true;
}

// ---------------------------------------------------------------------------------------

CGridCellFltXYCrv::CGridCellFltXYCrv() : m_options({"<constant>", "<transient>", "<data set>"}) {}

std::string CGridCellFltXYCrv::OptionText(int index) const {
  // The selection can lie beyond the list after SetOptions gave a shorter one; the text is then
  // empty.
  return index >= 0 && index < static_cast<int>(m_options.size())
             ? m_options[static_cast<std::size_t>(index)]
             : std::string();
}

int CGridCellFltXYCrv::IndexFromComboText(const std::string& text) const {
  const auto found = std::find(m_options.begin(), m_options.end(), text);
  return found == m_options.end() ? -1 : static_cast<int>(found - m_options.begin());
}

// Writes through the base class on purpose: the SetText of this class would take the option's text
// as input and call Refresh again without end. The colour set here is also the pen Paint uses.
// Number and name do not appear in the text.
void CGridCellFltXYCrv::Refresh() {
  if (m_selection == 0) {
    setForeground(QColor(Qt::black));
    CGridCell::SetText(FormatFloatText(m_value, -1, kDoubleDigits, 0));
  } else {
    setForeground(QColor(Qt::blue));
    CGridCell::SetText(OptionText(m_selection));
  }
}

void CGridCellFltXYCrv::SetComboSelection(int index) {
  // SetComboText passes -1 for an unknown text, which ends here and keeps the selection.
  if (index < 0 || index >= static_cast<int>(m_options.size())) {
    return;
  }
  m_selection = index;
  Refresh();
}

void CGridCellFltXYCrv::SetValue(double value) {
  // A non-finite value is dropped and the former one stays. While another choice is selected the
  // value is only stored, and it appears once the selection returns to 0.
  if (std::isfinite(value)) {
    m_value = value;
  }
  if (m_selection == 0) {
    Refresh();
  }
}

void CGridCellFltXYCrv::SetNumber(int number) {
  m_number = number;
  // Number and name are tied to positions 1 and 2, not to option texts, so a list given to
  // SetOptions must keep that order.
  if (m_selection == 1) {
    Refresh();
  }
}

void CGridCellFltXYCrv::SetName(const std::string& name) {
  m_name = name;
  if (m_selection == 2) {
    Refresh();
  }
}

void CGridCellFltXYCrv::SetText(const std::string& text) {
  const int picked = IndexFromComboText(text);
  // Options are tried before numbers, so an option that reads "12" is picked as an option.
  if (picked > 0) {
    m_selection = picked;
    Refresh();
    return;
  }
  double number = 0.0;
  // With selection 2, typing 3.5 gives selection 0 and value 3.5. An unreadable text changes
  // neither, and picking option 0 brings back the value kept.
  if (picked < 0 && TextHelpers::ReadTypedNumber(text, number) == TextHelpers::TypedNumber::kRead) {
    m_selection = 0;
    m_value = number;
  } else if (picked == 0) {
    m_selection = 0;
  }
  Refresh();
}

TextHelpers::TypedNumber CGridCellFltXYCrv::ReadTypedText(const std::string& text) const {
  double number = 0.0;
  return IndexFromComboText(text) >= 0 ? TextHelpers::TypedNumber::kRead
                                       : TextHelpers::ReadTypedNumber(text, number);
}

QWidget* CGridCellFltXYCrv::CreateEditor(QWidget* parent) const {
  auto* combo = new QComboBox(parent);
  // Editable so that a number can be typed as well as an option picked; the result is then judged
  // by its text, not by its row.
  combo->setEditable(true);
  for (const std::string& option : m_options) {
    combo->addItem(QString::fromStdString(option));
  }
  return combo;
}

void CGridCellFltXYCrv::SetEditorData(QWidget* editor) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setEditText(text());
  }
}

std::string CGridCellFltXYCrv::EditorText(const QWidget* editor) const {
  const auto* combo = qobject_cast<const QComboBox*>(editor);
  return combo ? combo->currentText().toStdString() : GetText();
}

void CGridCellFltXYCrv::Paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QWidget* view) const {
  const QStyle* style = view ? view->style() : QApplication::style();
  const QRect column = ArrowRect(option.rect, view);
  // Only the column's left edge and width are used; the full cell height is split here. A height
  // of 21 gives the button 10 pixels and the arrow 11.
  const QRect buttonRect(column.left(), option.rect.top(), column.width(),
                         option.rect.height() / 2);
  const QRect arrowRect(column.left(), buttonRect.bottom() + 1, column.width(),
                        option.rect.height() - buttonRect.height());
  painter->setPen(foreground().color());
  painter->drawText(option.rect.adjusted(2, 0, -column.width() - 2, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
  QStyleOptionButton button;
  button.rect = buttonRect;
  button.text = QStringLiteral("...");
  button.palette = option.palette;
  button.state = QStyle::State_Raised;
  if (m_selection != 0 && !IsDisabled()) {
    button.state |= QStyle::State_Enabled;
  }
  style->drawControl(QStyle::CE_PushButton, &button, painter, view);
  QStyleOption arrow;
  arrow.rect = arrowRect.adjusted(2, 1, -2, -1);
  arrow.palette = option.palette;
  arrow.state = QStyle::State_Enabled;
  style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, view);
}

bool CGridCellFltXYCrv::ClickDown(const QPoint& at, const QSize& size) {
  // No view is passed to a click, so the column is measured with the application's style.
  const QRect column = ArrowRect(QRect(QPoint(0, 0), size), nullptr);
  return !IsDisabled() && at.x() >= column.left() && at.y() < size.height() / 2;
}

bool CGridCellFltXYCrv::InDropArrow(const QPoint& at, const QSize& size,
                                    const QWidget* view) const {
  const QRect column = ArrowRect(QRect(QPoint(0, 0), size), view);
  // Continues where ClickDown stops: at height 21 the button takes y 0 to 9 and the arrow y from
  // 10. ArrowRect limits its height to the scroll-bar extent, so testing with contains() would
  // miss the lower half of a tall cell.
  return at.x() >= column.left() && at.y() >= size.height() / 2;
}
