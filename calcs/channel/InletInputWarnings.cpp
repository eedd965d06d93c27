#include "calcs/channel/InletInputWarnings.h"

namespace InletInputWarnings {

bool OpensBesideGutter(int inletType) {
  return inletType == CurbCalcs::kCurbOpening || inletType == CurbCalcs::kSlottedDrain;
}

bool GrateExceedsGutter(bool defineGutterSlope, int inletType, double grateWidth,
                        double gutterWidth) {
  return defineGutterSlope && !OpensBesideGutter(inletType) && grateWidth > gutterWidth;
}

bool SlotTooNarrow(int inletType, double slotWidth) {
  return inletType == CurbCalcs::kSlottedDrain && slotWidth < kMinimumSlotWidth;
}

std::vector<std::string> GutterWarnings(const CurbCalcs::ECurbCalcs& curb) {
  std::vector<std::string> warnings;
  if (!curb.IsGutterInputComplete()) {
    warnings.emplace_back(kMissingInput);
  }
  if (!curb.GetGutterOnly() && GrateExceedsGutter(curb.GetDefineGutterSlope(), curb.GetInletType(),
                                                  curb.GetGrateWidth(), curb.GetGutterWidth())) {
    warnings.emplace_back(kGrateWiderThanGutter);
  }
  return warnings;
}

std::vector<std::string> InletWarnings(const CurbCalcs::ECurbCalcs& curb) {
  std::vector<std::string> warnings;
  if (!curb.IsInletInputComplete()) {
    warnings.emplace_back(kMissingInput);
  } else if (SlotTooNarrow(curb.GetInletType(), curb.GetOpening())) {
    warnings.emplace_back(kSlotTooNarrow);
  }
  return warnings;
}

std::vector<std::string> ChannelWarnings(const DitchInletCalcs::EDitchInletCalcs& inlet) {
  if (inlet.IsChannelInputComplete()) {
    return {};
  }
  return {kMissingInput};
}

std::vector<std::string> InletWarnings(const DitchInletCalcs::EDitchInletCalcs& inlet) {
  if (inlet.IsInputComplete()) {
    return {};
  }
  return {kMissingInput};
}

}  // namespace InletInputWarnings
