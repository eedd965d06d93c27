// The IDF computation dialog on a copy of a rational-method analysis's IDF record.
#pragma once

class QWidget;

namespace RationalCalcs {
class ERationalCalcs;
}

// Runs the dialog on a copy of the analysis's IDF record, which gets the analysis's
// intensity and time of concentration. After OK the analysis takes the record back with
// its intensity and time of concentration, and takes its intensity from the IDF curves
// from then on, the chosen recurrence year shown; it is not computed. After Cancel
// nothing changes. True after OK.
bool RunRationalIDFDialog(RationalCalcs::ERationalCalcs& rational, QWidget* parent = nullptr);
