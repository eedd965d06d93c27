// The "open_dlg" dialogs of a riprap analysis.
#pragma once

// Edits a copy of the project's riprap analysis at the index in the dialog of the kind
// and writes it back only after OK; true after OK, false after Cancel or when the index
// names no riprap analysis. Kind 0 is the riprap dialog, kind 1 the filter design, on the
// class the analysis selects. This version opens no other kind: it says so and is false.
bool EditRiprapInBatch(int index, int dialogKind);
