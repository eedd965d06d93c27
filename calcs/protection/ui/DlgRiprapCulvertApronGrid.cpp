#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ERiprapCulvertApron;

namespace RiprapDlg {

using namespace GridUnits;

void CDlgRiprap::FillCulvertApronGrid(ParameterGridPage& page) {
  ERiprapCulvertApron& apron = m_calc.CulvertApron();
  AddChannelRows(page, apron, apron.IsTrapezoidal());
  AddDeclaredRow(page, RiprapCalcs::kApronFlowInput, apron);
  AddDeclaredRow(page, RiprapCalcs::kApronDiameterInput, apron);
  AddDeclaredRow(page, RiprapCalcs::kApronNormalDepthInput, apron);
  AddDeclaredRow(page, RiprapCalcs::kApronTailwaterInput, apron,
                 Report::RiprapTexts::kTailwaterNote);
  m_marks.flowType = page.Choice("  Flow Type", kFlowTypes, apron.IsSupercritical() ? 1 : 0);
  if (!AddResultsHead(page, apron)) {
    return;
  }
  page.Result("  D50", apron.GetD50() * kInchesPerFoot, kSmallLength);
  page.Result("  D50", apron.GetD50(), kLength,
              "The sizing equation assumes a rock s.g.=2.65.  If s.g. is not 2.65, rock size (D50) "
              "should be adjusted inversely using the actual s.g");
  AddClassRows(page, apron, [&page] { AddAngularShapeRow(page); });
  page.SubSection("Layout");
  page.Result("    Apron Length", apron.GetApronLength(), kLength);
  page.Result("    Apron Depth", apron.GetApronDepth(), kLength);
  page.Result("    Apron Width (at apron end)", apron.GetApronWidth(), kLength);
  page.SubSection("Computation Variables");
  for (const RiprapCalcs::CulvertApronResult* result : RiprapCalcs::kCulvertApronResults) {
    page.ResultRow(*result, apron);
  }
}

}  // namespace RiprapDlg
