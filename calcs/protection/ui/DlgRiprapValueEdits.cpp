// The numbers typed into the riprap grids: the row's caption finds the value, the
// structure types it belongs to, its units and its limits in the structures' table.
#include <cstdio>
#include <optional>
#include <string>

#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "core/MessageReporter.h"
#include "kit/RangeRefusal.h"
#include "tavikutil/GridCell.h"

using RiprapCalcs::ERiprapCalcs;

namespace RiprapDlg {

namespace {

using namespace GridUnits;

using RiprapCalcs::StructureValue;
using RiprapCalcs::TypeBit;
using RiprapCalcs::ValueLimit;

constexpr const char* kPierExtentCaption = "    Minimum Riprap Extent";

constexpr const char* kTooSmall =
    "The value entered is too small.  Please enter a value greater than";
constexpr const char* kTooGreat = "The value entered is too great.  Please enter a value less than";

// The stored value within its limits (none when empty); crossing one says so, with the
// limit in the unit shown.
double WithinLimits(double value, std::optional<double> lower, std::optional<double> upper,
                    const DisplayUnit& unit) {
  const auto tell = [&unit](const char* text, double limit) {
    char message[256];
    std::snprintf(message, sizeof message, "%s %-8lf", text, ToShown(limit, unit));
    ZovCalcs::ShowMessageBox(message);
    return limit;
  };
  if (lower && value < *lower) {
    return tell(kTooSmall, *lower);
  }
  if (upper && value > *upper) {
    return tell(kTooGreat, *upper);
  }
  return value;
}

}  // namespace

bool CDlgRiprap::OnValueEdited(int row) {
  const std::string caption = m_grid->GetItemText(row, 0);
  const StructureValue* edit = RiprapCalcs::FindStructureValue(caption);
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, 1));
  double value = 0.0;
  if (edit == nullptr || cell == nullptr || !cell->GetValue(value)) {
    return false;
  }
  const int type = m_calc.GetStructureType();
  if (type < 0 || (edit->types & TypeBit(type)) == 0U || m_calc.SelectedStructure() == nullptr) {
    return false;
  }
  // A refused value leaves the stored one, which the refilled grid shows again.
  if (const std::optional<ValueRanges::ValueRange> range = RiprapCalcs::StructureValueRange(*edit);
      range && !AcceptTypedValue(*range, value, this)) {
    return true;
  }
  if (edit->limit == ValueLimit::kWaveHeight) {
    const double lowest = ToShown(m_calc.WaveAttack().Wave().GetHeight10(), kLength);
    value = value < lowest ? lowest : value;
  }
  double stored = ToStored(value, edit->unit);
  const RiprapCalcs::EBendwayWeirs& weirs = m_calc.Bendway().Weirs();
  switch (edit->limit) {
    case ValueLimit::kSpacing:
      // Until the bendway has computed its spacings there is nothing to hold a spacing to.
      if (weirs.m_minSpacing != 0.0 || weirs.m_maxSpacing != 0.0) {
        stored = WithinLimits(stored, weirs.m_minSpacing, weirs.m_maxSpacing, edit->unit);
      }
      break;
    case ValueLimit::kProjection:
      stored = WithinLimits(stored, 60.0, 80.0, edit->unit);
      break;
    case ValueLimit::kTransverseSlope:
      stored = WithinLimits(stored, std::nullopt, 0.2, edit->unit);
      break;
    default:
      break;
  }
  edit->store(m_calc, type, stored);
  // Any other pier input makes the compute derive the extent from the pier again.
  if (type == ERiprapCalcs::PIER && caption != kPierExtentCaption) {
    m_calc.Pier().SetMinRiprapExtent(0.0);
  }
  return true;
}

}  // namespace RiprapDlg
