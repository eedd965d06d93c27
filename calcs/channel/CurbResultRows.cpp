/*
 * Chooses which results of a computed curb are shown, and under which names and warnings, from its
 * location, inlet type and sag flow type. InletResults picks the declared results and
 * CurbResultRows turns them into dialog rows, with the warnings between and after them. An empty
 * text from SagSpreadWarning is the shared test that a sag's depth, spread and efficiency are
 * worth showing. The curb is only read here, so it has to be computed first.
 */
#include "calcs/channel/CurbResultRows.h"

#include "calcs/channel/ChannelRanges.h"
#include "calcs/channel/GrateTypes.h"
#include "core/BeyondEveryChannel.h"
#include "core/ShownQuantity.h"

namespace CurbCalcs {
namespace {

using ZovCalcs::EResultRow;
using Results = CurbResults;

bool HasCurbOpeningOnly(int inletType) {
  return inletType == kCurbOpening || inletType == kSlottedDrain;
}

bool HasGrate(int inletType) {
  return inletType == kGrate || inletType == kSweeperCombo || inletType == kEqualLengthCombo;
}

// Compares addresses, not values: it works because InletResults hands out pointers to these same
// declarations, and a copy of one would not match.
bool IsVelocity(const CurbResult* result) {
  return result == &Results::kApproachVelocity || result == &Results::kSplashOverVelocity;
}

}  // namespace

// Names the one computed sag depth after the point it is measured at. ComputeSagSpread adds half
// the grate's cross fall for these two inlets, and takes the local depression off an orifice depth
// but not off a weir depth.
const CurbResult& SagDepth(const ECurbCalcs& curb) {
  if (curb.GetInletType() == kGrate || curb.GetInletType() == kEqualLengthCombo) {
    return Results::kDepthAtGrateCentre;
  }
  if (curb.GetSagFlowType() == kOrificeFlow || !(curb.GetLocalDepression() > 0.0)) {
    return Results::kDepthAtCurbFace;
  }
  return Results::kDepthUpstreamOfDepression;
}

// Empty on grade, and also for a spread exactly at the maximum or cleared to zero by a failure.
std::string SagSpreadWarning(const ECurbCalcs& curb) {
  if (curb.GetLocation() != kInSag ||
      !(curb.GetSagSpreadWidth() > ChannelRanges::kCurbSpread.maximum)) {
    return std::string();
  }
  return "Warning: the water ponded at the sag spreads wider than the widest width of spread "
         "this analysis takes; the inlet does not drain this flow.";
}

std::vector<std::string> BeyondEveryChannelNotes(const ECurbCalcs& curb, bool si) {
  std::vector<std::string> notes;
  if (std::string note = BeyondEveryChannel::Note(Results::kApproachVelocity, curb,
                                                  BeyondEveryChannel::kFastest, si);
      !note.empty()) {
    notes.push_back(std::move(note));
  }
  return notes;
}

std::vector<std::string> ResultNotes(const ECurbCalcs& curb, bool si) {
  std::vector<std::string> notes;
  if (std::string spread = SagSpreadWarning(curb); !spread.empty()) {
    notes.push_back(std::move(spread));
  }
  // The returned vector lives until the loop ends, so its strings can be moved out.
  for (std::string& note : BeyondEveryChannelNotes(curb, si)) {
    notes.push_back(std::move(note));
  }
  return notes;
}

// A computed sag inlet has efficiency 1, which would contradict the spread warning.
bool ShowsEfficiency(const ECurbCalcs& curb) {
  return SagSpreadWarning(curb).empty();
}

// Equal velocities warn too. An approach velocity of 4.689 warns against a splash-over velocity of
// 3.796 but not against 5.656.
bool HasSplashOverWarning(const ECurbCalcs& curb) {
  return curb.GetLocation() != kInSag && HasGrate(curb.GetInletType()) &&
         !(curb.GetVelocity() < curb.GetSplashOverVelocity());
}

std::vector<const CurbResult*> GutterResults() {
  return {&Results::kGutterDepression, &Results::kFlowArea, &Results::kESubO, &Results::kCurbDepth};
}

std::vector<const CurbResult*> InletResults(const ECurbCalcs& curb) {
  if (curb.GetLocation() == kInSag) {
    std::vector<const CurbResult*> results{&Results::kPerimeter, &Results::kEffectivePerimeter,
                                           &Results::kOpeningArea, &Results::kEffectiveArea};
    // A flow that the inlet does not drain ponds to no depth or spread worth a number.
    if (ShowsEfficiency(curb)) {
      results.push_back(&SagDepth(curb));
      results.push_back(&Results::kSagSpread);
    }
    return results;
  }
  std::vector<const CurbResult*> results;
  if (curb.GetDefineGutterSlope() && !HasCurbOpeningOnly(curb.GetInletType())) {
    results.push_back(&Results::kInletEo);
  }
  results.insert(results.end(),
                 {&Results::kInterceptedFlow, &Results::kBypassFlow, &Results::kApproachVelocity});
  if (HasGrate(curb.GetInletType())) {
    results.push_back(&Results::kSplashOverVelocity);
  }
  return results;
}

std::vector<EResultRow> CurbResultRows(const ECurbCalcs& curb, bool si) {
  const bool splashOver = HasSplashOverWarning(curb);
  std::vector<EResultRow> rows;
  for (const CurbResult* result : InletResults(curb)) {
    rows.push_back(ZovCalcs::DeclaredResultRow(KeywordCards::DialogRow(*result, curb, si),
                                               splashOver && IsVelocity(result)));
  }
  if (curb.GetLocation() == kInSag) {
    if (!ShowsEfficiency(curb)) {
      rows.push_back({SagSpreadWarning(curb), "", "", true});
    }
    rows.push_back({"Flow type",
                    curb.GetSagFlowType() == kOrificeFlow ? "Orifice Flow" : "Weir Flow", "",
                    false});
  }
  if (ShowsEfficiency(curb)) {
    rows.push_back(
        ZovCalcs::DeclaredResultRow(KeywordCards::DialogRow(Results::kEfficiency, curb, si)));
  }
  if (splashOver) {
    rows.push_back({GrateTypes::kSplashOverWarning, "", "", true});
  }
  // ResultNotes would repeat the spread warning, which already has its row above.
  for (std::string& note : BeyondEveryChannelNotes(curb, si)) {
    rows.push_back({std::move(note), "", "", true});
  }
  return rows;
}

}  // namespace CurbCalcs
