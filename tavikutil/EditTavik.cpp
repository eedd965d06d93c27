/*
 * Runs the edit cycle of the number fields: gaining the focus saves the text; leaving it reads an
 * edited text, judges the number, stores it and shows the stored value again. The stored number
 * and the shown text are kept apart, so the code can tell an edit from a mere display. A change of
 * the text also pushes the current value to a bound partner control. The integer field reuses this
 * cycle but keeps its own value and bounds, and overrides the steps that touch them.
 */
#include "tavikutil/EditTavik.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#include "core/NumberFormat.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/TavikMessage.h"

namespace {

// Digit budget of a double in a field.
constexpr int kFieldDigits = 15;

// A label's text as a name: without its mnemonic marks, its colon and blanks.
std::string NameOfLabel(const QLabel& label) {
  QString name = label.text();
  name.remove(QLatin1Char('&'));
  name = name.trimmed();
  if (name.endsWith(QLatin1Char(':'))) {
    name.chop(1);
  }
  return name.trimmed().toStdString();
}

// The label whose buddy the field is, else the nearest label before the field in its row
// of a form, box or grid layout of its parent.
const QLabel* LabelOf(const QWidget& field) {
  const QWidget* parent = field.parentWidget();
  if (parent == nullptr) {
    return nullptr;
  }
  // A buddy is an explicit link, so it wins over what the layouts suggest. The search also covers
  // nested children of the parent, not only the field's siblings.
  for (const QLabel* label : parent->findChildren<QLabel*>()) {
    if (label->buddy() == &field && !label->text().isEmpty()) {
      return label;
    }
  }
  for (QFormLayout* form : parent->findChildren<QFormLayout*>()) {
    if (const auto* label =
            qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(&field)))) {
      return label;
    }
  }
  // A row of a box layout: the nearest label before the field.
  for (QBoxLayout* box : parent->findChildren<QBoxLayout*>()) {
    // indexOf gives -1 when the field is not in this box. Vertical boxes are passed over because
    // the item before the field stands above it, not beside it.
    const int index = box->indexOf(&field);
    if (index < 0 || (box->direction() != QBoxLayout::LeftToRight &&
                      box->direction() != QBoxLayout::RightToLeft)) {
      continue;
    }
    for (int before = index - 1; before >= 0; --before) {
      const auto* label = qobject_cast<const QLabel*>(box->itemAt(before)->widget());
      if (label != nullptr && !label->text().isEmpty()) {
        return label;
      }
    }
  }
  for (QGridLayout* grid : parent->findChildren<QGridLayout*>()) {
    const int index = grid->indexOf(&field);
    if (index < 0) {
      continue;
    }
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // Walks left from the field's first column, skipping empty cells, whose item is null: a field
    // in column 2 tries column 1, then column 0.
    for (int before = column - 1; before >= 0; --before) {
      const QLayoutItem* item = grid->itemAtPosition(row, before);
      const auto* label = item != nullptr ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
      if (label != nullptr && !label->text().isEmpty()) {
        return label;
      }
    }
  }
  return nullptr;
}

double Clamp(double value, double minimum, double maximum) {
  if (value > maximum) {
    return maximum;
  }
  return value < minimum ? minimum : value;
}

// A typed number outside the bounds is refused, never moved to one: the field keeps its
// value, as for a number its typed-value check refuses.
template <typename T>
bool InBounds(T value, T minimum, T maximum) {
  return value >= minimum && value <= maximum;
}

// Bounds given in either order; a value outside them is moved to the nearer one.
// Returns whether the value moved.
template <typename T>
bool SetBounds(T a, T b, T& minimum, T& maximum, T& value) {
  // With a = 10, b = 2 and a value of 12, the bounds become 2 and 10 and the value 10; true tells
  // the caller to show it again.
  minimum = std::min(a, b);
  maximum = std::max(a, b);
  const T old = value;
  value = value < minimum ? minimum : (value > maximum ? maximum : value);
  return value != old;
}

