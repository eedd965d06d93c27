// The time of concentration dialog on a copy of an IDF record's time of concentration.
#pragma once

#include "calcs/hydrology/IDFCalcs.h"

// Runs the dialog on a copy of the record's time of concentration; after OK the record
// takes the copy back and its total is recomputed. NOAA Atlas 2 data give the copy's
// sheet flow their 2-year 24-hour depth when it has none, so that Cancel leaves the
// record as it was. True after OK.
bool RunTimeOfConcentrationDialog(IDFCalcs::EIDFCalcs& idf);
