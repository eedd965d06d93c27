// A small dialog that asks for one declared setting of a photograph as text: a prompt that
// names the setting and the unit it is typed in, one entry field and OK and Cancel. The text
// is not checked here; the caller converts it.
#pragma once

#include <string>

#include "calcs/gradation/PhotoInputs.h"
#include "tavikutil/DialogTavik.h"

class QLabel;
class QLineEdit;

namespace DigitalGradationCalcs {

class CNumberEntryDlg : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 265;
  static constexpr int kPromptId = 1010;
  static constexpr int kEntryId = 1001;

  explicit CNumberEntryDlg(QWidget* parent = nullptr);

  void SetTitle(const std::string& title);
  // The prompt for the setting in the unit system shown; the entry is marked as its box.
  void SetInput(const PhotoInput& input);
  void SetValue(const std::string& value);
  std::string GetValue() const { return m_value; }

 protected:
  void OnInitDialog() override;

 private:
  QLabel* m_prompt;
  QLineEdit* m_entry;
  std::string m_value;
};

// Asks for the setting's value; after OK `value` holds the text entered (any text, in the
// unit the prompt names) and the result is true; after Cancel `value` is left as it was and
// the result is false.
bool PromptNumberEntry(const std::string& title, const PhotoInput& input, std::string& value,
                       QWidget* parent = nullptr);

}  // namespace DigitalGradationCalcs