int TruncateToInt(double value) {
  // Converting a double outside the int range is undefined, so both ends are handled before the
  // cast. The negated test also catches NaN, which gives 0; -2.7 gives -2 and 1e12 gives INT_MAX.
  if (!(value > INT_MIN)) {
    return value < 0 ? INT_MIN : 0;
  }
  return value >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

}  // namespace

// ---------------------------------------------------------------------------------------

CEditTavik::CEditTavik(QWidget* parent) : QLineEdit(parent) {
  setMouseTracking(true);
}

CEditTavik::~CEditTavik() = default;

void CEditTavik::SetValue(double value, int precision) {
  setText(QString::fromStdString(FormatFloatText(value, precision, kFieldDigits, 0)));
}

void CEditTavik::SetValue(int value) {
  setText(QString::number(value));
}

void CEditTavik::SetMulti(bool multi) {
  m_multi = multi;
  update();
}

void CEditTavik::UseFixedFont(bool use) {
  // Without this, a repeated call with true would save the fixed font as the previous one, and the
  // earlier font would be lost.
  if (use == m_fixedFont) {
    return;
  }
  if (use) {
    m_previousFont = font();
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(12);
    setFont(fixed);
  } else {
    setFont(m_previousFont);
  }
  m_fixedFont = use;
}

bool CEditTavik::setText(const QString& text) {
  if (text == QLineEdit::text()) {
    return true;
  }
  if (!AcceptsText(text)) {
    return false;
  }
  QLineEdit::setText(text);
  return true;
}

void CEditTavik::AfterFocusIn(bool) {}

void CEditTavik::BeforeFocusOut() {}

void CEditTavik::focusInEvent(QFocusEvent* event) {
  // The text is saved here and again at the end: AfterFocusIn may show the value anew, and mere
  // reformatting must not look like an edit later.
  m_savedText = text();
  QLineEdit::focusInEvent(event);
  const bool byTab =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (byTab) {
    selectAll();
  }
  m_hasFocus = true;
  AfterFocusIn(byTab);
  m_savedText = text();
}

void CEditTavik::focusOutEvent(QFocusEvent* event) {
  // When the focus goes while Escape is still down, the edit is dropped before BeforeFocusOut can
  // see it.
  if (m_escapeDown) {
    QLineEdit::setText(m_savedText);
  }
  BeforeFocusOut();
  m_hasFocus = false;
  QLineEdit::focusOutEvent(event);
}

void CEditTavik::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      QLineEdit::keyPressEvent(event);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Taking the focus away commits the value; the dialog then sees the key too.
      clearFocus();
      event->ignore();
      return;
    case Qt::Key_Escape:
      m_escapeDown = true;
      // The first Escape undoes an edit and is accepted, which keeps it from the dialog. With
      // nothing to undo it is ignored and passes on to the parent.
      if (text() != m_savedText) {
        QLineEdit::setText(m_savedText);
        event->accept();
      } else {
        event->ignore();
      }
      return;
    default:
      QLineEdit::keyPressEvent(event);
      event->accept();
  }
}

void CEditTavik::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    m_escapeDown = false;
  }
  QLineEdit::keyReleaseEvent(event);
}

void CEditTavik::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(GetControlId(this));
  QLineEdit::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------------------

CEditTavikFloat::CEditTavikFloat(QWidget* parent)
    : CEditTavikFloat(parent, QStringLiteral("1234567890-+eE.")) {}

CEditTavikFloat::CEditTavikFloat(QWidget* parent, const QString& accepted)
    : CEditTavik(parent),
      m_accepted(accepted),
      m_minimum(std::numeric_limits<double>::lowest()),
      m_maximum(std::numeric_limits<double>::max()) {
  connect(this, &QLineEdit::textChanged, this, [this] { PushToPartner(); });
}

