// Help > About: the scrolling credits and an OK button.
#pragma once

#include <string>

#include "tavikutil/DialogTavik.h"

class CCredits;

class CAboutDlg : public CDialogTavik {
  Q_OBJECT
 public:
  static constexpr int kCreditsId = 1117;
  // The picture of the credits.
  static constexpr unsigned kCreditsBitmap = 234;

  explicit CAboutDlg(QWidget* parent = nullptr);

  CCredits* Credits() const { return m_credits; }

 protected:
  void OnInitDialog() override;

 private:
  CCredits* m_credits;
};

// "Dec  3 2026": the build date as the compiler gives it (month, day right-aligned in
// two characters, year).
std::string BuildDateText();
