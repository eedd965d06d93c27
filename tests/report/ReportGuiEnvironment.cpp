// Painting a PDF needs the application object; the report tests make one for the whole
// run (the dialog tests have the shell's instead), and file the sections under test.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "tests/report/ReportTestSupport.h"

namespace {

class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    ReportTest::RegisterSectionsUnderTest();
  }
  void TearDown() override { m_application.reset(); }

 private:
  int m_argc = 1;
  char m_name[13] = "report_tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QGuiApplication> m_application;
};

const ::testing::Environment* const kGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
