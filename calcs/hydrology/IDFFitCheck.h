// Whether a fitted IDF curve stands for a real storm. The fit i = A / (t + B)^M can come out
// with coefficients no storm has (A of 1e57 where one intensity of the table was typed a
// hundred times too small): such a curve is kept as fitted, with a note beside it in the IDF
// dialog, on standard error in a batch run and in the report, so that no flow is taken from
// it without a word.
#pragma once

#include <string>

#include "calcs/hydrology/IDFInputCalcs.h"

namespace IDFFitCheck {

// The note on the period's fitted curve (years its return period, si for mm/hr) where the
// curve misses its own table by more than a factor of two at one of the table's durations,
// or gives, at a duration within the table's range, more rain than ever recorded for that
// duration; empty when it does neither or the period is not computed.
std::string Note(const IDFInputCalcs::EIDFInterval& period, int years, bool si);

// The greatest point rainfall intensity ever recorded for the duration, as an envelope of the
// world's records (in/hr; minutes in 1 to 1440).
double RecordIntensity(double minutes);

}  // namespace IDFFitCheck
