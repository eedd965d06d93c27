/*
 * Builds the grid for a bendway analysis, which holds both a weir design and a spur design and
 * shows the one selected. The selected type is read once and steers both halves, so the inputs and
 * the results on show belong to the same design. Weir rows and both result lists come from tables
 * of declarations, while the spur inputs are written out one by one because two computed values
 * stand among them. The channel rows of other structures are not added here.
 */
#include <string>

#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::EBendwaySpurs;
using RiprapCalcs::EBendwayWeirs;
using RiprapCalcs::ERiprapBendwaySpursWeirs;

namespace RiprapDlg {

using namespace GridUnits;

namespace {

// The notes beside the weirs' inputs that the design limits.
std::string WeirNote(const RiprapCalcs::BendwayWeirInput& input) {
  // The input is recognised by its address, not its caption or value, so the caller has to pass
  // the declared object itself; a copy would match none of the tests and get no note.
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
  // The table's order is the order of the rows. An input added to the table appears here without
  // further change, with an empty note unless WeirNote knows it.
  for (const RiprapCalcs::BendwayWeirInput* input : RiprapCalcs::kBendwayWeirInputs) {
    AddDeclaredRow(page, *input, weirs, WeirNote(*input));
  }
}

void AddSpurInputRows(ParameterGridPage& page, const EBendwaySpurs& spurs) {
  AddDeclaredRow(page, RiprapCalcs::kBendwaySpurWidthInput, spurs);
  AddDeclaredRow(page, RiprapCalcs::kBendwaySpurExpansionAngleInput, spurs);
  // The orientation is a result shown among the inputs. It is written before AddResultsHead runs,
  // so it appears even when the check refuses the analysis.
  page.ResultRow(
      RiprapCalcs::BendwaySpurResults::kOrientation, spurs,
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
  // Like the orientation, the top width is a computed value that stays on show when the results
  // are refused.
  page.ResultRow(RiprapCalcs::BendwaySpurResults::kTopWidth, spurs);
}

void AddWeirResultRows(ParameterGridPage& page, const EBendwayWeirs& weirs) {
  // As in WeirNote, the one result with a note is found by comparing addresses, so the table must
  // point at the declared object and not at a duplicate.
  for (const RiprapCalcs::BendwayWeirResult* result : RiprapCalcs::kBendwayWeirResults) {
    page.ResultRow(*result, weirs,
                   result == &RiprapCalcs::BendwayWeirResults::kMinKeyLength
                       ? Report::RiprapTexts::kMinKeyLengthNote
                       : "");
  }
}

void AddSpurResultRows(ParameterGridPage& page, const EBendwaySpurs& spurs) {
  for (const RiprapCalcs::BendwaySpurResult* result : RiprapCalcs::kBendwaySpurResults) {
    page.ResultRow(*result, spurs,
                   result == &RiprapCalcs::BendwaySpurResults::kNoseSpacing
                       ? Report::RiprapTexts::kNoseSpacingNote
                       : "");
  }
}

}  // namespace

void CDlgRiprap::FillBendwayGrid(ParameterGridPage& page) {
  ERiprapBendwaySpursWeirs& bendway = m_calc.Bendway();
  // Every type other than WEIRS is handled as spurs, here and in the results below; a third type
  // would need its own branch in both places.
  const bool weirs = bendway.GetSelType() == ERiprapBendwaySpursWeirs::WEIRS;
  page.Section("Input Parameters");
  m_marks.bendwayType = page.Code("  Select Structure Type", kBendwayTypes, bendway.GetSelType());
  if (weirs) {
    AddWeirInputRows(page, bendway.Weirs());
  } else {
    AddSpurInputRows(page, bendway.Spurs());
  }
  // On refusal only the result rows are dropped; the type choice and the inputs are already in the
  // grid, so the user can still change them.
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
