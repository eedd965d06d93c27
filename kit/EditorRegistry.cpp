/*
 * Keeps one process-wide table of callbacks that open dialogs: the Register functions fill it, and
 * the finders and Edit functions read it. Project calculators and held analyses have separate maps
 * by type number, while the other commands have a single slot each. Registering again replaces the
 * earlier callback. Nothing locks the table, so registration and lookup belong on one thread.
 */
#include "kit/EditorRegistry.h"

#include <map>
#include <utility>

#include "core/KorvaneProject.h"

namespace KorvaneEditors {

namespace {

struct Registry {
  std::map<int, EditorEntry> editors;
  std::map<int, std::function<bool(ZovCalcs::EZovCalcs& held, QWidget* parent)>> heldEditors;
  std::function<bool(WeirCalcs::EWeirCalcs& weir, QWidget* parent)> outflowWeirEditor;
  std::function<bool()> seriesEditor;
  std::function<void(QWidget* parent)> reportGenerator;
  std::function<bool(QWidget* parent)> profileEditor;
  std::function<void(QWidget* parent)> profileImporter;
  std::function<void(QWidget* parent)> profileExporter;
};

// The static is built on first use, so a registration does not depend on the order in which
// globals are constructed.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterEditor(int typeId, EditorEntry entry) {
  TheRegistry().editors[typeId] = std::move(entry);
}

void RegisterHeldEditor(int typeId,
                        std::function<bool(ZovCalcs::EZovCalcs& held, QWidget* parent)> editor) {
  TheRegistry().heldEditors[typeId] = std::move(editor);
}

void RegisterOutflowWeirEditor(
    std::function<bool(WeirCalcs::EWeirCalcs& weir, QWidget* parent)> editor) {
  TheRegistry().outflowWeirEditor = std::move(editor);
}

void RegisterSeriesEditor(std::function<bool()> editor) {
  TheRegistry().seriesEditor = std::move(editor);
}

void RegisterReportGenerator(std::function<void(QWidget* parent)> generator) {
  TheRegistry().reportGenerator = std::move(generator);
}

void RegisterProfileEditor(std::function<bool(QWidget* parent)> editor) {
  TheRegistry().profileEditor = std::move(editor);
}

void RegisterProfileImporter(std::function<void(QWidget* parent)> importer) {
  TheRegistry().profileImporter = std::move(importer);
}

void RegisterProfileExporter(std::function<void(QWidget* parent)> exporter) {
  TheRegistry().profileExporter = std::move(exporter);
}

// Destroys the map entries, so a pointer obtained from FindEditor dangles afterwards; references
// to the single slots stay valid but now see empty functions.
void ClearEditors() {
  TheRegistry() = Registry();
}

// The pointer aims into the map. Registering other types leaves it valid, because map nodes do not
// move.
const EditorEntry* FindEditor(int typeId) {
  const auto found = TheRegistry().editors.find(typeId);
  return found == TheRegistry().editors.end() ? nullptr : &found->second;
}

// Returns the slot itself, which is empty until something is registered. Calling an empty
// std::function throws, so test it first; the four accessors below work the same way.
const std::function<bool()>& SeriesEditor() {
  return TheRegistry().seriesEditor;
}

const std::function<void(QWidget* parent)>& ReportGenerator() {
  return TheRegistry().reportGenerator;
}

const std::function<bool(QWidget* parent)>& ProfileEditor() {
  return TheRegistry().profileEditor;
}

const std::function<void(QWidget* parent)>& ProfileImporter() {
  return TheRegistry().profileImporter;
}

const std::function<void(QWidget* parent)>& ProfileExporter() {
  return TheRegistry().profileExporter;
}

// Availability is tested first, so the type is asked only of an available index. An entry that has
// only editInBatch gives false.
bool CanEditCalc(int index) {
  using KorvaneProject::EKorvaneProject;
  if (!EKorvaneProject::IsCalcAvailable(index)) {
    return false;
  }
  const EditorEntry* entry = FindEditor(EKorvaneProject::GetCalcType(index));
  return entry != nullptr && entry->editCalc;
}

// The check also guarantees that the lookup below finds an entry with a callable editCalc.
bool EditCalc(int index, QWidget* parent) {
  if (!CanEditCalc(index)) {
    return false;
  }
  return FindEditor(KorvaneProject::EKorvaneProject::GetCalcType(index))->editCalc(index, parent);
}

bool EditHeldCalc(ZovCalcs::EZovCalcs& held, QWidget* parent) {
  const auto found = TheRegistry().heldEditors.find(held.GetCalcType());
  return found != TheRegistry().heldEditors.end() && found->second(held, parent);
}

bool EditOutflowWeir(WeirCalcs::EWeirCalcs& weir, QWidget* parent) {
  const auto& editor = TheRegistry().outflowWeirEditor;
  return editor && editor(weir, parent);
}

}  // namespace KorvaneEditors
