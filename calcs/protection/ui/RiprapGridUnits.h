// The units, choice lists and shared texts of the riprap dialog's grids.
#pragma once

#include <string>
#include <vector>

#include "calcs/protection/RiprapUnits.h"
#include "kit/DisplayUnits.h"

namespace RiprapDlg::GridUnits {

// The caption's indent of a row under a layout sub-section.
inline constexpr const char* kLayoutIndent = "    ";

using namespace ::RiprapUnits;

// These lists hold texts alone, so only an option's position, counted from 0, can tie it to a
// number: "rounded rock" is 1. Moving an option, or inserting one before it, changes the text that
// a given number selects.
inline const std::vector<std::string> kRiprapShapes = {"angular rock", "rounded rock"};
inline const std::vector<std::string> kChannelTypes = {"natural channel", "trapezoidal channel"};
// The positions run from 0 for "straight channel" to 4 for "end of dike"; a new location added at
// the end leaves those five as they are.
inline const std::vector<std::string> kProtectionLocations = {
    "straight channel", "inside of bend", "outside of bend", "downstream from concrete channel",
    "end of dike"};
inline const std::vector<std::string> kPierVelocityTypes = {"average velocity at the bridge",
                                                            "local velocity near pier"};
inline const std::vector<std::string> kPierShapes = {"round-nose pier", "square-faced pier"};
inline const std::vector<std::string> kAbutmentStructures = {"abutment", "guide bank"};
inline const std::vector<std::string> kAbutmentTypes = {"spill-through abutment",
                                                        "vertical wall abutment"};
inline const std::vector<std::string> kFlowTypes = {"subcritical", "supercritical"};
// "(Recommended)" is part of the option's text, so a comparison by text has to include it. The
// recommended curve is at position 1, which means that a selection of 0 picks the other one.
inline const std::vector<std::string> kDesignCurves = {"best fits the lab data",
                                                       "envelops the lab data (Recommended)"};
inline const std::vector<std::string> kWaveMethods = {"Hudson method", "Pilarczyk method"};
inline const std::vector<std::string> kCheckDamsTypes = {"Check Dam (Unsubmerged)",
                                                         "Stilling Basin"};
inline const std::vector<std::string> kBendwayTypes = {"Bendway Weir", "Bendway Spur"};

}  // namespace RiprapDlg::GridUnits
