// The one open project: the ordered list of analyses it owns, the current analysis,
// the unit flag, title, designer, date, notes, file path and a project-wide x/y
// series. All state is static; there are no instances.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/OleDate.h"
#include "core/XYSeries.h"
#include "core/ZovCalcs.h"

namespace KeywordCards {
class CardReadReport;
class GuidCardRead;
}  // namespace KeywordCards

namespace KorvaneProject {

// A source that an analysis picks by its position among the project's analyses of a kind,
// with that analysis's GUID beside it, as its cards name them.
struct SourceLinkCards {
  const char* guidKeyword;
  const char* positionKeyword;
  int typeId;
  const char* what;  // the kind as the messages name it: "channel"
  int firstListed;   // the position of the kind's first analysis
  // Whether the analysis at the position stands in for a GUID that names none; else the
  // source falls back to the own data.
  bool positionStandsIn = true;
};

// What the main window hears of the project. Each is optional; without calcInserted
// or calcRemoved, calcListChanged is told instead.
struct ProjectListener {
  std::function<void(bool si)> unitsChanged;                   // the units selector follows
  std::function<void(const std::string& title)> titleChanged;  // the window title
  std::function<void()> calcListChanged;                       // the project tree rebuilds
  std::function<void(int index)> calcInserted;  // one analysis joined the list at the index
  std::function<void(int index)> calcRemoved;   // the analysis at the index left the list
};

class EKorvaneProject {
 public:
  EKorvaneProject() = delete;

  static void SetListener(ProjectListener listener);

  // Every static member back to its start value, the calculators deleted.
  static void ResetAll();

  static int GetCurrentCalcIndex();
  // Stores the index when it is below the number of calculators (-1: the project root).
  static void SetCurrentCalcIndex(int index);

  // True: the project shows SI units. Values are always stored in U.S. customary units.
  static bool GetUnits();
  static void SetUnits(bool si);

  // Whether the path names a file the project was opened from or saved to.
  static bool IsFileKnown();
  static void SetFileKnown(bool known);

  static int GetNumCalcs();
  // The calculator at the index when it exists and has the type id; null otherwise.
  template <typename Calc>
  static Calc* GetCalc(int index, int typeId) {
    ZovCalcs::EZovCalcs* calc = GetCalcAt(index);
    return calc != nullptr && calc->GetCalcType() == typeId ? dynamic_cast<Calc*>(calc) : nullptr;
  }
  // The calculator at the index, whatever its type; null outside the list.
  static ZovCalcs::EZovCalcs* GetCalcAt(int index);
  // The type id at the index; -1 outside the list.
  static int GetCalcType(int index);
  // Whether the analysis at the index can be edited and computed by this build.
  static bool IsCalcAvailable(int index);

  // Queries by type count only the analyses this build can compute.
  static int CountCalcsOfType(int typeId);
  // The list index of the n-th (from 0) calculator of the type; -1 when there is none.
  static int FindCalcOfType(int n, int typeId);
  // n for which FindCalcOfType(n, its type) gives the index; -1 when the index holds no
  // analysis this build can compute.
  static int OrdinalOfCalc(int index);
  // The list index of the first calculator of the type with the GUID; -1 when none has it.
  static int FindCalcByGuid(const ZovCalcs::KorvaneGuid& guid, int typeId);
  // The same for a GUID in its text form; -1 also for a text that is no GUID.
  static int FindCalcByGuidText(const std::string& text, int typeId);
  static bool GetCalcsOfType(std::vector<ZovCalcs::EZovCalcs*>& calcs, int typeId);
  // "<Define Local Data>", "<Create New>", then the names of the type's calculators;
  // returns the list's size.
  static int FillCalcChoiceList(std::vector<std::string>& choices, int typeId);

