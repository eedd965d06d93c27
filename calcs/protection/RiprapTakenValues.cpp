#include "calcs/protection/RiprapTakenValues.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calcs/protection/ChannelHandover.h"
#include "calcs/protection/RiprapUnits.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"

namespace RiprapCalcs {

namespace {

using namespace RiprapUnits;

// One input that takes a source's value: the structure type it belongs to, its caption,
// how it is read and stored, which value of the source it takes (none where the source's
// shape lacks it), whether the structure's present choice holds it (null: always) and
// whether the choices use it (null: always).
struct TakenInput {
  int type;
  const char* caption;
  DisplayUnit unit;
  TakenSource source;
  double (*get)(const ERiprapCalcs&);
  void (*set)(ERiprapCalcs&, double);
  std::optional<double> (*given)(const SourceValues&);
  bool (*held)(const ERiprapCalcs&);
  bool (*used)(const ERiprapCalcs&);
};

// The source's value of the member; where the flag is given, only while the source's shape
// has the quantity.
template <double SourceValues::*kMember>
std::optional<double> Value(const SourceValues& values) {
  return values.*kMember;
}
template <double SourceValues::*kMember, bool SourceValues::*kHas>
std::optional<double> ShapeValue(const SourceValues& values) {
  return values.*kHas ? std::optional(values.*kMember) : std::nullopt;
}

using V = SourceValues;
constexpr auto Depth = Value<&V::depth>;
constexpr auto Velocity = Value<&V::velocity>;
constexpr auto TopWidth = Value<&V::topWidth>;
constexpr auto Flow = Value<&V::flow>;
constexpr auto Area = Value<&V::area>;
constexpr auto BottomWidth = ShapeValue<&V::bottomWidth, &V::hasBottomWidth>;
constexpr auto PipeDiameter = ShapeValue<&V::pipeDiameter, &V::hasPipeDiameter>;
constexpr auto WeirFlow = Value<&V::weirFlow>;
constexpr auto WeirLength = Value<&V::weirLength>;
constexpr auto WeirCoeff = Value<&V::weirCoeff>;

// The embankment's discharge is compared with the source it was taken from.
bool DischargeFromChannel(const ERiprapCalcs& c) {
  return c.IsDischargeFromChannel();
}
bool DischargeFromWeir(const ERiprapCalcs& c) {
  return !c.IsDischargeFromChannel();
}

bool IsCheckDrop(const ERiprapCalcs& c) {
  return !IsCheckDam(c);
}
bool PierUsesAverage(const ERiprapCalcs& c) {
  return c.Pier().GetVelocityType() == ERiprapPier::AVERAGE_VELOCITY;
}
bool PierUsesLocal(const ERiprapCalcs& c) {
  return c.Pier().GetVelocityType() == ERiprapPier::LOCAL_VELOCITY;
}

ECheckDams& Dam(ERiprapCalcs& c) {
  return c.CheckDamsDrop().CheckDams();
}
ECheckDrop& Drop(ERiprapCalcs& c) {
  return c.CheckDamsDrop().CheckDrop();
}

using R = ERiprapCalcs;
constexpr TakenSource kChannel = TakenSource::kChannel;
constexpr TakenSource kWeir = TakenSource::kWeir;

// In the order of the structures' grids.
const std::vector<TakenInput>& TakenInputs() {
  static const std::vector<TakenInput> inputs = {
      {R::REVETMENT, "Local Depth of Flow", kLength, kChannel,
       [](const R& c) { return c.Revetment().GetLocalDepth(); },
       [](R& c, double v) { c.Revetment().SetLocalDepth(v); }, Depth, nullptr, nullptr},
      {R::REVETMENT, "Channel Cross-sectional Average Velocity", kVelocity, kChannel,
       [](const R& c) { return c.Revetment().GetAverageVelocity(); },
       [](R& c, double v) { c.Revetment().SetAverageVelocity(v); }, Velocity, nullptr, nullptr},
      {R::REVETMENT, "Width of Water Surface at Upstream End of Channel Bend", kLength, kChannel,
       [](const R& c) { return c.Revetment().GetSurfaceWidth(); },
       [](R& c, double v) { c.Revetment().SetSurfaceWidth(v); }, TopWidth, nullptr, nullptr},
      {R::PIER, "Channel Average Velocity (at the bridge)", kVelocity, kChannel,
       [](const R& c) { return c.Pier().GetAverageVelocity(); },
       [](R& c, double v) { c.Pier().SetAverageVelocity(v); }, Velocity, nullptr, PierUsesAverage},
      {R::PIER, "Local Velocity near Pier", kVelocity, kChannel,
       [](const R& c) { return c.Pier().GetLocalVelocity(); },
       [](R& c, double v) { c.Pier().SetLocalVelocity(v); }, Velocity, nullptr, PierUsesLocal},
      {R::ABUTMENT, "Main Channel Average Flow Depth", kLength, kChannel,
       [](const R& c) { return c.Abutment().GetMainChannelDepth(); },
       [](R& c, double v) { c.Abutment().SetMainChannelDepth(v); }, Depth, nullptr, nullptr},
      {R::ABUTMENT, "Flow Depth at Toe of Abutment", kLength, kChannel,
       [](const R& c) { return c.Abutment().GetToeDepth(); },
       [](R& c, double v) { c.Abutment().SetToeDepth(v); }, Depth, nullptr, nullptr},
      {R::ABUTMENT, "Total Discharge", kFlow, kChannel,
       [](const R& c) { return c.Abutment().GetTotalDischarge(); },
       [](R& c, double v) { c.Abutment().SetTotalDischarge(v); }, Flow, nullptr, nullptr},
      {R::ABUTMENT, "Total Bridge Area", kArea, kChannel,
       [](const R& c) { return c.Abutment().GetBridgeArea(); },
       [](R& c, double v) { c.Abutment().SetBridgeArea(v); }, Area, nullptr, nullptr},
      {R::ABUTMENT, "Maximum Channel Velocity", kVelocity, kChannel,
       [](const R& c) { return c.Abutment().GetMaxVelocity(); },
       [](R& c, double v) { c.Abutment().SetMaxVelocity(v); }, Velocity, nullptr, nullptr},
      {R::SPUR, "Flow Depth at End of Spurs", kLength, kChannel,
       [](const R& c) { return c.Spur().GetSpurDepth(); },
       [](R& c, double v) { c.Spur().SetSpurDepth(v); }, Depth, nullptr, nullptr},
      {R::SPUR, "Channel Cross-sectional Average Velocity", kVelocity, kChannel,
       [](const R& c) { return c.Spur().GetAverageVelocity(); },
       [](R& c, double v) { c.Spur().SetAverageVelocity(v); }, Velocity, nullptr, nullptr},
      {R::SPUR, "Width of Water Surface at Upstream End of Channel Bend", kLength, kChannel,
       [](const R& c) { return c.Spur().GetSurfaceWidth(); },
       [](R& c, double v) { c.Spur().SetSurfaceWidth(v); }, TopWidth, nullptr, nullptr},
      {R::EMBANKMENT, "Total Discharge", kFlow, kChannel,
       [](const R& c) { return c.Embankment().GetTotalDischarge(); },
       [](R& c, double v) {
         c.Embankment().SetTotalDischarge(v);
         c.SetDischargeFromChannel(true);
       },
       Flow, nullptr, DischargeFromChannel},
      {R::EMBANKMENT, "Total Discharge", kFlow, kWeir,
       [](const R& c) { return c.Embankment().GetTotalDischarge(); },
       [](R& c, double v) {
         c.Embankment().SetTotalDischarge(v);
         c.SetDischargeFromChannel(false);
       },
       WeirFlow, nullptr, DischargeFromWeir},
      {R::EMBANKMENT, "Embankment Overtopping Length", kLength, kWeir,
       [](const R& c) { return c.Embankment().GetOvertopLength(); },
       [](R& c, double v) { c.Embankment().SetOvertopLength(v); }, WeirLength, nullptr, nullptr},
      {R::EMBANKMENT, "Weir Flow Coefficient", kWeirCoefficient, kWeir,
       [](const R& c) { return c.Embankment().GetCrestCoeff(); },
       [](R& c, double v) { c.Embankment().SetCrestCoeff(v); }, WeirCoeff, nullptr, nullptr},
      {R::CULVERT_APRON, "Flow", kFlow, kChannel,
       [](const R& c) { return c.CulvertApron().GetCulvertFlow(); },
       [](R& c, double v) { c.CulvertApron().SetCulvertFlow(v); }, Flow, nullptr, nullptr},
      {R::CULVERT_APRON, "Culvert Diameter", kLength, kChannel,
       [](const R& c) { return c.CulvertApron().GetDiameter(); },
       [](R& c, double v) { c.CulvertApron().SetDiameter(v); }, PipeDiameter, nullptr, nullptr},
      {R::CULVERT_APRON, "Normal Depth in Culvert", kLength, kChannel,
       [](const R& c) { return c.CulvertApron().GetNormalDepth(); },
       [](R& c, double v) { c.CulvertApron().SetNormalDepth(v); }, Depth, nullptr, nullptr},
      {R::BOTTOMLESS_CULVERT, "Average Velocity at the culvert entrance", kVelocity, kChannel,
       [](const R& c) { return c.BottomlessCulvert().GetEntranceVelocity(); },
       [](R& c, double v) { c.BottomlessCulvert().SetEntranceVelocity(v); }, Velocity, nullptr,
       nullptr},
      {R::BOTTOMLESS_CULVERT, "Average Flow Depth at the culvert entrance", kLength, kChannel,
       [](const R& c) { return c.BottomlessCulvert().GetFlowDepth(); },
       [](R& c, double v) { c.BottomlessCulvert().SetFlowDepth(v); }, Depth, nullptr, nullptr},
      {R::CHECK_DAMS_DROP, "Design Discharge", kFlow, kChannel,
       [](const R& c) { return c.CheckDamsDrop().CheckDams().m_discharge; },
       [](R& c, double v) { Dam(c).m_discharge = v; }, Flow, IsCheckDam, nullptr},
      {R::CHECK_DAMS_DROP, "Channel Width", kLength, kChannel,
       [](const R& c) { return c.CheckDamsDrop().CheckDams().m_width; },
       [](R& c, double v) { Dam(c).m_width = v; }, BottomWidth, IsCheckDam, nullptr},
      {R::CHECK_DAMS_DROP, "Headwater Depth", kLength, kChannel,
       [](const R& c) { return c.CheckDamsDrop().CheckDams().m_depthUp; },
       [](R& c, double v) { Dam(c).m_depthUp = v; }, Depth, IsCheckDam, nullptr},
      {R::CHECK_DAMS_DROP, "Upstream Velocity", kVelocity, kChannel,
       [](const R& c) { return c.CheckDamsDrop().CheckDams().m_velocityUp; },
       [](R& c, double v) { Dam(c).m_velocityUp = v; }, Velocity, IsCheckDam, nullptr},
      {R::CHECK_DAMS_DROP, "Headwater Depth", kLength, kChannel,
       [](const R& c) { return c.CheckDamsDrop().CheckDrop().m_depthUp; },
       [](R& c, double v) { Drop(c).m_depthUp = v; }, Depth, IsCheckDrop, nullptr},
      {R::CHECK_DAMS_DROP, "Upstream Velocity", kVelocity, kChannel,
       [](const R& c) { return c.CheckDamsDrop().CheckDrop().m_velocityUp; },
       [](R& c, double v) { Drop(c).m_velocityUp = v; }, Velocity, IsCheckDrop, nullptr},
  };
  return inputs;
}

// Whether the input belongs to the chosen structure as its present choice holds it.
bool Holds(const TakenInput& input, const ERiprapCalcs& riprap) {
  return input.type == riprap.GetStructureType() && (input.held == nullptr || input.held(riprap));
}

// A value that a source computed again gives within this share of what it gave before is the
// same value: the channel's and the weir's solves settle far closer.
constexpr double kSameValueShare = 1e-6;

bool Differs(double taken, double given) {
  return std::fabs(taken - given) > kSameValueShare * std::max(std::fabs(taken), std::fabs(given));
}

// What the source gives for the input; none when the source gives nothing (it fails to
// compute), its shape lacks the quantity or the value is none above 0.
std::optional<double> Given(const TakenInput& input, const SourceValues& values) {
  const bool computed =
      input.source == TakenSource::kChannel ? values.channelGiven : values.weirGiven;
  const std::optional<double> value = computed ? input.given(values) : std::nullopt;
  return value && *value > 0.0 ? value : std::nullopt;
}

}  // namespace

SourceValues HandedSourceValues(const ERiprapCalcs& riprap) {
  SourceValues values;
  if (const ERiprapBaseCalcs* structure = riprap.SelectedStructure()) {
    const ProtectionCalcs::EChannelHandover& handed = structure->HandedChannel();
    values.channelGiven = structure->IsGeometryComputed();
    values.flow = handed.m_flow;
    values.depth = handed.m_depth;
    values.velocity = handed.m_velocity;
    values.topWidth = handed.m_topWidth;
    values.area = handed.m_area;
    values.bottomWidth = handed.m_bottomWidth;
  }
  const int shape = riprap.GetHandedChannelType();
  values.hasBottomWidth = ProtectionCalcs::HasBottomWidth(shape);
  values.hasPipeDiameter = shape == ChannelCalcs::CIRCULAR;
  values.pipeDiameter = riprap.CulvertApron().GetChannelPipeDiameter();
  const ERiprapEmbankment& embankment = riprap.Embankment();
  values.weirGiven = riprap.IsWeirComputed();
  values.weirFlow = embankment.GetWeirFlow();
  values.weirLength = embankment.GetWeirLength();
  values.weirCoeff = embankment.GetWeirCoeff();
  return values;
}

SourceValues PresentSourceValues(const ERiprapCalcs& riprap) {
  if (riprap.GetSelMethod() != 0) {
    return SourceValues();
  }
  // The sources compute on a copy of the analysis, which computes copies of the project's;
  // their messages are the dialogs' and the compute's to show.
  const ZovCalcs::ScopedThreadMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  ERiprapCalcs copy = riprap;
  copy.TransferChannelValues();
  copy.TransferWeirValues();
  SourceValues values = HandedSourceValues(copy);
  // Only another analysis of the project is a source apart from the structure: the own
  // channel and weir belong to the analysis, and an untouched one holds no values of the
  // user's.
  values.channelFromProject =
      copy.GetSelectedChannelIndex() >= 0 || riprap.IsChannelSourceDeleted();
  values.weirFromProject = copy.GetSelectedWeirIndex() >= 0 || riprap.IsWeirSourceDeleted();
  values.channelGiven = values.channelGiven && copy.GetSelectedChannelIndex() >= 0;
  values.weirGiven = values.weirGiven && copy.GetSelectedWeirIndex() >= 0;
  return values;
}

bool TakeSourceValues(ERiprapCalcs& riprap, const SourceValues& values, TakenSource source,
                      bool overwrite) {
  if (overwrite) {
    source == TakenSource::kChannel ? riprap.ClearChannelSourceDeleted()
                                    : riprap.ClearWeirSourceDeleted();
  }
  bool taken = false;
  for (const TakenInput& input : TakenInputs()) {
    if (input.source != source || !Holds(input, riprap)) {
      continue;
    }
    const std::optional<double> value = Given(input, values);
    if (value && (overwrite || input.get(riprap) <= 0.0)) {
      // The input holds what the file will: the dialog's results are then those that a
      // recompute after a reopen gives.
      input.set(riprap, TextHelpers::CardRealReadBack(*value));
      taken = true;
    }
  }
  return taken;
}

std::vector<TakenValueDifference> TakenValueDifferences(const ERiprapCalcs& riprap) {
  std::vector<TakenValueDifference> differences;
  const SourceValues values = PresentSourceValues(riprap);
  for (const TakenInput& input : TakenInputs()) {
    if (!Holds(input, riprap) || (input.used != nullptr && !input.used(riprap))) {
      continue;
    }
    const bool fromProject =
        input.source == TakenSource::kChannel ? values.channelFromProject : values.weirFromProject;
    const double taken = input.get(riprap);
    if (!fromProject || taken <= 0.0) {
      continue;
    }
    const std::optional<double> now = Given(input, values);
    if (!now) {
      differences.push_back({input.caption, input.unit, input.source, taken, 0.0, true});
    } else if (Differs(taken, *now)) {
      differences.push_back({input.caption, input.unit, input.source, taken, *now, false});
    }
  }
  return differences;
}

std::string TakenValueNote(const TakenValueDifference& difference, bool si) {
  const bool channel = difference.source == TakenSource::kChannel;
  const std::string source = channel ? "the channel" : "the weir";
  if (difference.noLongerGiven) {
    return source + " no longer gives a value";
  }
  return source + " now gives " + ValueRanges::QuantityText(difference.given, difference.unit, si) +
         "; " + (channel ? kChannelTransferText : kWeirTransferText) + " takes it";
}

std::string TakenValuesMessage(const std::vector<TakenValueDifference>& differences) {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  std::string message;
  for (const TakenValueDifference& difference : differences) {
    message += (message.empty() ? "" : " ") + difference.caption + " is " +
               ValueRanges::QuantityText(difference.taken, difference.unit, si) + ": " +
               TakenValueNote(difference, si) + ".";
  }
  return message;
}

}  // namespace RiprapCalcs
