#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"

using RiprapCalcs::EBendwaySpurs;
using RiprapCalcs::EBendwayWeirs;
using RiprapCalcs::ERiprapBendwaySpursWeirs;

namespace RiprapDlg {

using namespace GridUnits;

namespace {

void AddWeirInputRows(ParameterGridPage& page, const EBendwayWeirs& weirs) {
  page.InputOf(RiprapCalcs::kMeanAnnualHighWaterDepth, weirs.m_depthHigh);
  page.InputOf(RiprapCalcs::kNormalOrSeasonalMeanWaterLevel, weirs.m_depthNormal);
  page.InputOf(RiprapCalcs::kMeanLowWaterLevel, weirs.m_depthLow);
  page.InputOf(RiprapCalcs::kMaximumDesignHighWater, weirs.m_maxDesignHighWater);
  page.InputOf(RiprapCalcs::kMeanChannelWidth, weirs.m_meanWidth);
  page.InputOf(RiprapCalcs::kChannelRadiusOfCurvature, weirs.m_radius);
  page.InputOf(RiprapCalcs::kBankHeight, weirs.m_bankHeight);
  page.InputOf(RiprapCalcs::kProjectionAngle, weirs.m_projectionAngle,
               "Must be or be between 60 and 80 degrees");
  page.InputOf(RiprapCalcs::kTransverseSlopeAlongCenterlineOfWeir, weirs.m_transverseSlope, kSlope,
               "Must be less than or equal to 0.2");
  page.InputOf(RiprapCalcs::kWeirToBankTransitionSlope, weirs.m_transitionSlope,
               "Must be or be between 0.5 and 0.67");
  page.InputOf(RiprapCalcs::kBendwayWeirLength, weirs.m_length);
  page.InputOf(RiprapCalcs::kD100, weirs.m_d100);
  page.InputOf(RiprapCalcs::kWeirSpacing, weirs.m_spacing);
}

void AddSpurInputRows(ParameterGridPage& page, const EBendwaySpurs& spurs) {
  page.InputOf(RiprapCalcs::kChannelWidth, spurs.m_width);
  page.InputOf(RiprapCalcs::kExpansionAngle, spurs.m_expansionAngle, kDegrees);
  page.Result("  Spur Orientation Relative to Bank Tangent", spurs.m_orientation, kDegrees,
              "It is recommended that the spur farthest upstream be angled downstream to provide "
              "a smoother transition of the flow lines near the bank and to minimize scour at the "
              "nose of the leading spur.  All other spurs should be set normal to the bank line");
  page.InputOf(RiprapCalcs::kSpurPermeability, spurs.m_permeability, kPercent,
               "0-35%: Provides more positive flow control but cause more scour at the toe of the "
               "spur and cause erosion of the streambank at spur root when submerged 35-70%: The "
               "length of bank protection begins decreasing in this range, and decreases with "
               "increasing permeability. 70-100%: Suitable for use where only small reductions in "
               "flow velocities are necessary on mild bends but can be used for more positive flow "
               "control where high bed load transport and clogging is expected.");
  page.InputOf(RiprapCalcs::kBankHeight, spurs.m_bankHeight);
  page.Result("  Minimum Top Width of Embankment Spurs", spurs.m_topWidth, kLength);
}

void AddWeirResultRows(ParameterGridPage& page, const EBendwayWeirs& weirs) {
  page.Result("  Maximum Bendway Weir Height", weirs.m_maxHeight, kLength);
  page.Result("  Minimum Bendway Weir Height", weirs.m_minHeight, kLength);
  page.Result("  Height of Bendway Weir Structure at Bankline", weirs.m_bankHeightAtLine, kLength);
  page.Result("  Minimum Key Depth in Stream Bed", weirs.m_minKeyDepth, kLength);
  page.Result("  Maximum Bendway Weir Length", weirs.m_maxLength, kLength);
  page.Result("  Minimum Bendway Weir Length", weirs.m_minLength, kLength);
  page.Result("  Maximum Bendway Weir Spacing", weirs.m_maxSpacing, kLength);
  page.Result("  Minimum Bendway Weir Spacing", weirs.m_minSpacing, kLength);
  page.Result("  Minimum Key Length into Bank", weirs.m_minKeyLength, kLength,
              "These formulas compute minimum LK which should be extended in critical locations");
  page.Result("  Maximum Weir Top Width", weirs.m_maxTopWidth, kLength);
  page.Result("  Minimum Weir Top Width", weirs.m_minTopWidth, kLength);
}

void AddSpurResultRows(ParameterGridPage& page, const EBendwaySpurs& spurs) {
  page.Result(
      "  Effective Length of Spur, or the Distance between Arcs Describing the Toe of Spurs and "
      "the Desired Bank Line",
      spurs.m_effectiveLength, kLength);
  page.Result("  Spacing between Spurs at the Nose", spurs.m_noseSpacing, kLength,
              "Base Spacing on Site Conditions");
  page.Result("  Maximum Spur Height", spurs.m_maxHeight, kLength);
  page.Result("  Maximum Side Slopes of the Spur", spurs.m_maxSideSlope, kSlope);
}

}  // namespace

void CDlgRiprap::FillBendwayGrid(ParameterGridPage& page) {
  ERiprapBendwaySpursWeirs& bendway = m_calc.Bendway();
  const bool weirs = bendway.GetSelType() == ERiprapBendwaySpursWeirs::WEIRS;
  page.Section("Input Parameters");
  m_marks.bendwayType = page.Code("  Select Structure Type", kBendwayTypes, bendway.GetSelType());
  if (weirs) {
    AddWeirInputRows(page, bendway.Weirs());
  } else {
    AddSpurInputRows(page, bendway.Spurs());
  }
  if (!AddResultsHead(page, bendway)) {
    return;
  }
  if (weirs) {
    AddWeirResultRows(page, bendway.Weirs());
  } else {
    AddSpurResultRows(page, bendway.Spurs());
  }
}

}  // namespace RiprapDlg
