// The warnings a riprap structure's results carry, worded as the riprap dialog shows them
// and the report prints them at the same place: the input check's refusal, the class
// that the computed D50 could not be placed in (a lining's stone sizes too), and the sign of
// a level.
#pragma once

#include <string>
#include <vector>

#include "calcs/protection/RiprapBaseCalcs.h"
#include "calcs/protection/RiprapCalcs.h"

namespace RiprapCalcs {

// Why the structure shows no results: its input check's refusal; empty when it passes or
// when only input is still missing (which is no warning).
std::vector<std::string> InputWarnings(const ERiprapBaseCalcs& structure);

// "No riprap class in the current profile", or "Computed D50 exceeds <largest class>
// median D50" when no class of the profile holds the computed D50; empty otherwise.
std::vector<std::string> ClassWarnings(const ERiprapBaseCalcs& structure);

// The same sentence beside a stone size computed elsewhere (ft) that lies beyond every riprap
// class of the current profile; empty when a class reaches it or the profile has none.
std::string BeyondEveryClassNote(double d50);

// Beside a velocity that a structure's relations give (ft/s) beyond every real channel (faster
// than any velocity entered may be): a sentence that says so, in the project's units; empty
// for one within.
std::string BeyondEveryChannelNote(double velocity);

// The notes beside the structure's results: its design velocity beyond every real channel, and
// its D50 larger than the deepest real channel.
std::vector<std::string> ResultNotes(const ERiprapBaseCalcs& structure);

// The notes a channel analysis gives beside the depth and velocity of the channel the structure
// was handed, beyond every real channel, in its words; none while it holds no channel.
std::vector<std::string> HandedChannelNotes(const ERiprapBaseCalcs& structure);

// Every refusal and note that a computation of the analysis's structure gives, as the dialog
// shows them and the report prints them: its input check's refusal when it computed nothing,
// else the notes beside its results, where a stilling basin's levels lie and, for a structure
// that places a riprap class, the class warning.
std::vector<std::string> ComputationWarnings(const ERiprapCalcs& riprap, bool computed);

// Where a stilling basin level lies that the method counts upward from the crest (the
// tailwater's h0, the floor's h): below the crest it is negative, which its caption ("...
// Below the Crest", "Height from Crest to ...") would read the other way round.
std::string CrestLevelWarning(double level, const std::string& what);

}  // namespace RiprapCalcs
