// The rational method dialog: one grid with the runoff coefficient, area, rainfall
// intensity, time of concentration and the flow computed from them, and button cells
// that compute the intensity from IDF curves, optimise the flow and build the runoff
// hydrograph. Every edit recomputes the flow and rebuilds the grid.
//
// The dialog edits its own copy of the analysis; the editor entries below decide where it
// comes from and where it goes after OK. The IDF and time of concentration dialogs may
// change other analyses of the project (a channel made through "<Create New>"): Cancel
// puts the project's analyses back as they were when the dialog was made. Values are
// stored in U.S. customary units and shown in SI when the project is.
#pragma once

#include <optional>
#include <string>

#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/RationalInputs.h"
#include "core/ProjectCalcGuard.h"
#include "kit/DeferredGridRefill.h"
#include "kit/GridInputRows.h"
#include "tavikutil/DialogTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

class QLabel;

namespace RationalDlg {

class CDlgRationalCalculations : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 248;
  static constexpr int kGridId = 1000;
  static constexpr int kRefusalId = 1001;

  // The dialog's analysis starts as a copy of the given one; the project as it is now is
  // what Cancel puts back.
  explicit CDlgRationalCalculations(const RationalCalcs::ERationalCalcs& rational,
                                    QWidget* parent = nullptr);

  const RationalCalcs::ERationalCalcs& Rational() const { return m_calc; }
  CSpreadSheetTavik* Grid() const { return m_grid; }

  // The hydrograph takes the analysis's name, flow and time of concentration, and a
  // built one is built again from them, unless an input lies outside its range.
  void accept() override;
  void OnCancel() override;

 protected:
  void OnInitDialog() override;

 private:
  // Recomputes the analysis (the flow) with messages; the flow shows empty after a
  // failure. An input outside its range is named below the grid instead, the analysis
  // left as it stands.
  void Recompute();
  // Rebuilds the whole grid from the analysis.
  void RebuildGrid();
  void FillGrid();
  int CountRows() const;
  void AddLabelRow(int& row, const std::string& label, const std::string& units);
  // The row of a declared input, which it remembers.
  void AddInputRow(int& row, const RationalCalcs::RationalInput& input);
  // The computed flow's row, read-only.
  void AddFlowRow(int& row);
  void AddTextRow(int& row, const std::string& label, const std::string& text);
  void AddButtonRow(int& row, const std::string& label, const std::string& caption, bool enabled);
  void FitColumns();

  void OnBeginLabelEdit(int row, int column);
  void OnEndLabelEdit(int row, int column);
  void OnEditEnded(int row, int column, CSpreadSheetTavik::EditEnd how);
  // The typed value (shown units) into the analysis.
  void ApplyCellEdit(int row, double shown);
  void OnGridButton(int row, int column);
  void RunIDFDialog();
  void RunHydrographDialog();
  void OptimizeFlow();

  RationalCalcs::ERationalCalcs m_calc;
  // The project's analyses when the dialog was made; Cancel puts them back.
  KorvaneProject::EProjectCalcGuard m_projectGuard;
  CSpreadSheetTavik* m_grid;
  QLabel* m_refusal;
  CDeferredGridRefill m_refill;
  // Whether the last computation gave a flow.
  bool m_computed = true;
  // The text of the value cell being edited, when its editor opened: an edit that leaves
  // it as it was keeps the stored value exactly.
  std::optional<std::string> m_textBeforeEdit;
  // The rows of the declared inputs and of the buttons, recorded by FillGrid.
  GridInputRows m_inputRows;
  int m_idfRow = 0;
  int m_optimizeRow = 0;
  int m_hydrographRow = 0;
};

}  // namespace RationalDlg

// The editor entries; each runs the dialog modally and is true after OK. Cancel leaves
// the project as it was, analyses that the sub-dialogs changed or added included.
// The project's rational analysis at the index (-1: the current analysis), which takes the
// edit after OK: its hydrograph and IDF records, then its coefficient, intensity, flow,
// area and time of concentration, and whether the intensity comes from the IDF curves;
// its name, notes, GUID and shared-IDF flag stay. An index that names no rational
// analysis opens nothing, writes nothing and is false.
bool EditRationalCalc(int index, QWidget* parent = nullptr);
// The project's current analysis, as EditRationalCalc.
bool EditCurrentRationalCalc(QWidget* parent = nullptr);
// An analysis held by the caller, copied in whole and back whole after OK.
bool EditEmbeddedRationalCalc(RationalCalcs::ERationalCalcs& rational, QWidget* parent = nullptr);
