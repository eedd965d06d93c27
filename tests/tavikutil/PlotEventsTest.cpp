// Mouse events on a chart: clicks with the hot spot, point dragging, the rubber-band
// line and the menu request.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotList.h"
#include "tavikutil/PlotProperties.h"
#include "tests/common/DrawnChart.h"
#include "tests/tavikutil/PlotTestSupport.h"

using namespace PlotProperty;

namespace {

// A plot whose click on a point starts a drag that may move only y, or a rubber-band
// line elsewhere.
class DragPlot : public EPlot {
 public:
  using EPlot::EPlot;
  // Answers through the two references: a hit may start a drag and a miss, reported as subset -1,
  // may start a line, each only if the test has switched it on.
  void PlotClick(int subset, int point, const Pt2& clicked, bool& startDrag,
                 bool& startLine) override {
    clicks.push_back({subset, point});
    anchor = clicked;
    startDrag = subset >= 0 && dragging;
    startLine = subset < 0 && drawing;
  }
  // Records the position as the plot receives it, then lets only y follow the cursor.
  bool CheckDragPoint(int, int, const Pt2&, Pt2& current, bool& moveX, bool& moveY) override {
    checked.push_back(current);
    moveX = false;
    moveY = true;
    return true;
  }
  void EndDrag(int subset, int point, const Pt2&, const Pt2& current) override {
    ends.push_back({subset, point});
    endPoint = current;
  }
  void ChangeXORData(int count, const Pt2* points) override {
    // Copies the points, so no pointer into the caller's array is kept.
    lineEnds.assign(points, points + count);
  }

  bool dragging = true;
  bool drawing = false;
  Pt2 anchor;
  Pt2 endPoint;
  std::vector<std::pair<int, int>> clicks;
  std::vector<std::pair<int, int>> ends;
  std::vector<Pt2> checked;
  std::vector<Pt2> lineEnds;
};

struct PlotEventsTest : ::testing::Test {
  void SetUp() override {
    canvas.resize(640, 460);
    canvas.show();
    PlotTestSupport::Fill(plot, {{{0, 0}, {5, 8}, {10, 10}}}, {"Ground"});
    // Both ends of both ranges are given, so moving a point cannot rescale the axes and shift the
    // pixels the tests compute.
    plot.SetXRange(0.0, 10.0, EPlot::kBothGiven);
    plot.SetYRange(0.0, 10.0, EPlot::kBothGiven);
    plot.RedrawPlot();
  }
  QPoint Pixel(double x, double y) const { return plot.GetHwnd()->GraphToPixel(x, y).toPoint(); }
  // An event carries only its code, so the cursor must be placed on the chart before the handler
  // runs. The result is 1 for a handled event and 0 for one left to the host.
  int At(int code, const QPoint& pixel) {
    plot.GetHwnd()->SetCursorPosition(pixel);
    return pmHandlePlotEvent(code, plot.GetHwnd(), 0);
  }

