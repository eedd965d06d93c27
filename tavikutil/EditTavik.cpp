#include "tavikutil/EditTavik.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#include "core/NumberFormat.h"
#include "core/TextHelpers.h"
#include "tavikutil/ControlId.h"

namespace {

// Digit budget of a double in a field.
constexpr int kFieldDigits = 15;

const QString kSignsAndMarks = QStringLiteral("+-.eE");

// Every printable ASCII character except the digits and the characters of `keep`.
QString RejectedKeys(const QString& keep) {
  QString rejected;
  for (char c = ' '; c <= '~'; ++c) {
    if ((c < '0' || c > '9') && !keep.contains(QLatin1Char(c))) {
      rejected.append(QLatin1Char(c));
    }
  }
  return rejected;
}

// The leading integer of the text ("%d"); false when the text does not begin with one.
bool TextToInt(const std::string& text, int& value) {
  std::size_t i = text.find_first_not_of(" \t\n\r\f\v");
  if (i == std::string::npos) {
    return false;
  }
  if (text[i] == '+' || text[i] == '-') {
    ++i;
  }
  if (i >= text.size() || text[i] < '0' || text[i] > '9') {
    return false;
  }
  value = TextHelpers::ParseLeadingInt(text);
  return true;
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
  minimum = std::min(a, b);
  maximum = std::max(a, b);
  const T old = value;
  value = value < minimum ? minimum : (value > maximum ? maximum : value);
  return value != old;
}

int TruncateToInt(double value) {
  if (!(value > INT_MIN)) {
    return value < 0 ? INT_MIN : 0;
  }
  return value >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

}  // namespace

// ---------------------------------------------------------------------------------------

CEditTavik::CEditTavik(QWidget* parent) : QLineEdit(parent) {
  setMouseTracking(true);
  // Dropped text would bypass the filters.
  setAcceptDrops(false);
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
    : CEditTavikFloat(parent, RejectedKeys(kSignsAndMarks), QStringLiteral("1234567890-+eE.")) {}

CEditTavikFloat::CEditTavikFloat(QWidget* parent, const QString& rejected, const QString& accepted)
    : CEditTavik(parent),
      m_rejected(rejected),
      m_accepted(accepted),
      m_minimum(std::numeric_limits<double>::lowest()),
      m_maximum(std::numeric_limits<double>::max()) {
  connect(this, &QLineEdit::textChanged, this, [this] { PushToPartner(); });
}

void CEditTavikFloat::SetValue(double value, int precision) {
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
  if (!m_hasFocus) {
    return m_value;
  }
  double typed = 0.0;
  if (!TextHelpers::TextToDouble(text().toStdString(), typed)) {
    return 0.0;
  }
  return InBounds(typed, m_minimum, m_maximum) ? typed : m_value;
}

void CEditTavikFloat::DisplayValue() {
  if (m_multi && text().isEmpty()) {
    return;
  }
  if (m_maximumPrecision < 0) {
    setText(QString::fromStdString(FormatFloatText(m_value, m_precision, kFieldDigits, 0)));
    return;
  }
  const std::string shown =
      FormatFloatText(m_value, m_maximumPrecision, kFieldDigits, kFormatMaxPrecision);
  // The stored value becomes what is shown.
  TextHelpers::TextToDouble(shown, m_value);
  setText(QString::fromStdString(shown));
}

void CEditTavikFloat::CommitText() {
  double typed = 0.0;
  if (TextHelpers::TextToDouble(text().toStdString(), typed) &&
      InBounds(typed, m_minimum, m_maximum)) {
    m_value = typed;
  }
}

bool CEditTavikFloat::Valid(const QString& text) {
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

bool CEditTavikFloat::ValidInsert(const QString& insert) const {
  const QString current = text();
  if (current.isEmpty()) {
    return true;
  }
  int start = cursorPosition();
  int end = start;
  if (hasSelectedText()) {
    start = selectionStart();
    end = start + static_cast<int>(selectedText().size());
  }
  return Valid(current.left(start) + insert + current.mid(end));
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
  DisplayValue();
  if (byTab) {
    selectAll();
  }
}

void CEditTavikFloat::SetTypedValueCheck(std::function<bool(double typed)> check) {
  m_typedValueCheck = std::move(check);
}

bool CEditTavikFloat::PassesTypedValueCheck() const {
  double typed = 0.0;
  return !m_typedValueCheck || !TextHelpers::TextToDouble(text().toStdString(), typed) ||
         m_typedValueCheck(typed);
}

void CEditTavikFloat::BeforeFocusOut() {
  if (!m_escapeDown && text() != SavedText() && PassesTypedValueCheck()) {
    CommitText();
  }
  m_hasFocus = false;
  DisplayValue();
}

void CEditTavikFloat::PasteFromClipboard() {
  const QString pasted = QApplication::clipboard()->text();
  if (pasted.isEmpty() || !AllAccepted(pasted) || !ValidInsert(pasted)) {
    return;
  }
  insert(pasted);
}

void CEditTavikFloat::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteFromClipboard();
    event->accept();
    return;
  }
  const QString typed = event->text();
  if (typed.size() == 1 && !(event->modifiers() & Qt::ControlModifier)) {
    const QChar c = typed[0];
    if (m_rejected.contains(c)) {
      event->accept();
      return;
    }
    if (kSignsAndMarks.contains(c) && !ValidInsert(typed)) {
      event->accept();
      return;
    }
  }
  CEditTavik::keyPressEvent(event);
}

// The standard menu, with its Paste going through the filter.
void CEditTavikFloat::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("edit-paste")) {
      disconnect(action, nullptr, nullptr, nullptr);
      connect(action, &QAction::triggered, this, [this] { PasteFromClipboard(); });
    }
  }
  menu->exec(event->globalPos());
  delete menu;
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
  QWidget* partner = FindControl(parentWidget(), m_partnerId);
  if (partner == nullptr || partner == this) {
    return;
  }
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
    : CEditTavikFloat(parent, RejectedKeys(QStringLiteral("+-eE")),
                      QStringLiteral("1234567890+-eE")),
      m_minimum(INT_MIN),
      m_maximum(INT_MAX) {}

