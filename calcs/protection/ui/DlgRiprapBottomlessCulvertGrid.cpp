/*
 * Builds the grid page of a bottomless culvert from top to bottom: channel rows, design curve and
 * declared inputs first, then stone sizes, class and layout. The order of the calls is the order
 * of the rows, so moving a call moves its row. The row of the design curve is kept in m_marks.
 */
#include "calcs/protection/RiprapLayoutResults.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ERiprapBottomlessCulvert;

namespace RiprapDlg {

using namespace GridUnits;

namespace {

constexpr const char* kWingwallNote = "See HEC 23, Figure 18.9";
constexpr const char* kLayerNote = "See HEC 23, Figure 18.10";

}  // namespace

void CDlgRiprap::FillBottomlessCulvertGrid(ParameterGridPage& page) {
  ERiprapBottomlessCulvert& culvert = m_calc.BottomlessCulvert();
  AddChannelRows(page, culvert, culvert.IsTrapezoidal());
  m_marks.designCurve = page.Code("  Design Curve", kDesignCurves, culvert.GetDesignCurve());
  AddDeclaredRows(page, RiprapCalcs::kBottomlessCulvertInputs, culvert);
  // When this returns false the page ends with the inputs, and no size, class or layout row is
  // written.
  if (!AddResultsHead(page, culvert)) {
    return;
  }
  AddD50Rows(page, culvert);
  // The shape row is handed over as a callback, so AddClassRows decides when it is added. The
  // callback holds page by reference and must not be kept after this method returns.
  AddClassRows(page, culvert, [&page] { AddAngularShapeRow(page); });
  page.SubSection("  Layout");
  using RiprapCalcs::OpenBottomLayout;
  page.ResultRow(OpenBottomLayout::kUpstreamLength, culvert, kWingwallNote, kLayoutIndent);
  page.ResultRow(OpenBottomLayout::kDownstreamLength, culvert, kWingwallNote, kLayoutIndent);
  page.ResultRow(OpenBottomLayout::kThicknessAboveFooting, culvert, std::string(), kLayoutIndent);
  page.ResultRow(OpenBottomLayout::kFootingElevation, culvert, std::string(), kLayoutIndent);
  page.ResultRow(OpenBottomLayout::kTotalThickness, culvert, kLayerNote, kLayoutIndent);
  page.ResultRow(OpenBottomLayout::kTopWidth, culvert, Report::RiprapTexts::kTopWidthNote,
                 kLayoutIndent);
  page.ResultRow(OpenBottomLayout::kExtentFromWalls, culvert, kLayerNote, kLayoutIndent);
}

}  // namespace RiprapDlg
