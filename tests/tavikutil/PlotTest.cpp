/*
 * Drives a plot through its public calls and then looks at what came of them, either in the stored
 * chart properties or in the series, axes and legend markers of the Qt chart. Most tests share one
 * fixture, a shown 640 x 460 canvas holding a plot with id 7, and run in the same order: fill the
 * plot with curves, set properties, redraw, then inspect the drawn chart. The drawn objects are
 * fetched from the chart again after a redraw, since a redraw may replace them. Pictures go either
 * to a temporary folder or beside the test program, and the legend cases at the end repeat one
 * check for several widths and legend sides.
 */
#include "tavikutil/Plot.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPrinter>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <filesystem>
#include <map>

#include "tavikutil/ControlId.h"
#include "tavikutil/DlgAxisTitles.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tests/common/DrawnChart.h"
#include "tests/common/LayoutCheck.h"
#include "tests/common/TestSupport.h"
#include "tests/tavikutil/PlotTestSupport.h"

using namespace PlotProperty;
using PlotTestSupport::CanvasPlot;

namespace {

// Without a running event loop the chart's replaced axes only go when deferred deletes
// are delivered; the layout follows its posted requests.
QImage Screenshot(QWidget& widget) {
  // Replaced axes are removed before the other events run, so that the layout handled next and the
  // picture taken last no longer contain them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  return widget.grab().toImage();
}

// Builds a path beside the test executable. Pictures saved there are not removed by these tests,
// so they can be looked at after a run.
std::string BuildFolderFile(const std::string& name) {
  return (std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / name)
      .string();
}

// Hydraulic curves of a trapezoidal channel (b = 10 ft, z = 2, n = 0.03, S = 0.001):
// flow from Manning's equation Q = 1.49/n A R^(2/3) S^(1/2) at depths of 0.5 to 4 ft.
std::vector<std::pair<double, double>> RatingCurve() {
  std::vector<std::pair<double, double>> points;
  // The step of 0.5 has an exact binary form, so the loop reaches 4.0 without drift and yields
  // eight points.
  for (double y = 0.5; y <= 4.0; y += 0.5) {
    // At a depth of 1 ft the area is 12 and the perimeter about 14.47, so the hydraulic radius is
    // about 0.829 and the flow comes to roughly 16.6 cfs.
    const double area = (10.0 + 2.0 * y) * y;
    // Each sloping side has the length y * sqrt(1 + z^2), which is y * sqrt(5) for z = 2.
    const double perimeter = 10.0 + 2.0 * y * std::sqrt(5.0);
    const double flow =
        1.49 / 0.03 * area * std::pow(area / perimeter, 2.0 / 3.0) * std::sqrt(0.001);
    // Flow goes on the x axis and depth on the y axis, so the points come out in rising order on
    // both.
    points.emplace_back(flow, y);
  }
  return points;
}

// Joins the test framework's fixture with the canvas and plot of CanvasPlot, so each test starts
// from a fresh plot.
struct PlotTest : ::testing::Test, CanvasPlot {
  // Returns a list and not a single series because a curve broken by a gap is drawn as several
  // line series of one name. The pieces come in the order in which the chart holds them.
  std::vector<QLineSeries*> LinesNamed(const QString& name) const {
    std::vector<QLineSeries*> lines;
    for (QAbstractSeries* series : DrawnChart(Chart())->series()) {
      auto* line = qobject_cast<QLineSeries*>(series);
      // The cast alone would also accept a spline series, which derives from QLineSeries, so the
      // type is compared as well.
      if (line != nullptr && series->type() == QAbstractSeries::SeriesTypeLine &&
          line->name() == name) {
        lines.push_back(line);
      }
    }
    return lines;
  }
};

// The id of 7 is the one CanvasPlot hands to the constructor; the other values are what a plot
// holds before anything is set or filled.
TEST_F(PlotTest, DefaultsLeaveTitlesEmptyAndRangesAutomatic) {
  EXPECT_EQ(plot->GetPlotId(), 7);
  EXPECT_EQ(plot->GetMainTitle(), "");
  EXPECT_EQ(Chart()->GetNumber(kXRangeType), 0);
  EXPECT_EQ(Chart()->GetNumber(kFitMethod), 17);
  EXPECT_EQ(Chart()->GetNumber(3100), 3);
  EXPECT_EQ(plot->GetType(), "Generic");
}

TEST_F(PlotTest, APlotWithoutChartAnswersNeutralValues) {
  EPlot empty;
  empty.SetMainTitle("lost");
  empty.SetProperty(kXScale, 2);
  EXPECT_EQ(empty.GetMainTitle(), "NONE");
  EXPECT_EQ(empty.GetLineType(0), -1);
  EXPECT_EQ(empty.GetCurveName(0), "");
  EXPECT_FALSE(empty.SetPlotDefaults());
  EXPECT_EQ(empty.HandlePlotEvent(PlotChart::kClick), 0);
  // The two exports answer differently without a chart: the bitmap copy reports 0, while the data
  // export reports true.
  EXPECT_EQ(empty.CopyBitmapToFile(BuildFolderFile("never.png")), 0);
  EXPECT_TRUE(empty.ExportPlotData(nullptr));
}

TEST_F(PlotTest, RangeTypesSetOnlyTheLimitsTheyName) {
  plot->SetXRange(0.0, 10.0, EPlot::kMinimumGiven);
  EXPECT_EQ(Chart()->GetNumber(kXRangeType), 1);
  EXPECT_EQ(Chart()->GetDoubles(kXRangeMin), std::vector<double>{0.0});
  EXPECT_EQ(Chart()->GetArrayBytes(kXRangeMax), 0);
  plot->SetYRange(2.0, 8.0, EPlot::kBothGiven);
  // The curve runs from y = 1 to y = 30, beyond the given limits of 2 and 8 on both sides, so an
  // axis that followed the data would fail the checks below.
  PlotTestSupport::Fill(*plot, {{{0, 1}, {20, 30}}}, {"Flow"});
  plot->RedrawPlot();
  auto* y = qobject_cast<QValueAxis*>(DrawnChart(Chart())->axes(Qt::Vertical).at(0));
  ASSERT_NE(y, nullptr);
  EXPECT_DOUBLE_EQ(y->min(), 2.0);
  EXPECT_DOUBLE_EQ(y->max(), 8.0);
}

// Line and symbol types are stored by subset index. Setting one subset leaves the others at 0, and
// asking for a subset that has no entry gives -1.
TEST_F(PlotTest, LineAndSymbolTypesAreKeptPerSubset) {
  PlotTestSupport::Fill(*plot, {{{0, 1}}, {{0, 2}}, {{0, 3}}}, {"A", "B", "C"});
  plot->SetLineType(1, 10);
  plot->SetSymbolType(2, 2);
  EXPECT_EQ(plot->GetLineType(1), 10);
  EXPECT_EQ(plot->GetSymbolType(2), 2);
  EXPECT_EQ(plot->GetLineType(5), -1);
  std::vector<int> lines;
  plot->GetLineTypes(lines);
  EXPECT_EQ(lines, (std::vector<int>{0, 10, 0}));
  // There are three subsets, so the fourth name has nowhere to go and reading index 3 gives an
  // empty string.
  plot->SetCurveNames({"Depth", "Velocity", "Froude", "ignored"});
  EXPECT_EQ(plot->GetCurveName(2), "Froude");
  EXPECT_EQ(plot->GetCurveName(3), "");
  plot->RedrawPlot();
  // Subset 1 was filled as "B" but is found here as "Velocity", so the redraw has taken up the new
  // name along with line type 10, drawn with a pen 3 wide.
  EXPECT_DOUBLE_EQ(LinesNamed("Velocity").at(0)->pen().widthF(), 3.0);
  int scatters = 0;
  for (QAbstractSeries* series : DrawnChart(Chart())->series()) {
    scatters += series->type() == QAbstractSeries::SeriesTypeScatter ? 1 : 0;
  }
  // Only subset 2 was given a symbol type, so one scatter series is drawn beside the lines.
  EXPECT_EQ(scatters, 1);
}

// A point whose x and y are both -9999 is not drawn and splits its curve. Of the four points of
// "Downstream" the first two form one piece and the last one forms another, while "Upstream" stays
// whole with four.
TEST_F(PlotTest, TheNoValueMarkerLeavesAGapInTheCurve) {
  PlotTestSupport::Fill(
      *plot, {{{0, 1}, {1, 2}, {2, 3}, {3, 4}}, {{0, 4}, {1, 3}, {-9999.0, -9999.0}, {3, 1}}},
      {"Upstream", "Downstream"});
  plot->RedrawPlot();
  ASSERT_EQ(LinesNamed("Upstream").size(), 1u);
  EXPECT_EQ(LinesNamed("Upstream")[0]->count(), 4);
  const std::vector<QLineSeries*> pieces = LinesNamed("Downstream");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->count(), 2);
  EXPECT_EQ(pieces[1]->count(), 1);
  QApplication::processEvents();
  int markers = 0;
  for (QLegendMarker* marker : DrawnChart(Chart())->legend()->markers()) {
    markers += marker->isVisible() ? 1 : 0;
  }
  // The chart holds three line series but only two curves, so the marker of the second
  // "Downstream" piece has to be hidden to keep the name from appearing twice.
  EXPECT_EQ(markers, 2);
}

