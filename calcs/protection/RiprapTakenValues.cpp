#include "calcs/protection/RiprapTakenValues.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calcs/protection/ChannelHandover.h"
#include "calcs/protection/RiprapStructureValues.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "core/TakenValueMarks.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"

namespace RiprapCalcs {

namespace {

// One input that takes a source's value: the structure type it belongs to, the structure value
// that its grid row edits (its caption, unit, store and, while the structure's choice holds it,
// its value), which value of the source it takes (none where the source's shape lacks it) and
// whether the choices use it (null: always). Where the structure holds the input whatever its
// choices (the pier's two velocities), it is read by its own getter; where taking it sets more
// (the embankment's discharge remembers its source), that follows the store.
struct TakenInput {
  int type;
  const StructureValue* value;
  TakenSource source;
  std::optional<double> (*given)(const SourceValues&);
  bool (*used)(const ERiprapCalcs&) = nullptr;
  double (*get)(const ERiprapCalcs&) = nullptr;
  void (*alsoSets)(ERiprapCalcs&) = nullptr;
  // What the input holds before anything is typed or taken (the embankment's crest
  // coefficient holds one): a file that does not record whether the value was taken is read
  // as having taken any other.
  double preset = 0.0;
  // The card that records whether the value was taken, where its own card's keyword and
  // "TAKEN" would name another input's of the structure (null: that one).
  const char* record = nullptr;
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
constexpr auto WeirLength = ShapeValue<&V::weirLength, &V::weirHasCrest>;
constexpr auto WeirCoeff = ShapeValue<&V::weirCoeff, &V::weirHasCrest>;

// Why a V-notch weir gives no crest length or coefficient of Q = C L H^1.5.
constexpr const char* kNotchReason = "a V-notch has no crest";

// The embankment's discharge is compared with the source it was taken from.
bool DischargeFromChannel(const ERiprapCalcs& c) {
  return c.IsDischargeFromChannel();
}
bool DischargeFromWeir(const ERiprapCalcs& c) {
  return !c.IsDischargeFromChannel();
}
void TakeDischargeFromChannel(ERiprapCalcs& c) {
  c.SetDischargeFromChannel(true);
}
void TakeDischargeFromWeir(ERiprapCalcs& c) {
  c.SetDischargeFromChannel(false);
}

double PierAverageVelocity(const ERiprapCalcs& c) {
  return c.Pier().GetAverageVelocity();
}
double PierLocalVelocity(const ERiprapCalcs& c) {
  return c.Pier().GetLocalVelocity();
}

using R = ERiprapCalcs;
constexpr TakenSource kChannel = TakenSource::kChannel;
constexpr TakenSource kWeir = TakenSource::kWeir;

// In the order of the structures' grids.
const std::vector<TakenInput>& TakenInputs() {
  static const std::vector<TakenInput> inputs = {
      {R::REVETMENT, DeclaredValue(&kLocalDepthInput), kChannel, Depth},
      {R::REVETMENT, DeclaredValue(&kChannelVelocityInput<ERiprapRevetment>), kChannel, Velocity},
      {R::REVETMENT, DeclaredValue(&kSurfaceWidthInput<ERiprapRevetment>), kChannel, TopWidth},
      {R::PIER, DeclaredValue(&kBridgeVelocityInput), kChannel, Velocity, PierUsesAverageVelocity,
       PierAverageVelocity},
      {R::PIER, DeclaredValue(&kPierVelocityInput), kChannel, Velocity, PierUsesLocalVelocity,
       PierLocalVelocity},
      {R::ABUTMENT, DeclaredValue(&kMainChannelDepthInput), kChannel, Depth},
      {R::ABUTMENT, DeclaredValue(&kToeDepthInput), kChannel, Depth},
      {R::ABUTMENT, DeclaredValue(&kAbutmentDischargeInput), kChannel, Flow},
      {R::ABUTMENT, DeclaredValue(&kBridgeAreaInput), kChannel, Area},
      {R::ABUTMENT, DeclaredValue(&kMaxVelocityInput), kChannel, Velocity},
      {R::SPUR, DeclaredValue(&kSpurDepthInput), kChannel, Depth},
      {R::SPUR, DeclaredValue(&kChannelVelocityInput<ERiprapSpur>), kChannel, Velocity},
      {R::SPUR, DeclaredValue(&kSurfaceWidthInput<ERiprapSpur>), kChannel, TopWidth},
      {R::EMBANKMENT, DeclaredValue(&kEmbankmentDischargeInput), kChannel, Flow,
       DischargeFromChannel, nullptr, TakeDischargeFromChannel},
      {R::EMBANKMENT, DeclaredValue(&kEmbankmentDischargeInput), kWeir, WeirFlow, DischargeFromWeir,
       nullptr, TakeDischargeFromWeir},
      {R::EMBANKMENT, DeclaredValue(&kOvertopLengthInput), kWeir, WeirLength},
      {R::EMBANKMENT, DeclaredValue(&kCrestCoeffInput), kWeir, WeirCoeff, nullptr, nullptr, nullptr,
       kDefaultCrestCoeff},
      {R::CULVERT_APRON, DeclaredValue(&kApronFlowInput), kChannel, Flow},
      {R::CULVERT_APRON, DeclaredValue(&kApronDiameterInput), kChannel, PipeDiameter},
      {R::CULVERT_APRON, DeclaredValue(&kApronNormalDepthInput), kChannel, Depth},
      {R::BOTTOMLESS_CULVERT, DeclaredValue(&kEntranceVelocityInput), kChannel, Velocity},
      {R::BOTTOMLESS_CULVERT, DeclaredValue(&kEntranceDepthInput), kChannel, Depth},
      {R::CHECK_DAMS_DROP, DeclaredValue(&kDamDischargeInput), kChannel, Flow},
      {R::CHECK_DAMS_DROP, DeclaredValue(&kDamWidthInput), kChannel, BottomWidth},
      {R::CHECK_DAMS_DROP, DeclaredValue(&kDamDepthUpInput), kChannel, Depth},
      {R::CHECK_DAMS_DROP, DeclaredValue(&kDamVelocityUpInput), kChannel, Velocity},
      {R::CHECK_DAMS_DROP, DeclaredValue(&kDropDepthUpInput), kChannel, Depth},
      {R::CHECK_DAMS_DROP, DeclaredValue(&kDropVelocityUpInput), kChannel, Velocity, nullptr,
       nullptr, nullptr, 0.0, "DROPVUPTAKEN"},
  };
  return inputs;
}

// What the input holds while the chosen structure holds it; none while it does not (another
// structure type, or a part that the structure's choice does not show).
std::optional<double> Held(const TakenInput& input, const ERiprapCalcs& riprap) {
  if (input.type != riprap.GetStructureType()) {
    return std::nullopt;
  }
  if (input.get != nullptr) {
    return input.get(riprap);
  }
  const std::optional<StoredValue> stored = input.value->find(riprap, input.type);
  return stored ? std::optional(stored->value) : std::nullopt;
}

// The card of the structure's block that records whether the input's value was taken.
std::string RecordCard(const TakenInput& input) {
  return input.record != nullptr ? input.record : std::string(input.value->keyword) + "TAKEN";
}

// The input holds what the file will: the dialog's results are then those that a recompute
// after a reopen gives.
void Take(const TakenInput& input, ERiprapCalcs& riprap, double value) {
  input.value->store(riprap, input.type, TextHelpers::CardRealReadBack(value));
  riprap.SelectedStructure()->RecordTaken(RecordCard(input), true);
  if (input.alsoSets != nullptr) {
    input.alsoSets(riprap);
  }
}

// Whether the chosen structure's input holds a value taken from its source: as recorded; in
// a file that does not say, any value but the one it holds before anything is entered.
bool IsTaken(const TakenInput& input, const ERiprapCalcs& riprap, double held) {
  return riprap.SelectedStructure()->TakenRecord(RecordCard(input)).value_or(held != input.preset);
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
  values.weirHasCrest = riprap.HandedWeirHasCrest();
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
  values.channelGone = riprap.ChannelGoneReason();
  values.weirGone = riprap.WeirGoneReason();
  values.channelFromProject = copy.GetSelectedChannelIndex() >= 0 ||
                              riprap.IsChannelSourceDeleted() || !values.channelGone.empty();
  values.weirFromProject =
      copy.GetSelectedWeirIndex() >= 0 || riprap.IsWeirSourceDeleted() || !values.weirGone.empty();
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
    const std::optional<double> held = Held(input, riprap);
    if (input.source != source || !held) {
      continue;
    }
    const std::optional<double> value = Given(input, values);
    if (value && (overwrite || *held <= 0.0)) {
      Take(input, riprap, *value);
      taken = true;
    }
  }
  return taken;
}

void TakeChannelValues(ERiprapCalcs& riprap, bool overwrite) {
  if (riprap.SelectedStructure() == nullptr) {
    return;
  }
  const SourceValues handed = HandedSourceValues(riprap);
  switch (riprap.GetStructureType()) {
    case ERiprapCalcs::EMBANKMENT:
      TakeSourceValues(riprap, handed, overwrite ? TakenSource::kChannel : TakenSource::kWeir,
                       overwrite);
      break;
    case ERiprapCalcs::CULVERT_APRON:
      if (TakeSourceValues(riprap, handed, TakenSource::kChannel, overwrite) || overwrite) {
        riprap.CulvertApron().SetSupercritical(riprap.IsChannelSupercritical());
      }
      break;
    default:
      TakeSourceValues(riprap, handed, TakenSource::kChannel, overwrite);
      break;
  }
}

void TakeSourcesAsOpened(ERiprapCalcs& riprap) {
  riprap.TransferChannelValues();
  riprap.TransferWeirValues();
  TakeChannelValues(riprap, false);
}

std::vector<TakenInputDeclaration> TakenInputDeclarations() {
  std::vector<TakenInputDeclaration> declarations;
  for (const TakenInput& input : TakenInputs()) {
    declarations.push_back({input.type, input.value, input.source, RecordCard(input)});
  }
  return declarations;
}

std::vector<std::string> TakenRecordCards() {
  std::vector<std::string> cards;
  for (const TakenInput& input : TakenInputs()) {
    const std::string card = RecordCard(input);
    if (std::find(cards.begin(), cards.end(), card) == cards.end()) {
      cards.push_back(card);
    }
  }
  return cards;
}

void ValueTyped(ERiprapCalcs& riprap, const StructureValue& value) {
  for (const TakenInput& input : TakenInputs()) {
    if (input.value == &value && input.type == riprap.GetStructureType()) {
      riprap.SelectedStructure()->RecordTaken(RecordCard(input), false);
    }
  }
}

std::vector<TakenValueDifference> TakenValueDifferences(const ERiprapCalcs& riprap) {
  std::vector<TakenValueDifference> differences;
  const SourceValues values = PresentSourceValues(riprap);
  for (const TakenInput& input : TakenInputs()) {
    const std::optional<double> held = Held(input, riprap);
    if (!held || (input.used != nullptr && !input.used(riprap))) {
      continue;
    }
    const bool fromProject =
        input.source == TakenSource::kChannel ? values.channelFromProject : values.weirFromProject;
    const double taken = *held;
    if (!fromProject || taken <= 0.0 || !IsTaken(input, riprap, taken)) {
      continue;
    }
    const std::optional<double> now = Given(input, values);
    const StructureValue& value = *input.value;
    if (!now) {
      // A weir that computes but has no crest gives neither its length nor a coefficient of
      // the embankment's equation.
      const bool crest = input.given == WeirLength || input.given == WeirCoeff;
      const bool notch = crest && values.weirGiven && !values.weirHasCrest;
      const std::string& gone =
          input.source == TakenSource::kChannel ? values.channelGone : values.weirGone;
      differences.push_back({value.caption, &value, value.unit, input.source, taken, 0.0, true,
                             notch ? std::string(kNotchReason) : gone});
    } else if (Differs(taken, *now)) {
      differences.push_back({value.caption, &value, value.unit, input.source, taken, *now, false});
    }
  }
  return differences;
}

namespace {

// A value of the input with its unit, as the input's row shows it.
std::string RowText(const TakenValueDifference& difference, double stored, bool si) {
  const std::string unit = si ? difference.unit.siText : difference.unit.usText;
  return TextHelpers::FixedToText(KeywordCards::ShownIn(stored, difference.unit, si),
                                  difference.value->DecimalsShown(si)) +
         (unit.empty() ? "" : " " + unit);
}

}  // namespace

std::string TakenValueNote(const TakenValueDifference& difference, bool si) {
  const bool channel = difference.source == TakenSource::kChannel;
  const std::string source = channel ? "the channel" : "the weir";
  if (difference.noLongerGiven) {
    return TakenValues::NoLongerGivenNote(source, difference.reason);
  }
  return source + " now gives " + RowText(difference, difference.given, si) + "; " +
         (channel ? kChannelTransferText : kWeirTransferText) + " takes it";
}

std::string TakenValuesMessage(const std::vector<TakenValueDifference>& differences) {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  std::vector<TakenValues::TakenValueMark> marks;
  for (const TakenValueDifference& difference : differences) {
    marks.push_back({difference.caption, difference.unit, difference.taken,
                     TakenValueNote(difference, si), difference.value->DecimalsShown(si)});
  }
  return TakenValues::TakenValuesMessage(marks, si);
}

}  // namespace RiprapCalcs
