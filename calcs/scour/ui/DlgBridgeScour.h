// The dialog of one bridge scour analysis: a list of the five scour components, a list
// of the selected component's methods, and a parameter / value / units / notes grid
// that shows that component's inputs, warnings and results, rebuilt after every change.
// It edits a copy of the project's analysis and writes it back only on OK.
#pragma once

#include <memory>

#include "calcs/scour/BridgeScourCalc.h"
#include "calcs/scour/ScourPageRows.h"
#include "kit/DeferredGridRefill.h"
#include "tavikutil/DialogTavik.h"

class CSpreadSheetTavik;
class QComboBox;
class QWidget;

namespace BridgeScourDlg {

class CBridgeScourPage;

class CDlgBridgeScour : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 4579;
  static constexpr int kGridId = 1014;
  static constexpr int kLocationListId = 1181;
  static constexpr int kMethodListId = 1182;

  // index: the project's bridge scour analysis to edit (already resolved).
  explicit CDlgBridgeScour(int index, QWidget* parent = nullptr);
  ~CDlgBridgeScour() override;

  CSpreadSheetTavik* Grid() const { return m_grid; }
  const BridgeScour::EBridgeScourCalc& WorkingCopy() const { return m_calc; }
  // The grid row that edits the declared input (ScourInputs.h); -1 when none shows it.
  int RowOf(const void* input) const;

 protected:
  void OnInitDialog() override;
  void accept() override;

 private:
  void FillMethodList();
  // Rebuilds the whole grid from the working copy; its page computes the component.
  void FillGrid();
  void WidenToShowAllColumns();
  void OnSelChangeLocation(int index);
  void OnSelChangeMethod(int index);
  void OnGridEndEdit(int row, int column);
  void OnGridButton(int row, int column);
  // The page of the selected component.
  std::unique_ptr<CBridgeScourPage> Page() const;
  // The page's row that the grid row shows; null for the header or a row past the page.
  const BridgeScour::EScourPageRow* ShownRow(int row) const;

  BridgeScour::EBridgeScourCalc m_calc;
  // The rows the grid shows, each with the input it edits.
  BridgeScour::EScourPage m_shown;
  CSpreadSheetTavik* m_grid;
  QComboBox* m_locationList;
  QComboBox* m_methodList;
  int m_index;
  CDeferredGridRefill m_refill;
};

// The project index of the bridge scour analysis that an editor asked for index would
// edit (-1 standing for the current analysis); -1 when there is none.
int ResolveBridgeScourIndex(int index);

}  // namespace BridgeScourDlg

// Edits the project's bridge scour analysis at the index (-1: the current one); true
// after OK. An index that names no such analysis opens nothing, writes nothing and
// says so.
bool EditBridgeScour(const int& index, QWidget* parent = nullptr);
bool EditCurrentBridgeScour(QWidget* parent = nullptr);
