// The particle count dialog: the transects of one particle-count gradation in a list,
// buttons that add, edit (in the x/y series editor), delete and plot them, and the size
// classes with their counts, cumulative counts and cumulative percent finer in a grid.
// A count that comes from photographs is only shown: its transects can be viewed, not
// added or deleted. The dialog edits its own copy of the count.
#pragma once

#include "calcs/gradation/ParticleCountCalcs.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QListWidget;
class QPushButton;

namespace WolmanCountDlg::ParticleCountDlg {

class CDlgParticleCount : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4568;
  // Control ids.
  static constexpr int kGridId = 1014;
  static constexpr int kTransectListId = 1141;
  static constexpr int kAddTransectId = 1089;
  static constexpr int kEditTransectId = 16;
  static constexpr int kDeleteTransectId = 15;
  static constexpr int kPlotResultsId = 1015;

  explicit CDlgParticleCount(const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& count,
                             QWidget* parent = nullptr);

  const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& Count() const { return m_count; }

 protected:
  void OnInitDialog() override;

 private:
  void BuildControls();
  // The list's selection becomes the selected transect.
  void OnSelectTransect();
  // Renames the transects of an editable count by their position, lists them with the
  // selected one selected and refills the grid.
  void ShowList();
  void OnAddTransect();
  void OnEditTransect();
  void OnDeleteTransect();
  void OnPlotResults();
  // Computes the count and shows its classes, or the request for a transect.
  void FillGrid();
  void FillClassRows();

  WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs m_count;
  CSpreadSheetTavik* m_grid = nullptr;
  QListWidget* m_list = nullptr;
  QPushButton* m_add = nullptr;
  QPushButton* m_edit = nullptr;
  QPushButton* m_delete = nullptr;
  QPushButton* m_plot = nullptr;
  // The selected transect; -1 for none.
  int m_selection = 0;
};

}  // namespace WolmanCountDlg::ParticleCountDlg

// Runs the dialog on a copy of the count; after OK the count takes the edit (true), after
// Cancel it stays as it was (false).
bool EditEmbeddedParticleCountCalc(WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& count,
                                   QWidget* parent = nullptr);
