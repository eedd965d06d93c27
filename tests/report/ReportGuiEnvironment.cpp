// Painting a PDF needs the application object; the report tests make one for the whole
// run (the dialog tests have the shell's instead). The sections under test are filed in
// the report's section table as the channel area's registration files them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "report/sections/ChannelReportSection.h"
#include "report/sections/CurbReportSection.h"
#include "report/sections/WeirReportSection.h"

namespace {

class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    Report::RegisterChannelReportSection();
    Report::RegisterWeirReportSection();
    Report::RegisterCurbReportSection();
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