// Zero has no logarithm, so the first of the five points is left out and four remain. The axis
// then starts at the smallest positive x, 0.01, and ends at the next full decade above 3.0, which
// is 10.
TEST_F(PlotTest, ALogarithmicXAxisLeavesOutValuesAtOrBelowZero) {
  PlotTestSupport::Fill(*plot, {{{0.0, 0}, {0.01, 10}, {0.1, 40}, {1.0, 80}, {3.0, 100}}},
                        {"Gradation"});
  plot->SetProperty(kXScale, kLogScale);
  plot->RedrawPlot();
  auto* x = qobject_cast<QLogValueAxis*>(DrawnChart(Chart())->axes(Qt::Horizontal).at(0));
  ASSERT_NE(x, nullptr);
  EXPECT_NEAR(x->min(), 0.01, 1e-9);
  EXPECT_DOUBLE_EQ(x->max(), 10.0);
  EXPECT_EQ(LinesNamed("Gradation").at(0)->count(), 4);
}

// A plot without data leaves the caller's vectors as they were, which the 42 put in beforehand
// shows. After the fill both vectors are replaced, with one row for each subset.
TEST_F(PlotTest, GetPlotDataReadsTheRowsBack) {
  std::vector<std::vector<double>> x = {{42.0}};
  std::vector<std::vector<double>> y;
  plot->GetPlotData(x, y);
  EXPECT_EQ(x, std::vector<std::vector<double>>{{42.0}});
  PlotTestSupport::Fill(*plot, {{{0, 1}, {1, 2}}, {{5, 6}, {7, 8}}}, {"A", "B"});
  plot->GetPlotData(x, y);
  EXPECT_EQ(x, (std::vector<std::vector<double>>{{0, 1}, {5, 7}}));
  EXPECT_EQ(y, (std::vector<std::vector<double>>{{1, 2}, {6, 8}}));
}

