/*
 * Edits an IDF record, m_idf, from storm data through the choice of a curve to a rainfall
 * intensity. Storm data give the curves, which fill the table and the plot; the selected table
 * line and the time of concentration then give the intensity. The time is either typed or totalled
 * from flow path segments, and the two radio buttons decide which. Handlers write into m_idf first
 * and refresh the texts from it afterwards, so a new handler must keep that order. The table's
 * selection is the working choice of curve, copied to m_curveIndex before an intensity is
 * computed, and code that sets it blocks the table's signals to avoid running the handler.
 */
#include "calcs/hydrology/ui/DlgIDFRational.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/IDFTable.h"
#include "calcs/hydrology/RationalInputs.h"
#include "calcs/hydrology/TimeResults.h"
#include "calcs/hydrology/ui/DlgIDFInput.h"
#include "calcs/hydrology/ui/RunTimeOfConcentrationDialog.h"
#include "core/MessageReporter.h"
#include "core/ShownQuantity.h"
#include "kit/DeclaredFields.h"
#include "kit/DisplayUnits.h"
#include "kit/ProjectFileDialogs.h"
#include "kit/RangeRefusal.h"
#include "kit/SavedRecord.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/EditTavik.h"
#include "tavikutil/Plot.h"
#include "tavikutil/PlotData.h"
#include "tavikutil/PlotWindow.h"

