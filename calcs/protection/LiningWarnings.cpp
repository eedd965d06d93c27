/*
 * Turns the state a lining computation leaves behind into sentences for display.
 * ComputeCollectingMessages runs the computation and returns its outcome, which must then be
 * passed on with the same calculator, since the notes are read from the calculator and only
 * success or failure from the outcome. OutcomeWarnings branches on that: failure yields the
 * collected messages, success the channel's notes followed by the lining's own. Helpers signal
 * "nothing to say" with an empty string or list, which callers drop. Depths are worded in the
 * project's current unit system, fetched at each call.
 */
#include "calcs/protection/LiningWarnings.h"

#include <utility>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningRanges.h"
#include "calcs/protection/LiningResults.h"
#include "calcs/protection/RiprapWarnings.h"
#include "core/KorvaneProject.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"

namespace LiningCalcs {

LiningOutcome ComputeCollectingMessages(ELiningCalcs& calc) {
  LiningOutcome outcome;
  outcome.computed = calc.ComputeData(true);
  // The reason is collected whether or not the computation succeeded, but FailureWarnings passes
  // it on only when computed is false.
  if (!calc.GetFailureReason().empty())
    outcome.messages.push_back(calc.GetFailureReason());
  return outcome;
}

std::string ChannelFailureText(const ChannelCalcs::EChannelCalcs& channel) {
  const bool inputAccepted = channel.CheckInputs(true);
  return "The channel's computation failed: " + channel.FailureText(inputAccepted);
}

std::string GeometryNote(const ELiningCalcs& calc) {
  const std::string& failure = calc.GetChannelFailure();
  return failure.empty() ? std::string(kGeometryNote) : failure;
}

namespace {

// Whether a depth deeper than the one used was set aside for its n.
bool DeeperDepthSetAside(const ELiningCalcs& calc) {
  const std::vector<ELiningCalcs::BeyondRangeDepth>& beyond = calc.GetBeyondRangeDepths();
  // Only the last entry is compared, so this relies on the list running from shallow to deep.
  return !beyond.empty() && beyond.back().depth > calc.GetLiningDepth();
}

}  // namespace

std::string ShallowerDepthsNote(const ELiningCalcs& calc) {
  const std::vector<double>& depths = calc.GetShallowerDepths();
  if (depths.empty())
    return std::string();
  // The ending depends on the set-aside depths: with 2.0 used and 3.0 set aside for its n, "the
  // deepest is used" would be untrue, so the sentence adds the condition on n.
  return (depths.size() == 1 ? "A shallower depth also satisfies the lining's relations: "
                             : "Shallower depths also satisfy the lining's relations: ") +
         KeywordCards::ValuesAsShown(LiningChannelResults::kDepth, depths,
                                     KorvaneProject::EKorvaneProject::GetUnits()) +
         (DeeperDepthSetAside(calc) ? "; the deepest whose n lies in its range is used."
                                    : "; the deepest is used.");
}

std::string BeyondRangeDepthsNote(const ELiningCalcs& calc) {
  const std::vector<ELiningCalcs::BeyondRangeDepth>& depths = calc.GetBeyondRangeDepths();
  if (depths.empty())
    return std::string();
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  std::string listed;
  for (const ELiningCalcs::BeyondRangeDepth& depth : depths) {
    // Each depth is formatted alone so that its own n, to three decimals, can follow it; the comma
    // goes before every entry but the first.
    listed += (listed.empty() ? "" : ", ") +
              KeywordCards::ValuesAsShown(LiningChannelResults::kDepth, {depth.depth}, si) +
              " (n " + TextHelpers::FixedToText(depth.n, 3) + ")";
  }
  return (depths.size() == 1 ? "Another depth satisfies the lining's relations only with an n "
                               "beyond its range, and is not used: "
                             : "Other depths satisfy the lining's relations only with an n "
                               "beyond its range, and are not used: ") +
         listed + ". " + ValueRanges::RangeMessage(LiningRanges::kManningsN, si);
}

std::vector<std::string> ResultNotes(const ELiningCalcs& calc) {
  const std::string heldAtCap =
      calc.GetLiningType() == GABION
          ? calc.Gabion().ThicknessHeldAtCapNote(KorvaneProject::EKorvaneProject::GetUnits())
          : std::string();
  // The channel at the lining's depth says what a channel analysis says of it.
  std::vector<std::string> notes;
  // The channel may be null, and its notes are assigned rather than appended, so this step has to
  // come before the lining's notes are added.
  if (calc.ComputeChannel())
    notes = calc.ComputeChannel()->BeyondEveryChannelNotes();
  // Elements of a braced list are const, so the loop takes each by value to have a copy it can
  // move from.
  for (std::string note : {heldAtCap, ShallowerDepthsNote(calc), BeyondRangeDepthsNote(calc)}) {
    if (!note.empty())
      notes.push_back(std::move(note));
  }
  return notes;
}

std::vector<std::string> OutcomeWarnings(const ELiningCalcs& calc, const LiningOutcome& outcome) {
  if (!outcome.computed)
    return FailureWarnings(outcome);
  return ResultNotes(calc);
}

std::vector<std::string> FailureWarnings(const LiningOutcome& outcome) {
  if (outcome.computed) {
    return {};
  }
  // A failure without a reason still gets a sentence, so a failed outcome never returns an empty
  // list.
  if (outcome.messages.empty()) {
    return {"The lining could not be computed for this channel"};
  }
  return outcome.messages;
}

std::vector<std::string> ReposeWarnings(ELiningCalcs& calc, const LiningOutcome& outcome) {
  ELiningRiprap& riprap = calc.Riprap();
  // m_k2 starts at 0.0, which would pass the 0.001 limit, so success is tested first to keep an
  // uncomputed lining from warning.
  if (outcome.computed && calc.GetLiningType() == RIPRAP && riprap.m_trapezoidal &&
      riprap.m_k2 <= 0.001 && riprap.CheckInput()) {
    return {"The side slope of the channel is greater than the angle of repose"};
  }
  return {};
}

std::vector<std::string> StoneBeyondEveryClassNotes(ELiningCalcs& calc) {
  std::vector<std::string> notes;
  if (calc.GetLiningType() != RIPRAP) {
    return notes;
  }
  const ELiningRiprap& riprap = calc.Riprap();
  // Bottom and sides are checked separately and can give two notes; without sloping sides 0.0
  // replaces the side size, whatever that member holds.
  for (const double d50 :
       {riprap.m_stableD50, riprap.m_trapezoidal ? riprap.m_stableSideD50 : 0.0}) {
    if (std::string note = RiprapCalcs::BeyondEveryClassNote(d50); !note.empty()) {
      notes.push_back(std::move(note));
    }
  }
  return notes;
}

}  // namespace LiningCalcs