// Writes and reads back one value of each kind: text, indexed colour, number and indexed text. An
// array property can be written as a whole vector and read back by one index, as with the point
// labels.
TEST_F(PlotTest, PropertiesReadBackAsWritten) {
  plot->SetProperty(kMainTitle, qzn::CStdStr<char>("Rating"));
  plot->SetProperty(kSubsetColors, 2, MUcolor(1, 2, 3));
  plot->SetProperty(3060, 100.0);
  plot->SetProperty(kPointLabels, std::vector<std::string>{"a", "b"});
  std::string title;
  plot->GetProperty(kMainTitle, title);
  MUcolor colour;
  plot->GetProperty(kSubsetColors, 2, colour);
  double top = 0.0;
  plot->GetProperty(3060, top);
  std::string label;
  plot->GetProperty(kPointLabels, 1, label);
  EXPECT_EQ(title, "Rating");
  EXPECT_EQ(colour, MUcolor(1, 2, 3));
  EXPECT_EQ(top, 100.0);
  EXPECT_EQ(label, "b");
  unsigned long beyond = 7;
  plot->SetProperty(kSubsetColors, 9, beyond);
  // The array still ends at index 2, where the colour was written above; the write at index 9 did
  // not lengthen it.
  EXPECT_EQ(Chart()->GetInts(kSubsetColors).size(), 3u);
}

