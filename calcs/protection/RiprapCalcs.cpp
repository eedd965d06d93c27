/*
 * Runs a riprap analysis: it finds the channel and weir the analysis draws on, computes the one
 * structure picked by the structure type, and passes values between the three. A source is named
 * by a position and a GUID, which ResolveSource reconciles before use, so even plain lookups can
 * change the selection. ComputeData is the central path: resolve sources, refuse bad codes and
 * ranges, compute the structure, refresh the channel with the structure's n, then design the
 * filter. Project channels and weirs are computed on copies, while the analysis's own channel and
 * weir are computed in place. Channel values go to the structures together, so a change of type
 * finds them already there.
 */
#include "calcs/protection/RiprapCalcs.h"

#include <optional>
#include <utility>

#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/RiprapWarnings.h"
#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace RiprapCalcs {

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;

// Here n is the position among the project's channels alone, counted from 0, and not a roughness;
// FindCalcOfType turns it into an index among all the analyses. The result is 0 when no channel
// stands there.
double GetProjectChannelManningsN(int n) {
  const int index = EKorvaneProject::FindCalcOfType(n, ZovCalcs::CHANNEL);
  const auto* channel = EKorvaneProject::GetCalc<EChannelCalcs>(index, ZovCalcs::CHANNEL);
  return channel != nullptr ? channel->GetManningsN() : 0.0;
}

ERiprapCalcs::ERiprapCalcs() : ECopyableCalc(ZovCalcs::RIPRAP) {
  m_solveFor = 1;
  m_name = "Riprap Analysis";
  // The own weir holds its type's table coefficient: the one it computes with is the one
  // it is saved with (a stored 0 reads back as the table value).
  m_weir.SetWeirType(m_weir.GetWeirType());
  // Goes through the setter, not the field, so that the structures start with the same flag as the
  // analysis.
  SetChannelComputed(false);
}

