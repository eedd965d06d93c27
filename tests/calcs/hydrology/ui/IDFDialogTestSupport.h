// What the IDF dialog tests share: controls found by id, numbers typed as a user types
// them, list entries chosen, and the records of the worked cases.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "calcs/hydrology/IDFCalcs.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tests/common/ShellTest.h"

namespace IDFDialogTest {

template <typename Control>
Control* Find(const QWidget* dialog, int id) {
  auto* control = qobject_cast<Control*>(FindControl(dialog, id));
  EXPECT_NE(control, nullptr) << "control " << id;
  return control;
}

inline std::string TextOf(const QWidget* dialog, int id) {
  if (auto* label = qobject_cast<QLabel*>(FindControl(dialog, id))) {
    return label->text().toStdString();
  }
  return Find<CEditTavikFloat>(dialog, id)->text().toStdString();
}

// Makes the dialog the active window, so that fields take the focus as with a user.
inline void Activate(QWidget* dialog) {
  QApplication::setActiveWindow(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
}

// Types the text over the field's content, as a user does; the focus stays in the field.
inline void Type(const QWidget* dialog, int id, const char* text) {
  auto* field = Find<CEditTavikFloat>(dialog, id);
  field->setFocus(Qt::MouseFocusReason);
  field->selectAll();
  QTest::keyClicks(field, QString::fromUtf8(text));
}

// Takes the focus from the field, as a click on another control does.
inline void MoveFocusTo(const QWidget* dialog, int id) {
  FindControl(dialog, id)->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
}

// Picks the list entry as the user does.
inline void Choose(const QWidget* dialog, int listId, int index) {
  auto* list = Find<QComboBox>(dialog, listId);
  list->setCurrentIndex(index);
  emit list->activated(index);
}

inline void Click(const QWidget* dialog, int id) {
  Find<QAbstractButton>(dialog, id)->click();
}

// Hydro-35 depths (in): 2-year 5, 15 and 60 min, then 100-year 5, 15 and 60 min.
inline constexpr double kHydro35Depths[6] = {0.5, 1.0, 1.8, 1.0, 2.0, 3.6};

inline IDFCalcs::EIDFCalcs Hydro35Record() {
  IDFCalcs::EIDFCalcs idf;
  idf.m_idfInput.m_dataType = IDFInputCalcs::HYDRO35;
  std::copy(std::begin(kHydro35Depths), std::end(kHydro35Depths), idf.m_idfInput.m_var);
  EXPECT_TRUE(idf.m_idfInput.ComputeCurves(true));
  return idf;
}

// The dialog shown without a modal loop of its own, after its first fill.
template <typename Dialog, typename Record>
std::unique_ptr<Dialog> OpenDialog(const Record& record) {
  auto dialog = std::make_unique<Dialog>();
  dialog->SetRecord(record);
  dialog->show();
  SettleEventLoop();
  return dialog;
}

}  // namespace IDFDialogTest