// A basin's outflow (0 to 590 cfs) and storage (0 to 22.4 ac-ft) over the same
// elevations: with the second x axis each fills an axis of its own.
TEST_F(PlotTest, ASecondXAxisScalesTheLastSubsetAlone) {
  std::vector<std::pair<double, double>> discharge;
  std::vector<std::pair<double, double>> storage;
  // Steps of 5 up to 20 give five points, so the top point of each curve has index 4. That index
  // is looked for at the end of the test.
  for (int i = 0; i <= 20; i += 5) {
    discharge.emplace_back(590.153 * i / 20.0, i);
    storage.emplace_back(22.4058 * i / 20.0, i);
  }
  PlotTestSupport::Fill(*plot, {discharge, storage}, {"Discharge", "Storage"});
  // Reads the axes afresh at each call, because the redraw between the calls changes them. The key
  // is the alignment as a plain integer, which a map can order, and the ranges can then be asked
  // for by side.
  const auto horizontalRanges = [this] {
    std::map<Qt::Alignment::Int, std::pair<double, double>> ranges;
    for (QAbstractAxis* axis : DrawnChart(Chart())->axes(Qt::Horizontal)) {
      const auto* values = qobject_cast<QValueAxis*>(axis);
      ranges[axis->alignment()] = {values->min(), values->max()};
    }
    return ranges;
  };
  plot->RedrawPlot();
  ASSERT_EQ(horizontalRanges().size(), 1u);
  // With a single x axis both curves share it, so it has to reach the larger flow of 590.153.
  EXPECT_GE(horizontalRanges().at(Qt::AlignBottom).second, 590.153);

  plot->SetProperty(kSecondXAxis, 1);
  plot->SetProperty(kSecondXAxisTitle, qzn::CStdStr<char>("Storage (acre-ft)"));
  plot->RedrawPlot();
  const auto ranges = horizontalRanges();
  ASSERT_EQ(ranges.size(), 2u);
  // Each axis spans its own curve with at most a nice step to spare.
  EXPECT_EQ(ranges.at(Qt::AlignBottom).first, 0.0);
  EXPECT_GE(ranges.at(Qt::AlignBottom).second, 590.153);
  EXPECT_LE(ranges.at(Qt::AlignBottom).second, 700.0);
  EXPECT_EQ(ranges.at(Qt::AlignTop).first, 0.0);
  EXPECT_GE(ranges.at(Qt::AlignTop).second, 22.4058);
  // If the storage curve were still scaled with the discharge, the maximum here would lie past
  // 590, far above the 30 allowed.
  EXPECT_LE(ranges.at(Qt::AlignTop).second, 30.0);
  // Asking for the axes attached to one series ties the curve to its axis; counting the axes would
  // not show which curve uses which.
  QAbstractAxis* top = DrawnChart(Chart())->axes(Qt::Horizontal, LinesNamed("Storage").at(0)).at(0);
  EXPECT_EQ(top->alignment(), Qt::AlignTop);
  EXPECT_EQ(top->titleText(), "Storage (acre-ft)");
  EXPECT_EQ(
      DrawnChart(Chart())->axes(Qt::Horizontal, LinesNamed("Discharge").at(0)).at(0)->alignment(),
      Qt::AlignBottom);
  // The elevation axis is shared.
  EXPECT_EQ(DrawnChart(Chart())->axes(Qt::Vertical).size(), 1u);

  // The storage curve's top point is found where it is drawn, on the top axis.
  QApplication::processEvents();
  // The plot area is final only after the pending layout events have run. The fractions below turn
  // the data point into a place inside that rectangle.
  const QRectF area = DrawnChart(Chart())->plotArea();
  // The top axis starts at 0, so the fraction is the value over the maximum; with a maximum of 25
  // it would be about 0.896.
  const double fx = 22.4058 / ranges.at(Qt::AlignTop).second;
  const QValueAxis* elevation =
      qobject_cast<QValueAxis*>(DrawnChart(Chart())->axes(Qt::Vertical).at(0));
  // This fraction counts from the bottom of the plot area, while the y of Qt's scene grows
  // downwards, so it is subtracted from the bottom edge below.
  const double fy = (20.0 - elevation->min()) / (elevation->max() - elevation->min());
  const QPointF scene = DrawnChart(Chart())->mapToScene(
      QPointF(area.left() + fx * area.width(), area.bottom() - fy * area.height()));
  // The position passes from chart to scene to view coordinates. The cursor position has to be set
  // before HotSpot is asked, since the answer depends on it.
  Chart()->SetCursorPosition(DrawingView(Chart())->mapFromScene(scene));
  const HOTSPOTDATA spot = Chart()->HotSpot();
  EXPECT_EQ(spot.nHotSpotType, PlotChart::kHotSpotPoint);
  // Subset 1 is "Storage", and its point 4 is the one at elevation 20. Measured on the bottom
  // axis, the same spot would lie far from that curve's points.
  EXPECT_EQ(spot.w1, 1);
  EXPECT_EQ(spot.w2, 4);

  // Exports draw both axes.
  TestSupport::TempDir folder;
  EXPECT_EQ(plot->CopyBitmapToFile(folder.File("two axes.png")), 1);
}

