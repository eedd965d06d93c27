/*
 * Shows the About box: a credits control above an OK button. The constructor creates and lays out
 * the widgets, and OnInitDialog fills the credits afterwards, so the order of its calls is the
 * order of the text. The picture is drawn in code and stored as a bitmap resource, which the
 * credits then name by its id.
 */
#include "app/AboutDlg.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "tavikutil/ControlId.h"
#include "tavikutil/Credits.h"
#include "tavikutil/TavikResources.h"

namespace {

// A small picture of a culvert under a road embankment, for the credits.
QImage CreditsPicture() {
  // Later shapes cover earlier ones, so the order counts: embankment, road, water, then the dark
  // pipe opening. The opening spans y 34 to 58 and so overlaps the water, which starts at y 48.
  QImage image(120, 60, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 0));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 110, 90));
  painter.drawPolygon(QPolygon({QPoint(0, 50), QPoint(30, 18), QPoint(90, 18), QPoint(120, 50)}));
  painter.setBrush(QColor(70, 70, 70));
  painter.drawRect(28, 14, 64, 5);
  painter.setBrush(QColor(30, 90, 160));
  painter.drawRect(0, 48, 120, 12);
  painter.setBrush(QColor(20, 20, 20));
  painter.drawEllipse(QRect(48, 34, 24, 24));
  return image;
}

}  // namespace

std::string BuildDateText() {
  // The date is fixed when this source file is compiled, so a build that reuses its object file
  // keeps the earlier date.
  return __DATE__;
}

CAboutDlg::CAboutDlg(QWidget* parent) : CDialogTavik(100, parent), m_credits(new CCredits(this)) {
  setWindowTitle(QStringLiteral("About Korvane"));
  SetControlId(m_credits, kCreditsId);
  m_credits->setMinimumSize(280, 230);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  // The stretch of 1 gives the credits the extra height when the dialog grows; the button row has
  // none.
  layout->addWidget(m_credits, 1);
  layout->addWidget(buttons);
}

void CAboutDlg::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // A picture already stored under the id is kept. This comes before AddBitmap, which passes only
  // the id.
  if (qzn::FindBitmapResource(kCreditsBitmap).isNull()) {
    qzn::SetBitmapResource(kCreditsBitmap, CreditsPicture());
  }
  m_credits->SetColorH2(QColor(102, 187, 187));
  m_credits->SetColorH3(QColor(184, 240, 240));
  m_credits->AddNormalText("Korvane 4.1");
  m_credits->AddNormalText(("Build Date: " + BuildDateText()).c_str());
  m_credits->AddBlankLine();
  m_credits->AddBitmap(kCreditsBitmap);
  m_credits->AddBlankLine();
  m_credits->AddHeading2("Korvane");
  m_credits->AddHeading3("Highway Drainage Office");
  m_credits->AddNormalText("All rights reserved.");
  m_credits->AddNormalText("www.highway-drainage.example");
  m_credits->AddBlankLine();
  m_credits->AddNormalText("Developed in cooperation with:");
  m_credits->AddHeading3("Tindrel");
  m_credits->AddNormalText("www.tindrel.example");
  m_credits->AddBlankLine();
  m_credits->AddNormalText("Prepared under a highway drainage research agreement");
  for (int i = 0; i < 7; ++i) {
    m_credits->AddBlankLine();
  }
}