void CEditTavikFloat::SetValue(double value, int precision) {
  // Clamped before it is stored: with bounds 0 and 10, a value of 12 is kept as 10. A negative
  // precision leaves the stored one in force.
  m_value = Clamp(value, m_minimum, m_maximum);
  if (precision >= 0) {
    m_precision = precision;
  }
  DisplayValue();
}

void CEditTavikFloat::SetValue(int value) {
  SetValue(static_cast<double>(value), m_precision);
}

void CEditTavikFloat::SetMinAndMax(double a, double b) {
  if (SetBounds(a, b, m_minimum, m_maximum, m_value)) {
    DisplayValue();
  }
}

void CEditTavikFloat::SetMinAndMax(int a, int b) {
  SetMinAndMax(static_cast<double>(a), static_cast<double>(b));
}

void CEditTavikFloat::SetPrec(int precision) {
  m_precision = precision;
  DisplayValue();
}

void CEditTavikFloat::SetMaxPrec(int maximumPrecision) {
  m_maximumPrecision = maximumPrecision;
  DisplayValue();
}

double CEditTavikFloat::GetValue() const {
  double typed = 0.0;
  // Only a focused field can have an edit pending. With bounds 0 to 100 and 20 stored, a typed 50
  // gives 50, but a typed 150 gives 20.
  if (!m_hasFocus || ReadEntry(typed) != TextHelpers::TypedNumber::kRead) {
    return m_value;
  }
  return InBounds(typed, m_minimum, m_maximum) ? typed : m_value;
}

TextHelpers::TypedNumber CEditTavikFloat::ReadEntry(double& typed) const {
  // An unedited text is answered from the stored value and not parsed, because the display may
  // have rounded it. StoredValue is virtual so that an integer field answers with its own number.
  if (ShowsStoredValue()) {
    typed = StoredValue();
    return TextHelpers::TypedNumber::kRead;
  }
  return ReadText(typed);
}

void CEditTavikFloat::DisplayValue() {
  if (m_multi && text().isEmpty()) {
    return;
  }
  if (m_maximumPrecision < 0) {
    // An entry shows the value it holds, never a rounding that reads as another number.
    const int decimals = isReadOnly() ? DecimalsShowingResult(m_value, m_precision)
                                      : DecimalsShowingValue(m_value, m_precision);
    ShowStoredValue(QString::fromStdString(FormatFloatText(m_value, decimals, kFieldDigits, 0)));
    return;
  }
  // In this mode m_precision plays no part and the rounding is lasting: with a maximum of 2, a
  // 1.23456 shown as 1.23 is 1.23 from then on.
  const std::string shown =
      FormatFloatText(m_value, m_maximumPrecision, kFieldDigits, kFormatMaxPrecision);
  // The stored value becomes what is shown.
  TextHelpers::TextToDouble(shown, m_value);
  ShowStoredValue(QString::fromStdString(shown));
}

// The value is shown again only when no edit is under way, so that switching read-only cannot wipe
// out typed text.
void CEditTavikFloat::changeEvent(QEvent* event) {
  CEditTavik::changeEvent(event);
  // An entry and a result show the same value with different decimals.
  if (event->type() == QEvent::ReadOnlyChange && !m_hasFocus && ShowsStoredValue()) {
    DisplayValue();
  }
}

void CEditTavikFloat::ShowStoredValue(const QString& shown) {
  setText(shown);
  // Takes what the field really holds, since setText may have refused the text. ShowsStoredValue
  // compares against this to detect an edit.
  m_displayedText = text();
}

TextHelpers::TypedNumber CEditTavikFloat::ReadText(double& typed) const {
  return TextHelpers::ReadTypedNumber(text().toStdString(), typed);
}

void CEditTavikFloat::Commit(double typed) {
  if (InBounds(typed, m_minimum, m_maximum)) {
    m_value = typed;
  }
}