namespace RationalDlg::IDFDlg {
namespace {

using IDFInputCalcs::EIDFInterval;
using IDFInputCalcs::kNumPeriods;

constexpr int kTcDecimals = 2;
constexpr const RationalCalcs::IDFInput& kMinimumTc =
    RationalCalcs::IDFInputs::kMinimumTimeOfConcentration;
constexpr int kPlotChartType = 304;
constexpr int kNoSymbol = -1;
// The plot's duration axis (min) and its points: 0.1 min, then every minute to 59.
constexpr double kPlotFirstMinute = 5.0;
constexpr double kPlotLastMinute = 60.0;
constexpr int kPlotPoints = 60;
// Room above the highest curve at 5 min, in the shown unit; the axis of an empty plot.
constexpr double kPlotHeadroom = 3.0;

// In the order of the periods in the results, since DrawCurves uses one position for both.
const char* const kCurveNames[kNumPeriods] = {"2 yr", "5 yr", "10 yr", "25 yr", "50 yr", "100 yr"};
const char* const kNoCurveMessage = "Please select one of the IDF curves.";

// A number as printf's "%.<digits>g" writes it under the "C" locale.
std::string SignificantText(double value, int digits) {
  // The classic locale keeps the decimal point whatever the program's global locale is. The digits
  // are significant ones and trailing zeros drop out: with 4 digits 96.6149 becomes 96.61 and
  // 16.80 becomes 16.8.
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::setprecision(digits) << value;
  return text.str();
}

// Point 0 is moved off zero, where a curve with B = 0 would have t + B = 0 and no intensity. From
// point 1 on the index is the minute itself, up to 59.
double PlotDuration(int point) {
  return point == 0 ? 0.1 : static_cast<double>(point);
}

QLabel* MakeLabel(const char* text, int id, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  if (id != 0) {
    SetControlId(label, id);
  }
  return label;
}

QPushButton* MakeButton(const char* text, int id, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  SetControlId(button, id);
  // Push buttons in a dialog are auto-default, so without this the Enter key in a number box could
  // press one of them.
  button->setAutoDefault(false);
  return button;
}

// A declared result of the IDF record as its report line prints it, after its label and two
// blanks.
QString ResultText(const KeywordCards::ResultField<IDFCalcs::EIDFCalcs>& result,
                   const IDFCalcs::EIDFCalcs& idf) {
  // Label, number and unit come from the result's declaration, so the dialog follows the project's
  // units without any conversion here.
  const KeywordCards::ShownQuantity shown = KeywordCards::DialogRow(result, idf, ShowsSI());
  return QString::fromStdString(shown.label + ":  " + KeywordCards::ResultNumber(shown) + " " +
                                shown.unit);
}

CEditTavikFloat* MakeTimeBox(int id, QWidget* parent) {
  auto* box = new CEditTavikFloat(parent);
  SetControlId(box, id);
  box->SetPrec(kTcDecimals);
  return box;
}

}  // namespace

CDlgIDFRational::CDlgIDFRational(QWidget* parent) : CDialogTavik(kTemplateId, parent) {
  // The record is compared as it would be if the dialog were accepted now: TakeShown adds the
  // choices that still stand only in the widgets to the record it is given, not to m_idf.
  WatchRecord([this] {
    return SavedRecord::AsTaken(m_idf, [this](IDFCalcs::EIDFCalcs& taken) { TakeShown(taken); });
  });
  setWindowTitle(QStringLiteral("Rational Method -- IDF Computation"));
  auto* left = new QVBoxLayout;
  left->addWidget(MakeStormGroup());
  left->addWidget(MakeTimeGroup());
  left->addWidget(MakeIntensityGroup());
  m_exportButton = MakeButton("Export IDF table...", kExportId, this);
  left->addWidget(m_exportButton);
  left->addStretch();

  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(MakeCurvesColumn(), 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Done"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);
  ConnectHandlers();
}

// Defined here because destroying m_plot needs EPlot as a complete type.
CDlgIDFRational::~CDlgIDFRational() = default;

QWidget* CDlgIDFRational::MakeStormGroup() {
  auto* group = new QGroupBox(QStringLiteral("IDF curve computation"), this);
  auto* layout = new QVBoxLayout(group);
  const char* const kinds[3] = {"Hydro 35 Data (Eastern US)", "NOAA Atlas 2 Data (Western US)",
                                "User Supplied Data"};
  // The button's position is the value of m_dataType, as RunStormDataDialog and CheckDataKind rely
  // on. The order of the texts and the run of control ids from kHydro35RadioId must stay in step
  // with it.
  for (int kind = 0; kind < 3; ++kind) {
    m_kindRadios[kind] = new QRadioButton(QString::fromUtf8(kinds[kind]), group);
    SetControlId(m_kindRadios[kind], kHydro35RadioId + kind);
    layout->addWidget(m_kindRadios[kind]);
  }
  m_stormButton = MakeButton("Define Storm Data...", kStormDataId, group);
  layout->addWidget(m_stormButton);
  return group;
}

QWidget* CDlgIDFRational::MakeTimeGroup() {
  auto* group = new QGroupBox(QStringLiteral("Time of Concentration"), this);
  auto* layout = new QGridLayout(group);
  m_timeOfConcentration =
      MakeLabel("Time of Concentration = 0.00 min", kTimeOfConcentrationId, group);
  layout->addWidget(m_timeOfConcentration, 0, 0, 1, 4);
  m_specifiedTc = new QRadioButton(QStringLiteral("Specified tc"), group);
  SetControlId(m_specifiedTc, kSpecifiedTcId);
  m_computeTc = new QRadioButton(QStringLiteral("Compute tc "), group);
  SetControlId(m_computeTc, kComputeTcId);
  layout->addWidget(m_specifiedTc, 1, 0, 1, 2);
  layout->addWidget(m_computeTc, 1, 2, 1, 2);
  m_tcLabel = MakeLabel("tc:", kTcLabelId, group);
  m_tc = MakeTimeBox(kTcId, group);
  // The range refuses impossible times while typing; the lower limit that the user sets as a
  // minimum is applied separately, when the edit ends.
  RefuseOutsideRange(*m_tc, HydrologyRanges::kTimeOfConcentration);
  m_tcUnit = MakeLabel("(min)", kTcUnitId, group);
  layout->addWidget(m_tcLabel, 2, 0);
  layout->addWidget(m_tc, 2, 1);
  layout->addWidget(m_tcUnit, 2, 2);
  m_defineParameters = MakeButton("Define Parameters...", kDefineParametersId, group);
  // Flow path parameters matter just for a computed time, so the button waits until OnComputeTc
  // enables it.
  m_defineParameters->setEnabled(false);
  layout->addWidget(m_defineParameters, 3, 0, 1, 4);
  m_minTcCheck = new QCheckBox(QString::fromUtf8(DeclaredCaption(kMinimumTc).c_str()), group);
  SetControlId(m_minTcCheck, kMinTcCheckId);
  m_minTc = MakeTimeBox(kMinTcId, group);
  RefuseOutsideRange(*m_minTc, *kMinimumTc.range);
  layout->addWidget(m_minTcCheck, 4, 0);
  layout->addWidget(m_minTc, 4, 1);
  auto* minTcUnit = MakeLabel("", kMinTcUnitId, group);
  minTcUnit->setText(DeclaredUnitText(kMinimumTc));
  layout->addWidget(minTcUnit, 4, 2);
  return group;
}

QWidget* CDlgIDFRational::MakeIntensityGroup() {
  auto* group = new QGroupBox(QStringLiteral("Intensity Computation"), this);
  auto* layout = new QVBoxLayout(group);
  m_computeButton = MakeButton("Compute Intensity", kComputeIntensityId, group);
  layout->addWidget(m_computeButton);
  m_intensity = MakeLabel("Intensity = 0.0", kIntensityId, group);
  layout->addWidget(m_intensity);
  return group;
}

QWidget* CDlgIDFRational::MakeCurvesColumn() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  m_table = new QListWidget(column);
  SetControlId(m_table, kTableId);
  // The table's columns line up only in a fixed-pitch font.
  m_table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const QFontMetrics metrics(m_table->font());
  // Wide enough for 64 characters of the fixed-pitch font. The horizontal scroll bar is switched
  // off, so table lines longer than the widget would be cut off.
  m_table->setMinimumWidth(metrics.horizontalAdvance(QString(64, QLatin1Char('0'))));
  // Room for eight text lines, the frame on both sides and 8 pixels to spare, without counting the
  // lines that the table really gets.
  m_table->setFixedHeight(metrics.lineSpacing() * 8 + 2 * m_table->frameWidth() + 8);
  m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(m_table);
  m_equation = MakeLabel("IDF equation text", kEquationId, column);
  layout->addWidget(m_equation);
  m_fitNote = MakeLabel("", kFitNoteId, column);
  m_fitNote->setWordWrap(true);
  // Stays hidden, taking no room in the column, until ShowEquationText has a note for the selected
  // curve.
  m_fitNote->hide();
  layout->addWidget(m_fitNote);
  m_canvas = new PlotCanvas(column);
  SetControlId(m_canvas, kPlotId);
  m_canvas->setMinimumSize(480, 320);
  layout->addWidget(m_canvas, 1);
  m_footnote = MakeLabel("* IDF equation is given in U.S. Customary Units", kFootnoteId, column);
  layout->addWidget(m_footnote);
  return column;
}

// The clicked signals come from the user and not from setChecked, so OnInitDialog has to call the
// mode handlers itself. currentRowChanged also fires when code moves the selection, hence the
// signal blockers around such calls. The tc box is read when editing ends, whereas the minimum is
// also stored on each edit.
void CDlgIDFRational::ConnectHandlers() {
  connect(m_stormButton, &QPushButton::clicked, this, [this] { OnDefineStormData(); });
  connect(m_computeButton, &QPushButton::clicked, this, [this] { OnComputeIntensity(); });
  connect(m_exportButton, &QPushButton::clicked, this, [this] { OnExportTable(); });
  connect(m_specifiedTc, &QRadioButton::clicked, this, [this] { OnSpecifiedTc(); });
  connect(m_computeTc, &QRadioButton::clicked, this, [this] { OnComputeTc(); });
  connect(m_defineParameters, &QPushButton::clicked, this, [this] { OnDefineParameters(); });
  connect(m_minTcCheck, &QCheckBox::clicked, this, [this] { OnMinTcCheck(); });
  connect(m_table, &QListWidget::currentRowChanged, this, [this] { OnCurveSelChange(); });
  connect(m_tc, &QLineEdit::editingFinished, this, [this] { OnTcKillFocus(); });
  connect(m_minTc, &QLineEdit::textEdited, this, [this] { OnMinTcChange(); });
  connect(m_minTc, &QLineEdit::editingFinished, this, [this] { OnMinTcKillFocus(); });
}

void CDlgIDFRational::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  // The box is filled before a mode is chosen, because the mode handlers enable or disable it but
  // do not load it.
  ShowTc();
  if (m_idf.m_tcEntered) {
    m_specifiedTc->setChecked(true);
    OnSpecifiedTc();
  } else {
    m_computeTc->setChecked(true);
    OnComputeTc();
  }
  CheckDataKind();
  // Data that give no curves change nothing; they are reported when the user defines
  // them, not each time the dialog opens.
  m_idf.m_idfInput.ComputeCurves(true);
  // Needs the curves computed just before, since the table lines are made from the results and not
  // stored with the record.
  FillTable();
  {
    // Restoring the stored choice must not count as a new one: the handler would recompute the
    // intensity, or warn when the record has no curve yet.
    const QSignalBlocker blocker(m_table);
    m_table->setCurrentRow(m_idf.m_curveIndex);
  }
  // Only a record without a chosen curve gets a new intensity here. One that already has a curve
  // keeps its stored intensity, so opening the dialog does not alter it.
  if (NoCurveSelected() && m_idf.OnlyCurveLine() != IDFCalcs::kNoCurve) {
    TakeTheOnlyCurve();
    FollowTheCurve();
  }
  ShowIntensity();
  ShowTimeOfConcentration();
  ShowEquationText();
  DrawCurves();
  ShowMinTc();
  m_minTcCheck->setChecked(m_idf.m_timeConcMinEnable);
  m_minTc->setEnabled(m_idf.m_timeConcMinEnable);
}

