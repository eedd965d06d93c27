#include "calcs/protection/RiprapWarnings.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"

using RiprapCalcs::ECheckDams;
using RiprapCalcs::ECheckDrop;
using RiprapCalcs::ERiprapCheckDamsDrop;

namespace RiprapDlg {

using namespace GridUnits;

void CDlgRiprap::FillCheckDamsGrid(ParameterGridPage& page) {
  ERiprapCheckDamsDrop& structure = m_calc.CheckDamsDrop();
  AddChannelRows(page, structure, true);
  const bool checkDam = structure.GetSelType() == ERiprapCheckDamsDrop::CHECK_DAM;
  m_marks.checkDamsType =
      page.Code("  Select Structure Type", kCheckDamsTypes, structure.GetSelType(),
                "Check Dam method applies to h/Yd ratios of 1.0 and greater");
  const ECheckDams& dam = structure.CheckDams();
  const ECheckDrop& drop = structure.CheckDrop();
  if (checkDam) {
    AddDeclaredRows(page, RiprapCalcs::kCheckDamInputs, dam);
  } else {
    AddDeclaredRows(page, RiprapCalcs::kCheckDropInputs, drop);
  }
  if (!AddResultsHead(page, structure)) {
    return;
  }
  if (checkDam) {
    page.Result("  Discharge Per Unit Width", dam.m_unitDischarge, kUnitDischarge);
    page.Result("  Local Scour Depth for a free overfall", dam.m_scourDepth, kLength,
                "measured from the streambed downstream of the drop");
    page.Result("  Total Head Drop", dam.m_headDrop, kLength,
                "measured from the upstream to the downstream energy grade line");
    page.Result("  Unsupported Height of Structure", dam.m_unsupportedHeight, kLength);
    return;
  }
  page.Result("  Specific head in the approach channel", drop.m_specificHead, kLength);
  page.Result("  Critical Depth", drop.m_criticalDepth, kLength);
  page.Result("  Minimum Height for Tailwater Surface above the Floor of the Basin",
              drop.m_minTailwater, kLength);
  page.Result("  Vertical Distance of Tailwater Below the Crest", drop.m_tailwaterBelowCrest,
              kLength, RiprapCalcs::CrestLevelWarning(drop.m_tailwaterBelowCrest, "tailwater"));
  page.Result("  Height from Crest to Stilling Basin Floor", drop.m_crestToFloor, kLength,
              RiprapCalcs::CrestLevelWarning(drop.m_crestToFloor, "basin floor"));
  page.Result(
      "  Distance from the Headwall to the Point where the Surface of the Upper Nappe Strikes "
      "the Stilling Basin Floor",
      drop.m_nappeDistance, kLength);
  page.Result(
      "  Distance from the Point at which the Surface of the Upper Nappe Strikes the Stilling "
      "Basin Floor to the Upstream Face of the Floor Blocks",
      drop.m_distanceToBlocks, kLength);
  page.Result(
      "  Distance between the Upstream Face of the Floor Blocks and the End of the Stilling "
      "Basin",
      drop.m_distanceToEnd, kLength);
  page.Result("  Minimum Length of the Stilling Basin", drop.m_basinLength, kLength);
  page.Result("  Height of Floor Blocks", drop.m_blockHeight, kLength);
  page.Result("  Recommended Width and Spacing of Floor Blocks", drop.m_blockWidth, kLength);
  page.Result("  End Sill Height", drop.m_endSillHeight, kLength);
  page.Result("  Sidewall Height above the Tailwater Level", drop.m_sidewallHeight, kLength);
}

}  // namespace RiprapDlg
