// The dialog of one riprap analysis: the structure type list, the filter design button
// and one grid per structure type with the channel on top, the structure's inputs and
// its results with the riprap class picked. Every accepted edit is stored into a working
// copy, the copy is computed again and the grid rebuilt. It edits a project analysis or
// an analysis held by its caller; only OK writes back, and Cancel also puts back every
// project analysis that the channel or weir buttons changed or added.
#pragma once

#include <functional>
#include <string>

#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/ProtectionGridDialog.h"
#include "kit/GridInputRows.h"

class QComboBox;
class QPushButton;
class QWidget;

namespace RiprapDlg {

class CDlgRiprap : public CProtectionGridDialog<RiprapCalcs::ERiprapCalcs> {
  Q_OBJECT

 public:
  static constexpr int kTypeLabelId = 1140;
  static constexpr int kTypeComboId = 1139;
  static constexpr int kFilterButtonId = 1087;

  // index: the project's riprap analysis to edit (already resolved), or -1 for the
  // analysis the caller holds.
  CDlgRiprap(const RiprapCalcs::ERiprapCalcs& calc, int index, QWidget* parent = nullptr);

  // The structure value that the grid's row edits; null for a row that edits none.
  const RiprapCalcs::StructureValue* ValueAt(int row) const;

 protected:
  void OnInitDialog() override;
  void accept() override;
  // The columns follow the grid's width.
  void DialogResized(int dx, int dy) override;

 private:
  // The grid rows that the handlers recognise; -1 when the grid on show has none.
  struct RowMarks {
    int selectChannel = -1;
    int channelButton = -1;
    int channelTransfer = -1;
    int riprapShape = -1;
    int channelType = -1;
    int protectionLocation = -1;
    int velocityInputType = -1;
    int pierShape = -1;
    int abutmentStructure = -1;
    int abutmentType = -1;
    int selectWeir = -1;
    int weirButton = -1;
    int weirTransfer = -1;
    int flowType = -1;
    int designCurve = -1;
    int method = -1;
    int checkDamsType = -1;
    int bendwayType = -1;
    int waveButton = -1;
  };

  // Takes the channel values into the empty inputs, computes the structure on show and
  // rebuilds its grid.
  void FillGrid() override;
  void FillRevetmentGrid(ParameterGridPage& page);
  void FillSpurGrid(ParameterGridPage& page);
  void FillPierGrid(ParameterGridPage& page);
  void FillAbutmentGrid(ParameterGridPage& page);
  void FillCulvertApronGrid(ParameterGridPage& page);
  void FillBottomlessCulvertGrid(ParameterGridPage& page);
  void FillEmbankmentGrid(ParameterGridPage& page);
  void FillWaveAttackGrid(ParameterGridPage& page);
  void FillCheckDamsGrid(ParameterGridPage& page);
  void FillBendwayGrid(ParameterGridPage& page);
  void SetColumnWidths();
  void UpdateFilterButton();

  // The channel choice, its button and, once the channel is computed, its geometry; then
  // the input section with the transfer button.
  void AddChannelRows(ParameterGridPage& page, const RiprapCalcs::ERiprapBaseCalcs& structure,
                      bool sideSlopesShown);
  void AddChannelChoiceRows(ParameterGridPage& page, const RiprapCalcs::ERiprapBaseCalcs& structure,
                            bool sideSlopesShown);
  void AddChannelTransferRow(ParameterGridPage& page);
  // The choice of the channel (weir) analysis and its calculator button, enabled only for
  // a choice; a choice past the list is none (-1).
  void AddSourceChoice(ParameterGridPage& page, int typeId, const std::string& caption,
                       const std::string& button, int& choiceRow, int& buttonRow);
  // Warns of a value read outside its range (no result stands on it); true when it did.
  bool AddValueRangeProblem(ParameterGridPage& page) const;
  // "Results", or the reason the check refuses (the grid ends there); true for results.
  bool AddResultsHead(ParameterGridPage& page, const RiprapCalcs::ERiprapBaseCalcs& structure);
  // The class picked: the warning when the computed D50 exceeds every class, the rows a
  // structure adds before it (none when empty), and the class summary.
  void AddClassRows(ParameterGridPage& page, const RiprapCalcs::ERiprapBaseCalcs& structure,
                    const std::function<void()>& beforeSummary = {});
  // The design velocity's row with its note, and beneath it the notes on the structure's
  // results.
  static void AddDesignVelocityRow(ParameterGridPage& page,
                                   const RiprapCalcs::ERiprapBaseCalcs& structure);
  int AddRiprapShapeRow(ParameterGridPage& page, const RiprapCalcs::ERiprapBaseCalcs& structure);
  // The computed D50, in inches (mm) and in ft (m), the note beside the latter; with D30
  // before it where the structure computes one.
  static void AddD50Rows(ParameterGridPage& page, const RiprapCalcs::ERiprapBaseCalcs& structure,
                         const std::string& feetNote = std::string());
  template <typename Part>
  static void AddSizeRows(ParameterGridPage& page, const Part& structure) {
    page.ResultRow(RiprapCalcs::kComputedD30Result<Part>, structure);
    page.ResultRow(RiprapCalcs::kComputedD30FeetResult<Part>, structure);
    AddD50Rows(page, structure);
  }
  // The note that the riprap should be angular, for the structures without a shape choice.
  static void AddAngularShapeRow(ParameterGridPage& page);

  // The channel values into the inputs of the structure on show: every value
  // (overwrite), or only into inputs still 0 or less.
  void TakeChannelValues(bool overwrite);
  // Marks each input whose taken value differs from what its source now gives, with what
  // the source gives and the button that takes it.
  void MarkTakenValues(ParameterGridPage& page) const;

  void OnEditWritten(int row, CSpreadSheetTavik::EditEnd how);
  bool OnChoiceEdited(int row);
  bool OnValueEdited(int row);
  void OnGridButton(int row, int column);
  void OnChannelButton();
  void OnWeirButton();
  // The embankment's inputs from the weir values handed down.
  void TakeEmbankmentWeirValues(bool overwrite);
  void OnStructureTypeChange(int index);
  void OnFilterDesign();

  QComboBox* m_structureType;
  QPushButton* m_filterButton;
  RowMarks m_marks;
  GridInputRows m_valueRows;
};

}  // namespace RiprapDlg

// Edits the project's riprap analysis at the index (-1: the current one); true after OK.
// An index that names no riprap analysis opens nothing and writes nothing.
bool EditRiprapCalc(int index, QWidget* parent = nullptr);
bool EditCurrentRiprapCalc(QWidget* parent = nullptr);
// Edits the caller's analysis: OK copies the whole working copy back, Cancel leaves it.
bool EditEmbeddedRiprapCalc(RiprapCalcs::ERiprapCalcs& calc, QWidget* parent = nullptr);
