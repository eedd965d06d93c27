// Numeric input fields. What is typed or pasted arrives as it is; texts set by code are
// filtered. When the field loses the focus its text is read as one whole number and
// committed within its bounds, or refused with a message that names the field (the value
// stays); Escape puts back the text from before editing; Enter takes the focus away; Tab
// selects the whole text. A field can mirror its value into a partner control of the
// same parent.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "core/TextHelpers.h"

// The value handed to a partner field.
struct EditValueRecord {
  enum Kind { kInteger = 0, kReal = 1, kText = 2 };
  int kind = kReal;
  union {
    double real;
    int integer;
    const char* text;
  } value{0.0};
  int precision = -1;
};

class CEditTavik : public QLineEdit {
  Q_OBJECT

 public:
  explicit CEditTavik(QWidget* parent = nullptr);
  ~CEditTavik() override;

  void MapItem(bool show) { setVisible(show); }
  // The value as text: a real through the number formatter with the precision, an
  // integer in decimal.
  virtual void SetValue(double value, int precision);
  virtual void SetValue(int value);
  // While set, an empty real field stays empty when it is shown again.
  void SetMulti(bool multi);
  // A fixed-pitch font instead of the dialog's font, and back.
  void UseFixedFont(bool use);

  // Sets the text as code does: refused (false, text unchanged) when the field's filter
  // does not accept it. Hides QLineEdit::setText so that no caller bypasses the filter.
  bool setText(const QString& text);

  const QString& SavedText() const { return m_savedText; }

 signals:
  // The mouse moved over the field (with the field's control id).
  void mouseMoved(int controlId);

 protected:
  // Whether code may set this text.
  virtual bool AcceptsText(const QString&) const { return true; }
  // Called after the focus arrived and the saved text was taken.
  virtual void AfterFocusIn(bool byTab);
  // Called before the focus leaves: number fields commit here.
  virtual void BeforeFocusOut();

  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  bool m_hasFocus = false;
  bool m_multi = false;
  bool m_escapeDown = false;

 private:
  QString m_savedText;
  bool m_fixedFont = false;
  QFont m_previousFont;
};

class CEditTavikFloat : public CEditTavik {
  Q_OBJECT

 public:
  explicit CEditTavikFloat(QWidget* parent = nullptr);

  // The value clamped to the bounds; a precision of 0 or more replaces the stored one.
  void SetValue(double value, int precision) override;
  void SetValue(int value) override;
  // Bounds in either order; a value set by code outside them is moved inside and shown
  // again, a typed one is refused (the field keeps its value).
  virtual void SetMinAndMax(double a, double b);
  virtual void SetMinAndMax(int a, int b);
  void SetPrec(int precision);
  int GetPrec() const { return m_precision; }
  // At most this many decimals (automatic below it); -1 turns it off.
  void SetMaxPrec(int maximumPrecision);
  void UseExp(bool use) { m_exponent = use; }
  void GetMin(double& minimum) const { minimum = m_minimum; }
  void GetMax(double& maximum) const { maximum = m_maximum; }
  // The stored value; while the field has the focus, the typed number when it lies within
  // the bounds, else (also while the text is not one number, a blank included) the stored
  // value, without storing it.
  double GetValue() const;
  // What the field holds: the stored value (kRead) while it shows the text shown for it;
  // once its text was edited, the number typed (kRead, not yet judged against the bounds) or why
  // the text is not one number of the field's kind (typed is left as it was). Every reading of a
  // field's typed text goes through here.
  TextHelpers::TypedNumber ReadEntry(double& typed) const;
  // Whether the field shows the text shown for its stored value (nobody edited it since).
  bool ShowsStoredValue() const { return text() == m_displayedText; }
  // The value last set or committed, also while the field has the focus: what the field
  // shows again when an edit is refused.
  double CommittedValue() const { return m_value; }

  // Judges each typed number before it is committed: a refused one is never stored, and
  // the field shows its value from before the edit again. The judge tells the user why.
  void SetTypedValueCheck(std::function<bool(double typed)> check);
  // The name by which a refusal of typed text calls the field. Without one, the field is
  // called by its label: the label whose buddy it is, or the label before it in its
  // layout's row.
  void SetFieldName(const std::string& name) { m_fieldName = name; }
  std::string FieldName() const;

  // Sets the partner control (by control id in the same parent; 0 or less: none) and
  // pushes the current value to it.
  void BindControl(int partnerId);
  // Takes a value from a partner.
  void SetValueRecord(const EditValueRecord& record);

  // Whether the text has the shape of a number (no judgement on digits).
  static bool Valid(const QString& text);

 protected:
  // The characters that code-set text may hold.
  CEditTavikFloat(QWidget* parent, const QString& accepted);

  virtual void DisplayValue();
  // The text read as the field's kind of number.
  virtual TextHelpers::TypedNumber ReadText(double& typed) const;
  // The value last set or committed, as a double.
  virtual double StoredValue() const { return m_value; }
  // Shows the text of the stored value, which the field then stands for.
  void ShowStoredValue(const QString& shown);
  // Stores a number read from the text when it lies within the bounds.
  virtual void Commit(double typed);
  // The value for the partner.
  virtual EditValueRecord PartnerRecord() const;
  virtual QString PartnerText() const;
  // A partner's text read as the field's kind of number.
  virtual void SetValueFromText(const std::string& text);

  bool AcceptsText(const QString& text) const override;
  void changeEvent(QEvent* event) override;
  void AfterFocusIn(bool byTab) override;
  void BeforeFocusOut() override;

  bool AllAccepted(const QString& text) const;
  void PushToPartner();

  int m_partnerId = 0;

 private:
  QString m_accepted;
  // The text last shown for the stored value.
  QString m_displayedText;
  std::string m_fieldName;
  int m_precision = -1;
  int m_maximumPrecision = -1;
  bool m_exponent = false;
  double m_value = 0.0;
  double m_minimum;
  double m_maximum;
  std::function<bool(double)> m_typedValueCheck;
};

class CEditTavikInt : public CEditTavikFloat {
  Q_OBJECT

 public:
  explicit CEditTavikInt(QWidget* parent = nullptr);

  void SetValue(int value) override;
  // The value truncated toward zero; the precision is ignored.
  void SetValue(double value, int precision) override;
  void SetMinAndMax(int a, int b) override;
  void SetMinAndMax(double a, double b) override;
  int GetValue() const;

 protected:
  void DisplayValue() override;
  TextHelpers::TypedNumber ReadText(double& typed) const override;
  double StoredValue() const override { return m_value; }
  void Commit(double typed) override;
  EditValueRecord PartnerRecord() const override;
  QString PartnerText() const override;
  void SetValueFromText(const std::string& text) override;

 private:
  int m_value = 0;
  int m_minimum;
  int m_maximum;
};
