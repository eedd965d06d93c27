#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"

using RiprapCalcs::ERiprapPier;

namespace RiprapDlg {

using namespace GridUnits;

namespace {

constexpr const char* kExtentNote = "See HEC 23, Figure 11.15";

}  // namespace

void CDlgRiprap::FillPierGrid(ParameterGridPage& page) {
  ERiprapPier& pier = m_calc.Pier();
  AddChannelRows(page, pier, true);
  m_marks.velocityInputType =
      page.Code("  Velocity Input Type", kPierVelocityTypes, pier.GetVelocityType());
  if (pier.GetVelocityType() == ERiprapPier::AVERAGE_VELOCITY) {
    page.InputOf(RiprapCalcs::kBridgeAverageVelocity, pier.GetAverageVelocity());
    page.InputOf(RiprapCalcs::kVelocityAdjustmentFactor, pier.GetVelocityAdjustment(),
                 "Ranges from 0.9 for a pier near the bank in a straight reach to 1.7 for a pier "
                 "located in the main current of flow around a sharp bend.");
  } else {
    page.InputOf(RiprapCalcs::kLocalVelocityNearPier, pier.GetLocalVelocity());
  }
  m_marks.pierShape = page.Code("  Pier Shape Factor", kPierShapes, pier.GetPierShape());
  page.InputOf(RiprapCalcs::kPierWidth, pier.GetPierWidth());
  page.InputOf(RiprapCalcs::kContractionScourDepth, pier.GetScourDepth());
  page.InputOf(RiprapCalcs::kBedFormDepth, pier.GetBedFormDepth());
  page.InputOf(RiprapCalcs::kSpecificGravityOfRiprap, pier.GetSpecificGravity());
  if (!AddResultsHead(page, pier)) {
    return;
  }
  page.Result("  Design Velocity", pier.GetDesignVelocity(), kVelocity);
  AddD50Rows(page, pier.GetD50());
  AddClassRows(page, pier,
               [&page] { page.TextResult("Riprap Shape", "Riprap shape should be angular"); });
  page.SubSection("Layout");
  page.Result("    Depth of Riprap below Streambed", pier.GetLayerThickness(), kSmallLength,
              "Design thickness of riprap below streambed is greatest of Contraction Scour Depth "
              "(includes Long-Term Degradation, if applicable), Bed Form Depth, or 3x Design D50");
  page.InputOf(RiprapCalcs::kMinimumRiprapExtent, pier.GetRiprapExtent(), kExtentNote);
  page.Result("    Filter Placement Extent", pier.GetFilterExtent(), kLength, kExtentNote);
}

}  // namespace RiprapDlg
