// The Axis Titles dialog: edits the x- and y-axis titles of a plot.
#pragma once

#include <string>

#include "tavikutil/DialogTavik.h"

class QLineEdit;

class CDlgAxisTitles : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 202;
  static constexpr int kXTitleEdit = 17295;
  static constexpr int kYTitleEdit = 17296;

  explicit CDlgAxisTitles(QWidget* parent);

  void SetTitles(const std::string& xTitle, const std::string& yTitle);
  // The edited texts (the given ones until OK).
  std::string GetXTitle() const { return m_xTitle; }
  std::string GetYTitle() const { return m_yTitle; }

  void accept() override;

 private:
  QLineEdit* m_xEdit;
  QLineEdit* m_yEdit;
  std::string m_xTitle;
  std::string m_yTitle;
};
