/*
 * Keeps each axis title twice, in an edit field and in a string. SetTitles fills both, typing
 * changes the field alone, and accept copies the fields into the strings, so after a cancel the
 * getters still return the titles last set.
 */
#include "tavikutil/DlgAxisTitles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tavikutil/ControlId.h"

CDlgAxisTitles::CDlgAxisTitles(QWidget* parent)
    : CDialogTavik(kTemplateId, parent), m_xEdit(new QLineEdit), m_yEdit(new QLineEdit) {
  setWindowTitle("Axis Titles");
  SetControlId(m_xEdit, kXTitleEdit);
  SetControlId(m_yEdit, kYTitleEdit);
  auto* group = new QGroupBox("Axis Titles");
  auto* fields = new QGridLayout(group);
  fields->addWidget(new QLabel("X Axis:"), 0, 0);
  fields->addWidget(m_xEdit, 0, 1);
  fields->addWidget(new QLabel("Y Axis:"), 1, 0);
  fields->addWidget(m_yEdit, 1, 1);
  m_xEdit->setMinimumWidth(240);
  auto* ok = new QPushButton("OK");
  auto* cancel = new QPushButton("Cancel");
  SetControlId(ok, 1);
  SetControlId(cancel, 2);
  ok->setDefault(true);
  // QDialog::accept is virtual, so this connection still runs the override below, which takes the
  // texts.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
}

void CDlgAxisTitles::SetTitles(const std::string& xTitle, const std::string& yTitle) {
  m_xTitle = xTitle;
  m_yTitle = yTitle;
  m_xEdit->setText(QString::fromStdString(xTitle));
  m_yEdit->setText(QString::fromStdString(yTitle));
}

void CDlgAxisTitles::accept() {
  // The texts are taken before the base call closes the dialog, so a caller that waited for the
  // result finds them in the getters.
  m_xTitle = m_xEdit->text().toStdString();
  m_yTitle = m_yEdit->text().toStdString();
  CDialogTavik::accept();
}
