/*
 * Saves a filled plot to a chart file, a vector image, the clipboard and picture files, then reads
 * each result back and compares it with the chart it came from. The fixture builds one source plot
 * whose titles, ranges, colours and values the tests share, and collects program messages so that
 * a test can require silence or an exact complaint. File tests go from the source plot through a
 * temporary folder into a second plot and compare models and rendered pictures. The image tests
 * parse the output with Qt's own SVG and image classes instead of comparing bytes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tavikutil/DlgPlotExport.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tavikutil/TavikMessage.h"
#include "tests/common/TestSupport.h"
#include "tests/tavikutil/PlotTestSupport.h"

using namespace PlotProperty;
using PlotTestSupport::CanvasPlot;

namespace {

// Both charts are rendered at this one size, so the comparison doesn't depend on how large their
// windows are. GetMetafile and the export dialog are also expected to produce 600 by 430, so
// changing the number here alone makes those tests fail.
const QSize kCompareSize(600, 430);

// A plot with every kind of property set, values that do not print exactly among them.
struct PlotFileTest : ::testing::Test {
  PlotFileTest() {
    // The handler captures this fixture and writes into its message list, so the previous handler
    // has to come back before the fixture is gone. The destructor does that first.
    m_previous = xgSetMessageHandler([this](const std::string& text) { messages.push_back(text); });
    // 3.7e-8 and 0.123456789 would change if the file kept too few digits, and kNoValue puts a gap
    // in the second curve that has to survive the round trip too.
    PlotTestSupport::Fill(*source.plot,
                          {{{0.0, 3.7e-8}, {1.5, 0.123456789}, {3.0, 2.75}},
                           {{0.0, 1.0}, {1.5, kNoValue}, {3.0, 2.0}}},
                          {"Measured", "Design"});
    EPlot& plot = *source.plot;
    plot.SetMainTitle("Stage at the bridge");
    plot.SetSubTitle("March 2026");
    plot.SetXAxisTitle("Time (h)");
    plot.SetYAxisTitle("Stage (ft)");
    // The upper limit 3.25 is repeated in the vector image test, where it locates the top edge of
    // the plot area. Change the two together.
    plot.SetYRange(-0.5, 3.25, EPlot::kBothGiven);
    plot.SetLineTypes({9, 1});
    plot.SetSymbolTypes({2, 0});
    plot.SetProperty(kSubsetColors, 1, MUcolor(10, 130, 250));
    plot.m_legend.ShowLegend(true, EPlotLegend::kRight);
    plot.RedrawPlot();
  }
  ~PlotFileTest() override {
    xgSetMessageHandler(m_previous);
    pmDeletePlots("Plots All");
    // Deferred deletes wait for an event loop, and none runs between tests. Delivering them here
    // keeps leftover windows out of the next test's count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Counts hidden windows as well as visible ones, because topLevelWidgets lists both. A failed
  // read that created a window without showing it would therefore still be noticed.
  int OpenWindows() const {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      count += qobject_cast<CPlotWindowTop*>(widget) != nullptr ? 1 : 0;
    }
    return count;
  }

  CanvasPlot source;
  TestSupport::TempDir dir;
  std::vector<std::string> messages;
  TavikMessageHandler m_previous;
};

TEST_F(PlotFileTest, ASavedChartReadsBackAndDrawsIdentically) {
  const std::string path = dir.File("stage.kch");
  ASSERT_TRUE(source.plot->WritePEPlot(path));
  // This plot starts without a chart, so the successful read has to create both the chart and the
  // window whose title is checked below.
  EPlot reader;
  ASSERT_TRUE(reader.ReadPEPlot(path, "Stage", nullptr));
  ASSERT_NE(reader.GetHwnd(), nullptr);
  EXPECT_EQ(reader.GetHwnd()->window()->windowTitle(), "Stage");
  EXPECT_TRUE(reader.GetHwnd()->Model() == source.Chart()->Model());
  // Compared exactly, not within a tolerance: the file must return the same double that was
  // stored. The first subset's values come first in the array, so indexes 0 and 1 are its first
  // two points.
  EXPECT_EQ(reader.GetHwnd()->GetDoubles(kYData)[0], 3.7e-8);
  EXPECT_EQ(reader.GetHwnd()->GetDoubles(kYData)[1], 0.123456789);
  EXPECT_EQ(reader.GetHwnd()->RenderImage(kCompareSize), source.Chart()->RenderImage(kCompareSize));
  EXPECT_TRUE(messages.empty());
  reader.GetHwnd()->window()->close();
}

TEST_F(PlotFileTest, LoadingReplacesTheChartOfAnExistingPlot) {
  const std::string path = dir.File("stage.kch");
  ASSERT_TRUE(source.plot->WritePEPlot(path));
  CanvasPlot other;
  ASSERT_TRUE(other.plot->LoadPEPlot(path));
  EXPECT_TRUE(other.Chart()->Model() == source.Chart()->Model());
  EXPECT_EQ(other.Chart()->RenderImage(kCompareSize), source.Chart()->RenderImage(kCompareSize));
}

TEST_F(PlotFileTest, AFileThatIsMissingNotOursOrDamagedIsRefusedAndChangesNothing) {
  const std::string good = dir.File("good.kch");
  ASSERT_TRUE(source.plot->WritePEPlot(good));
  const std::string text = TestSupport::ReadWholeFile(good);
  // Changes the first match only. If the text isn't found, the expectation fails and names it,
  // since the unchanged content would be a good file and the case would no longer test any damage.
  const auto replaced = [&text](const std::string& from, const std::string& to) {
    std::string changed = text;
    const std::size_t at = changed.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? changed : changed.replace(at, from.size(), to);
  };
  struct Case {
    const char* name;
    std::string content;
    // A piece of the first message, enough to show which check refused the file.
    const char* reason;
  };
  // Each edit of the good text touches one spot, so the expected reason belongs to one check. The
  // two inserted entries end with a comma because the entries already in that object follow them.
  const std::vector<Case> cases = {
      {"missing", "", "cannot be opened"},
      {"truncated", text.substr(0, text.size() / 2), "not a Korvane chart file"},
      {"another format", replaced("Korvane chart", "Other chart"), "not a Korvane chart file"},
      {"a newer version", replaced("\"version\": 1", "\"version\": 2"), "another version"},
      {"a number with a fraction", replaced("\"2115\": 2", "\"2115\": 2.5"), "numbers"},
      {"too many points", replaced("\"2120\": 3", "\"2120\": 1e12"), "counts"},
      {"an array that is no base64", replaced("\"arrays\": {", "\"arrays\": {\"17\": \"*?*\","),
       "arrays"},
      {"a text array of numbers", replaced("\"textArrays\": {", "\"textArrays\": {\"9\": [1],"),
       "textArrays"},
  };
  CanvasPlot target;
  // A copy taken before the loop. All cases load into the same target, so a change made by one
  // refused file would also show in the cases after it.
  const PlotChartModel before = target.Chart()->Model();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(std::string(c.name) + ".kch");
    // The missing case is never written, so its path names no file.
    if (std::string(c.name) != "missing") {
      TestSupport::WriteWholeFile(path, c.content);
    }
    // Emptied for each case so that the count of two below means one message from LoadPEPlot and
    // one from ReadPEPlot.
    messages.clear();
    EXPECT_FALSE(target.plot->LoadPEPlot(path));
    EXPECT_TRUE(target.Chart()->Model() == before);
    // Counted just before the read, so the later comparison shows whether the failed read left a
    // window behind.
    const int windows = OpenWindows();
    EPlot reader;
    EXPECT_FALSE(reader.ReadPEPlot(path, "Damaged", nullptr));
    EXPECT_EQ(reader.GetHwnd(), nullptr);
    EXPECT_EQ(OpenWindows(), windows);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("\"" + path + "\" cannot be read"), std::string::npos);
    EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
  }
}

// The vector image parses as SVG and holds the first curve's points where the chart draws
// them (in the plot area's own coordinates).
TEST_F(PlotFileTest, TheVectorImageIsSvgOfTheChart) {
  const QByteArray svg = source.plot->GetMetafile();
  // The copy beside the test program is only an output; the checks below work on the bytes in
  // memory.
  TestSupport::WriteWholeFile(
      (QCoreApplication::applicationDirPath() + "/plot_vector.svg").toStdString(),
      svg.toStdString());
  QXmlStreamReader reader(svg);
  QString root;
  std::vector<QPointF> vertices;
  // atEnd is also true after a parse error, so broken XML ends the loop and shows up in the
  // hasError check afterwards. The first start element gives the root name, and the points of
  // every polyline go into one list, read as "x,y" pairs separated by spaces.
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    root = root.isEmpty() ? reader.name().toString() : root;
    if (reader.name() == QStringLiteral("polyline")) {
      const QString points = reader.attributes().value("points").toString();
      for (const QString& pair : points.split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(',');
        vertices.emplace_back(xy.value(0).toDouble(), xy.value(1).toDouble());
      }
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_EQ(root, "svg");
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), kCompareSize));
  EXPECT_TRUE(svg.contains("Stage at the bridge"));

  // A second chart with the same model, laid out at the image's size, supplies the expected
  // pixels. It has to be shown to get a layout, and WA_DontShowOnScreen keeps it off the display.
  // Rebuilding and delivering posted events come before GraphToPixel so that it works on the
  // finished layout.
  PlotChart drawn(304, nullptr);
  drawn.SetModel(source.Chart()->Model());
  drawn.setAttribute(Qt::WA_DontShowOnScreen);
  drawn.resize(kCompareSize);
  drawn.show();
  drawn.Rebuild();
  QCoreApplication::sendPostedEvents();
  // The x axis runs from 0, the y axis up to its given 3.25; the copy drawn for the image
  // lays its plot area out to within a pixel of this one.
  const QPointF areaCorner = drawn.GraphToPixel(0.0, 3.25);
  // Subtracting the corner turns widget pixels into plot area coordinates, which is what the
  // polylines hold. For the point (3.0, 2.75), some vertex must lie less than 1.5 pixels away in
  // both directions; its position in the list doesn't matter.
  for (const auto& [x, y] : {std::pair{0.0, 3.7e-8}, {1.5, 0.123456789}, {3.0, 2.75}}) {
    const QPointF expected = drawn.GraphToPixel(x, y) - areaCorner;
    const bool found = std::any_of(vertices.begin(), vertices.end(), [&expected](const QPointF& v) {
      return std::abs(v.x() - expected.x()) < 1.5 && std::abs(v.y() - expected.y()) < 1.5;
    });
    EXPECT_TRUE(found) << x << " drawn at " << expected.x() << ", " << expected.y();
  }
}

TEST_F(PlotFileTest, TheClipboardHoldsSvgAndAPicture) {
  ASSERT_EQ(source.plot->CopyMetaToClipboard(), 1);
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasFormat("image/svg+xml"));
  QSvgRenderer renderer(data->data("image/svg+xml"));
  EXPECT_TRUE(renderer.isValid());
  // The clipboard versions are 500 by 300, unlike the 600 by 430 of GetMetafile, and the vector
  // image and the picture must agree on that size.
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 500, 300));
  ASSERT_TRUE(data->hasImage());
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(500, 300));
  // A plot without a chart has nothing to copy: the copy reports 0 and the vector image is empty.
  EPlot none;
  EXPECT_EQ(none.CopyMetaToClipboard(), 0);
  EXPECT_TRUE(none.GetMetafile().isEmpty());
}

TEST_F(PlotFileTest, TheDrawnChartComesAsAPicture) {
  const QImage drawn = source.plot->GetDCBitmap();
  // This picture has the size of the chart widget as it stands, not a fixed export size.
  EXPECT_EQ(drawn.size(), source.Chart()->size());
  QImage byId;
  pmGetPlotDCBitmap(source.plot->GetPlotId(), byId);
  EXPECT_EQ(byId, drawn);
  // A small red image makes any write visible. Neither a negative id nor one that no plot has may
  // alter the image passed in.
  QImage untouched(3, 3, QImage::Format_RGB32);
  untouched.fill(Qt::red);
  const QImage kept = untouched;
  pmGetPlotDCBitmap(-1, untouched);
  pmGetPlotDCBitmap(999, untouched);
  EXPECT_EQ(untouched, kept);
}

TEST_F(PlotFileTest, TheExportDialogWritesPicturesAndVectorImages) {
  CDlgPlotExport dialog(source.plot.get());
  dialog.show();
  const std::string png = dir.File("stage.png");
  // The upper-case ending checks that the format is chosen from the file name without regard to
  // case.
  const std::string svg = dir.File("stage.SVG");
  ASSERT_TRUE(dialog.SaveTo(QString::fromStdString(png)));
  EXPECT_EQ(QImage(QString::fromStdString(png)).size(), kCompareSize);
  ASSERT_TRUE(dialog.SaveTo(QString::fromStdString(svg)));
  EXPECT_TRUE(QSvgRenderer(QString::fromStdString(svg)).isValid());
  // Cleared first so that an image left from an earlier copy can't satisfy the size check.
  QApplication::clipboard()->clear();
  // The button is found by its caption. If the caption changes, nothing is clicked, the clipboard
  // stays empty and both checks below fail. Copying also has to close the dialog.
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == "Copy to Clipboard") {
      button->click();
    }
  }
  EXPECT_EQ(QApplication::clipboard()->image().size(), kCompareSize);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
