// The dialog of one horizontal-grade inlet analysis: a parameter / value / units / notes
// grid with the six inputs and, once they are complete, the four results. It edits a
// copy of the project's calculator and writes it back only on OK.
#pragma once

#include <map>

#include "calcs/channel/NoSlopeInletCalc.h"
#include "calcs/channel/NoSlopeInletInputs.h"
#include "kit/DeferredGridRefill.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QWidget;

namespace NoSlopeDlg {

class CDlgNoSlopeInlet : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr int kGridId = 1014;

  // index: the project's horizontal-grade inlet analysis to edit (already resolved).
  explicit CDlgNoSlopeInlet(int index, QWidget* parent = nullptr);

  CSpreadSheetTavik* Grid() const { return m_grid; }

 protected:
  void OnInitDialog() override;
  void accept() override;

 private:
  // Recomputes the working copy and rebuilds the whole grid from it.
  void FillGrid();
  void OnEndEditGrid(int row, int column);

  NoSlopeCalc::ENoSlopeCalc m_calc;
  CSpreadSheetTavik* m_grid;
  // The input each row of the grid edits, by row: a typed value finds its input so.
  std::map<int, const NoSlopeCalc::NoSlopeInput*> m_rowInputs;
  int m_index;
  CDeferredGridRefill m_refill;
};

// The project index of the horizontal-grade inlet analysis that an editor asked for
// index would edit (-1 standing for the current analysis); -1 when there is none.
int ResolveNoSlopeIndex(int index);

}  // namespace NoSlopeDlg

// Edits the project's horizontal-grade inlet analysis at the index (-1: the current
// one); true after OK. An index that names no such analysis opens nothing, writes
// nothing and says so.
bool EditNoSlopeCalc(const int& index, QWidget* parent = nullptr);
bool EditCurrentNoSlopeCalc(QWidget* parent = nullptr);