// Storm data

void CDlgIDFRational::OnDefineStormData() {
  // A refused or cancelled dialog leaves table, plot and intensity alone, as the data behind them
  // are unchanged.
  if (!RunStormDataDialog()) {
    return;
  }
  FillTable();
  DrawCurves();
  // Comes after FillTable, which has to supply the line before it can be selected, and does
  // nothing when a curve was already selected.
  TakeTheOnlyCurve();
  // The intensity shown belongs to the curve now shown beside it.
  FollowTheCurve();
  ShowEquationText();
}

bool CDlgIDFRational::RunStormDataDialog() {
  // The dialog gets a copy that carries the newly picked kind, so m_idf keeps its old kind and
  // values until the dialog is accepted.
  IDFInputCalcs::EIDFInputCalcs input = m_idf.m_idfInput;
  const int stored = input.m_dataType;
  // A stored type that is neither Hydro-35 nor NOAA counts as user data. Without this, such a
  // record opened as user data would look like a change of kind and lose its values.
  const int storedKind = stored == IDFInputCalcs::HYDRO35 || stored == IDFInputCalcs::NOAAATLAS2
                             ? stored
                             : IDFInputCalcs::USERDATA;
  for (int kind = 0; kind < 3; ++kind) {
    if (m_kindRadios[kind]->isChecked()) {
      input.m_dataType = kind;
    }
  }
  RationalDlg::CDlgIDFInput dialog(this);
  // The record holds the values of one kind of data: another kind starts empty.
  dialog.SetRecord(input, input.m_dataType == storedKind);
  if (dialog.exec() != QDialog::Accepted) {
    // Nothing changes, the kind of data included.
    CheckDataKind();
    return false;
  }
  m_idf.m_idfInput = dialog.Record();
  return true;
}

