// The numbers typed into the riprap grids: the row's caption names the value, the
// structure types it belongs to, its units and its limits.
#include <cstdio>
#include <optional>
#include <string>

#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "core/MessageReporter.h"
#include "core/UnitConverter.h"
#include "kit/RangeRefusal.h"
#include "tavikutil/GridCell.h"

using RiprapCalcs::ECheckDams;
using RiprapCalcs::ECheckDrop;
using RiprapCalcs::ERiprapCalcs;

namespace RiprapDlg {

namespace {

using namespace GridUnits;

// Structure types as bits.
constexpr unsigned TypeBit(int type) {
  return 1U << static_cast<unsigned>(type);
}
constexpr unsigned kRevetment = TypeBit(ERiprapCalcs::REVETMENT);
constexpr unsigned kPier = TypeBit(ERiprapCalcs::PIER);
constexpr unsigned kAbutment = TypeBit(ERiprapCalcs::ABUTMENT);
constexpr unsigned kSpur = TypeBit(ERiprapCalcs::SPUR);
constexpr unsigned kEmbankment = TypeBit(ERiprapCalcs::EMBANKMENT);
constexpr unsigned kCulvertApron = TypeBit(ERiprapCalcs::CULVERT_APRON);
constexpr unsigned kBottomlessCulvert = TypeBit(ERiprapCalcs::BOTTOMLESS_CULVERT);
constexpr unsigned kWaveAttack = TypeBit(ERiprapCalcs::WAVE_ATTACK);
constexpr unsigned kCheckDams = TypeBit(ERiprapCalcs::CHECK_DAMS_DROP);
constexpr unsigned kBendway = TypeBit(ERiprapCalcs::BENDWAY);

// How a typed value is limited before it is stored.
enum class Limit {
  kNone,          // stored as typed (elevations may lie below 0)
  kZero,          // refused outside 0 to its quantity's physical maximum
  kSafetyFactor,  // refused outside the safety factor's range
  kBankAngle,     // the range of the side slope correction (H:V), no zero clamp
  kWaveHeight,    // at least the design wave's 10 % height, no zero clamp
  // Kept within limits with a message (once inside the range of kZero):
  kSpacing,          // the bendway's computed weir spacings, once it has computed them
  kProjection,       // 60 to 80 degrees
  kTransverseSlope,  // at most 0.2
};

// One value the grids take: its caption, the structure types that hold it, the units it
// is shown in, its limits, and where the structure on show keeps it.
struct ValueEdit {
  const char* caption;
  unsigned types;
  DisplayUnit unit;
  Limit limit;
  void (*store)(ERiprapCalcs& calc, int type, double value);
};

constexpr const char* kPierExtentCaption = "    Minimum Riprap Extent";

// The check dam's member while the check dam is chosen, else the stilling basin's.
double& DamOrDrop(ERiprapCalcs& calc, double ECheckDams::*dam, double ECheckDrop::*drop) {
  RiprapCalcs::ERiprapCheckDamsDrop& structure = calc.CheckDamsDrop();
  return structure.GetSelType() == RiprapCalcs::ERiprapCheckDamsDrop::CHECK_DAM
             ? structure.CheckDams().*dam
             : structure.CheckDrop().*drop;
}

bool IsRevetment(int type) {
  return type == ERiprapCalcs::REVETMENT;
}

const ValueEdit
    kValueEdits
        [] =
            {
                {"  Specific Gravity of Riprap",
                 kRevetment | kPier | kAbutment | kSpur | kEmbankment | kWaveAttack, kNone,
                 Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   c.SelectedStructure()->SetSpecificGravity(v);
                 }},
                {"  Safety Factor", kRevetment | kPier | kAbutment | kSpur, kNone,
                 Limit::kSafetyFactor,
                 [](ERiprapCalcs& c, int, double v) { c.SelectedStructure()->SetSafetyFactor(v); }},
                {"  Centerline Radius of Curvature of Channel Bend", kRevetment | kSpur, kLength,
                 Limit::kZero,
                 [](ERiprapCalcs& c, int t, double v) {
                   IsRevetment(t) ? c.Revetment().SetBendRadius(v) : c.Spur().SetBendRadius(v);
                 }},
                {"  Stability Coefficient", kRevetment | kSpur, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   c.SelectedStructure()->SetStabilityCoeff(v);
                 }},
                {"  Local Depth of Flow", kRevetment, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Revetment().SetLocalDepth(v); }},
                {"  Flow Depth at End of Spurs", kSpur, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Spur().SetSpurDepth(v); }},
                {"  Blanket Thickness Coefficient", kRevetment | kSpur, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   c.SelectedStructure()->SetThicknessCoeff(v);
                 }},
                {"  Velocity Distribution Coefficient", kSpur, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Spur().SetVelocityCoeff(v); }},
                {"  Channel Cross-sectional Average Velocity", kRevetment | kSpur, kVelocity,
                 Limit::kZero,
                 [](ERiprapCalcs& c, int t, double v) {
                   IsRevetment(t) ? c.Revetment().SetAverageVelocity(v)
                                  : c.Spur().SetAverageVelocity(v);
                 }},
                {"  Width of Water Surface at Upstream End of Channel Bend", kRevetment | kSpur,
                 kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int t, double v) {
                   IsRevetment(t) ? c.Revetment().SetSurfaceWidth(v) : c.Spur().SetSurfaceWidth(v);
                 }},
                {"  Local Velocity near Pier", kPier, kVelocity, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Pier().SetLocalVelocity(v); }},
                {"  Channel Average Velocity (at the bridge)", kPier, kVelocity, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Pier().SetAverageVelocity(v); }},
                {"  Velocity Adjustment Factor for location in the channel", kPier, kNone,
                 Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Pier().SetVelocityAdjustment(v); }},
                {"  Pier Width (normal to flow)", kPier, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Pier().SetPierWidth(v); }},
                {"  Contraction Scour Depth", kPier, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Pier().SetScourDepth(v); }},
                {"  Bed Form Depth", kPier, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Pier().SetBedFormDepth(v); }},
                {kPierExtentCaption, kPier, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Pier().SetMinRiprapExtent(v); }},
                {"  Total Discharge", kAbutment | kEmbankment, kFlow, Limit::kZero,
                 [](ERiprapCalcs& c, int t, double v) {
                   t == ERiprapCalcs::ABUTMENT ? c.Abutment().SetTotalDischarge(v)
                                               : c.Embankment().SetTotalDischarge(v);
                 }},
                {"  Embankment Slope", kEmbankment, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Embankment().SetEmbankmentSlope(v); }},
                {"  Embankment Overtopping Length", kEmbankment, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Embankment().SetOvertopLength(v); }},
                {"  Weir Flow Coefficient", kEmbankment, kWeirCoeff, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Embankment().SetCrestCoeff(v); }},
                {"  Coefficient of Uniformity of the Riprap", kEmbankment, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Embankment().SetUniformity(v); }},
                {"  Porosity", kEmbankment, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Embankment().SetPorosity(v); }},
                {"  Angle of Repose", kEmbankment, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Embankment().SetAngleOfRepose(v); }},
                {"  Set-back Length", kAbutment, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Abutment().SetSetBackLength(v); }},
                {"  Main Channel Average Flow Depth", kAbutment, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Abutment().SetMainChannelDepth(v); }},
                {"  Flow Depth at Toe of Abutment", kAbutment, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Abutment().SetToeDepth(v); }},
                {"  Overbank Discharge", kAbutment, kFlow, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Abutment().SetOverbankDischarge(v); }},
                {"  Total Bridge Area", kAbutment, kArea, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Abutment().SetBridgeArea(v); }},
                {"  Overbank Area", kAbutment, kArea, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Abutment().SetSetBackArea(v); }},
                {"  Setback Area", kAbutment, kArea, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Abutment().SetSetBackArea(v); }},
                {"  Maximum Channel Velocity", kAbutment, kVelocity, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Abutment().SetMaxVelocity(v); }},
                {"  Flow", kCulvertApron, kFlow, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.CulvertApron().SetCulvertFlow(v); }},
                {"  Culvert Diameter", kCulvertApron, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.CulvertApron().SetDiameter(v); }},
                {"  Normal Depth in Culvert", kCulvertApron, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.CulvertApron().SetNormalDepth(v); }},
                {"  Tailwater Depth", kCulvertApron | kCheckDams, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int t, double v) {
                   if (t == ERiprapCalcs::CULVERT_APRON) {
                     c.CulvertApron().SetTailwater(v);
                   } else {
                     DamOrDrop(c, &ECheckDams::m_depthDown, &ECheckDrop::m_depthDown) = v;
                   }
                 }},
                {"  Design Discharge", kCheckDams, kFlow, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   c.CheckDamsDrop().CheckDams().m_discharge = v;
                 }},
                {"  Channel Width", kCheckDams | kBendway, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int t, double v) {
                   if (t == ERiprapCalcs::CHECK_DAMS_DROP) {
                     c.CheckDamsDrop().CheckDams().m_width = v;
                   } else {
                     c.Bendway().Spurs().m_width = v;
                   }
                 }},
                {"  Water Depth at the Mean Annual High Water level", kBendway, kLength,
                 Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_depthHigh = v; }},
                {"  Normal or Seasonal Mean Water Level", kBendway, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_depthNormal = v; }},
                {"  Mean Low Water Level", kBendway, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_depthLow = v; }},
                {"  Maximum Design High Water", kBendway, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   c.Bendway().Weirs().m_maxDesignHighWater = v;
                 }},
                {"  Mean Channel Width", kBendway, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_meanWidth = v; }},
                {"  Channel Radius of Curvature", kBendway, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_radius = v; }},
                {"  Bank Height", kBendway, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   RiprapCalcs::ERiprapBendwaySpursWeirs& bendway = c.Bendway();
                   (bendway.GetSelType() == RiprapCalcs::ERiprapBendwaySpursWeirs::WEIRS
                        ? bendway.Weirs().m_bankHeight
                        : bendway.Spurs().m_bankHeight) = v;
                 }},
                {"  Weir Spacing", kBendway, kLength, Limit::kSpacing,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_spacing = v; }},
                {"  Angle of Projection between the Bendway Weir and the Upstream Bankline Tangent",
                 kBendway, kNone, Limit::kProjection,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_projectionAngle = v; }},
                {"  Transverse Slope along Centerline of Weir", kBendway, kNone,
                 Limit::kTransverseSlope,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_transverseSlope = v; }},
                {"  Weir-to-Bank Transition Slope", kBendway, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_transitionSlope = v; }},
                {"  Bendway Weir Length", kBendway, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_length = v; }},
                {"  D100", kBendway, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Weirs().m_d100 = v; }},
                {"  Expansion Angle Downstream of Spur Nose", kBendway, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Spurs().m_expansionAngle = v; }},
                {"  Spur Permeability", kBendway, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.Bendway().Spurs().m_permeability = v; }},
                {"  Headwater Depth", kCheckDams, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   DamOrDrop(c, &ECheckDams::m_depthUp, &ECheckDrop::m_depthUp) = v;
                 }},
                {"  Upstream Velocity", kCheckDams, kVelocity, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   DamOrDrop(c, &ECheckDams::m_velocityUp, &ECheckDrop::m_velocityUp) = v;
                 }},
                {"  Downstream Velocity", kCheckDams, kVelocity, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   c.CheckDamsDrop().CheckDams().m_velocityDown = v;
                 }},
                {"  Upstream Bed Elevation", kCheckDams, kLength, Limit::kNone,
                 [](ERiprapCalcs& c, int, double v) { c.CheckDamsDrop().CheckDams().m_bedUp = v; }},
                {"  Downstream Bed Elevation", kCheckDams, kLength, Limit::kNone,
                 [](ERiprapCalcs& c, int, double v) {
                   c.CheckDamsDrop().CheckDams().m_bedDown = v;
                 }},
                {"  Total Drop from the Crest of the Drop to the Flow Line of the Outlet Channel",
                 kCheckDams, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int,
                    double v) { c.CheckDamsDrop().CheckDrop().m_totalDrop = v; }},
                {"  Average Velocity at the culvert entrance", kBottomlessCulvert, kVelocity,
                 Limit::kZero,
                 [](ERiprapCalcs& c, int,
                    double v) { c.BottomlessCulvert().SetEntranceVelocity(v); }},
                {"  Average Flow Depth at the culvert entrance", kBottomlessCulvert, kLength,
                 Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.BottomlessCulvert().SetFlowDepth(v); }},
                {"  Invert Elevation", kBottomlessCulvert, kLength, Limit::kNone,
                 [](ERiprapCalcs& c, int, double v) {
                   c.BottomlessCulvert().SetInvertElevation(v);
                 }},
                {"  Contraction Scour + Long-Term Degradation", kBottomlessCulvert, kLength,
                 Limit::kZero,
                 [](ERiprapCalcs& c, int,
                    double v) { c.BottomlessCulvert().SetScourPlusDegradation(v); }},
                {"  Angle of Slope Inclination", kWaveAttack, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) {
                   c.WaveAttack().SetSlopeAngle(UnitConverter::ConvertUnits("H:V", "rad", v));
                 }},
                {"  Freeboard", kWaveAttack, kLength, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.WaveAttack().SetFreeboard(v); }},
                {"  Design Wave Height", kWaveAttack, kLength, Limit::kWaveHeight,
                 [](ERiprapCalcs& c, int, double v) { c.WaveAttack().Wave().SetDesignHeight(v); }},
                {"  Specific Gravity of Water", kWaveAttack, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.WaveAttack().SetWaterSpecificGravity(v); }},
                {"  Stability Factor", kWaveAttack, kNone, Limit::kZero,
                 [](ERiprapCalcs& c, int, double v) { c.WaveAttack().SetStabilityFactor(v); }},
                {"  Bank Angle", kRevetment | kSpur, kNone, Limit::kBankAngle,
                 [](ERiprapCalcs& c, int t, double v) {
                   IsRevetment(t) ? c.Revetment().SetBankAngle(v) : c.Spur().SetBankAngle(v);
                 }},
};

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

