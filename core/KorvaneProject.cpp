/*
 * Holds the state of the open project in one static object, edits its list of calculators and
 * tells the main window what changed. Each edit of a single item runs in the same order: the list
 * is changed, the lookup index is told or invalidated, the references between analyses are found
 * again, and the listener hears of it last. Lookups by type, ordinal or GUID go through that
 * index. The link checks at the end compare the GUID and position cards of a file just read with
 * the list, and write what disagrees to the read report.
 */
#include "core/KorvaneProject.h"

#include <algorithm>
#include <utility>

#include "core/CalculatorRegistry.h"
#include "core/CardTable.h"
#include "core/KorvaneProjectState.h"
#include "core/MessageReporter.h"
#include "core/PlaceholderCalc.h"
#include "core/TextHelpers.h"

namespace KorvaneProject {

using ZovCalcs::EZovCalcs;

// Built on first use and never replaced, only assigned to, so a reference taken from here stays
// good across ResetAll.
ProjectState& State() {
  static ProjectState state;
  return state;
}

std::unique_ptr<XYSeries::EXYSeries> NewProjectSeries() {
  auto series = std::make_unique<XYSeries::EXYSeries>();
  series->SetProjectSeries(true);
  return series;
}

// Kept apart from the project's state, so ResetAll leaves the window's callbacks in place.
ProjectListener& Listener() {
  static ProjectListener listener;
  return listener;
}

namespace {

// Also turns away -1, the current index that stands for the project root.
bool InList(int index) {
  return index >= 0 && index < static_cast<int>(State().calcs.size());
}

// Tells the listener of one item that changed, or of a change of the whole list when it
// does not listen to items; inside a batch, only marks the list changed.
void TellItemChange(const std::function<void(int index)>& itemChanged, int index) {
  // The index is dropped inside a batch: later changes may shift it, and the batch ends with one
  // rebuild of the whole tree anyway.
  if (State().batchDepth > 0) {
    State().batchChangedList = true;
  } else if (itemChanged) {
    itemChanged(index);
  } else {
    EKorvaneProject::RefreshProjectTree();
  }
}

// The analyses that take from the one at the index (in the list), by the references
// they last found.
std::vector<int> TakersAsFound(int index) {
  // The index must already be inside the list; it is not checked here. References are taken as
  // they stand, so a caller that needs them fresh resolves them first, as AnalysesTakingFrom does.
  std::vector<int> takers;
  const std::string guid = State().calcs[index]->GetGuidText();
  for (int i = 0; i < static_cast<int>(State().calcs.size()); ++i) {
    if (i != index && State().calcs[i]->TakesFrom(guid)) {
      takers.push_back(i);
    }
  }
  return takers;
}

}  // namespace

void EKorvaneProject::SetListener(ProjectListener listener) {
  Listener() = std::move(listener);
}

void EKorvaneProject::ResetAll() {
  // The assignment also sets the batch depth back to its start value while a batch may still be
  // alive. The listener is not told.
  State() = ProjectState();
}

int EKorvaneProject::GetCurrentCalcIndex() {
  return State().currentIndex;
}

void EKorvaneProject::SetCurrentCalcIndex(int index) {
  // Only the upper end is checked, so -1 passes. An index at or past the end is ignored and the
  // old one stays; with an empty list even 0 is ignored.
  if (index < GetNumCalcs()) {
    State().currentIndex = index;
  }
}

bool EKorvaneProject::GetUnits() {
  return State().units;
}

void EKorvaneProject::SetUnits(bool si) {
  // Stored before the call, so a listener that asks GetUnits gets the new value. It is told even
  // when the flag did not change.
  State().units = si;
  if (Listener().unitsChanged) {
    Listener().unitsChanged(si);
  }
}

bool EKorvaneProject::IsFileKnown() {
  return State().fileKnown;
}

void EKorvaneProject::SetFileKnown(bool known) {
  State().fileKnown = known;
}

int EKorvaneProject::GetNumCalcs() {
  return static_cast<int>(State().calcs.size());
}

EZovCalcs* EKorvaneProject::GetCalcAt(int index) {
  // The list keeps ownership. The pointer survives insertions, since the list moves only its
  // owning pointers, but not the deletion of that calculator.
  return InList(index) ? State().calcs[index].get() : nullptr;
}

int EKorvaneProject::GetCalcType(int index) {
  return InList(index) ? State().calcs[index]->GetCalcType() : -1;
}

bool EKorvaneProject::IsCalcAvailable(int index) {
  return InList(index) && !ZovCalcs::IsPlaceholderCalc(*State().calcs[index]);
}

int EKorvaneProject::CountCalcsOfType(int typeId) {
  return State().index.CountOfType(State().calcs, typeId);
}

int EKorvaneProject::FindCalcOfType(int n, int typeId) {
  return State().index.FindOfType(State().calcs, n, typeId);
}

int EKorvaneProject::OrdinalOfCalc(int index) {
  return State().index.OrdinalOf(State().calcs, index);
}

int EKorvaneProject::FindCalcByGuid(const ZovCalcs::KorvaneGuid& guid, int typeId) {
  return State().index.FindByGuid(State().calcs, guid, typeId);
}

int EKorvaneProject::FindCalcByGuidText(const std::string& text, int typeId) {
  ZovCalcs::KorvaneGuid guid;
  return ZovCalcs::StringToGuid(text, guid) ? FindCalcByGuid(guid, typeId) : -1;
}

bool EKorvaneProject::GetCalcsOfType(std::vector<EZovCalcs*>& calcs, int typeId) {
  calcs.clear();
  // Here n counts within the type and index is the place in the whole list. With matches at 1 and
  // 4, n = 0 gives 1, n = 1 gives 4 and n = 2 gives -1, which ends the loop. Index 0 is a valid
  // find, hence the test for >= 0.
  for (int n = 0, index = 0; (index = FindCalcOfType(n, typeId)) >= 0; ++n) {
    calcs.push_back(State().calcs[static_cast<std::size_t>(index)].get());
  }
  return !calcs.empty();
}

int EKorvaneProject::FillCalcChoiceList(std::vector<std::string>& choices, int typeId) {
  // The two fixed entries come first, so the type's n-th calculator (from 0) stands at choice n +
  // 2, and the returned size is at least 2.
  choices = {"<Define Local Data>", "<Create New>"};
  std::vector<EZovCalcs*> calcs;
  GetCalcsOfType(calcs, typeId);
  for (const EZovCalcs* calc : calcs) {
    choices.push_back(calc->GetName());
  }
  return static_cast<int>(choices.size());
}

std::string EKorvaneProject::GetName() {
  return State().name;
}
void EKorvaneProject::SetName(const std::string& name) {
  State().name = name;
}
std::string EKorvaneProject::GetPath() {
  return State().path;
}

void EKorvaneProject::SetPath(const std::string& path) {
  if (path == State().path) {
    return;
  }
  // The old path must be saved before the next line overwrites it: going from A to B leaves A as
  // the previous path.
  State().previousPath = State().path;
  State().path = path;
}

std::string EKorvaneProject::GetPreviousPath() {
  return State().previousPath;
}
std::string EKorvaneProject::GetTitle() {
  return State().title;
}
void EKorvaneProject::SetTitle(const std::string& title) {
  State().title = title;
}
std::string EKorvaneProject::GetDesigner() {
  return State().designer;
}
void EKorvaneProject::SetDesigner(const std::string& designer) {
  State().designer = designer;
}
std::string EKorvaneProject::GetNotes() {
  return State().notes;
}
void EKorvaneProject::SetNotes(const std::string& notes) {
  State().notes = notes;
}
OleDate::Date EKorvaneProject::GetDate() {
  return State().date;
}
void EKorvaneProject::SetDate(const OleDate::Date& date) {
  State().date = date;
}
XYSeries::EXYSeries& EKorvaneProject::ProjectSeries() {
  // ResetProjectInfo and ResetAll replace the series, so a reference obtained here must not be
  // kept across them.
  return *State().series;
}
bool EKorvaneProject::IsSeriesBlockRead() {
  return State().seriesBlockRead;
}

void EKorvaneProject::SetMainWindowTitle(const std::string& name) {
  State().mainWindowTitle = name.empty() ? "Korvane" : "Korvane - " + name;
  if (Listener().titleChanged) {
    Listener().titleChanged(State().mainWindowTitle);
  }
}

std::string EKorvaneProject::GetMainWindowTitle() {
  return State().mainWindowTitle;
}

int EKorvaneProject::AppendWithUniqueName(std::unique_ptr<EZovCalcs> calc) {
  // The first free name of base, "base 2", "base 3", ... among all earlier calculators
  // (names compared exactly, letter case counts). The caller tells the index once the
  // calculator's name and GUID are final.
  ProjectState& state = State();
  // The name is chosen before the calculator joins the list, or it would clash with itself. With
  // "Basin" and "Basin 2" present, a new "Basin" becomes "Basin 3".
  calc->SetName(state.index.UniqueName(state.calcs, calc->GetName()));
  state.calcs.push_back(std::move(calc));
  state.currentIndex = GetNumCalcs() - 1;
  return state.currentIndex;
}

int EKorvaneProject::AddCalc(int typeId) {
  const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(typeId);
  // A type without an entry or without a factory leaves the project unchanged.
  if (entry == nullptr || !entry->factory) {
    return -1;
  }
  std::unique_ptr<EZovCalcs> calc = entry->factory();
  calc->SetName(entry->defaultName);
  // Names may have changed since the index was built: the new name is checked afresh.
  State().index.Invalidate();
  const int index = AppendWithUniqueName(std::move(calc));
  // Only now are the name and GUID final, which the index needs before it takes in the new entry.
  State().index.Appended(State().calcs);
  ResolveProjectReferences();
  // Told last, so a listener that reads the project finds the calculator listed and the references
  // resolved.
  TellItemChange(Listener().calcInserted, index);
  return index;
}

void EKorvaneProject::InsertCalc(int index, std::unique_ptr<EZovCalcs> calc) {
  auto& calcs = State().calcs;
  // With three calculators, 7 becomes 3 (the end) and -2 becomes 0 (the front).
  const int at = std::clamp(index, 0, GetNumCalcs());
  calcs.insert(calcs.begin() + at, std::move(calc));
  State().index.Invalidate();
  ResolveProjectReferences();
  TellItemChange(Listener().calcInserted, at);
}

void EKorvaneProject::DeleteCalc(int index) {
  if (InList(index)) {
    // Copied out because the calculator, and its GUID with it, is gone after the erase.
    const std::string guid = State().calcs[index]->GetGuidText();
    // The takers are found and told before the erase, while their indexes still hold: after
    // deleting index 2, a taker at 4 would stand at 3.
    for (const int taker : TakersAsFound(index)) {
      State().calcs[taker]->SourceDeleted(guid);
    }
    State().calcs.erase(State().calcs.begin() + index);
    State().index.Invalidate();
    ResolveProjectReferences();
    TellItemChange(Listener().calcRemoved, index);
  }
}

void EKorvaneProject::DeleteCurrentCalc() {
  // With the project root current (-1) this does nothing, as DeleteCalc ignores indexes outside
  // the list.
  DeleteCalc(State().currentIndex);
}

// Unlike DeleteCalc, this tells neither analyses nor the listener, and the current index stays as
// it was.
void EKorvaneProject::DeleteAllCalcs() {
  State().calcs.clear();
  State().index.Invalidate();
}

int EKorvaneProject::DuplicateCalc(int index) {
  if (!InList(index)) {
    return State().currentIndex;
  }
  std::unique_ptr<EZovCalcs> copy = State().calcs[index]->Clone();
  // Done before the copy joins the list, so that a GUID lookup for the original cannot meet the
  // copy as well. The name is kept as it is, which is why AppendWithUniqueName is not used.
  copy->SetGuid(ZovCalcs::CreateGuid());
  State().calcs.push_back(std::move(copy));
  State().index.Appended(State().calcs);
  State().currentIndex = GetNumCalcs() - 1;
  ResolveProjectReferences();
  TellItemChange(Listener().calcInserted, State().currentIndex);
  return State().currentIndex;
}

int EKorvaneProject::DuplicateCurrentCalc() {
  return DuplicateCalc(State().currentIndex);
}

void EKorvaneProject::ResolveProjectReferences() {
  // Editors may have given analyses back their GUIDs: the pass looks them up afresh.
  State().index.Invalidate();
  // By index: an analysis may change itself, never the list.
  for (int i = 0; i < GetNumCalcs(); ++i) {
    State().calcs[i]->ResolveProjectReferences();
  }
}

std::vector<int> EKorvaneProject::AnalysesTakingFrom(int index) {
  if (!InList(index)) {
    return {};
  }
  // A source chosen by its position since the last pass has no GUID yet.
  ResolveProjectReferences();
  return TakersAsFound(index);
}

void EKorvaneProject::ComputeAnalysesThatTakeOthers() {
  // Nothing is shown: the analyses' dialogs and a batch run say what a compute refuses.
  const ZovCalcs::ScopedThreadMessageSink quiet(
      [](const std::string&, unsigned, unsigned) { return ZovCalcs::MessageBox::kIdOk; });
  // In project order, as a batch run computes them.
  for (int i = 0; i < GetNumCalcs(); ++i) {
    // Analyses that take from no other are skipped and keep the results they hold.
    if (State().calcs[i]->TakesProjectAnalyses()) {
      State().calcs[i]->Compute();
    }
  }
}

// Returns true in one case only, when the analysis at the position replaces a GUID that names
// none. Every other outcome, agreement included, returns false and the caller keeps the GUID.
bool EKorvaneProject::CheckReadLink(const SourceLinkCards& link, KeywordCards::GuidCardRead& read,
                                    const std::string& guidText, int position) {
  // Take() stands first so that it is called even when the GUID text is empty.
  if (!read.Take() || guidText.empty()) {
    return false;
  }
  // Positions count the list's other choices first: with firstListed 2, position 3 is ordinal 1,
  // the second analysis of the type. A position below firstListed names no analysis and gives -1.
  const int atPosition =
      position >= link.firstListed ? FindCalcOfType(position - link.firstListed, link.typeId) : -1;
  const int named = FindCalcByGuidText(guidText, link.typeId);
  const std::string what = link.what;
  const std::string positionCard =
      std::string(link.positionKeyword) + " " + TextHelpers::IntToText(position);
  if (named >= 0) {
    // When both cards lead to the same analysis nothing is reported. If the GUID finds index 4 and
    // the position index 1, the note names both and index 4 is used.
    if (atPosition != named) {
      std::string name = "\"";
      name += GetCalcAt(named)->GetName();
      name += '"';
      const std::string other =
          atPosition >= 0 ? "the " + what + " analysis \"" + GetCalcAt(atPosition)->GetName() + "\""
                          : "no " + what + " analysis of the project";
      read.Report("The card " + std::string(link.guidKeyword) + " names the " + what +
                      " analysis " + name + " and its position (" + positionCard + ") names " +
                      other + ": " + name + " is used, as the GUID names it.",
                  false);
    }
    return false;
  }
  const std::string problem = "The card " + std::string(link.guidKeyword) + " holds " +
                              KeywordCards::DamagedTextExcerpt(guidText) + ", which names no " +
                              what + " analysis of the project; ";
  // Needs both the link's permission and an analysis really standing at the position; otherwise
  // the source falls back to its local data below.
  if (link.positionStandsIn && atPosition >= 0) {
    read.Report(
        problem + "the " + what + " analysis at its position (" + positionCard + ") is used.",
        true);
    return true;
  }
  read.Report(problem + "its local data are used.", true);
  return false;
}

void EKorvaneProject::CheckReadPosition(const SourceLinkCards& link,
                                        KeywordCards::GuidCardRead& read,
                                        const std::string& guidText, int position) {
  // A non-empty GUID text is left to CheckReadLink, so the two checks never report on the same
  // source.
  if (!read.Take() || !guidText.empty() || !PositionNamesNothing(link, position)) {
    return;
  }
  read.Report("The card " + std::string(link.positionKeyword) + " holds " +
                  TextHelpers::IntToText(position) + ", which names no " + link.what +
                  " analysis of the project; it was kept as it stands.",
              true);
}

bool EKorvaneProject::PositionNamesNothing(const SourceLinkCards& link, int position) {
  // With firstListed 2 and two analyses of the type, -1 and 4 name nothing, 0 and 1 are the list's
  // other choices, and 2 and 3 are the analyses.
  return position < 0 || (position >= link.firstListed &&
                          FindCalcOfType(position - link.firstListed, link.typeId) < 0);
}

std::string EKorvaneProject::PositionNamesNothingReason(const SourceLinkCards& link, int position) {
  return "its position (" + std::string(link.positionKeyword) + " " +
         TextHelpers::IntToText(position) + ") names no " + link.what + " analysis of the project";
}

void EKorvaneProject::CheckReadOwnGuid(ZovCalcs::EZovCalcs& own, KeywordCards::GuidCardRead& read,
                                       const std::string& guidKeyword, const std::string& what) {
  if (!read.Take()) {
    return;
  }
  // The own analysis is not in the project's list, so a hit here is another analysis. Only
  // analyses of the same type are compared.
  const int carrying = FindCalcByGuid(own.GetGuid(), own.GetCalcType());
  if (carrying < 0) {
    return;
  }
  read.Report("The card " + guidKeyword + " of the " + what + " holds " + own.GetGuidText() +
                  ", which the analysis \"" + GetCalcAt(carrying)->GetName() + "\" carries; the " +
                  what + " was given a GUID of its own.",
              true);
  // Set after the report, which quotes the old GUID.
  own.SetGuid(ZovCalcs::CreateGuid());
}

// Leaves the list of calculators, the unit flag and any open batch alone; DeleteAllCalcs empties
// the list.
void EKorvaneProject::ResetProjectInfo() {
  ProjectState& state = State();
  state.currentIndex = -1;
  state.fileKnown = false;
  state.name.clear();
  state.path.clear();
  state.previousPath.clear();
  state.notes.clear();
  state.designer.clear();
  state.title.clear();
  state.date = OleDate::Now();
  // The series belongs to the project it was read with: a new project starts without it.
  state.series = NewProjectSeries();
  state.seriesBlockRead = false;
  state.pavrelProject = false;
  state.readWithProblems = false;
}

bool EKorvaneProject::GetPavrelProject() {
  return State().pavrelProject;
}

void EKorvaneProject::SetPavrelProject(bool pavrel) {
  State().pavrelProject = pavrel;
}

void EKorvaneProject::RefreshProjectTree() {
  if (State().batchDepth > 0) {
    State().batchChangedList = true;
  } else if (Listener().calcListChanged) {
    Listener().calcListChanged();
  }
}

EKorvaneProject::ListChangeBatch::ListChangeBatch() {
  // Batches may nest: with two alive the depth is 2, the inner end brings it to 1 and tells
  // nothing, and the outer end brings it to 0 and tells the listener once.
  ++State().batchDepth;
}

EKorvaneProject::ListChangeBatch::~ListChangeBatch() {
  ProjectState& state = State();
  // ResetAll may have ended the batch already.
  state.batchDepth = std::max(0, state.batchDepth - 1);
  if (state.batchDepth == 0 && state.batchChangedList) {
    // Cleared before the call, so a batch that the listener opens in answer starts unmarked. The
    // depth is already 0, so RefreshProjectTree reaches the listener instead of marking the list
    // again.
    state.batchChangedList = false;
    RefreshProjectTree();
  }
}

}  // namespace KorvaneProject