std::string CEditTavikFloat::FieldName() const {
  if (!m_fieldName.empty()) {
    return m_fieldName;
  }
  const QLabel* label = LabelOf(*this);
  if (label != nullptr) {
    return NameOfLabel(*label);
  }
  return accessibleName().isEmpty() ? std::string("The number field")
                                    : accessibleName().toStdString();
}

bool CEditTavikFloat::Valid(const QString& text) {
  // exponentAt is the place of the e. In "1.5e-3" it is 3, so the minus at 4 is allowed; "1-2" and
  // "1e2.5" fail. Unfinished texts such as "-" or "1e" pass, as only the order of the signs is
  // judged.
  int exponentAt = -1;
  bool pointSeen = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
      if (i != 0 && i != exponentAt + 1) {
        return false;
      }
    } else if (c == QLatin1Char('.')) {
      if (pointSeen || exponentAt >= 0) {
        return false;
      }
      pointSeen = true;
    } else if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
      if (exponentAt >= 0) {
        return false;
      }
      exponentAt = i;
    }
  }
  return true;
}

bool CEditTavikFloat::AllAccepted(const QString& text) const {
  for (const QChar c : text) {
    if (!m_accepted.contains(c)) {
      return false;
    }
  }
  return true;
}

bool CEditTavikFloat::AcceptsText(const QString& text) const {
  return AllAccepted(text) && Valid(text);
}

void CEditTavikFloat::AfterFocusIn(bool byTab) {
  // Showing the value can replace the text and with it the selection made in focusInEvent, so the
  // selection is made again.
  DisplayValue();
  if (byTab) {
    selectAll();
  }
}

void CEditTavikFloat::SetTypedValueCheck(std::function<bool(double typed)> check) {
  m_typedValueCheck = std::move(check);
}

// A text that is not one number of the field's kind, a blank included, is refused with a
// message, never read in part nor as 0: the value stays. A field that stands for several
// values (multi) keeps a blank, which leaves them as they are.
void CEditTavikFloat::BeforeFocusOut() {
  if (!m_escapeDown && text() != SavedText()) {
    double typed = 0.0;
    const TextHelpers::TypedNumber reading = ReadText(typed);
    if (reading == TextHelpers::TypedNumber::kRead) {
      // The check sees the number before the bounds do. It runs with m_hasFocus still set, so
      // GetValue called inside it gives a typed number that lies within the bounds, while
      // CommittedValue gives the old one.
      if (!m_typedValueCheck || m_typedValueCheck(typed)) {
        Commit(typed);
      }
    } else if (!(m_multi && reading == TextHelpers::TypedNumber::kEmpty)) {
      xgShowMessage(TextHelpers::TypedNumberMessage(FieldName(), text().toStdString(), reading));
    }
  }
  // Cleared first because DisplayValue may change the text and so push to the partner, and
  // GetValue must then give the stored value instead of reading the text.
  m_hasFocus = false;
  DisplayValue();
}

EditValueRecord CEditTavikFloat::PartnerRecord() const {
  EditValueRecord record;
  record.kind = EditValueRecord::kReal;
  record.value.real = GetValue();
  record.precision = m_precision;
  return record;
}

QString CEditTavikFloat::PartnerText() const {
  return QString::fromStdString(FormatFloatText(GetValue(), m_precision, kFieldDigits, 0));
}

void CEditTavikFloat::BindControl(int partnerId) {
  m_partnerId = partnerId;
  PushToPartner();
}

void CEditTavikFloat::PushToPartner() {
  if (m_partnerId <= 0 || parentWidget() == nullptr) {
    return;
  }
  // The id is resolved at each push, so no pointer is held that could outlive the partner. A field
  // bound to its own id is left alone.
  QWidget* partner = FindControl(parentWidget(), m_partnerId);
  if (partner == nullptr || partner == this) {
    return;
  }
  // Tested first, since a number field is a QLineEdit too and would otherwise get bare text past
  // its bounds. An integer partner truncates a real: 2.7 arrives as 2.
  if (auto* field = qobject_cast<CEditTavikFloat*>(partner)) {
    field->SetValueRecord(PartnerRecord());
  } else if (auto* edit = qobject_cast<QLineEdit*>(partner)) {
    edit->setText(PartnerText());
  } else if (auto* label = qobject_cast<QLabel*>(partner)) {
    label->setText(PartnerText());
  }
}

