// The IDF computation of a rational-method analysis: the kind of storm data and the
// storm data themselves, the six fitted IDF curves as a table, an equation and a plot,
// the choice of one curve and of the time of concentration (entered, or computed from
// its flow segments, with an optional minimum), and the rainfall intensity that follows.
// The table and the curves can be exported as a text file.
//
// The dialog edits its own copy of the IDF record; the caller takes it back after
// "Done". Escape and the window's close button cancel: the project's analyses, which
// the time of concentration dialog may change, are then put back as they were when the
// dialog was made. Values are stored in U.S. customary units; intensities are shown in
// mm/hr when the project is in SI (the equation's coefficients stay in U.S. units).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calcs/hydrology/IDFCalcs.h"
#include "core/ProjectCalcGuard.h"
#include "kit/TypedFields.h"
#include "tavikutil/DialogTavik.h"

class CEditTavikFloat;
class EPlot;
class PlotCanvas;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace RationalDlg::IDFDlg {

class CDlgIDFRational : public CDialogTavik {
  Q_OBJECT

 public:
  static constexpr unsigned kTemplateId = 3421;
  static constexpr int kHydro35RadioId = 4;
  static constexpr int kNOAARadioId = 5;
  static constexpr int kUserRadioId = 6;
  static constexpr int kTcId = 13;
  static constexpr int kMinTcId = 14;
  static constexpr int kStormDataId = 17;
  static constexpr int kComputeIntensityId = 18;
  static constexpr int kTableId = 19;
  static constexpr int kPlotId = 20;
  static constexpr int kSpecifiedTcId = 44;
  static constexpr int kComputeTcId = 45;
  static constexpr int kTcLabelId = 51;
  static constexpr int kTcUnitId = 52;
  static constexpr int kMinTcUnitId = 53;
  static constexpr int kTimeOfConcentrationId = 56;
  static constexpr int kExportId = 61;
  static constexpr int kEquationId = 66;
  static constexpr int kFootnoteId = 67;
  // The note under the equation where the selected curve stands for no real storm.
  static constexpr int kFitNoteId = 68;
  static constexpr int kDefineParametersId = 1087;
  static constexpr int kMinTcCheckId = 1126;
  static constexpr int kIntensityId = 1414;

  explicit CDlgIDFRational(QWidget* parent = nullptr);
  ~CDlgIDFRational() override;

  // The record to edit, before the dialog is shown.
  void SetRecord(const IDFCalcs::EIDFCalcs& idf) { m_idf = idf; }
  const IDFCalcs::EIDFCalcs& Record() const { return m_idf; }
  // The plot of the curves; null before the dialog is shown.
  EPlot* Plot() const { return m_plot.get(); }
  const std::vector<std::string>& TableLines() const { return m_tableLines; }

  // "Done": takes the chosen curve and the entered time of concentration and computes
  // the intensity (warning when no curve is chosen); the dialog closes in any case.
  void accept() override;
  // Puts the project's analyses back as they were when the dialog was made.
  void OnCancel() override;

 protected:
  void OnInitDialog() override;

 private:
  QWidget* MakeStormGroup();
  QWidget* MakeTimeGroup();
  QWidget* MakeIntensityGroup();
  QWidget* MakeCurvesColumn();
  void ConnectHandlers();

  void OnDefineStormData();
  // The input dialog on a copy of the storm data with the chosen kind; true when it
  // handed back data whose curves are computed.
  bool RunStormDataDialog();
  // Checks the radio of the record's kind of data (any unknown kind counts as user data).
  void CheckDataKind();
  void OnSpecifiedTc();
  void OnComputeTc();
  void OnTcKillFocus();
  void OnMinTcChange();
  void OnMinTcKillFocus();
  void OnMinTcCheck();
  void OnDefineParameters();
  void OnCurveSelChange();
  void OnComputeIntensity();
  void OnExportTable();
  // Asks for the export file; false when the user cancelled.
  bool ChooseExportFile();

  // With nothing chosen, the only curve the data give is chosen.
  void TakeTheOnlyCurve();
  // The intensity of the chosen curve at the time of concentration in use, computed again
  // without a message; none (0) without a curve, a time or an intensity there.
  void FollowTheCurve();
  void ShowIntensity();
  void ShowTimeOfConcentration();
  void ShowEquationText();
  std::string GetEquationText() const;
  void UpdateTimeOfConcentration();
  void ComputeSelectedIntensity();
  void UpdateTcAndIntensity();
  void FillTable();
  void DrawCurves();
  // The entered time of concentration takes the field's value when it was typed in.
  void TakeTypedTc(IDFCalcs::EIDFCalcs& idf) const;
  // The chosen curve and, where the time is specified, the typed time into the record, as
  // OK takes them.
  void TakeShown(IDFCalcs::EIDFCalcs& idf) const;
  void ShowTc();
  void ShowMinTc();
  int SelectedLine() const;
  // A heading line or nothing is selected.
  bool NoCurveSelected() const;
  void WarnNoCurve() const;

  IDFCalcs::EIDFCalcs m_idf;
  PlotCanvas* m_canvas;
  QListWidget* m_table;
  QRadioButton* m_kindRadios[3];
  QPushButton* m_stormButton;
  QPushButton* m_computeButton;
  QRadioButton* m_specifiedTc;
  QRadioButton* m_computeTc;
  QLabel* m_equation;
  QLabel* m_fitNote;
  QLabel* m_footnote;
  QLabel* m_intensity;
  QLabel* m_timeOfConcentration;
  QLabel* m_tcLabel;
  QLabel* m_tcUnit;
  QPushButton* m_exportButton;
  QPushButton* m_defineParameters;
  QCheckBox* m_minTcCheck;
  CEditTavikFloat* m_tc;
  CEditTavikFloat* m_minTc;
  std::unique_ptr<EPlot> m_plot;
  std::vector<std::string> m_tableLines;
  std::string m_exportFileName;
  std::string m_exportPath;
  KorvaneProject::EProjectCalcGuard m_projectGuard;
  // The times as shown: a field left alone, or one whose entry was refused, hands back
  // its stored value exactly.
  CTypedFields m_typedTimes;
};

}  // namespace RationalDlg::IDFDlg