  static std::string GetName();
  static void SetName(const std::string& name);
  static std::string GetPath();
  // A path other than the current one: the current path becomes the previous path. The
  // same path again changes nothing, so the previous path stays.
  static void SetPath(const std::string& path);
  static std::string GetPreviousPath();
  static std::string GetTitle();
  static void SetTitle(const std::string& title);
  static std::string GetDesigner();
  static void SetDesigner(const std::string& designer);
  static std::string GetNotes();
  static void SetNotes(const std::string& notes);
  static OleDate::Date GetDate();
  static void SetDate(const OleDate::Date& date);

  // The Pavrel-project mark that a curb and gutter block may carry. It belongs to the
  // project: New and Open clear it, so that it never leaks into the next project.
  static bool GetPavrelProject();
  static void SetPavrelProject(bool pavrel);

  // The project's own series, and whether a project file's series block was read.
  static XYSeries::EXYSeries& ProjectSeries();
  static bool IsSeriesBlockRead();

  // "Korvane - " and the name, or "Korvane" for an empty name.
  static void SetMainWindowTitle(const std::string& name);
  static std::string GetMainWindowTitle();

  // AddCalc, InsertCalc, DeleteCalc and DuplicateCalc tell the listener of the item
  // that changed, so that the project tree shows a change that a dialog makes while it
  // is open.
  // Adds a calculator of the type with its default name made unique, makes it current
  // and returns its index; -1 when this build cannot make the type.
  static int AddCalc(int typeId);
  // Puts the calculator into the list at the index (the end for an index past it) as it
  // is, name and GUID kept; the current index does not change.
  static void InsertCalc(int index, std::unique_ptr<ZovCalcs::EZovCalcs> calc);
  // Deletes the calculator at the index (nothing outside the list), first telling each
  // analysis that takes values from it; the current index does not change.
  static void DeleteCalc(int index);
  static void DeleteCurrentCalc();
  static void DeleteAllCalcs();
  // Appends a copy (same name and data, a GUID of its own), makes it current and
  // returns its index; the current index when the index is outside the list.
  static int DuplicateCalc(int index);
  static int DuplicateCurrentCalc();
  // Lets every analysis find again the analyses it uses; run after a project has been
  // read and after every change of the list.
  static void ResolveProjectReferences();
  // The indexes of the analyses that take values from the analysis at the index (none
  // outside the list), in project order, their references found afresh first.
  static std::vector<int> AnalysesTakingFrom(int index);
  // Computes again, quietly and in project order, every analysis that may take another of
  // the project, so that a save holds their results at the present inputs of their sources.
  static void ComputeAnalysesThatTakeOthers();
  // For an analysis's part of the link step after a read, when the source's GUID card was
  // read since the last step (read.Take()); what it finds goes to the open read report on the
  // GUID card's line. A GUID that names no analysis of the kind is a damaged card: where the
  // link lets the analysis at the position stand in for it, that one is used and kept (true:
  // the GUID is to be dropped, to be replaced by that analysis's); else the source falls back
  // to the own data with the warning of a lost source. A GUID that names an analysis wins
  // over a position that names another one or none, which is noted.
  static bool CheckReadLink(const SourceLinkCards& link, KeywordCards::GuidCardRead& read,
                            const std::string& guidText, int position);
  // The same for the source's position card, read since the last step (read.Take()) while no
  // GUID names the source (guidText empty, as in older files): a position that names nothing
  // (PositionNamesNothing) is a damaged card, named on its line and kept as it stands (the
  // analysis then finds no source, and marks what it fed), as a code outside its list is.
  static void CheckReadPosition(const SourceLinkCards& link, KeywordCards::GuidCardRead& read,
                                const std::string& guidText, int position);
  // Whether a source's position, read with no GUID beside it, names nothing: a negative one,
  // below every choice of the list, or one among the kind's analyses where none stands.
  static bool PositionNamesNothing(const SourceLinkCards& link, int position);
  // Why what such a position fed is no longer given: "its position (SELCHANNEL -2) names no
  // channel analysis of the project".
  static std::string PositionNamesNothingReason(const SourceLinkCards& link, int position);
  // The same for the GUID card of an analysis that another holds as its own (a lining's own
  // channel, named by `what`), read since the last step: a GUID that an analysis of the
  // project carries is a damaged card, named on its line, and the own analysis is given a
  // GUID of its own, so that no two blocks of the file hold one.
  static void CheckReadOwnGuid(ZovCalcs::EZovCalcs& own, KeywordCards::GuidCardRead& read,
                               const std::string& guidKeyword, const std::string& what);
  // Tells the listener that the list or its names changed: the project tree rebuilds.
  static void RefreshProjectTree();

