// What the curb and gutter and the ditch inlet calculators refuse or ask for before they
// compute: the texts their dialogs show and the conditions behind them, so that a report
// says the same where the stored analysis meets one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/CurbInputs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/DitchInletInputs.h"

namespace InletInputWarnings {

inline constexpr const char* kMissingInput = "Please enter all necessary fields!";
inline constexpr const char* kGrateWiderThanGutter =
    "Grate width cannot exceed gutter width with a defined cross gutter slope.";
inline constexpr const char* kGutterNarrowerThanGrate =
    "Gutter width cannot be less than the grate width with a defined cross gutter slope.";
inline constexpr const char* kSlotTooNarrow = "Slot Inlet Widths must be 1.75\" or greater.";

// The narrowest slot of a slotted drain (in).
inline constexpr double kMinimumSlotWidth = 1.75;

// A curb opening or slotted drain lies beside the gutter: its width follows the gutter's.
bool OpensBesideGutter(int inletType);

// A grate wider than a gutter whose cross-slope is defined, for an inlet that has a grate.
bool GrateExceedsGutter(bool defineGutterSlope, int inletType, double grateWidth,
                        double gutterWidth);

// A slotted drain's slot narrower than the narrowest one (in).
bool SlotTooNarrow(int inletType, double slotWidth);

// The refusals that the stored gutter meets: missing input, a grate wider than its
// depressed gutter.
std::vector<std::string> GutterWarnings(const CurbCalcs::ECurbCalcs& curb);

// The refusals that the stored inlet meets: missing input, a slot too narrow.
std::vector<std::string> InletWarnings(const CurbCalcs::ECurbCalcs& curb);

// The value of an input that decides what the curb and gutter's computations wait for, in
// U.S. customary units: as the dialog's field shows it, or as the analysis stores it.
using ShownValue = std::function<double(const CurbCalcs::CurbInput&)>;

// The curb opening's input for the inlet type: a slotted drain names it as its slot.
const CurbCalcs::CurbInput& OpeningInput(int inletType);

// The first input that the gutter's computation (or, with inlet, the inlet's too) waits
// for, named as its row names it; empty when none.
std::string CurbWaitingInput(const CurbCalcs::ECurbCalcs& curb, const ShownValue& shown,
                             bool inlet);

// Missing input of the ditch's channel or of its inlet; for the inlet, also a computed
// channel whose shape gives the grate on grade no bottom width and side slopes.
std::vector<std::string> ChannelWarnings(const DitchInletCalcs::EDitchInletCalcs& inlet);
std::vector<std::string> InletWarnings(const DitchInletCalcs::EDitchInletCalcs& inlet);

}  // namespace InletInputWarnings
