// The numbers typed into the riprap grids: the row finds the structure value it edits, with
// the structure types it belongs to, its units and its limits.
#include <optional>
#include <string>

#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "calcs/protection/ui/StraightReachRow.h"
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

}  // namespace

const StructureValue* CDlgRiprap::ValueAt(int row) const {
  return m_valueRows.ValueAt<StructureValue>(row, RiprapCalcs::StructureValues());
}

bool CDlgRiprap::OnValueEdited(int row) {
  const StructureValue* edit = ValueAt(row);
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, 1));
  double value = 0.0;
  if (edit == nullptr || cell == nullptr || !cell->GetValue(value)) {
    return false;
  }
  const int type = m_calc.GetStructureType();
  if (type < 0 || (edit->types & TypeBit(type)) == 0U || m_calc.SelectedStructure() == nullptr) {
    return false;
  }
  // The words of a straight reach stand for its radius, stored exactly in either unit system.
  const bool straight = StraightReachRow::ShowsStraightReach(*m_grid, row);
  // A refused value leaves the stored one, which the refilled grid shows again.
  if (const std::optional<ValueRanges::ValueRange> range =
          RiprapCalcs::TypedValueRange(*edit, m_calc);
      !straight && range && !AcceptTypedValue(*range, value, this)) {
    return true;
  }
  if (edit->limit == ValueLimit::kWaveHeight) {
    const double lowest = ToShown(m_calc.WaveAttack().Wave().GetHeight10(), kLength);
    value = value < lowest ? lowest : value;
  }
  const double stored =
      straight ? RiprapCalcs::ERiprapRevetment::kStraightRadius : ToStored(value, edit->unit);
  edit->store(m_calc, type, stored);
  RiprapCalcs::ValueTyped(m_calc, *edit);
  if (const std::string warning = RiprapCalcs::TypedValueWarning(*edit, stored); !warning.empty()) {
    ZovCalcs::ShowMessageBox(warning,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  // Any other pier input makes the compute derive the extent from the pier again.
  if (type == ERiprapCalcs::PIER &&
      edit != RiprapCalcs::DeclaredValue(&RiprapCalcs::kEnteredExtentInput)) {
    m_calc.Pier().SetMinRiprapExtent(0.0);
  }
  return true;
}

}  // namespace RiprapDlg
