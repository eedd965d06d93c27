// The dialog of a design wave: grown by the wind over a fetch, or entered as a
// significant height and period, with the heights derived from it. It edits its own copy
// of the wave; only OK hands the copy back.
#pragma once

#include "calcs/protection/Wave.h"
#include "kit/DeferredGridRefill.h"
#include "kit/GridInputRows.h"
#include "kit/WrittenEditWatch.h"
#include "tavikutil/DialogTavik.h"
#include "tavikutil/SpreadSheetTavik.h"

class QWidget;

namespace WaveDlg {

class CDlgWave : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr int kGridId = 1014;
  // The grid row of the mode choice.
  static constexpr int kModeRow = 2;

  explicit CDlgWave(const WaveCalcs::EWave& wave, QWidget* parent = nullptr);

  const WaveCalcs::EWave& WorkingCopy() const { return m_wave; }
  CSpreadSheetTavik* Grid() const { return m_grid; }
  // The grid's rows that edit the wave's declared inputs.
  const GridInputRows& InputRows() const { return m_inputRows; }

 protected:
  void OnInitDialog() override;

 private:
  // Computes the wave and rebuilds the grid.
  void FillGrid();
  void SetColumnWidths();
  void OnEditWritten(int row, CSpreadSheetTavik::EditEnd how);
  bool OnChoiceEdited(int row);
  bool OnValueEdited(int row);

  WaveCalcs::EWave m_wave;
  CSpreadSheetTavik* m_grid;
  CDeferredGridRefill m_refill;
  CWrittenEditWatch m_edits;
  GridInputRows m_inputRows;
};

}  // namespace WaveDlg

// Edits the wave in the design-wave dialog: OK copies the dialog's wave back (true);
// Cancel leaves the wave as it was (false).
bool EditWave(WaveCalcs::EWave& wave, QWidget* parent = nullptr);