void CDlgIDFRational::CheckDataKind() {
  const int kind = m_idf.m_idfInput.m_dataType;
  const bool known = kind == IDFInputCalcs::HYDRO35 || kind == IDFInputCalcs::NOAAATLAS2;
  // A type with no button of its own selects user data; indexing the buttons with it directly
  // could run past the array.
  m_kindRadios[known ? kind : IDFInputCalcs::USERDATA]->setChecked(true);
}

// Time of concentration

// A typed time shows as typed, one the flow paths gave as their result.
void CDlgIDFRational::ShowTc() {
  ShowDeclared(m_typedTimes, *m_tc, RationalCalcs::IDFInputs::kTimeOfConcentration, m_idf,
               m_idf.m_tcEntered);
}

void CDlgIDFRational::ShowMinTc() {
  ShowDeclared(m_typedTimes, *m_minTc, kMinimumTc, m_idf);
}

// Writes into the record passed in, so the same code serves m_idf and the record that the change
// check fills.
void CDlgIDFRational::TakeTypedTc(IDFCalcs::EIDFCalcs& idf) const {
  RationalCalcs::IDFInputs::kTimeOfConcentration.StoreShown(
      idf, TypedDeclared(m_typedTimes, *m_tc, RationalCalcs::IDFInputs::kTimeOfConcentration));
}

