/*
 * Turns the state of a riprap structure into sentences for display, with an empty list or string
 * when there is nothing to say. ComputationWarnings gathers them for the selected structure: a
 * failed computation yields just the input refusal, a successful one its result notes, then the
 * stilling basin's levels, then the class warning. HandedChannelNotes and BeyondEveryClassNote
 * stand outside that path and are asked for separately. Nothing here runs a computation, so the
 * structure's results must be current before the call.
 */
#include "calcs/protection/RiprapWarnings.h"

#include <algorithm>

#include "calcs/channel/ChannelResults.h"
#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/RiprapUnits.h"
#include "core/BeyondEveryChannel.h"
#include "core/KorvaneProject.h"
#include "core/ShownQuantity.h"
#include "core/ValueRange.h"

namespace RiprapCalcs {

namespace {

// Both callers rule out a profile without classes first, because the sentence names the profile's
// largest class.
std::string ExceedsLargestClass() {
  return "Computed D50 exceeds " + CopySelectedProfile().GetLargestRiprapClass().GetName() +
         " median D50";
}

}  // namespace

std::vector<std::string> InputWarnings(const ERiprapBaseCalcs& structure) {
  const std::string problem = structure.InputProblem();
  if (problem.empty() || problem == kMissingInputProblem) {
    return {};
  }
  return {problem};
}

std::vector<std::string> ClassWarnings(const ERiprapBaseCalcs& structure) {
  if (GetSelectedProfileRiprapClasses().empty()) {
    return {"No riprap class in the current profile"};
  }
  if (structure.IsClassInsufficient()) {
    return {ExceedsLargestClass()};
  }
  return {};
}

// A stone of 1.5 ft is compared as 18 in, so a class averaging exactly 18 in still reaches it and
// no note is given.
std::string BeyondEveryClassNote(double d50) {
  const std::vector<Profiles::ERiprapClass> classes = GetSelectedProfileRiprapClasses();
  // Class sizes are inches, the stone's feet.
  const bool reached = std::any_of(
      classes.begin(), classes.end(),
      [d50](const Profiles::ERiprapClass& c) { return c.GetAverageD50() >= d50 * 12.0; });
  return classes.empty() || reached ? std::string() : ExceedsLargestClass();
}

std::string BeyondEveryChannelNote(double velocity) {
  // Written as a negation so that a NaN velocity also leaves here without a note; a velocity
  // exactly at the limit passes too.
  if (!(velocity > RiprapRanges::kMaxVelocity)) {
    return std::string();
  }
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  return "A velocity of " + ValueRanges::QuantityText(velocity, RiprapUnits::kVelocity, si) +
         " lies beyond every real channel, none of which runs faster than " +
         ValueRanges::QuantityText(RiprapRanges::kMaxVelocity, RiprapUnits::kVelocity, si) +
         ": check the inputs";
}

std::vector<std::string> ResultNotes(const ERiprapBaseCalcs& structure) {
  std::vector<std::string> notes;
  if (std::string note = BeyondEveryChannelNote(structure.GetDesignVelocity()); !note.empty()) {
    notes.push_back(std::move(note));
  }
  // A stone larger than the deepest channel is no stone a relation can size.
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  const double d50 = structure.GetD50();
  // The note gets the stone size twice: here converted to the project's units with three decimals,
  // and below as the plain value in feet.
  const KeywordCards::ShownQuantity shown{
      "D50", KeywordCards::ShownIn(d50, RiprapUnits::kLength, si), 3,
      si ? RiprapUnits::kLength.siText : RiprapUnits::kLength.usText};
  if (std::string note = BeyondEveryChannel::Note(shown, d50, BeyondEveryChannel::kDeepest, si);
      !note.empty()) {
    notes.push_back(std::move(note));
  }
  return notes;
}

std::vector<std::string> HandedChannelNotes(const ERiprapBaseCalcs& structure) {
  if (!structure.IsGeometryComputed()) {
    return {};
  }
  const ProtectionCalcs::EChannelHandover& channel = structure.HandedChannel();
  return ChannelCalcs::BeyondEveryChannelNotesOf(channel.m_depth, channel.m_velocity,
                                                 KorvaneProject::EKorvaneProject::GetUnits());
}

std::vector<std::string> ComputationWarnings(const ERiprapCalcs& riprap, bool computed) {
  const ERiprapBaseCalcs* structure = riprap.SelectedStructure();
  if (structure == nullptr) {
    return {};
  }
  if (!computed) {
    return InputWarnings(*structure);
  }
  std::vector<std::string> warnings = ResultNotes(*structure);
  const ERiprapCheckDamsDrop& dams = riprap.CheckDamsDrop();
  // The address comparison tells whether the check dams are the selected structure; without it, a
  // stilling basin type left set there would add level sentences to another structure's results.
  if (structure == &dams && dams.GetSelType() == ERiprapCheckDamsDrop::STILLING_BASIN) {
    warnings.push_back(CrestLevelWarning(dams.CheckDrop().m_tailwaterBelowCrest, "tailwater"));
    warnings.push_back(CrestLevelWarning(dams.CheckDrop().m_crestToFloor, "basin floor"));
  }
  if (riprap.DesignsRiprapClass()) {
    const std::vector<std::string> classes = ClassWarnings(*structure);
    warnings.insert(warnings.end(), classes.begin(), classes.end());
  }
  return warnings;
}

std::string CrestLevelWarning(double level, const std::string& what) {
  // A level of exactly zero is at the crest and takes the second sentence, so a stilling basin
  // gets a sentence for either sign.
  if (level < 0.0) {
    return "Negative: the " + what + " lies below the crest (measured upward from the crest)";
  }
  return "The " + what + " lies at or above the crest (measured upward from the crest)";
}

}  // namespace RiprapCalcs