// Exported pictures measure 600 x 430 whatever the canvas size, here 640 x 460. The second name
// shows that the extension may be in capitals.
TEST_F(PlotTest, ExportWritesPicturesOfTheExportSize) {
  PlotTestSupport::Fill(*plot, {RatingCurve()}, {"Flow"});
  plot->SetMainTitle("Rating Curve");
  plot->RedrawPlot();
  TestSupport::TempDir folder;
  for (const std::string name : {"plot.png", "plot.JPG"}) {
    ASSERT_EQ(plot->CopyBitmapToFile(folder.File(name)), 1);
    const QImage image(QString::fromStdString(folder.File(name)));
    EXPECT_EQ(image.size(), QSize(600, 430)) << name;
  }
  // The folder "missing" does not exist, so the file cannot be written and the call reports 0.
  EXPECT_EQ(plot->CopyBitmapToFile(folder.File("missing/plot.png")), 0);
  EXPECT_EQ(plot->CopyBitmapToClipboard(), 1);
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(600, 430));
}

// Printing goes to a PDF file, so the test needs no printer. The ASSERT stops the test before
// file_size is asked about a file that was not written, which would throw.
TEST_F(PlotTest, PrintingDrawsThePlotOnThePage) {
  PlotTestSupport::Fill(*plot, {RatingCurve()}, {"Flow"});
  TestSupport::TempDir folder;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder.File("plot.pdf")));
  ASSERT_TRUE(plot->PrintTo(printer));
  EXPECT_GT(std::filesystem::file_size(folder.File("plot.pdf")), 1000u);
}

TEST_F(PlotTest, AxisTitlesDialogChangesOnlyWhatWasEdited) {
  plot->SetXAxisTitle("Station (ft)");
  plot->SetYAxisTitle("Elevation (ft)");
  std::string shownX;
  // The action has to be queued before the dialog opens, because the call that opens it returns
  // only once the dialog is closed. The timer then fires inside the dialog's own event loop.
  PlotTestSupport::OnNextDialog<CDlgAxisTitles>([&shownX](CDlgAxisTitles* dialog) {
    shownX = qobject_cast<QLineEdit*>(FindControl(dialog, CDlgAxisTitles::kXTitleEdit))
                 ->text()
                 .toStdString();
    qobject_cast<QLineEdit*>(FindControl(dialog, CDlgAxisTitles::kYTitleEdit))
        ->setText("Stage (ft)");
    dialog->accept();
  });
  std::vector<EPlot*> announced;
  // Collects the plots announced while the menu command runs. The command is expected to send one
  // announcement, and that one carries a null plot.
  const auto connection = QObject::connect(&PlotMessages(), &EPlotMessages::activeMenuPlot,
                                           [&announced](EPlot* p) { announced.push_back(p); });
  plot->HandlePlotAxisTitles();
  // The slot refers to a vector local to this test, so the connection must not outlive it.
  QObject::disconnect(connection);
  EXPECT_EQ(shownX, "Station (ft)");
  EXPECT_EQ(plot->GetXAxisTitle(), "Station (ft)");
  EXPECT_EQ(plot->GetYAxisTitle(), "Stage (ft)");
  EXPECT_EQ(announced, std::vector<EPlot*>{nullptr});

  // The second round edits the text and then cancels, so "lost" must not reach the plot and the
  // title from the first round stays.
  PlotTestSupport::OnNextDialog<CDlgAxisTitles>([](CDlgAxisTitles* dialog) {
    qobject_cast<QLineEdit*>(FindControl(dialog, CDlgAxisTitles::kYTitleEdit))->setText("lost");
    dialog->reject();
  });
  plot->EditAxisTitles();
  EXPECT_EQ(plot->GetYAxisTitle(), "Stage (ft)");
}