// Takes the two things that may still stand in the widgets alone: the selected line and a time
// typed but not yet finished. The minimum and its switch are missing because their handlers store
// them as they change. In computed mode the tc box is ignored, as it is then not an entry.
void CDlgIDFRational::TakeShown(IDFCalcs::EIDFCalcs& idf) const {
  idf.m_curveIndex = SelectedLine();
  if (m_specifiedTc->isChecked()) {
    TakeTypedTc(idf);
  }
}

void CDlgIDFRational::OnSpecifiedTc() {
  m_idf.m_tcEntered = true;
  m_defineParameters->setEnabled(false);
  for (QWidget* widget : {static_cast<QWidget*>(m_tc), static_cast<QWidget*>(m_tcLabel),
                          static_cast<QWidget*>(m_tcUnit)}) {
    // The typed time can be edited again; its label and unit follow so that the row looks enabled
    // as a whole.
    widget->setEnabled(true);
  }
}

void CDlgIDFRational::OnComputeTc() {
  // Set before the update below, so that the record already counts its time as computed when the
  // segments are totalled.
  m_idf.m_tcEntered = false;
  m_defineParameters->setEnabled(true);
  for (QWidget* widget : {static_cast<QWidget*>(m_tc), static_cast<QWidget*>(m_tcLabel),
                          static_cast<QWidget*>(m_tcUnit)}) {
    widget->setEnabled(false);
  }
  // The computed time is the segments' total as they stand now, never a stale one.
  UpdateTimeOfConcentration();
}

void CDlgIDFRational::OnTcKillFocus() {
  // The typed number has to be in the record before it is compared. With a minimum of 5 min a
  // typed 3 becomes 5, while a typed 12 stays 12.
  TakeTypedTc(m_idf);
  // The minimum holds for an entered time whether or not it is switched on.
  m_idf.m_timeConc = std::max(m_idf.m_timeConc, m_idf.m_timeConcMin);
  // Shows the time again because the minimum may have raised it above what was typed.
  ShowTc();
  ShowTimeOfConcentration();
}

void CDlgIDFRational::OnMinTcChange() {
  // Stored while typing but not yet compared with the time: on the way to 15 the box reads 1, and
  // acting on such partial numbers would be premature.
  kMinimumTc.StoreShown(m_idf, TypedDeclared(m_typedTimes, *m_minTc, kMinimumTc));
}

void CDlgIDFRational::OnMinTcKillFocus() {
  OnMinTcChange();
  ShowMinTc();
  // The time is raised to a larger minimum but never lowered: a minimum of 10 turns a time of 6
  // into 10, and setting it back to 5 leaves 10.
  if (m_idf.m_timeConcMin > m_idf.m_timeConc) {
    m_idf.m_timeConc = m_idf.m_timeConcMin;
    ShowTc();
  }
  ShowTimeOfConcentration();
}

void CDlgIDFRational::OnMinTcCheck() {
  // Switching off disables the box but keeps the minimum in the record, so switching on again
  // brings the same number back.
  m_idf.m_timeConcMinEnable = m_minTcCheck->isChecked();
  m_minTc->setEnabled(m_idf.m_timeConcMinEnable);
  ShowTimeOfConcentration();
}

void CDlgIDFRational::UpdateTimeOfConcentration() {
  // The record works out the time from its own data; the text is refreshed at once so that it
  // cannot lag behind.
  m_idf.UpdateTimeOfConcentration();
  ShowTimeOfConcentration();
}

void CDlgIDFRational::OnDefineParameters() {
  if (!RunTimeOfConcentrationDialog(m_idf)) {
    return;
  }
  // The new segments must be totalled before the intensity is computed, which reads the time from
  // the record. With no curve selected, the time is still updated and the user is then warned.
  UpdateTimeOfConcentration();
  ComputeSelectedIntensity();
  ShowTimeOfConcentration();
}

// Curve choice and intensity

