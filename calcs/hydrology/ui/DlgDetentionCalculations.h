// The detention basin dialog: the hub from which the basin's storage, its outflow
// structures and its inflow hydrograph are defined, with the initial storage, a
// read-only table of elevation, storage and discharge, the routing's results in the
// series editor and the basin's two plots. It edits a basin of its own; the editor
// entries below decide where that basin comes from and where it goes after OK. Values
// are stored in U.S. customary units and shown in SI when the project is.
#pragma once

#include <array>

#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/DetentionInputs.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikFloat;
class CSpreadSheetTavik;
class QLabel;
class QPushButton;

namespace DetentionDlg {

class CDlgDetentionCalculations : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 249;
  // Control ids.
  static constexpr int kInitialStorageId = 1000;
  // The boxes of the drawdown limits, in the order of DetentionCalcs::kRoutingLimits.
  static constexpr int kFirstLimitId = 1001;
  static constexpr int kPlotId = 1015;
  static constexpr int kStorageUnitsId = 1130;
  static constexpr int kGridId = 1153;
  static constexpr int kResultsGridId = 1154;
  static constexpr int kDefineStorageId = 2171;
  static constexpr int kDefineOutflowId = 2172;
  static constexpr int kDefineInflowId = 2173;
  static constexpr int kRouteHydrographId = 2174;
  static constexpr int kPlotHydrographsId = 2175;
  static constexpr int kStorageCurveId = 2176;

  // The dialog's basin starts as a copy of the given one.
  explicit CDlgDetentionCalculations(const DetentionCalcs::EDetentionCalcs& basin,
                                     QWidget* parent = nullptr);

  const DetentionCalcs::EDetentionCalcs& Basin() const { return m_calc; }
  CSpreadSheetTavik* Grid() const { return m_grid; }
  CSpreadSheetTavik* ResultsGrid() const { return m_results; }

  // Computes the basin as a batch run does and says, before closing, that a basin without an
  // inflow hydrograph is not routed.
  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void BuildControls();
  QPushButton* AddButton(const char* text, int id, void (CDlgDetentionCalculations::*handler)());
  // Each button needs the input before it: storage, then outflow, then inflow.
  void UpdateButtonStates();
  // Recomputes the composite outflow curve when the storage changed, routes, and shows
  // the elevation-storage-discharge table.
  void FillGrid();
  // The results of the last routing as the report prints them: the inflow's and the routed
  // outflow's summaries, the basin's highest storage and water surface; after a routing that
  // failed, why it failed and no values.
  void ShowRoutingResults();
  // Routes with the initial storage as shown; false when the routing failed, which shows
  // one message: the routing's reason, or failureMessage where it gave none.
  bool Route(const char* failureMessage);
  // A declared input of the basin typed in its box: stored where its range holds it, and the
  // results follow it.
  void OnBasinInputChanged(CEditTavikFloat& box, const DetentionCalcs::BasinInput& input);
  void OnDefineStorage();
  void OnDefineOutflow();
  void OnDefineInflow();
  void OnRouteHydrograph();
  void OnStorageCurve();
  void OnPlot();
  void OnPlotHydrographs();

  DetentionCalcs::EDetentionCalcs m_calc;
  CSpreadSheetTavik* m_grid = nullptr;
  CSpreadSheetTavik* m_results = nullptr;
  // Whether the last routing gave the basin's results.
  bool m_routed = false;
  CEditTavikFloat* m_initialStorage = nullptr;
  // The drawdown limits' rows, shown where the basin holds the limit when the dialog opens.
  static constexpr std::size_t kLimits = std::size(DetentionCalcs::kRoutingLimits);
  std::array<CEditTavikFloat*, kLimits> m_limits{};
  std::array<QLabel*, kLimits> m_limitCaptions{};
  std::array<QLabel*, kLimits> m_limitUnits{};
  // What the initial storage and the limits were shown with: a refused entry keeps the stored
  // value exactly.
  CTypedFields m_typed;
  QLabel* m_storageUnits = nullptr;
  QPushButton* m_defineOutflow = nullptr;
  QPushButton* m_defineInflow = nullptr;
  QPushButton* m_routeHydrograph = nullptr;
  QPushButton* m_plotHydrographs = nullptr;
  QPushButton* m_storageCurve = nullptr;
  QPushButton* m_plot = nullptr;
};

}  // namespace DetentionDlg

// The editor entries; each runs the dialog modally and is true after OK.
// The project's detention basin at the index, replaced by the dialog's basin after OK.
// An index that names no detention basin opens nothing and is false.
bool EditDetentionCalc(int index, QWidget* parent = nullptr);
// The project's current calculator, as EditDetentionCalc.
bool EditCurrentDetentionCalc(QWidget* parent = nullptr);
// A basin held by the caller, copied in whole and back whole after OK.
bool EditEmbeddedDetentionCalc(DetentionCalcs::EDetentionCalcs& basin, QWidget* parent = nullptr);
