#include <string>

#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"

using RiprapCalcs::EBendwaySpurs;
using RiprapCalcs::EBendwayWeirs;
using RiprapCalcs::ERiprapBendwaySpursWeirs;

namespace RiprapDlg {

using namespace GridUnits;

namespace {

// The notes beside the weirs' inputs that the design limits.
std::string WeirNote(const RiprapCalcs::BendwayWeirInput& input) {
  if (&input == &RiprapCalcs::kBendwayWeirProjectionAngleInput) {
    return "Must be or be between 60 and 80 degrees";
  }
  if (&input == &RiprapCalcs::kBendwayWeirTransverseSlopeInput) {
    return "Must be less than or equal to 0.2";
  }
  if (&input == &RiprapCalcs::kBendwayWeirTransitionSlopeInput) {
    return "Must be or be between 0.5 and 0.67";
  }
  return std::string();
}

void AddWeirInputRows(ParameterGridPage& page, const EBendwayWeirs& weirs) {
  for (const RiprapCalcs::BendwayWeirInput* input : RiprapCalcs::kBendwayWeirInputs) {
    AddDeclaredRow(page, *input, weirs, WeirNote(*input));
  }
}

void AddSpurInputRows(ParameterGridPage& page, const EBendwaySpurs& spurs) {
  AddDeclaredRow(page, RiprapCalcs::kBendwaySpurWidthInput, spurs);
  AddDeclaredRow(page, RiprapCalcs::kBendwaySpurExpansionAngleInput, spurs);
  page.Result("  Spur Orientation Relative to Bank Tangent", spurs.m_orientation, kDegrees,
              "It is recommended that the spur farthest upstream be angled downstream to provide "
              "a smoother transition of the flow lines near the bank and to minimize scour at the "
              "nose of the leading spur.  All other spurs should be set normal to the bank line");
  AddDeclaredRow(
      page, RiprapCalcs::kBendwaySpurPermeabilityInput, spurs,
      "0-35%: Provides more positive flow control but cause more scour at the toe of the "
      "spur and cause erosion of the streambank at spur root when submerged 35-70%: The "
      "length of bank protection begins decreasing in this range, and decreases with "
      "increasing permeability. 70-100%: Suitable for use where only small reductions in "
      "flow velocities are necessary on mild bends but can be used for more positive flow "
      "control where high bed load transport and clogging is expected.");
  AddDeclaredRow(page, RiprapCalcs::kBendwaySpurBankHeightInput, spurs);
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