  // While one lives, the list's changes (and RefreshProjectTree) are told to the
  // listener once, as one change of the whole list, when the outermost batch ends.
  class ListChangeBatch {
   public:
    ListChangeBatch();
    ~ListChangeBatch();
    ListChangeBatch(const ListChangeBatch&) = delete;
    ListChangeBatch& operator=(const ListChangeBatch&) = delete;
  };

  // File New: a fresh project in the same unit system.
  static void ResetProjectInfo();

  // The whole project file. False when a calculator cannot write its block ("Problem
  // saving data.") or a write fails.
  static bool Write(std::FILE* out);
  // The text a save would write now, with no photograph copied: what the window compares
  // with its last save to know whether there is anything to save.
  static std::string ProjectText();
  // The text the last successful save (or save as) wrote to its file; empty before one.
  static const std::string& SavedText();
  // The header cards and the empty lines after them.
  static bool WriteHeader(std::FILE* out);
  // The photographs folder beside the project file, and the calculators' copies in it.
  static bool CreateImagesFolder();
  // Reads a project file into the project (calculators are appended). Each block's reader
  // is handed that block's bytes alone, so that a damaged block never reads into the next
  // analysis; a block of no known kind is kept as a placeholder. True when the whole file
  // was read; false when it ended early or a block was cut short. What the read finds (a
  // count of analyses other than its NUMCALCS states, too) goes to the open
  // ProjectReadReport.
  static bool Read(std::FILE* in);

  // Opens and reads the file at the path: it becomes the project's path and name.
  // False when the file cannot be opened or is no project file (nothing changes; a file
  // that is no project is refused with a message) or is incomplete (what could be read
  // stays). What the read found wrong is told in one message.
  static bool OpenFile(const std::string& path);
  // Whether a file opened since the last New, open of a project or save was read with
  // problems that a save would make final (ProjectReadReport::ReadWithProblems): batch runs
  // do not save such a project, and the window asks before its first save.
  static bool WasReadWithProblems();
  // The File Open command for the chosen paths: each project file is read in turn; any
  // other file is refused with a message.
  static void OpenFiles(const std::vector<std::string>& paths);
  // File Save: writes the project to the path without ever destroying the last good
  // file; a failure is reported.
  static bool SaveFile(const std::string& path);
  // File Save As to the chosen path: on success the path, name, title and file-known
  // flag follow it; on failure the old path is restored and "Error writing file!" shown.
  static bool SaveAs(const std::string& path);
  // 1 for the project extension "kvn" in any letter case, 0 otherwise.
  static int ClassifyFileExtension(const std::string& path);

 private:
  static int AppendWithUniqueName(std::unique_ptr<ZovCalcs::EZovCalcs> calc);
  static bool ReadCalculatorBlock(std::unique_ptr<ZovCalcs::EZovCalcs> calc, std::FILE* in);
  static void RelinkImagesFrom(int firstIndex);
  // An analysis just read that carries the GUID of an analysis before it is given a new one,
  // which its read's problems name on the GUID card's line.
  static void GiveRepeatedGuidANewOne(int index, KeywordCards::CardReadReport& problems);
  // The blocks of the project file, from the header to its end card.
  static bool WriteBlocks(std::FILE* out);
};

}  // namespace KorvaneProject
