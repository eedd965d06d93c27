// The time of concentration dialog: one grid with the three flow segments (sheet flow,
// shallow concentrated flow, channel or gutter flow), each with its "Enable" check box,
// inputs and computed slope, velocity and travel time; the channel segment's source
// calculator with a button that opens it; and the total, with a note whether the
// solution is final. Every edit recomputes the record and rebuilds the grid.
//
// The dialog edits its own copy of the record; the caller takes it back after OK. It may
// also change other analyses of the project (a calculator made through "<Create New>",
// a source edited in its own dialog, a slope fix): Cancel puts the project's analyses
// back as they were when the dialog was made. Values are stored in U.S. customary units
// and shown in SI when the project is.
#pragma once

#include <optional>
#include <string>

#include "calcs/hydrology/TimeOfConcentration.h"
#include "core/ProjectCalcGuard.h"
#include "kit/DeferredGridRefill.h"
#include "kit/GridInputRows.h"
#include "tavikutil/DialogTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

namespace RationalDlg::TimeDlg {

class CDlgTimeOfConcentration : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 256;
  static constexpr int kGridId = 1131;

  explicit CDlgTimeOfConcentration(QWidget* parent = nullptr);

  void SetRecord(const TimeOfConcentration::ETimeOfConcentration& record);
  const TimeOfConcentration::ETimeOfConcentration& Record() const { return m_record; }
  CSpreadSheetTavik* Grid() const { return m_grid; }

  // Compares the channel segment's slope with its source calculator's and, when they
  // differ by 0.0005 or more, lets the user reconcile them. False only when a project
  // calculator's reconciliation ended without a fix.
  bool CheckSlopes();
  // The slope dialogs on the local (the k-th project) source; true when a fix was applied.
  bool ReconcileLocalSlopes();
  bool ReconcileProjectSlopes(const int& k);
  // Recomputes the chosen source calculator quietly; the segment takes nothing from it.
  void RecomputeSource();

  // With channel flow enabled the slopes are checked first; the dialog closes whatever
  // the check gives.
  void accept() override;
  // Puts the project's analyses back as they were when the dialog was made.
  void OnCancel() override;

 protected:
  void OnInitDialog() override;

 private:
  // The section of the record that a grid row belongs to.
  enum class Section { kSheet, kShallow, kChannel };

  // Recomputes the record and rebuilds the whole grid from it.
  void FillGrid();
  int CountRows();
  void FillSheetRows(int& row);
  void FillShallowRows(int& row);
  void FillChannelRows(int& row);
  void FillSourceRows(int& row);
  void FillTotalRows(int& row);
  void AddSectionRow(int& row, const std::string& title, bool enabled);
  void AddExplainRow(int& row);
  void FitColumns();
  Section SectionOfRow(int row) const;
  // The segment as a sentence names it ("sheet flow").
  static std::string SegmentName(Section section);

  void OnBeginLabelEdit(int row, int column);
  void OnEndLabelEdit(int row, int column);
  void OnEditEnded(int row, int column, CSpreadSheetTavik::EditEnd how);
  // A drop-down list of the channel segment changed: true when the record changed.
  bool OnChoiceEdited(int row);
  // A number was typed: true when the row is one of a segment's inputs (taken, or refused with
  // a message).
  bool OnValueEdited(int row, double value);
  void OnGridButton(int row, int column);
  // The calculator button: pushes, opens the source's dialog and pulls (EditSource); false,
  // with the segment and the project put back as they were, when the source's dialog was
  // cancelled or a slope check stopped it.
  bool OpenSource();
  bool EditSource();
  void ShowExplanation() const;

  // The channel segment's top elevation, where it is not typed in, follows the bottom of
  // the nearest enabled segment upstream.
  void LinkChannelTop();
  // The position of the project's calculator at the index among those of its type.
  static int PositionAmongType(int index);

  TimeOfConcentration::ETimeOfConcentration m_record;
  CSpreadSheetTavik* m_grid;
  // Rebuilds the grid once the event that changed the record has been handled.
  CDeferredGridRefill m_refill;
  KorvaneProject::EProjectCalcGuard m_projectGuard;

  // The rows of the segments' declared inputs, recorded by FillGrid.
  GridInputRows m_inputRows;
  // Rows recorded by FillGrid; the handlers tell the sections and lists apart by them.
  int m_methodRow = 0;
  int m_sourceRow = 0;
  int m_sourceButtonRow = 0;
  int m_shallowSectionRow = 0;
  int m_channelSectionRow = 0;
  int m_explainRow = 0;
  int m_sheetEnableRow = 0;
  int m_shallowEnableRow = 0;
  int m_channelEnableRow = 0;
  // The text of the value cell being edited, when its editor opened: an edit that leaves
  // it as it was keeps the stored value exactly.
  std::optional<std::string> m_textBeforeEdit;
};

}  // namespace RationalDlg::TimeDlg
