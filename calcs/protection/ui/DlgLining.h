// The dialog of one channel lining design analysis: a lining type list and one grid
// page per lining type with the channel on top, the lining's inputs in the middle and the
// results at the bottom. Every accepted edit is stored into a working copy, the copy is
// computed again and the page rebuilt. It edits a project analysis or an analysis held
// by its caller; only OK writes back, and Cancel also puts back every project analysis
// that the channel button changed or added.
#pragma once

#include <string>
#include <vector>

#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "calcs/protection/ui/ProtectionGridDialog.h"
#include "kit/GridInputRows.h"

class ParameterGridPage;
class QComboBox;
class QWidget;

namespace LiningDlg {

class CDlgLining : public CProtectionGridDialog<LiningCalcs::ELiningCalcs> {
  Q_OBJECT

 public:
  static constexpr int kLiningTypeLabelId = 2106;
  static constexpr int kLiningTypeComboId = 29;
  // The channel choice and its button in every page.
  static constexpr int kChannelRow = 2;
  static constexpr int kChannelButtonRow = 3;

  // index: the project's lining analysis to edit (already resolved), or -1 with
  // `embedded` for the analysis the caller holds.
  CDlgLining(const LiningCalcs::ELiningCalcs& calc, int index, QWidget* parent = nullptr);

  // The page's rows of the lining's declared inputs, each with the input it edits.
  const GridInputRows& InputRows() const { return m_inputRows; }

 protected:
  void OnInitDialog() override;
  void accept() override;
  // The columns follow the grid's width, so that every note shows without scrolling.
  void DialogResized(int dx, int dy) override;

 private:
  // The grid rows that hold the page's choices and its note button; -1 when the page has
  // none.
  struct RowMarks {
    int channel = -1;
    int soilType = -1;
    int condition = -1;
    int growthForm = -1;
    int manningsInput = -1;
    int riprapShape = -1;
    int soilClass = -1;
    int recpType = -1;
    int seeNote = -1;
  };

  // Computes the working copy and rebuilds the page of its lining type.
  void FillGrid() override;
  void FillCommonHead(ParameterGridPage& page);
  void FillRiprapGrid(ParameterGridPage& page);
  void FillVegetationGrid(ParameterGridPage& page);
  void FillRECPGrid(ParameterGridPage& page);
  void FillGabionGrid(ParameterGridPage& page);
  // In place of the channel's results while the linings hold no geometry: why the channel
  // failed, as a warning, or the note that it is still to be computed.
  void AddGeometryNote(ParameterGridPage& page) const;
  // The page's column widths, widened to their texts and fitted to the grid's width.
  void SetColumnWidths(int page);
  // The rows after the inputs while the results cannot be shown: the reason, and the
  // engine's messages of the last compute as warnings.
  bool AddResultsHeading(ParameterGridPage& page, const LiningCalcs::ELiningBaseCalcs& lining,
                         bool inputComplete);

  void OnEditWritten(int row, CSpreadSheetTavik::EditEnd how);
  bool OnChoiceEdited(int row);
  bool OnValueEdited(int row);
  void OnGridButton(int row, int column);
  void OnChannelButton();
  void OnLiningTypeChange(int index);

  QComboBox* m_liningType;
  RowMarks m_marks;
  GridInputRows m_inputRows;
  // The messages of the page's last compute, shown as warning rows.
  LiningCalcs::LiningOutcome m_outcome;
};

}  // namespace LiningDlg

// Edits the project's lining analysis at the index (-1: the current one); true after OK.
// An index that names no lining analysis opens nothing and writes nothing.
bool EditLiningCalc(int index, QWidget* parent = nullptr);
bool EditCurrentLiningCalc(QWidget* parent = nullptr);
// Edits the caller's analysis: OK copies the whole working copy back, Cancel leaves it.
bool EditEmbeddedLiningCalc(LiningCalcs::ELiningCalcs& calc, QWidget* parent = nullptr);
// The batch dialog: kind 0 edits a copy of the project's lining analysis at the index and
// writes it back after OK; any other kind, or an index without a lining analysis, is
// refused.
bool EditLiningInBatch(int index, int dialogKind);