  TestSupport::WithApplication application;
  // The canvas is declared before the plot that sits on it, so it is built first and destroyed
  // last.
  PlotCanvas canvas;
  DragPlot plot{304, "", 3, 0, &canvas};
};

TEST_F(PlotEventsTest, PixelsAndGraphValuesConvertBothWays) {
  double x = 0.0;
  double y = 0.0;
  ASSERT_TRUE(plot.PixelToGraph(Pixel(2.5, 7.5), x, y));
  // Pixel cuts or rounds to whole pixels, so the values come back only approximately.
  EXPECT_NEAR(x, 2.5, 0.05);
  EXPECT_NEAR(y, 7.5, 0.05);
}

TEST_F(PlotEventsTest, AClickReportsThePointUnderTheCursor) {
  // Two pixels off in each direction still hits point 1, while (2, 3) is far from all three points
  // and reports -1 for both indexes.
  EXPECT_EQ(At(PlotChart::kClick, Pixel(5, 8) + QPoint(2, -2)), 1);
  EXPECT_EQ(At(PlotChart::kClick, Pixel(2, 3)), 1);
  EXPECT_EQ(plot.clicks, (std::vector<std::pair<int, int>>{{0, 1}, {-1, -1}}));
  EXPECT_NEAR(plot.anchor.x, 2.0, 0.05);
  EXPECT_EQ(At(PlotChart::kButtonUp, Pixel(2, 3)), 1);
  // The last click hit no point, so releasing the button has no drag to end.
  EXPECT_TRUE(plot.ends.empty());
}

TEST_F(PlotEventsTest, DraggingMovesOnlyWhatThePlotAllows) {
  At(PlotChart::kClick, Pixel(5, 8));
  EXPECT_EQ(At(PlotChart::kMouseMove, Pixel(5.5, 6)), 1);
  const std::vector<double> ys = plot.GetHwnd()->GetDoubles(kYData);
  EXPECT_NEAR(ys[1], 6.0, 0.05);
  // The cursor is at x = 5.5, but the plot refused x, so the value stays exactly 5.0 while y goes
  // to 6.
  EXPECT_EQ(plot.GetHwnd()->GetDoubles(kXData)[1], 5.0);
  At(PlotChart::kButtonUp, Pixel(5.5, 6));
  // A second release must not end the drag again, and the later move must not reach
  // CheckDragPoint.
  At(PlotChart::kButtonUp, Pixel(5.5, 6));
  EXPECT_EQ(plot.ends, (std::vector<std::pair<int, int>>{{0, 1}}));
  At(PlotChart::kMouseMove, Pixel(5, 1));
  EXPECT_EQ(plot.checked.size(), 1u);
}

// Range 0 to 10: a drag is held within five range widths beyond it (60 and -50).
TEST_F(PlotEventsTest, ADraggedPointStaysNearTheManualRange) {
  At(PlotChart::kClick, Pixel(5, 8));
  At(PlotChart::kMouseMove, Pixel(70, 70));
  At(PlotChart::kMouseMove, Pixel(-70, -70));
  ASSERT_EQ(plot.checked.size(), 2u);
  // The limit is applied before CheckDragPoint is asked, so the plot sees 60 and not 70, even in
  // x, which it then refuses to move.
  EXPECT_DOUBLE_EQ(plot.checked[0].x, 60.0);
  EXPECT_DOUBLE_EQ(plot.checked[0].y, 60.0);
  EXPECT_DOUBLE_EQ(plot.checked[1].x, -50.0);
  EXPECT_DOUBLE_EQ(plot.checked[1].y, -50.0);
}

TEST_F(PlotEventsTest, ARubberBandLineEndsWithTheNextClick) {
  plot.drawing = true;
  // With a menu set, only the unfinished line can keep it from opening.
  plot.m_menu.SetMenuID(189);
  At(PlotChart::kClick, Pixel(1, 1));
  At(PlotChart::kMouseMove, Pixel(4, 5));
  EXPECT_EQ(plot.GetHwnd()->GetNumber(kXORLineShown), 1);
  EXPECT_EQ(plot.GetHwnd()->GetDoubles(kXORLineX).size(), 2u);
  // The menu stays shut while the line is drawn.
  EXPECT_EQ(At(PlotChart::kMenuRequest, Pixel(4, 5)), 1);
  // This click finishes the line and goes to ChangeXORData instead of PlotClick, which is why
  // clicks still holds one entry at the end.
  At(PlotChart::kClick, Pixel(6, 7));
  ASSERT_EQ(plot.lineEnds.size(), 2u);
  EXPECT_NEAR(plot.lineEnds[0].x, 1.0, 0.05);
  EXPECT_NEAR(plot.lineEnds[1].y, 7.0, 0.05);
  EXPECT_EQ(plot.GetHwnd()->GetNumber(kXORLineShown), 0);
  EXPECT_EQ(plot.clicks.size(), 1u);
}

TEST_F(PlotEventsTest, UnknownCodesAndMenusThatAreNotAllowedAreLeftToTheHost) {
  EXPECT_EQ(At(3970, Pixel(1, 1)), 0);
  // No menu number has been set on this plot, so the request is not handled.
  EXPECT_EQ(At(PlotChart::kMenuRequest, Pixel(1, 1)), 0);
  EXPECT_EQ(pmHandlePlotEvent(PlotChart::kClick, nullptr, 0), 0);
}

TEST_F(PlotEventsTest, TheMenuRequestAnnouncesThePlotAndSendsTheCommand) {
  // The entries are stored under 189, the same number the plot's menu is given below.
  SetPlotMenuResource(189, {{32867, "Refresh Plot", false, {}},
                            {0, "", true, {}},
                            {0, "Legend", false, {{32880, "Left", false, {}}}}});
  plot.m_menu.SetMenuID(189);
  std::vector<EPlot*> announced;
  std::vector<int> commands;
  const auto a = QObject::connect(&PlotMessages(), &EPlotMessages::activeMenuPlot,
                                  [&announced](EPlot* p) { announced.push_back(p); });
  const auto c = QObject::connect(&PlotMessages(), &EPlotMessages::menuCommand,
                                  [&commands](int id) { commands.push_back(id); });
  // The open menu runs its own event loop inside the request, so this has to be queued beforehand.
  // It triggers the first entry and closes the menu; otherwise the test would wait there.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    menu->close();
  });
  EXPECT_EQ(At(PlotChart::kMenuRequest, Pixel(1, 1)), 1);
  // The message object is shared and outlives this test, while the lambdas refer to local vectors,
  // so both connections must be cut before those go.
  QObject::disconnect(a);
  QObject::disconnect(c);
  EXPECT_EQ(announced, std::vector<EPlot*>{&plot});
  EXPECT_EQ(commands, std::vector<int>{32867});
}

