// The "open_dlg" dialogs of a detention basin.
#pragma once

// Edits a copy of the project's detention basin at the index and writes it back only
// after OK; true after OK, false after Cancel or when the index names no detention
// basin. Kind 0 is the basin dialog, kind 1 the storage capacity, kind 2 the outflow
// structures; any other kind opens nothing and is false.
bool EditDetentionCalcInBatch(int index, int dialogKind);
