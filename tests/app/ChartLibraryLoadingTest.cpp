// Qt's chart, vector-image and print libraries are loaded when the first chart is made: a
// batch run that draws no chart never loads them (the system's loader lists every file it
// loads), while a chart made in the process loads the module that draws it.
#include <gtest/gtest.h>

#include <link.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <string>

#include "tavikutil/PlotChart.h"
#include "tests/common/DrawnChart.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TestSupport.h"

namespace {

const char* const kChartLibraries[] = {"libQt6Charts.so", "libQt6Svg.so", "libQt6PrintSupport.so",
                                       "libtavikchart.so"};

// Whether a file of this name is loaded in this process.
bool IsLoaded(const std::string& name) {
  struct Search {
    std::string name;
    bool found = false;
  } search{"/" + name};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* const wanted = static_cast<Search*>(data);
        const std::string path = info->dlpi_name != nullptr ? info->dlpi_name : "";
        wanted->found = wanted->found || (path.size() >= wanted->name.size() &&
                                          path.compare(path.size() - wanted->name.size(),
                                                       wanted->name.size(), wanted->name) == 0);
        return 0;
      },
      &search);
  return search.found;
}

TEST(ChartLibraryLoading, ABatchRunThatDrawsNoChartLoadsNone) {
  const TestSupport::TempDir dir;
  const std::string project = dir.File("rational.kvn");
  std::filesystem::copy_file(TestSupport::TestDataPath("fuzz/project_reader/rational.kvn"),
                             project);
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(KORVANE_PROGRAM),
                {QStringLiteral("-openrunsave"), QString::fromStdString(project)});
  ASSERT_TRUE(process.waitForFinished(120000));
  EXPECT_EQ(process.exitCode(), 1);
  const std::string loaded = process.readAllStandardError().toStdString();
  // The loader did list the files: the widgets library is among them.
  ASSERT_NE(loaded.find("libQt6Widgets.so"), std::string::npos);
  for (const char* library : kChartLibraries) {
    EXPECT_EQ(loaded.find(library), std::string::npos) << library;
  }
}

TEST(ChartLibraryLoading, AChartIsDrawnByTheModuleItLoads) {
  TestSupport::TestApplication();
  PlotChart chart(0, nullptr);
  ASSERT_NE(DrawingView(&chart), nullptr);
  EXPECT_EQ(DrawingView(&chart)->parentWidget(), &chart);
  EXPECT_TRUE(IsLoaded("libtavikchart.so"));
}

}  // namespace