int CDlgIDFRational::SelectedLine() const {
  // A line of the table, headings included, or -1 when nothing is selected. Subtract
  // kFirstCurveLine to get the period's position in the results.
  return m_table->currentRow();
}

bool CDlgIDFRational::NoCurveSelected() const {
  // Covers both the missing selection, -1, and the lines above the first curve, which can be
  // clicked but stand for no period.
  return SelectedLine() < IDFCalcs::kFirstCurveLine;
}

void CDlgIDFRational::WarnNoCurve() const {
  ZovCalcs::ShowMessageBox(kNoCurveMessage, ZovCalcs::MessageBox::kIconWarning, 0);
}

void CDlgIDFRational::TakeTheOnlyCurve() {
  const int line = m_idf.OnlyCurveLine();
  // A curve chosen by the user is never replaced. The blocker keeps the table's handler from
  // running, so the caller decides what to recompute.
  if (NoCurveSelected() && line != IDFCalcs::kNoCurve) {
    const QSignalBlocker blocker(m_table);
    m_table->setCurrentRow(line);
  }
}

void CDlgIDFRational::FollowTheCurve() {
  m_idf.m_curveIndex = SelectedLine();
  // Sets the intensity to zero when there is no curve, no positive time or no result, so that a
  // value from earlier storm data cannot remain beside the new curves. Unlike
  // ComputeSelectedIntensity, it does not warn about a missing curve.
  if (NoCurveSelected() || m_idf.GetTimeOfConcentration() <= 0.0 || !m_idf.ComputeIntensity(true)) {
    m_idf.m_rainfallI = 0.0;
  }
  ShowIntensity();
}

void CDlgIDFRational::ComputeSelectedIntensity() {
  // Recorded before the check, so the record follows the table even when a line without a curve is
  // selected.
  m_idf.m_curveIndex = SelectedLine();
  if (NoCurveSelected()) {
    WarnNoCurve();
    return;
  }
  // A time of zero means that none is known yet; the intensity is then left as it was and nothing
  // is reported.
  if (m_idf.GetTimeOfConcentration() > 0.0) {
    m_idf.ComputeIntensity(false);
    ShowIntensity();
  }
}

void CDlgIDFRational::UpdateTcAndIntensity() {
  // Time first: the intensity is read off the curve at the time that the record holds at that
  // moment.
  UpdateTimeOfConcentration();
  ComputeSelectedIntensity();
}

void CDlgIDFRational::OnCurveSelChange() {
  ShowEquationText();
  // A line without a curve takes the path that ends in the warning. A real curve without a time
  // just changes the texts, so the user can look through the equations before entering one.
  if (NoCurveSelected()) {
    UpdateTcAndIntensity();
  } else if (m_idf.GetTimeOfConcentration() > 0.0) {
    ComputeSelectedIntensity();
  }
  ShowIntensity();
  ShowTimeOfConcentration();
}

void CDlgIDFRational::OnComputeIntensity() {
  // Checked before anything is updated, so the user gets one message and the record stays as it
  // was.
  if (NoCurveSelected()) {
    WarnNoCurve();
    return;
  }
  if (m_computeTc->isChecked()) {
    UpdateTimeOfConcentration();
    UpdateTcAndIntensity();
  } else if (m_specifiedTc->isChecked()) {
    // Takes the number now in the box, so the intensity belongs to the time on screen.
    TakeTypedTc(m_idf);
    ComputeSelectedIntensity();
  }
  ShowIntensity();
  ShowTimeOfConcentration();
}

void CDlgIDFRational::accept() {
  // Has to come first: the computation below reads the curve line and time from m_idf, and a time
  // typed last may not have reached it yet.
  TakeShown(m_idf);
  if (m_specifiedTc->isChecked()) {
    // Brings the intensity into line with an entered time. If no curve is selected the user is
    // warned, but the dialog closes all the same.
    ComputeSelectedIntensity();
  }
  CDialogTavik::accept();
}

void CDlgIDFRational::OnCancel() {
  m_projectGuard.Restore();
}

// Texts

