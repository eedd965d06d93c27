// A test that lays dialogs out at a larger application font and in either unit system:
// both are put back after each test, and the dialogs' messages are collected.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "core/KorvaneProject.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"

// Sets the application's font to the base font times the scale.
inline void ScaleApplicationFont(const QFont& base, double scale) {
  QFont larger = base;
  larger.setPointSizeF(base.pointSizeF() * scale);
  QApplication::setFont(larger);
}

template <typename Param>
class ScaledFontTest : public ShellTest, public ::testing::WithParamInterface<Param> {
 protected:
  void TearDown() override {
    QApplication::setFont(m_font);
    KorvaneProject::EKorvaneProject::SetUnits(false);
    ShellTest::TearDown();
  }
  // The application's font, as it was, times the scale.
  void ScaleFont(double scale) { ScaleApplicationFont(m_font, scale); }

  QFont m_font = QApplication::font();
  TestSupport::MessageCollector m_messages;
};
