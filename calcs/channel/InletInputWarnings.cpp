/*
 * Turns the state of a stored curb and gutter or ditch inlet analysis into the texts that say what
 * is missing or refused. The warning functions first ask the analysis whether its input is
 * complete, and only if it is not do they look for the input to name. The small predicates take
 * plain values, so they work on an entry that is not stored yet. An empty list means that no
 * condition tested here was met.
 */
#include "calcs/channel/InletInputWarnings.h"

#include <utility>

#include "core/NeededInput.h"

namespace InletInputWarnings {

bool OpensBesideGutter(int inletType) {
  return inletType == CurbCalcs::kCurbOpening || inletType == CurbCalcs::kSlottedDrain;
}

bool GrateExceedsGutter(bool defineGutterSlope, int inletType, double grateWidth,
                        double gutterWidth) {
  // Equal widths pass: a grate of 2 in a gutter of 2 is accepted.
  return defineGutterSlope && !OpensBesideGutter(inletType) && grateWidth > gutterWidth;
}

bool SlotTooNarrow(int inletType, double slotWidth) {
  return inletType == CurbCalcs::kSlottedDrain && slotWidth < kMinimumSlotWidth;
}

const CurbCalcs::CurbInput& OpeningInput(int inletType) {
  return inletType == CurbCalcs::kSlottedDrain ? CurbCalcs::CurbInputs::kSlotWidth
                                               : CurbCalcs::CurbInputs::kOpening;
}

std::string CurbWaitingInput(const CurbCalcs::ECurbCalcs& curb, const ShownValue& shown,
                             bool inlet) {
  using In = CurbCalcs::CurbInputs;
  // An analysis of the inlet alone needs none of the gutter's entries, so all five are switched
  // off together.
  const bool gutter = !curb.GetInletOnly();
  const bool spreadGiven = curb.GetUnknown() == CurbCalcs::kFlowFromSpread;
  const int type = curb.GetInletType();
  const bool grate = type == CurbCalcs::kGrate || type == CurbCalcs::kSweeperCombo ||
                     type == CurbCalcs::kEqualLengthCombo;
  const bool curbLength = type == CurbCalcs::kCurbOpening || type == CurbCalcs::kSlottedDrain ||
                          type == CurbCalcs::kSweeperCombo;
  // The last test compares the numeric values of the inlet types, so renumbering them could change
  // which types need an opening. On grade, no opening is asked for.
  const bool opening = curb.GetLocation() != CurbCalcs::kOnGrade && type != CurbCalcs::kGrate &&
                       type <= CurbCalcs::kEqualLengthCombo;
  const auto entry = [&shown](const CurbCalcs::CurbInput& input, bool needed) {
    return NeededInputs::NeededInput{input.label, shown(input), needed};
  };
  // The order of the entries decides which input is named when several are missing: the gutter's
  // come before the inlet's. Spread takes the place of flow when flow is the unknown.
  return NeededInputs::FirstMissingInput(
      {entry(In::kLongSlope, gutter), entry(In::kPavementSlope, gutter),
       entry(In::kManningsN, gutter), entry(In::kGutterWidth, gutter),
       entry(spreadGiven ? In::kSpread : In::kFlow, gutter), entry(In::kGrateWidth, inlet && grate),
       entry(In::kGrateLength, inlet && grate), entry(In::kInletLength, inlet && curbLength),
       entry(OpeningInput(type), inlet && opening)});
}

namespace {

// What the dialog's note says the stored analysis waits for; the reminder its command
// gives when the note has nothing to name.
std::string WaitingWords(const CurbCalcs::ECurbCalcs& curb, bool inlet) {
  const std::string waiting = CurbWaitingInput(
      curb, [&curb](const CurbCalcs::CurbInput& input) { return input.Value(curb); }, inlet);
  // Completeness is decided by the analysis and the name by a separate list, so the list can come
  // back empty although input is missing; the general reminder then stands in.
  return waiting.empty() ? std::string(kMissingInput) : NeededInputs::WaitingForText(waiting);
}

}  // namespace

std::vector<std::string> GutterWarnings(const CurbCalcs::ECurbCalcs& curb) {
  std::vector<std::string> warnings;
  if (!curb.IsGutterInputComplete()) {
    warnings.push_back(WaitingWords(curb, false));
  }
  // Tested apart from completeness, so one call can return both warnings.
  if (!curb.GetGutterOnly() && GrateExceedsGutter(curb.GetDefineGutterSlope(), curb.GetInletType(),
                                                  curb.GetGrateWidth(), curb.GetGutterWidth())) {
    warnings.emplace_back(kGrateWiderThanGutter);
  }
  return warnings;
}

std::vector<std::string> InletWarnings(const CurbCalcs::ECurbCalcs& curb) {
  std::vector<std::string> warnings;
  if (!curb.IsInletInputComplete()) {
    // The slot is measured only once the input is complete, so at most one warning comes back. A
    // width of exactly 1.75 passes.
    warnings.push_back(WaitingWords(curb, true));
  } else if (SlotTooNarrow(curb.GetInletType(), curb.GetOpening())) {
    warnings.emplace_back(kSlotTooNarrow);
  }
  return warnings;
}

std::vector<std::string> ChannelWarnings(const DitchInletCalcs::EDitchInletCalcs& inlet) {
  if (inlet.IsChannelInputComplete()) {
    return {};
  }
  return {inlet.GetChannelCalc().MissingInputText()};
}

std::vector<std::string> InletWarnings(const DitchInletCalcs::EDitchInletCalcs& inlet) {
  if (!inlet.IsInputComplete()) {
    using In = DitchInletCalcs::DitchInletInputs;
    const std::string waiting =
        NeededInputs::FirstMissingInput({{In::kGrateWidth.label, inlet.GetGrateWidth()},
                                         {In::kGrateLength.label, inlet.GetGrateLength()}});
    return {waiting.empty() ? std::string(kMissingInput) : NeededInputs::WaitingForText(waiting)};
  }
  // The shape is asked for only after the input check has passed, and only for an inlet that uses
  // it.
  if (inlet.UsesDitchShape()) {
    if (std::string refusal = inlet.DitchShape().refusal; !refusal.empty()) {
      return {std::move(refusal)};
    }
  }
  return {};
}

}  // namespace InletInputWarnings
