/*
 * Opens the display options of a plot through its menu handler and checks what reaches the plot.
 * The work on the dialog is handed to OnNextDialog() beforehand, since HandlePlotDisplayOpts() is
 * what brings the dialog up; the callback edits the fields and closes it. After that the plot and
 * its chart are read: accept() has written the edits, reject() has not.
 */
#include "tavikutil/DlgPlotDisplayOptions.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "tavikutil/EditTavik.h"
#include "tavikutil/PlotInterface.h"
#include "tavikutil/PlotProperties.h"
#include "tests/tavikutil/PlotTestSupport.h"

using namespace PlotProperty;

namespace {

TEST(DlgPlotDisplayOptionsTest, OkWritesTitlesRangesTypesAndLegendToThePlot) {
  PlotTestSupport::CanvasPlot canvasPlot;
  EPlot& plot = *canvasPlot.plot;
  PlotTestSupport::Fill(plot, {{{1, 10}, {10, 40}}, {{1, 5}, {10, 20}}}, {"Inflow", "Outflow"});
  // Curve 1 is the second curve, Outflow; its type must come back as the index selected in the
  // dialog's second line type box.
  plot.SetLineType(1, 9);
  plot.SetMainTitle("Hydrographs");
  PlotTestSupport::OnNextDialog<CDlgPlotDisplayOptions>([](CDlgPlotDisplayOptions* dialog) {
    EXPECT_EQ(dialog->MainTitleEdit()->text(), "Hydrographs");
    EXPECT_EQ(dialog->LineTypeCombo(1)->currentIndex(), 9);
    dialog->grab().save(QCoreApplication::applicationDirPath() + "/plot_display_options.png");
    dialog->MainTitleEdit()->setText("Routed Hydrographs");
    dialog->XLogCheck()->setChecked(true);
    dialog->LineTypeCombo(0)->setCurrentIndex(10);
    dialog->SymbolTypeCombo(1)->setCurrentIndex(2);
    // The value lies above the largest y of 40. Only the maximum is ticked as fixed, so the range
    // type becomes kMaximumGiven.
    dialog->YMaxEdit()->SetValue(50.0, -1);
    dialog->YMaxFixedCheck()->setChecked(true);
    dialog->LegendCombo()->setCurrentIndex(4);
    dialog->accept();
  });
  plot.HandlePlotDisplayOpts();
  EXPECT_EQ(plot.GetMainTitle(), "Routed Hydrographs");
  EXPECT_EQ(canvasPlot.Chart()->GetNumber(kXScale), kLogScale);
  EXPECT_EQ(plot.GetLineType(0), 10);
  EXPECT_EQ(plot.GetSymbolType(1), 2);
  EXPECT_EQ(canvasPlot.Chart()->GetNumber(kYRangeType), EPlot::kMaximumGiven);
  EXPECT_EQ(canvasPlot.Chart()->GetDoubles(kYRangeMax), std::vector<double>{50.0});
  EXPECT_EQ(pmGetLegendLocation(canvasPlot.Chart()), EPlotLegend::kRight);
}

TEST(DlgPlotDisplayOptionsTest, CancelChangesNothing) {
  PlotTestSupport::CanvasPlot canvasPlot;
  EPlot& plot = *canvasPlot.plot;
  plot.SetMainTitle("Kept");
  PlotTestSupport::OnNextDialog<CDlgPlotDisplayOptions>([](CDlgPlotDisplayOptions* dialog) {
    dialog->MainTitleEdit()->setText("Lost");
    dialog->LegendCombo()->setCurrentIndex(2);
    dialog->reject();
  });
  plot.HandlePlotDisplayOpts();
  EXPECT_EQ(plot.GetMainTitle(), "Kept");
  // The legend location still reads -1 although an entry was picked before the dialog was
  // rejected.
  EXPECT_EQ(pmGetLegendLocation(canvasPlot.Chart()), -1);
}

}  // namespace
