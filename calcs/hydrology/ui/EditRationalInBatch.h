// The "open_dlg" dialogs of a rational-method analysis.
#pragma once

// Edits a copy of the project's rational-method analysis at the index and writes it back
// only after OK; true after OK, false after Cancel or when the index names no rational
// analysis. Kind 0 is the analysis's own dialog. Kind 1 is the IDF computation: after OK
// the analysis takes the IDF record, its intensity and time of concentration, uses the
// IDF intensity from then on and is computed. Kind 2 is the time of concentration: after
// OK the analysis takes the new time of concentration and is computed with it. No other
// kind opens: it says so and is false.
bool EditRationalInBatch(int index, int dialogKind);
