// The analysis editors of the program, by calculator type. Each area's dialogs add their
// entries in the area's registration (called from RegisterEditors()); a kind without an
// entry has its edit commands disabled. Registration is explicit (one RegisterEditors()
// call from main() and from test fixtures), never by static initialisers.
#pragma once

#include <functional>

#include "core/ZovCalcs.h"

class QWidget;

namespace WeirCalcs {
class EWeirCalcs;
}

namespace KorvaneEditors {

struct EditorEntry {
  // Edits the project's calculator at the index in its dialog; the result is the
  // dialog's (true for OK).
  std::function<bool(int index, QWidget* parent)> editCalc;
  // The batch dialog of the kind (0, 1 or 2) for the project's calculator at the
  // index. It edits a copy of the calculator's own class and writes it back only after
  // OK; true after OK, false after Cancel or a failure.
  std::function<bool(int index, int dialogKind)> editInBatch;
};

void RegisterEditor(int typeId, EditorEntry entry);
// The editor of an analysis of the kind that another analysis holds (a lining's or a
// riprap design's channel, a time of concentration segment's curb): it edits a copy and
// writes it back whole after OK, and is true for OK. Dialogs of one area open another
// area's this way, without knowing its dialog.
void RegisterHeldEditor(int typeId,
                        std::function<bool(ZovCalcs::EZovCalcs& held, QWidget* parent)> editor);
// The same for an editor of the calculator's own class.
template <typename Calc>
void RegisterHeldEditor(int typeId, bool (*edit)(Calc& held, QWidget* parent)) {
  RegisterHeldEditor(typeId, [edit](ZovCalcs::EZovCalcs& held, QWidget* parent) {
    auto* calc = dynamic_cast<Calc*>(&held);
    return calc != nullptr && edit(*calc, parent);
  });
}
// The "Weir Editor" of a detention basin's weir outflow: its weir values go in and, after
// OK, come back; true for OK.
void RegisterOutflowWeirEditor(
    std::function<bool(WeirCalcs::EWeirCalcs& weir, QWidget* parent)> editor);
// The project's own x/y series editor; its result is the dialog's.
void RegisterSeriesEditor(std::function<bool()> editor);
// The Create Report command: asks for the report's file and runs the report dialog.
void RegisterReportGenerator(std::function<void(QWidget* parent)> generator);
// The Edit the Profile command: edits the profile selected in the database; its result is
// the dialog's (true for OK).
void RegisterProfileEditor(std::function<bool(QWidget* parent)> editor);
// The Import Profile File and Export Profile File commands.
void RegisterProfileImporter(std::function<void(QWidget* parent)> importer);
void RegisterProfileExporter(std::function<void(QWidget* parent)> exporter);
// Back to no editor at all.
void ClearEditors();

// The entry of the type; null when the type has none.
const EditorEntry* FindEditor(int typeId);
const std::function<bool()>& SeriesEditor();
const std::function<void(QWidget* parent)>& ReportGenerator();
const std::function<bool(QWidget* parent)>& ProfileEditor();
const std::function<void(QWidget* parent)>& ProfileImporter();
const std::function<void(QWidget* parent)>& ProfileExporter();

// Whether the project's calculator at the index can be opened in an editor: it
// exists, this build computes it, and its kind has an editor.
bool CanEditCalc(int index);
// Opens the calculator's editor; false when it has none or the dialog was cancelled.
bool EditCalc(int index, QWidget* parent);
// Opens the held analysis's editor by its kind; false when the kind has none or the
// dialog was cancelled.
bool EditHeldCalc(ZovCalcs::EZovCalcs& held, QWidget* parent);
// Opens the weir outflow's editor; false when there is none or the dialog was cancelled.
bool EditOutflowWeir(WeirCalcs::EWeirCalcs& weir, QWidget* parent);

}  // namespace KorvaneEditors