// The caption without its leading blanks, as a message names the field.
const char* FieldName(const char* caption) {
  while (*caption == ' ') {
    ++caption;
  }
  return caption;
}

const ValueEdit* FindValueEdit(const std::string& caption) {
  for (const ValueEdit& edit : kValueEdits) {
    if (caption == edit.caption) {
      return &edit;
    }
  }
  return nullptr;
}

// The bank angle (H:V) within the side slope correction's range: no bank flatter than
// 14°, and for the revetment none steeper than 46°. The spur keeps a steeper angle, which
// its check then refuses with the reason.
double LimitBankAngle(double angle, int type) {
  const double flattest = UnitConverter::ConvertUnits("degrees", "H:V", 14.0);
  const double steepest = UnitConverter::ConvertUnits("degrees", "H:V", 46.0);
  if (IsRevetment(type) && angle < steepest) {
    return steepest;
  }
  return angle > flattest ? flattest : angle;
}

}  // namespace

bool CDlgRiprap::OnValueEdited(int row) {
  const std::string caption = m_grid->GetItemText(row, 0);
  const ValueEdit* edit = FindValueEdit(caption);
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
  switch (edit->limit) {
    case Limit::kNone:
      break;
    case Limit::kZero:
    case Limit::kSpacing:
    case Limit::kProjection:
    case Limit::kTransverseSlope:
      if (!AcceptTypedValue(RiprapRanges::NonNegativeRange(FieldName(edit->caption), edit->unit),
                            value, this)) {
        return true;
      }
      break;
    case Limit::kSafetyFactor:
      if (!AcceptTypedValue(RiprapRanges::kSafetyFactor, value, this)) {
        return true;
      }
      break;
    case Limit::kBankAngle:
      value = LimitBankAngle(value, type);
      break;
    case Limit::kWaveHeight: {
      const double lowest = ToShown(m_calc.WaveAttack().Wave().GetHeight10(), kLength);
      value = value < lowest ? lowest : value;
      break;
    }
  }
  double stored = ToStored(value, edit->unit);
  const RiprapCalcs::EBendwayWeirs& weirs = m_calc.Bendway().Weirs();
  switch (edit->limit) {
    case Limit::kSpacing:
      // Until the bendway has computed its spacings there is nothing to hold a spacing to.
      if (weirs.m_minSpacing != 0.0 || weirs.m_maxSpacing != 0.0) {
        stored = WithinLimits(stored, weirs.m_minSpacing, weirs.m_maxSpacing, edit->unit);
      }
      break;
    case Limit::kProjection:
      stored = WithinLimits(stored, 60.0, 80.0, edit->unit);
      break;
    case Limit::kTransverseSlope:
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