// Screenshots of a line plot and a log-axis plot, written beside the test program.
TEST_F(PlotTest, ScreenshotsOfALinePlotAndALogPlot) {
  const auto stage = RatingCurve();
  std::vector<std::pair<double, double>> velocity;
  for (const auto& [flow, depth] : stage) {
    velocity.emplace_back(flow, depth * 0.9);
  }
  // Turns the fourth point into the no-value marker, so the picture shows a curve with a gap.
  velocity[3] = {-9999.0, -9999.0};
  PlotTestSupport::Fill(*plot, {stage, velocity}, {"Normal depth", "Tailwater depth"});
  plot->SetProperty(kSubsetColors, 0, MUcolor(0, 0, 255));
  plot->SetProperty(kSubsetColors, 1, MUcolor(255, 0, 0));
  plot->SetMainTitle("Trapezoidal Channel Rating Curve");
  plot->SetXAxisTitle("Flow (ft^3/s)");
  plot->SetYAxisTitle("Depth (ft)");
  plot->SetLineType(0, 9);
  plot->SetLineType(1, 5);
  plot->SetSymbolType(0, 1);
  plot->m_legend.ShowLegend(true, EPlotLegend::kBottom);
  plot->RedrawPlot();
  const QImage line = Screenshot(*canvas);
  ASSERT_TRUE(line.save(QString::fromStdString(BuildFolderFile("plot_line.png"))));

  // The second fill puts one curve in place of the two, and the same plot is then restyled for a
  // logarithmic axis.
  PlotTestSupport::Fill(
      *plot, {{{0.002, 2}, {0.01, 9}, {0.05, 30}, {0.2, 62}, {0.6, 85}, {1.5, 97}, {4.0, 100}}},
      {"Riprap Gradation Curve"});
  plot->SetProperty(kSubsetColors, 0, MUcolor(255, 0, 0));
  plot->SetLineType(0, 9);
  plot->SetMainTitle("Gradation Curves");
  plot->SetXAxisTitle("Grain Size in inches");
  plot->SetYAxisTitle("Percent Finer by weight - %");
  plot->SetProperty(kXScale, kLogScale);
  plot->SetYRange(0.0, 100.0, EPlot::kBothGiven);
  plot->m_legend.ShowLegend(true, EPlotLegend::kRight);
  plot->RedrawPlot();
  const QImage log = Screenshot(*canvas);
  ASSERT_TRUE(log.save(QString::fromStdString(BuildFolderFile("plot_log.png"))));
  // The grabbed picture has the size of the canvas, unlike the export written next, which has a
  // size of its own.
  EXPECT_EQ(log.size(), QSize(640, 460));
  EXPECT_EQ(plot->CopyBitmapToFile(BuildFolderFile("plot_export.png")), 1);
}