void CEditTavikFloat::SetValueFromText(const std::string& text) {
  SetValue(TextHelpers::ParseLeadingDouble(text), -1);
}

void CEditTavikFloat::SetValueRecord(const EditValueRecord& record) {
  // The field's own link is cut while it takes the value, so two fields bound to each other do not
  // push back and forth. A value from a partner is therefore not passed on to a third field.
  const int partner = m_partnerId;
  m_partnerId = 0;
  switch (record.kind) {
    case EditValueRecord::kInteger:
      SetValue(record.value.integer);
      break;
    case EditValueRecord::kReal:
      SetValue(record.value.real, record.precision);
      break;
    case EditValueRecord::kText:
      SetValueFromText(record.value.text != nullptr ? record.value.text : "");
      break;
    default:
      break;
  }
  m_partnerId = partner;
}

// ---------------------------------------------------------------------------------------

CEditTavikInt::CEditTavikInt(QWidget* parent)
    : CEditTavikFloat(parent, QStringLiteral("1234567890+-eE")),
      m_minimum(INT_MIN),
      m_maximum(INT_MAX) {}

void CEditTavikInt::SetValue(int value) {
  // The value and bounds used here are this class's own members, which hide the private ones of
  // the base class.
  m_value = value < m_minimum ? m_minimum : value;
  m_value = m_value > m_maximum ? m_maximum : m_value;
  DisplayValue();
}

void CEditTavikInt::SetValue(double value, int) {
  // Truncation comes before clamping: with a maximum of 5, 7.9 becomes 7 and then 5.
  SetValue(TruncateToInt(value));
}

void CEditTavikInt::SetMinAndMax(int a, int b) {
  if (SetBounds(a, b, m_minimum, m_maximum, m_value)) {
    DisplayValue();
  }
}

void CEditTavikInt::SetMinAndMax(double a, double b) {
  // Bounds of -2.5 and 7.9 become -2 and 7.
  SetMinAndMax(TruncateToInt(a), TruncateToInt(b));
}

int CEditTavikInt::GetValue() const {
  double typed = 0.0;
  if (!m_hasFocus || ReadEntry(typed) != TextHelpers::TypedNumber::kRead) {
    return m_value;
  }
  const int whole = static_cast<int>(typed);
  return InBounds(whole, m_minimum, m_maximum) ? whole : m_value;
}

void CEditTavikInt::DisplayValue() {
  // m_multi is not asked here, so an empty integer field shows its number again.
  ShowStoredValue(QString::number(m_value));
}

TextHelpers::TypedNumber CEditTavikInt::ReadText(double& typed) const {
  int whole = 0;
  const TextHelpers::TypedNumber reading =
      TextHelpers::ReadTypedInteger(text().toStdString(), whole);
  typed = whole;
  return reading;
}

// Overridden so that the number lands in the integer value; the base version would fill a member
// this class does not read.
void CEditTavikInt::Commit(double typed) {
  const int whole = static_cast<int>(typed);
  if (InBounds(whole, m_minimum, m_maximum)) {
    m_value = whole;
  }
}

EditValueRecord CEditTavikInt::PartnerRecord() const {
  EditValueRecord record;
  record.kind = EditValueRecord::kInteger;
  // GetValue is not virtual, so the call must stand in this class to reach the integer version.
  // The record's precision stays at -1, and a real partner keeps its own.
  record.value.integer = GetValue();
  return record;
}

QString CEditTavikInt::PartnerText() const {
  return QString::number(GetValue());
}

void CEditTavikInt::SetValueFromText(const std::string& text) {
  SetValue(TextHelpers::ParseLeadingInt(text));
}
