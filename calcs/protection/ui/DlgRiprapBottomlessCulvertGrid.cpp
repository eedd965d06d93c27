#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"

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
  if (!AddResultsHead(page, culvert)) {
    return;
  }
  AddD50Rows(page, culvert.GetD50());
  AddClassRows(page, culvert, [&page] { AddAngularShapeRow(page); });
  page.SubSection("  Layout");
  page.Result("    Length to Extend the Riprap past the upstream wingwalls",
              culvert.GetUpstreamLength(), kLength, kWingwallNote);
  page.Result("    Length to Extend the Riprap past the downstream wingwalls",
              culvert.GetDownstreamLength(), kLength, kWingwallNote);
  page.Result("    Riprap Thickness above Footing", culvert.GetThicknessAboveFooting(),
              kSmallLength);
  page.Result("    Elevation of the Top of the Culvert Footing", culvert.GetFootingTopElevation(),
              kLength);
  page.Result("    Total Riprap Layer Thickness", culvert.GetTotalThickness(), kSmallLength,
              kLayerNote);
  page.Result("    Top Width of the Riprap", culvert.GetTopWidth(), kSmallLength,
              "See HEC 23, Figure 18.10 (greater of 5' or 3*D50)");
  page.Result("    Distance Riprap Extends From Culvert Walls and Wing Walls",
              culvert.GetExtentFromWalls(), kSmallLength, kLayerNote);
}

}  // namespace RiprapDlg