void CDlgIDFRational::ShowIntensity() {
  // A curve with no values gives no intensity, as the rational analysis shows none.
  const EIDFInterval* period =
      NoCurveSelected()
          ? nullptr
          : m_idf.m_idfInput.m_results.GetPeriod(SelectedLine() - IDFCalcs::kFirstCurveLine);
  // Decides by the curve and not by the number: a period whose curve was not computed shows
  // "none", even if the record still holds an intensity.
  if (period == nullptr || !period->m_computed) {
    const KeywordCards::ShownQuantity shown =
        KeywordCards::DialogRow(IDFCalcs::kIntensity, m_idf, ShowsSI());
    m_intensity->setText(QString::fromStdString(shown.label + ":  none"));
    return;
  }
  m_intensity->setText(ResultText(IDFCalcs::kIntensity, m_idf));
}

void CDlgIDFRational::ShowTimeOfConcentration() {
  m_timeOfConcentration->setText(ResultText(IDFCalcs::kTimeInUse, m_idf));
}

std::string CDlgIDFRational::GetEquationText() const {
  const EIDFInterval* period =
      m_idf.m_idfInput.m_results.GetPeriod(SelectedLine() - IDFCalcs::kFirstCurveLine);
  // A line that stands for no period and a period without a curve read the same, so callers need
  // not check the selection first.
  if (period == nullptr || !period->m_computed) {
    return "IDF equation: None";
  }
  // The 2-year exponent has one significant digit less.
  const int exponentDigits = SelectedLine() == IDFCalcs::kFirstCurveLine ? 3 : 4;
  // With a = 96.6149, b = 16.8 and m = 0.83467 the text is "i = 96.61 / (Tc + 16.8)^0.8347"; on
  // the 2-year line the exponent would read 0.835.
  std::string text = "IDF equation: i = " + SignificantText(period->m_a, 4) + " / (Tc + " +
                     SignificantText(period->m_b, 4) + ")^" +
                     SignificantText(period->m_m, exponentDigits);
  // The coefficients are not converted, so in an SI project the asterisk points to the footnote
  // under the plot that names their units.
  if (ShowsSI()) {
    text += "*";
  }
  return text;
}

void CDlgIDFRational::ShowEquationText() {
  // Clicking the table's top line keeps the equation and fit note last shown.
  if (SelectedLine() != 0) {
    m_equation->setText(QString::fromStdString(GetEquationText()));
    const std::string note = m_idf.GetFitNote(SelectedLine(), ShowsSI());
    m_fitNote->setText(QString::fromStdString(note));
    m_fitNote->setVisible(!note.empty());
  }
}

// Table and plot

void CDlgIDFRational::FillTable() {
  // Kept in a member because the export writes these same lines, which makes the file agree with
  // the table on screen.
  m_tableLines = IDFTable::MakeTableLines(m_idf.m_idfInput.m_results, ShowsSI());
  const QSignalBlocker blocker(m_table);
  // Read before clear, which drops the selection. The blocker spans the whole refill, so neither
  // the loss of the row nor its return runs the curve handler.
  const int selected = m_table->currentRow();
  m_table->clear();
  for (const std::string& line : m_tableLines) {
    m_table->addItem(QString::fromStdString(line));
  }
  m_table->setCurrentRow(selected);
}