TEST_F(PlotEventsTest, ADoubleClickOnAnAxisOpensTheAxisTitles) {
  bool opened = false;
  // The dialog holds up the double click until it is closed, so the code that reads its title and
  // rejects it is set up first.
  PlotTestSupport::OnNextDialog<QDialog>([&opened](QDialog* dialog) {
    opened = dialog->windowTitle() == "Axis Titles";
    dialog->reject();
  });
  const QRectF area = DrawnChart(plot.GetHwnd())->plotArea();
  // Twelve pixels below the middle of the plot area's lower edge lies on the x axis, outside the
  // area itself.
  At(PlotChart::kDoubleClick,
     QPoint(static_cast<int>(area.center().x()), static_cast<int>(area.bottom()) + 12));
  EXPECT_TRUE(opened);
}

}  // namespace

namespace {

// Clicks as the window system delivers them, to whatever widget stands under the pointer:
// the chart itself takes them, not the drawing that fills it.
TEST_F(PlotEventsTest, TheWindowsClicksReachTheChartThroughItsDrawing) {
  PlotChart* const chart = plot.GetHwnd();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  std::vector<int> codes;
  // Mouse moves are left out because the window system may add them in any number, which would
  // upset the exact list compared below.
  QObject::connect(chart, &PlotChart::notification, [&codes](int code) {
    if (code != PlotChart::kMouseMove) {
      codes.push_back(code);
    }
  });
  const QPoint point = Pixel(5, 8);
  QWindow* const window = canvas.windowHandle();
  // The press is sent to the top-level window, so the point is mapped from chart to canvas. Qt
  // then picks the widget under it, and the chart must report the position in its own coordinates
  // again.
  const QPoint inWindow = chart->mapTo(&canvas, point);
  QTest::mousePress(window, Qt::LeftButton, {}, inWindow);
  EXPECT_EQ(chart->CursorPosition(), point);
  QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow);
  EXPECT_EQ(plot.clicks, (std::vector<std::pair<int, int>>{{0, 1}}));
  // This plot has no menu of its own: the request is only announced.
  QTest::mouseClick(window, Qt::RightButton, {}, inWindow);
  // The right click adds a single menu request, with no click or release code of its own.
  EXPECT_EQ(codes,
            (std::vector<int>{PlotChart::kClick, PlotChart::kButtonUp, PlotChart::kMenuRequest}));
}

}  // namespace
