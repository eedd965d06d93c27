/*
 * Builds the grid page of a bridge pier: channel rows, velocity, pier and scour inputs, then
 * design velocity, stone sizes, class and layout. The velocity input type decides which velocity
 * rows appear, so a change of that code needs the page filled again. The rows of the two code
 * lists are kept in m_marks.
 */
#include "calcs/protection/RiprapLayoutResults.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ERiprapPier;

namespace RiprapDlg {

using namespace GridUnits;

namespace {

// The clearing this note speaks of happens in OnValueEdited, which sets the extent to 0.0 after a
// typed value of another pier input is stored. Keep the words and that code in step.
constexpr const char* kEnteredExtentNote =
    "Kept where more than twice the pier width; any other input entered clears it";

}  // namespace

void CDlgRiprap::FillPierGrid(ParameterGridPage& page) {
  ERiprapPier& pier = m_calc.Pier();
  AddChannelRows(page, pier, true);
  m_marks.velocityInputType =
      page.Code("  Velocity Input Type", kPierVelocityTypes, pier.GetVelocityType());
  // An average velocity comes with an adjustment factor, so this branch adds two inputs. The other
  // branch takes the velocity at the pier itself and needs no factor.
  if (pier.GetVelocityType() == ERiprapPier::AVERAGE_VELOCITY) {
    AddDeclaredRow(page, RiprapCalcs::kBridgeVelocityInput, pier);
    AddDeclaredRow(
        page, RiprapCalcs::kVelocityAdjustmentInput, pier,
        "Ranges from 0.9 for a pier near the bank in a straight reach to 1.7 for a pier located "
        "in the main current of flow around a sharp bend.");
  } else {
    AddDeclaredRow(page, RiprapCalcs::kPierVelocityInput, pier);
  }
  m_marks.pierShape = page.Code("  Pier Shape Factor", kPierShapes, pier.GetPierShape());
  AddDeclaredRow(page, RiprapCalcs::kPierWidthInput, pier);
  AddDeclaredRow(page, RiprapCalcs::kScourDepthInput, pier);
  AddDeclaredRow(page, RiprapCalcs::kBedFormDepthInput, pier);
  AddDeclaredRow(page, RiprapCalcs::kEnteredExtentInput, pier, kEnteredExtentNote);
  AddDeclaredRow(page, RiprapCalcs::kSpecificGravityInput, pier);
  if (!AddResultsHead(page, pier)) {
    return;
  }
  AddDesignVelocityRow(page, pier);
  AddD50Rows(page, pier);
  // The pier gives its own sentence about the stone's shape here, where the culvert pages pass
  // AddAngularShapeRow.
  AddClassRows(page, pier,
               [&page] { page.TextResult("Riprap Shape", "Riprap shape should be angular"); });
  page.SubSection("Layout");
  using RiprapCalcs::PierLayout;
  page.ResultRow(PierLayout::kDepthBelowStreambed, pier, Report::RiprapTexts::kPierDepthNote,
                 kLayoutIndent);
  page.ResultRow(PierLayout::kRiprapExtent, pier, Report::RiprapTexts::kPierFigureNote,
                 kLayoutIndent);
  page.ResultRow(PierLayout::kFilterExtent, pier, Report::RiprapTexts::kPierFigureNote,
                 kLayoutIndent);
}

}  // namespace RiprapDlg