// A compute with messages (a batch run's) first takes its sources as the dialog does when it
// opens, and also names what the dialog shows beside the
// structure's results (its refusal, its notes and its class warning; a code or a value that
// ComputeData refused it named already), and the inputs that no longer hold what their
// channel or weir gives.
bool ERiprapCalcs::Compute() {
  // Has to come before ComputeData, which would otherwise design from the values held before the
  // sources were read.
  TakeSourcesAsOpened(*this);
  const bool computed = ComputeData(false);
  const ERiprapBaseCalcs* structure = SelectedStructure();
  if (structure != nullptr) {
    // These notes appear whether or not the computation succeeded; none of the messages from here
    // on changes the returned result.
    for (const std::string& note : HandedChannelNotes(*structure)) {
      ZovCalcs::ShowMessageBox(note,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    }
  }
  // A refused code or value was already shown by ComputeData(false), so this test keeps the same
  // refusal from appearing twice.
  if (structure != nullptr && structure->CodesOutOfList().empty() && ValueRangeProblem().empty()) {
    for (const std::string& warning : ComputationWarnings(*this, computed)) {
      ZovCalcs::ShowMessageBox(warning,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    }
  }
  if (const std::string message = TakenValuesMessage(TakenValueDifferences(*this));
      !message.empty()) {
    ZovCalcs::ShowMessageBox(message,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return computed;
}

// Shares the switch of the const overload. Casting const away is valid here because this overload
// runs on a non-const object and the result points at one of its own members.
ERiprapBaseCalcs* ERiprapCalcs::SelectedStructure() {
  return const_cast<ERiprapBaseCalcs*>(std::as_const(*this).SelectedStructure());
}

// Null for a type outside the list, which a project file can hold because its card keeps the
// number as stored; callers must test for it. A new structure type needs a case here and an entry
// in AllStructures.
const ERiprapBaseCalcs* ERiprapCalcs::SelectedStructure() const {
  switch (m_structureType) {
    case REVETMENT:
      return &m_revetment;
    case PIER:
      return &m_pier;
    case ABUTMENT:
      return &m_abutment;
    case SPUR:
      return &m_spur;
    case EMBANKMENT:
      return &m_embankment;
    case CULVERT_APRON:
      return &m_culvertApron;
    case BOTTOMLESS_CULVERT:
      return &m_bottomlessCulvert;
    case WAVE_ATTACK:
      return &m_waveAttack;
    case CHECK_DAMS_DROP:
      return &m_checkDamsDrop;
    case BENDWAY:
      return &m_bendway;
    default:
      return nullptr;
  }
}

// For values that go to every structure, not just the selected one. The pointers refer to members,
// so they are valid only as long as this analysis is.
std::vector<ERiprapBaseCalcs*> ERiprapCalcs::AllStructures() {
  return {&m_revetment,     &m_pier,         &m_abutment,          &m_spur,
          &m_embankment,    &m_culvertApron, &m_bottomlessCulvert, &m_waveAttack,
          &m_checkDamsDrop, &m_bendway};
}

bool ERiprapCalcs::CheckSelectedStructure() const {
  const ERiprapBaseCalcs* structure = SelectedStructure();
  return structure != nullptr && structure->CheckInput();
}

// Compares by enumerator order, so a type inserted between REVETMENT and WAVE_ATTACK would count
// as one that designs a class.
bool ERiprapCalcs::DesignsRiprapClass() const {
  return m_structureType >= REVETMENT && m_structureType <= WAVE_ATTACK;
}

// Collects the values that the selected structure uses, each with its keyword and range, for both
// the refusal in ValueRangeProblem and the notes made after reading a file. Values of other
// structures are left out, so a bad number in an unselected structure blocks nothing.
std::vector<ERiprapCalcs::RangedValue> ERiprapCalcs::RangedValues() const {
  std::vector<RangedValue> values;
  const int type = m_structureType;
  if (SelectedStructure() == nullptr) {
    return values;
  }
  for (const StructureValue* entry : StructureValues()) {
    // Each entry carries a bit mask of the structure types it applies to; an entry without this
    // type's bit is skipped.
    if ((entry->types & TypeBit(type)) == 0U) {
      continue;
    }
    const std::optional<ValueRanges::ValueRange> range = StructureValueRange(*entry);
    const std::optional<StoredValue> stored = entry->find(*this, type);
    // An entry counts only when it has both a range and a stored value for this type; with either
    // missing there is nothing to compare.
    if (range && stored) {
      values.push_back({stored->keyword, *range, stored->value, stored->held});
    }
  }
  // The wave inputs have their own table, and UsedInputs narrows it to those the wave calculation
  // uses. They have no separate held value, so the same number fills both places.
  if (type == WAVE_ATTACK) {
    const WaveCalcs::EWave& wave = m_waveAttack.Wave();
    for (const KeywordCards::InputField<WaveCalcs::EWave>* input : wave.UsedInputs()) {
      const double value = input->Value(wave);
      values.push_back({input->keyword, *input->range, value, value});
    }
  }
  return values;
}

// Gives the first problem only, worded in the project's units, and an empty string when there is
// none. Single ranges come first; limits that depend on several inputs together are asked of the
// structure only once every single value lies in its range.
std::string ERiprapCalcs::ValueRangeProblem() const {
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  for (const RangedValue& ranged : RangedValues()) {
    if (!ValueRanges::InRange(ranged.range, ranged.value)) {
      return ValueRanges::RangeMessage(ranged.range, si);
    }
  }
  const ERiprapBaseCalcs* structure = SelectedStructure();
  return structure != nullptr ? structure->LimitProblem(si) : std::string();
}

// Called at the end of reading the analysis's block. It reports each value outside its range, not
// just the first, and changes none of them.
void ERiprapCalcs::NoteValuesOutOfRange() const {
  for (const RangedValue& ranged : RangedValues()) {
    ValueRanges::NoteOutOfRange(ranged.keyword, ranged.range, ranged.value, ranged.held);
  }
}

int ERiprapCalcs::GetSelectedRiprapClassIndex() const {
  const ERiprapBaseCalcs* structure = SelectedStructure();
  return structure != nullptr ? structure->GetClassIndex() : 0;
}

double ERiprapCalcs::GetStructureManningsN() const {
  const ERiprapBaseCalcs* structure = SelectedStructure();
  return structure != nullptr ? structure->GetManningsN() : 0.0;
}

double ERiprapCalcs::GetStructureDepth() const {
  const ERiprapBaseCalcs* structure = SelectedStructure();
  return structure != nullptr ? structure->GetDepth() : 0.0;
}

// The GUID must be cleared with the new position: ResolveSource trusts a GUID over a position, so
// an old one would move the selection straight back to the former channel. The next resolve fills
// in the new channel's GUID.
void ERiprapCalcs::SetSelChannel(int selection) {
  m_selChannel = selection;
  m_selChannelGuid.clear();
  m_channelSourceDeleted = false;
}

// Clears the weir's GUID for the same reason as SetSelChannel does the channel's.
void ERiprapCalcs::SetSelWeir(int selection) {
  m_selWeir = selection;
  m_selWeirGuid.clear();
  m_weirSourceDeleted = false;
}

// The test for empty text matters because an unlinked source has an empty GUID too, and two empty
// strings would compare equal.
bool ERiprapCalcs::TakesFrom(const std::string& guidText) const {
  return !guidText.empty() && (guidText == m_selChannelGuid || guidText == m_selWeirGuid);
}

// Must be called while the source is still in the project: its data are copied into the own
// channel or weir so that the analysis keeps its numbers. Once it is gone, the lookup finds
// nothing to copy and only the deletion is recorded.
void ERiprapCalcs::SourceDeleted(const std::string& guidText) {
  if (guidText.empty()) {
    return;
  }
  if (guidText == m_selChannelGuid) {
    if (const EChannelCalcs* channel = ProjectChannel()) {
      KorvaneProject::TakeAsOwn(m_channel, *channel);
    }
    m_channelSourceDeleted = true;
    // The source was lost by deletion, not by a position read from a file, so no such position is
    // kept for ChannelGoneReason to name.
    m_lostChannelPosition = KorvaneProject::kNoPositionAsRead;
  }
  if (guidText == m_selWeirGuid) {
    if (const auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(GetSelectedWeirIndex(),
                                                                           ZovCalcs::WEIR)) {
      KorvaneProject::TakeAsOwn(m_weir, *weir);
    }
    m_weirSourceDeleted = true;
    m_lostWeirPosition = KorvaneProject::kNoPositionAsRead;
  }
}

// Keeps the analysis's flag and the structures' copies of it equal; setting m_channelComputed
// directly would let them differ.
void ERiprapCalcs::SetChannelComputed(bool computed) {
  m_channelComputed = computed;
  for (ERiprapBaseCalcs* structure : AllStructures()) {
    structure->SetGeometryComputed(computed);
  }
}

// Only the embankment takes weir geometry, so no other structure needs the flag.
void ERiprapCalcs::SetWeirComputed(bool computed) {
  m_weirComputed = computed;
  m_embankment.SetWeirGeometryComputed(computed);
}

// The embankment keeps its results when another type is selected; this getter and the three after
// it give 0 then, so that those results are not taken for the present structure's.
double ERiprapCalcs::GetEmbankmentOvertopLength() const {
  return m_structureType == EMBANKMENT ? m_embankment.GetOvertopLength() : 0.0;
}

double ERiprapCalcs::GetEmbankmentTotalDischarge() const {
  return m_structureType == EMBANKMENT ? m_embankment.GetTotalDischarge() : 0.0;
}

double ERiprapCalcs::GetEmbankmentWeirCoeff() const {
  return m_structureType == EMBANKMENT ? m_embankment.GetCrestCoeff() : 0.0;
}

double ERiprapCalcs::GetEmbankmentOvertopHead() const {
  return m_structureType == EMBANKMENT ? m_embankment.GetOvertopHead() : 0.0;
}

// Returns the index of the source among the project's analyses, or -1 when none is linked or
// found. Both selection and guid may be rewritten, which is why the callers are not const.
int ERiprapCalcs::ResolveSource(int& selection, std::string& guid, int typeId, bool quiet) {
  // A GUID beside a position below the project's analyses was read from a file whose
  // position card was damaged or missing: the GUID still names the analysis.
  if (selection < kFirstProjectSource && guid.empty()) {
    return -1;
  }
  // First use of a bare position: the GUID of the analysis found there is stored, so later moves
  // within the project no longer change which one is meant. If nothing stands there, the position
  // is left as it is for PositionProblem to report.
  if (guid.empty()) {
    const int index = EKorvaneProject::FindCalcOfType(selection - kFirstProjectSource, typeId);
    if (index >= 0) {
      guid = EKorvaneProject::GetCalcAt(index)->GetGuidText();
    }
    return index;
  }
  const int index = EKorvaneProject::FindCalcByGuidText(guid, typeId);
  // The GUID decides and the position follows. If the linked channel is now the project's second,
  // its ordinal is 1 and selection becomes kFirstProjectSource + 1, whatever it was before.
  if (index >= 0) {
    selection = kFirstProjectSource + EKorvaneProject::OrdinalOfCalc(index);
    return index;
  }
  // The analysis in use is gone: never whatever now stands at its position.
  selection = kOwnSource;
  // With the GUID gone and the own source selected, later calls return at the first test, so the
  // message below can appear only in the call that drops the link.
  guid.clear();
  if (!quiet) {
    const bool channel = typeId == ZovCalcs::CHANNEL;
    ZovCalcs::ShowMessageBox("Riprap Analysis \"" + m_name + "\": the selected " +
                                 (channel ? "channel" : "weir") +
                                 " analysis was not found; its local " +
                                 (channel ? "channel" : "weir") + " data are used.",
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning, 0);
  }
  return -1;
}

namespace {

// Ties the GUID card to the position card, with the analysis type and the noun used in messages;
// the keywords must match those in the card table of the project file's block.
const KorvaneProject::SourceLinkCards kChannelLink{"SELCHANNELGUID", "SELCHANNEL",
                                                   ZovCalcs::CHANNEL, "channel",
                                                   ERiprapCalcs::kFirstProjectSource};
const KorvaneProject::SourceLinkCards kWeirLink{"SELWEIRGUID", "SELWEIR", ZovCalcs::WEIR, "weir",
                                                ERiprapCalcs::kFirstProjectSource};

// Looks at the position only when no GUID is stored, since a GUID overrules the position.
std::string PositionProblem(const KorvaneProject::SourceLinkCards& link, int position,
                            const std::string& guid) {
  return guid.empty() && EKorvaneProject::PositionNamesNothing(link, position)
             ? EKorvaneProject::PositionNamesNothingReason(link, position)
             : std::string();
}

}  // namespace

std::string ERiprapCalcs::ChannelPositionProblem() const {
  return m_selMethod == 0 ? PositionProblem(kChannelLink, m_selChannel, m_selChannelGuid)
                          : std::string();
}

std::string ERiprapCalcs::WeirPositionProblem() const {
  return m_selMethod == 0 ? PositionProblem(kWeirLink, m_selWeir, m_selWeirGuid) : std::string();
}

// A recorded loss comes first: by then the selection may already have been reset to the own
// source, so only the recorded position can still tell what was named.
std::string ERiprapCalcs::ChannelGoneReason() const {
  return m_channelSourceDeleted
             ? KorvaneProject::LostSourceReason(kChannelLink, true, m_lostChannelPosition)
             : ChannelPositionProblem();
}

std::string ERiprapCalcs::WeirGoneReason() const {
  return m_weirSourceDeleted ? KorvaneProject::LostSourceReason(kWeirLink, true, m_lostWeirPosition)
                             : WeirPositionProblem();
}

std::vector<KorvaneProject::SourceLinkCards> ERiprapCalcs::SourceLinks() {
  return {kChannelLink, kWeirLink};
}

// Turns a position that names no analysis into the own source with the deleted mark set. The
// position is saved before it is overwritten, so that ChannelGoneReason and WeirGoneReason can
// still name it.
void ERiprapCalcs::SettlePositionsNamingNothing() {
  if (!ChannelPositionProblem().empty()) {
    m_lostChannelPosition = m_selChannel;
    m_selChannel = kOwnSource;
    m_selChannelGuid.clear();
    m_channelSourceDeleted = true;
  }
  if (!WeirPositionProblem().empty()) {
    m_lostWeirPosition = m_selWeir;
    m_selWeir = kOwnSource;
    m_selWeirGuid.clear();
    m_weirSourceDeleted = true;
  }
}

// Run this once the project's analyses are all loaded, since ResolveSource drops a link whose GUID
// it can't find. The checks of what was read come before it because it rewrites the positions and
// GUIDs that they examine.
void ERiprapCalcs::ResolveProjectReferences() {
  if (EKorvaneProject::CheckReadLink(kChannelLink, m_selChannelGuidRead, m_selChannelGuid,
                                     m_selChannel)) {
    // With the GUID cleared, the position alone decides in the steps that follow.
    m_selChannelGuid.clear();
  }
  if (EKorvaneProject::CheckReadLink(kWeirLink, m_selWeirGuidRead, m_selWeirGuid, m_selWeir)) {
    m_selWeirGuid.clear();
  }
  EKorvaneProject::CheckReadPosition(kChannelLink, m_selChannelRead, m_selChannelGuid,
                                     m_selChannel);
  EKorvaneProject::CheckReadPosition(kWeirLink, m_selWeirRead, m_selWeirGuid, m_selWeir);
  EKorvaneProject::CheckReadOwnGuid(m_channel, m_ownChannelGuidRead, "CHANNELGUID", "own channel");
  EKorvaneProject::CheckReadOwnGuid(m_weir, m_ownWeirGuidRead, "WEIRGUID", "own weir");
  ResolveSource(m_selChannel, m_selChannelGuid, ZovCalcs::CHANNEL, false);
  ResolveSource(m_selWeir, m_selWeirGuid, ZovCalcs::WEIR, false);
}

// Gives -1 for the own source and for any m_selMethod but 0. The lookup is quiet, so a link found
// broken here is dropped without a message.
int ERiprapCalcs::GetSelectedChannelIndex() {
  if (m_selMethod != 0) {
    return -1;
  }
  return ResolveSource(m_selChannel, m_selChannelGuid, ZovCalcs::CHANNEL, true);
}

int ERiprapCalcs::GetSelectedWeirIndex() {
  if (m_selMethod != 0) {
    return -1;
  }
  return ResolveSource(m_selWeir, m_selWeirGuid, ZovCalcs::WEIR, true);
}

// Points at the project's own object, not a copy; callers that need to calculate must copy it
// first.
const EChannelCalcs* ERiprapCalcs::ProjectChannel() {
  return EKorvaneProject::GetCalc<EChannelCalcs>(GetSelectedChannelIndex(), ZovCalcs::CHANNEL);
}

// A result of 0 means that no n is available; ComputeStructure then leaves the structure's n as it
// was.
double ERiprapCalcs::GetChannelManningsN() {
  if (m_selMethod != 0) {
    return 0.0;
  }
  if (m_selChannel == kOwnSource) {
    return m_channel.GetManningsN();
  }
  const EChannelCalcs* channel = ProjectChannel();
  return channel != nullptr ? channel->GetManningsN() : 0.0;
}

void ERiprapCalcs::OverrideChannelManningsN(double n) {
  // Only the own channel takes it: computing the analysis never changes a project
  // calculator (its copies are dropped at once).
  if (m_selMethod == 0 && m_selChannel == kOwnSource) {
    m_channel.SetManningsN(n);
    if (m_channel.GetUseLining()) {
      m_channel.SetOverride(true);
    }
  }
}

// Works in the opposite direction to GetChannelManningsN: the structure's n goes into the own
// channel. A project channel is left alone.
void ERiprapCalcs::SetChannelManningsN() {
  if (m_selMethod == 0 && m_selChannel == kOwnSource) {
    m_channel.SetManningsN(GetStructureManningsN());
  }
}

bool ERiprapCalcs::IsChannelSupercritical() {
  if (m_selChannel == kOwnSource) {
    if (!m_channel.Calculate(true)) {
      SetChannelComputed(false);
      return false;
    }
    // Strictly above 1, so critical flow at a Froude number of exactly 1 does not count as
    // supercritical.
    return m_channel.GetFroude() > 1.0;
  }
  // Computed afresh on a copy, as a batch run computes the channel before this analysis: what
  // the project's channel stores may be none, or of inputs since changed.
  const EChannelCalcs* channel = ProjectChannel();
  if (channel == nullptr) {
    return false;
  }
  EChannelCalcs copy = *channel;
  return copy.Calculate(true) && copy.GetFroude() > 1.0;
}

double ERiprapCalcs::GetChannelPipeDiameter() {
  if (m_selChannel == kOwnSource) {
    if (!m_channel.Calculate(true)) {
      SetChannelComputed(false);
      return 0.0;
    }
    return m_channel.GetPipeDiameter();
  }
  const EChannelCalcs* channel = ProjectChannel();
  // Read as stored, with no computation, unlike the own channel's above.
  return channel != nullptr ? channel->GetPipeDiameter() : 0.0;
}

// Hands one channel's values to the structures. With null, the hydraulic values stay at their
// initial 0 and the type becomes -1, which wipes what an earlier channel left behind.
void ERiprapCalcs::HandDown(const EChannelCalcs* channel) {
  m_handedChannelType = channel != nullptr ? channel->GetChannelType() : -1;
  ProtectionCalcs::SectionDimensions section;
  double slope = 0.0, depth = 0.0, flow = 0.0;
  double topWidth = 0.0, wettedPerimeter = 0.0, hydRadius = 0.0, velocity = 0.0, area = 0.0;
  if (channel != nullptr) {
    section = ProtectionCalcs::SectionDimensionsOf(*channel);
    slope = channel->GetLongSlope();
    depth = channel->GetChannelDepth();
    flow = channel->GetFlow();
    topWidth = channel->GetTopWidth();
    wettedPerimeter = channel->GetWettedPerimeter();
    hydRadius = channel->GetHydRadius();
    velocity = channel->GetVelocity();
    area = channel->GetFlowArea();
  }
  for (ERiprapBaseCalcs* structure : AllStructures()) {
    structure->SetChannelInput(section.bottomWidth, section.sideSlope1, section.sideSlope2, slope,
                               depth, flow, section.sloped);
    structure->SetChannelHydraulics(topWidth, wettedPerimeter, hydRadius, velocity, area);
  }
}

// Calculate changes the channel it runs on, so pass the own channel or a copy. If it fails, both
// the flag and the handed values are reset, so that no structure goes on with the previous
// channel's numbers.
bool ERiprapCalcs::TransferFrom(EChannelCalcs& channel) {
  if (!channel.Calculate(true)) {
    SetChannelComputed(false);
    HandDown(nullptr);
    return false;
  }
  SetChannelComputed(true);
  HandDown(&channel);
  return true;
}

void ERiprapCalcs::TransferChannelValues() {
  // With no source selected the structures keep the values they have; this is not a reset.
  if (m_selMethod != 0 || m_selChannel == kNoSource) {
    return;
  }
  if (m_selChannel == kOwnSource) {
    TransferFrom(m_channel);
  } else if (const EChannelCalcs* channel = ProjectChannel()) {
    EChannelCalcs copy = *channel;
    TransferFrom(copy);
  } else {
    HandDown(nullptr);
  }
  // Only the culvert apron needs the pipe diameter and the flow regime, so they travel apart from
  // HandDown.
  m_culvertApron.SetChannelCulvert(GetChannelPipeDiameter(), IsChannelSupercritical());
}

// Brings the channel up to date with the structure's n, so call it after the structure has
// computed. False means there is no channel or it did not compute; ComputeStructure ignores that.
bool ERiprapCalcs::ComputeSelectedChannel() {
  if (m_selMethod != 0 || m_selChannel == kNoSource || m_selChannel < 0) {
    return false;
  }
  if (m_selChannel == kOwnSource) {
    // The n must be in place before Calculate, or the hydraulics would belong to the former
    // roughness.
    SetChannelManningsN();
    if (!m_channel.Calculate(true)) {
      SetChannelComputed(false);
      return false;
    }
    TransferChannelValues();
    return true;
  }
  const EChannelCalcs* channel = ProjectChannel();
  if (channel == nullptr) {
    return false;
  }
  // The project's channel stays as it is: the structure's n goes into a copy.
  EChannelCalcs copy = *channel;
  copy.SetManningsN(GetStructureManningsN());
  if (!TransferFrom(copy)) {
    return false;
  }
  // Taken from the copy, because GetChannelPipeDiameter and IsChannelSupercritical would go back
  // to the project's channel and its own n. A rougher n slows the flow, so the two could disagree
  // on whether the Froude number exceeds 1.
  m_culvertApron.SetChannelCulvert(copy.GetPipeDiameter(), copy.GetFroude() > 1.0);
  return true;
}

void ERiprapCalcs::TransferWeirValues() {
  if (m_selMethod != 0 || m_selWeir == kNoSource) {
    return;
  }
  double length = 0.0, coeff = 0.0, head = 0.0, flow = 0.0;
  // Reset first and set again only after a successful calculation of a weir type that uses a crest
  // length, so a V-notch or a failed weir leaves it false.
  m_handedWeirHasCrest = false;
  const auto readWeir = [&](WeirCalcs::EWeirCalcs& weir) {
    // The weir may show its own messages, except for a crest length not entered yet.
    if (!weir.Calculate(weir.AwaitsInput())) {
      SetWeirComputed(false);
      return;
    }
    length = weir.GetLength();
    coeff = weir.GetCoeff();
    head = weir.GetHead();
    flow = weir.GetFlow();
    m_handedWeirHasCrest = WeirCalcs::WeirTypeUsesLength(weir.GetWeirType());
    SetWeirComputed(true);
  };
  if (m_selWeir == kOwnSource) {
    readWeir(m_weir);
  } else if (auto* projectWeir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
                 GetSelectedWeirIndex(), ZovCalcs::WEIR)) {
    // The project's weir stays as it is: a copy computes.
    WeirCalcs::EWeirCalcs copy = *projectWeir;
    readWeir(copy);
  }
  // Reached after a failed calculation or a missing weir too; the four values are then still 0 and
  // replace those of the earlier weir.
  m_embankment.SetWeirInput(length, coeff, head, flow);
}

// Meant for a selected embankment: for any other structure type the getters return 0, and those
// zeros would be written into the weir.
void ERiprapCalcs::TransferEmbankmentToWeir() {
  if (m_selMethod != 0 || m_selWeir == kNoSource || m_selWeir < 0) {
    return;
  }
  if (m_selWeir == kOwnSource) {
    if (WeirCalcs::WeirTypeUsesLength(m_weir.GetWeirType())) {
      m_weir.SetLength(GetEmbankmentOvertopLength());
      m_weir.SetCoeff(GetEmbankmentWeirCoeff());
    }
    m_weir.SetFlow(GetEmbankmentTotalDischarge());
    return;
  }
  // The weir editor opens on this project weir next, and the dialog's Cancel is its own.
  if (auto* projectWeir =
          EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(GetSelectedWeirIndex(), ZovCalcs::WEIR)) {
    TransferEmbankmentToWeir(*projectWeir);
  }
}

// Changes the weir it is given, project weir or copy alike, so the caller decides which one may be
// altered. Unlike the branch for the own weir, it also sets the head.
void ERiprapCalcs::TransferEmbankmentToWeir(WeirCalcs::EWeirCalcs& weir) const {
  // The crest's length and coefficient are no V-notch's: its coefficient is of Q = C H^2.5.
  if (WeirCalcs::WeirTypeUsesLength(weir.GetWeirType())) {
    weir.SetLength(GetEmbankmentOvertopLength());
    weir.SetCoeff(GetEmbankmentWeirCoeff());
  }
  weir.SetHead(GetEmbankmentOvertopHead());
  weir.SetFlow(GetEmbankmentTotalDischarge());
}

// The structure's result decides: the channel step only brings the channel values up to
// date for the next computation and the dialog, and an untouched own channel must not
// fail a structure designed from entered values.
bool ERiprapCalcs::ComputeStructure(const bool& quiet) {
  // Resolved here with the caller's quiet flag, before any of the quiet lookups below: they would
  // drop a broken link silently and the user would not learn that local data are used.
  if (m_selMethod == 0) {
    ResolveSource(m_selChannel, m_selChannelGuid, ZovCalcs::CHANNEL, quiet);
    ResolveSource(m_selWeir, m_selWeirGuid, ZovCalcs::WEIR, quiet);
  }
  const double n = GetChannelManningsN();
  // Also guards the pointer below, which is used without a null test; each type between the two
  // bounds must therefore have a case in SelectedStructure.
  if (m_structureType < REVETMENT || m_structureType > BENDWAY) {
    return false;
  }
  ERiprapBaseCalcs* structure = SelectedStructure();
  // A refusal leaves no result of an earlier computation beside the refused values.
  if (const std::string codes = structure->CodesOutOfList(); !codes.empty()) {
    structure->ClearResults();
    if (!quiet) {
      ZovCalcs::ShowMessageBox(codes);
    }
    return false;
  }
  // Checked after the codes, so a choice outside its list is reported ahead of a number outside
  // its range.
  const std::string rangeProblem = ValueRangeProblem();
  if (!rangeProblem.empty()) {
    structure->ClearResults();
    if (!quiet) {
      ZovCalcs::ShowMessageBox(rangeProblem,
                               ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
    }
    return false;
  }
  // With the own channel selected, n was read from it above and the same value goes back; what
  // this adds is the override mark when a lining is in use. With a project channel it does
  // nothing.
  OverrideChannelManningsN(n);
  if (n > 0.0) {
    structure->SetManningsN(n);
  }
  const bool computed = structure->ComputeData(quiet);
  if (computed) {
    ComputeSelectedChannel();
  }
  return computed;
}

bool ERiprapCalcs::ComputeData(const bool& quiet) {
  const BusyCursor::ScopedBusyCursor busy;
  // Held until after the filter step, whose own outcome does not affect what is returned.
  const bool computed = ComputeStructure(quiet);
  // The filter design is computed whatever the structure did.
  m_filter.ComputeData(quiet);
  return computed;
}

// Reads only the choice within the check dam and drop structure; it does not tell whether that
// structure is the selected one.
bool IsCheckDam(const ERiprapCalcs& calc) {
  return calc.CheckDamsDrop().GetSelType() == ERiprapCheckDamsDrop::CHECK_DAM;
}

}  // namespace RiprapCalcs