void CEditTavikInt::SetValue(int value) {
  m_value = value < m_minimum ? m_minimum : value;
  m_value = m_value > m_maximum ? m_maximum : m_value;
  DisplayValue();
}

void CEditTavikInt::SetValue(double value, int) {
  SetValue(TruncateToInt(value));
}

void CEditTavikInt::SetMinAndMax(int a, int b) {
  if (SetBounds(a, b, m_minimum, m_maximum, m_value)) {
    DisplayValue();
  }
}

void CEditTavikInt::SetMinAndMax(double a, double b) {
  SetMinAndMax(TruncateToInt(a), TruncateToInt(b));
}

int CEditTavikInt::GetValue() const {
  if (!m_hasFocus) {
    return m_value;
  }
  int typed = 0;
  if (!TextToInt(text().toStdString(), typed)) {
    return 0;
  }
  return InBounds(typed, m_minimum, m_maximum) ? typed : m_value;
}

void CEditTavikInt::DisplayValue() {
  setText(QString::number(m_value));
}

void CEditTavikInt::CommitText() {
  int typed = 0;
  if (TextToInt(text().toStdString(), typed) && InBounds(typed, m_minimum, m_maximum)) {
    m_value = typed;
  }
}

EditValueRecord CEditTavikInt::PartnerRecord() const {
  EditValueRecord record;
  record.kind = EditValueRecord::kInteger;
  record.value.integer = GetValue();
  return record;
}

QString CEditTavikInt::PartnerText() const {
  return QString::number(GetValue());
}

void CEditTavikInt::SetValueFromText(const std::string& text) {
  SetValue(TextHelpers::ParseLeadingInt(text));
}