// The texts the legend draws (elided when its room is short, marked when they run past the
// chart's edge) beside the labels its markers hold.
std::vector<QString> DrawnLegendTexts(const QChart& chart) {
  // Walks the legend's child items with a stack of its own instead of recursion. The walk does not
  // follow the order of the entries, so the texts are sorted and can be compared with the sorted
  // result of LegendLabels.
  const QLegend& legend = *chart.legend();
  // Both this rectangle and those of the texts are in scene coordinates, which makes the
  // containment test below valid at any nesting depth.
  const QRectF room = chart.sceneBoundingRect();
  std::vector<QString> texts;
  const QList<QGraphicsItem*> children = legend.childItems();
  std::vector<const QGraphicsItem*> pending(children.begin(), children.end());
  while (!pending.empty()) {
    const QGraphicsItem* item = pending.back();
    pending.pop_back();
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        text != nullptr && item->isVisible()) {
      // A text that runs past the chart's edge is cut there.
      const bool inside = room.contains(item->sceneBoundingRect());
      texts.push_back(inside ? text->toPlainText() : text->toPlainText() + " (past the edge)");
    }
    for (const QGraphicsItem* child : item->childItems()) {
      pending.push_back(child);
    }
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Gives the full labels that the drawn texts are measured against. Hidden markers are left out,
// since they have no text on the screen.
std::vector<QString> LegendLabels(const QLegend& legend) {
  std::vector<QString> labels;
  for (const QLegendMarker* marker : legend.markers()) {
    if (marker->isVisible()) {
      labels.push_back(marker->label());
    }
  }
  std::sort(labels.begin(), labels.end());
  return labels;
}

// One legend arrangement to try. The name becomes part of both the test's name and its picture's
// file name, so it must be unique and made of letters, digits and underscores.
struct LegendCase {
  const char* name;
  std::vector<std::string> entries;
  int location;
  int width;
};

// Adds the test parameter to the plot fixture, so each legend case runs on a new canvas and plot.
class LegendTextTest : public PlotTest, public ::testing::WithParamInterface<LegendCase> {};

// A legend entry is drawn whole wherever the legend stands, in a window the size the
// gradation plots open at and in a narrow one, where a side legend needs more than the
// share of the width the chart's own layout gives it.
TEST_P(LegendTextTest, EveryEntryIsDrawnWhole) {
  const LegendCase& c = GetParam();
  // The resize comes before the fill and redraw, so the chart is laid out for the width under
  // test.
  canvas->resize(c.width, 500);
  std::vector<std::vector<std::pair<double, double>>> curves;
  for (std::size_t entry = 0; entry < c.entries.size(); ++entry) {
    const double shift = static_cast<double>(entry);
    // Each curve is moved right by its index, so the third one starts at x = 2.01 and no two
    // coincide.
    curves.push_back({{0.01 + shift, 5.0}, {0.1 + shift, 50.0}, {1.0 + shift, 100.0}});
  }
  PlotTestSupport::Fill(*plot, curves, c.entries);
  plot->SetMainTitle("Gradation Curves");
  plot->m_legend.ShowLegend(true, c.location);
  plot->RedrawPlot();
  // Besides making the picture, this delivers the pending deletes and layout requests. The
  // geometry checks below read stale positions if it is moved after them.
  const QImage drawn = Screenshot(*canvas);
  ASSERT_TRUE(drawn.save(
      QString::fromStdString(BuildFolderFile(std::string("plot_legend_") + c.name + ".png"))));
  const QLegend& legend = *DrawnChart(Chart())->legend();
  // Without this count the comparison below could pass with an entry missing from both the drawn
  // texts and the labels.
  ASSERT_EQ(LegendLabels(legend).size(), c.entries.size());
  EXPECT_EQ(DrawnLegendTexts(*DrawnChart(Chart())), LegendLabels(legend));
  // The legend stands clear of the axes' texts, which show whole.
  const QRectF legendRoom = legend.sceneBoundingRect();
  for (const QGraphicsItem* item : DrawingView(Chart())->scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    // The legend's own texts lie inside its rectangle by nature, so only texts outside the legend
    // are tested for overlap.
    if (text != nullptr && text->isVisible() && !legend.isAncestorOf(text)) {
      EXPECT_FALSE(text->sceneBoundingRect().intersects(legendRoom))
          << text->toPlainText().toStdString();
    }
  }
  std::vector<std::string> cut;
  // The checker adds what it finds cut off to the list, so an empty list means that the chart's
  // texts show whole.
  LayoutCheck::CheckChart(*DrawingView(Chart()), cut);
  EXPECT_EQ(cut, std::vector<std::string>{});
}

// Four long names try the width of a legend, and the ten short ones below try how it arranges many
// entries.
const std::vector<std::string> kGradations = {"Riprap Gradation Curve", "Sand Gradation Curve",
                                              "Gravel Gradation Curve", "Soil Gradation Curve"};
const std::vector<std::string> kClasses = {"CLASS I",  "CLASS II", "CLASS III", "CLASS IV",
                                           "CLASS V",  "CLASS VI", "CLASS VII", "CLASS VIII",
                                           "CLASS IX", "CLASS X"};

// Widths of 500 and 360 cover the usual and the narrow window. The function at the end names each
// test after its case instead of by a number.
INSTANTIATE_TEST_SUITE_P(
    Legends, LegendTextTest,
    ::testing::Values(LegendCase{"gradations_right", kGradations, EPlotLegend::kRight, 500},
                      LegendCase{"gradations_left", kGradations, EPlotLegend::kLeft, 500},
                      LegendCase{"gradations_bottom", kGradations, EPlotLegend::kBottom, 500},
                      LegendCase{"gradations_top", kGradations, EPlotLegend::kTop, 500},
                      LegendCase{"classes_bottom", kClasses, EPlotLegend::kBottom, 500},
                      LegendCase{"classes_right", kClasses, EPlotLegend::kRight, 500},
                      LegendCase{"narrow_gradations_right", kGradations, EPlotLegend::kRight, 360},
                      LegendCase{"narrow_gradations_left", kGradations, EPlotLegend::kLeft, 360},
                      LegendCase{"narrow_gradations_bottom", kGradations, EPlotLegend::kBottom,
                                 360},
                      LegendCase{"narrow_classes_right", kClasses, EPlotLegend::kRight, 360}),
    [](const ::testing::TestParamInfo<LegendCase>& info) { return std::string(info.param.name); });

}  // namespace
