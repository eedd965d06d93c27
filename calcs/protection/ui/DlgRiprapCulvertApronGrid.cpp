/*
 * Builds the grid page of a culvert apron: channel rows, four declared inputs and the flow type,
 * then stone sizes, class, layout and the variables of the computation. The inputs are added one
 * at a time because the tailwater row carries a note of its own. Everything after the results head
 * depends on its return value.
 */
#include "calcs/protection/RiprapLayoutResults.h"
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
  // The second argument of the choice is an index into kFlowTypes: supercritical flow selects
  // entry 1 and other flow entry 0, so the order of that list must not change alone.
  m_marks.flowType = page.Choice("  Flow Type", kFlowTypes, apron.IsSupercritical() ? 1 : 0);
  if (!AddResultsHead(page, apron)) {
    return;
  }
  AddD50Rows(page, apron, Report::RiprapTexts::kApronGravityNote);
  AddClassRows(page, apron, [&page] { AddAngularShapeRow(page); });
  page.SubSection("Layout");
  using RiprapCalcs::ApronLayout;
  page.ResultRow(ApronLayout::kLength, apron, std::string(), kLayoutIndent);
  page.ResultRow(ApronLayout::kDepth, apron, std::string(), kLayoutIndent);
  page.ResultRow(ApronLayout::kWidth, apron, std::string(), kLayoutIndent);
  page.SubSection("Computation Variables");
  for (const RiprapCalcs::CulvertApronResult* result : RiprapCalcs::kCulvertApronResults) {
    page.ResultRow(*result, apron);
  }
}

}  // namespace RiprapDlg