void CDlgIDFRational::DrawCurves() {
  // The new chart replaces the canvas's previous one.
  m_plot.reset();
  // Built anew for each drawing, so no curve, name or axis of earlier storm data can carry over.
  m_plot = std::make_unique<EPlot>(kPlotChartType, "Intensity-Duration-Frequency-Curves", kPlotId,
                                   static_cast<int>(kTemplateId), m_canvas);
  EPlot& plot = *m_plot;
  plot.SetMainTitle("Intensity-Duration-Frequency-Curves");
  plot.SetXAxisTitle("Duration t (min)");
  plot.SetYAxisTitle("Intensity i (" + ShownUnits(DisplayUnits::kIntensity) + ")");
  plot.SetSymbolTypes({kNoSymbol});

  // Periods without a curve are skipped and the rest close up: if just the 10-year and 50-year
  // curves exist, they become sets 0 and 1. The two vectors grow together so that a set finds its
  // own name.
  std::vector<const EIDFInterval*> computed;
  std::vector<std::string> names;
  for (int position = 0; position < kNumPeriods; ++position) {
    const EIDFInterval* period = m_idf.m_idfInput.m_results.GetPeriod(position);
    if (period->m_computed) {
      computed.push_back(period);
      names.push_back(kCurveNames[position]);
    }
  }
  // An empty plot still needs an axis of some height; with curves the maximum starts at zero and
  // grows from their values.
  double yMaximum = computed.empty() ? kPlotHeadroom : 0.0;
  EPlotData data;
  data.Initialize(static_cast<int>(computed.size()), kPlotPoints, EPlotData::kXYPairs);
  for (std::size_t set = 0; set < computed.size(); ++set) {
    const EIDFInterval& period = *computed[set];
    // Converted before the headroom is added, as the headroom is in the shown unit: a highest
    // value of 7.2 at 5 min gives an axis up to 10.2.
    const double y5 =
        ToShown(IDFCalcs::ComputeIDFIntensity(period.m_a, period.m_b, period.m_m, kPlotFirstMinute),
                DisplayUnits::kIntensity);
    // A curve without a finite value at 5 min must not set the axis, or the other curves could not
    // be drawn to scale.
    if (std::isfinite(y5)) {
      yMaximum = std::max(yMaximum, y5 + kPlotHeadroom);
    }
    for (int point = 0; point < kPlotPoints; ++point) {
      const double t = PlotDuration(point);
      const double y = ToShown(IDFCalcs::ComputeIDFIntensity(period.m_a, period.m_b, period.m_m, t),
                               DisplayUnits::kIntensity);
      // A curve has no intensity where t + B is not positive: the point is left out.
      if (!std::isfinite(y)) {
        continue;
      }
      data.SetDataForPoint(static_cast<int>(set), point, t, y);
      // Points before 5 min lie left of the axis, where the curves are steepest; counting them
      // would flatten the visible part. Later points count in case a curve does not fall with
      // time.
      if (t >= kPlotFirstMinute) {
        yMaximum = std::max(yMaximum, y);
      }
    }
    data.SetCurveName(static_cast<int>(set), names[set]);
  }
  plot.SetCurveNames(names);
  // The points run from 0.1 to 59 min, so the curves enter at the left edge and stop one minute
  // short of the right one.
  plot.SetXRange(kPlotFirstMinute, kPlotLastMinute, EPlot::kBothGiven);
  plot.SetYRange(0.0, yMaximum, EPlot::kBothGiven);
  plot.m_legend.ShowLegend(false, plot.m_legend.GetLocation());
  plot.m_menu.SetMenuID(kProgramPlotMenu);
  // The chart has to receive the data before it is redrawn, and the names and ranges are set
  // before both.
  data.UpdatePlotFromData(plot.GetHwnd());
  plot.RedrawPlot();
}

// Export

bool CDlgIDFRational::ChooseExportFile() {
  QFileDialog dialog(this, QStringLiteral("Select filename for text file"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("Text Files (*.txt *.TXT)"));
  dialog.selectFile(QString::fromStdString(m_exportFileName));
  const std::string path = ChosenPath(dialog);
  // No path means that no file was chosen; the name and path of an earlier export stay as they
  // were.
  if (path.empty()) {
    return false;
  }
  // Splits off the folder so that the search for a dot sees the file name alone: "/data.v1/storm"
  // becomes "/data.v1/storm.txt", while "storm.csv" keeps its ending. A path without a slash has
  // an empty folder.
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  m_exportFileName = path.substr(folder.size());
  if (m_exportFileName.find('.') == std::string::npos) {
    m_exportFileName += ".txt";
  }
  // The name is also kept by itself, since the next export offers it as the suggestion.
  m_exportPath = folder + m_exportFileName;
  return true;
}

void CDlgIDFRational::OnExportTable() {
  if (!ChooseExportFile()) {
    return;
  }
  // Combines the lines last put in the table with the results they were made from; FillTable has
  // to run after each change of the results to keep the two together.
  IDFTable::WriteExportFile(m_exportPath,
                            IDFTable::MakeExportText(m_tableLines, m_idf.m_idfInput.m_results));
}

}  // namespace RationalDlg::IDFDlg
