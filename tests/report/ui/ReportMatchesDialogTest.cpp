// A report prints what the analysis's dialog shows: for each kind and its variants, every
// value whose label both the dialog (its grids and its captioned fields, on every page of
// a dialog of steps) and the section carry is the same at the printed precision (converted
// where the units differ), in U.S. and SI units; where the two name a value differently a
// table below pairs the names. A column of a dialog's grid and a column of a printed table
// with the same title hold the same numbers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "calcs/assessment/AssessmentInputs.h"
#include "calcs/assessment/AssessmentReferenceCases.h"
#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "calcs/assessment/ui/DlgCulvertAssessment.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/ChannelResults.h"
#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/CurbInputs.h"
#include "calcs/channel/CurbResults.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/DitchInletInputs.h"
#include "calcs/channel/DitchInletResults.h"
#include "calcs/channel/NoSlopeInletCalc.h"
#include "calcs/channel/NoSlopeInletInputs.h"
#include "calcs/channel/NoSlopeInletResults.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/channel/WeirInputs.h"
#include "calcs/channel/WeirResults.h"
#include "calcs/channel/ui/DlgIrregTWChannel.h"
#include "calcs/gradation/GradationResults.h"
#include "calcs/gradation/PhotoInputs.h"
#include "calcs/gradation/WolmanCountCalcs.h"
#include "calcs/gradation/ui/DlgDigitalGradation.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/DetentionInputs.h"
#include "calcs/hydrology/DetentionResults.h"
#include "calcs/hydrology/OutflowInputs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/RationalInputs.h"
#include "calcs/hydrology/RationalResults.h"
#include "calcs/hydrology/StormDataInputs.h"
#include "calcs/hydrology/TimeInputs.h"
#include "calcs/hydrology/TimeResults.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "calcs/hydrology/ui/DlgDetentionCalculations.h"
#include "calcs/hydrology/ui/DlgDischarge.h"
#include "calcs/hydrology/ui/DlgIDFInput.h"
#include "calcs/hydrology/ui/DlgIDFRational.h"
#include "calcs/hydrology/ui/DlgRunCompHydrographs.h"
#include "calcs/hydrology/ui/RunTimeOfConcentrationDialog.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/HandedChannelResults.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningInputs.h"
#include "calcs/protection/LiningResults.h"
#include "calcs/protection/RiprapAbutmentResults.h"
#include "calcs/protection/RiprapBendResults.h"
#include "calcs/protection/RiprapBendwaySpursWeirs.h"
#include "calcs/protection/RiprapBottomlessCulvert.h"
#include "calcs/protection/RiprapCheckDamsDrop.h"
#include "calcs/protection/RiprapCulvertApron.h"
#include "calcs/protection/RiprapEmbankment.h"
#include "calcs/protection/RiprapLayoutResults.h"
#include "calcs/protection/RiprapPier.h"
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapRevetment.h"
#include "calcs/protection/RiprapSpur.h"
#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/RiprapWaveAttack.h"
#include "calcs/protection/Wave.h"
#include "calcs/protection/ui/DlgWave.h"
#include "calcs/scour/BridgeScourCalc.h"
#include "calcs/scour/ScourInputs.h"
#include "calcs/scour/ScourResults.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"
#include "kit/EditorRegistry.h"
#include "report/RecordingReportEngine.h"
#include "report/ReportGenerator.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/calcs/gradation/CountOf.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/calcs/protection/BendwayWeirsCase.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/calcs/scour/ScourPageCases.h"
#include "tests/common/CurbReferenceCases.h"
#include "tests/common/DitchReferenceCases.h"
#include "tests/common/ShellTest.h"
#include "tests/common/TestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/RiprapReportFixture.h"

using KorvaneProject::EKorvaneProject;

namespace {

// A number shown or printed under a label, with its decimals and unit.
struct LabelledValue {
  std::string label;
  double value = 0.0;
  int decimals = 0;
  std::string unit;
  bool enabled = true;  // a field that the analysis's shape leaves disabled is not
};

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return std::string();
  }
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Labels compare without case, line feeds (traced as "\\n"), surrounding blanks or a
// closing colon.
std::string LabelKey(const std::string& label) {
  std::string key = label;
  for (std::size_t at = key.find("\\n"); at != std::string::npos; at = key.find("\\n")) {
    key.erase(at, 2);
  }
  key = Trimmed(key);
  while (!key.empty() && (key.back() == ':' || key.back() == ' ')) {
    key.pop_back();
  }
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

// The number that is the whole text, with its decimals; false for any other text.
bool ParseNumber(const std::string& text, double& value, int& decimals) {
  const std::string number = Trimmed(text);
  if (number.empty() || number.find_first_not_of("-+.0123456789") != std::string::npos) {
    return false;
  }
  char* end = nullptr;
  value = std::strtod(number.c_str(), &end);
  if (end != number.c_str() + number.size()) {
    return false;
  }
  const std::size_t point = number.find('.');
  decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  return true;
}

// A unit as a dialog shows it, without the brackets around it; a dimensionless value
// shows none.
std::string ShownUnit(const std::string& text) {
  std::string unit = Trimmed(text);
  if (unit.size() >= 2 && ((unit.front() == '(' && unit.back() == ')') ||
                           (unit.front() == '[' && unit.back() == ']'))) {
    unit = Trimmed(unit.substr(1, unit.size() - 2));
  }
  return unit == "Dimensionless" ? std::string() : unit;
}

// Every row of the dialog's grids with a caption and a number beside it.
std::vector<LabelledValue> DialogValues(QWidget* dialog) {
  std::vector<LabelledValue> values;
  for (const CSpreadSheetTavik* grid : dialog->findChildren<CSpreadSheetTavik*>()) {
    if (grid->GetColumnCount() < 2) {
      continue;
    }
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      LabelledValue shown;
      shown.label = LabelKey(grid->GetItemText(row, 0));
      if (shown.label.empty() ||
          !ParseNumber(grid->GetItemText(row, 1), shown.value, shown.decimals)) {
        continue;
      }
      shown.unit =
          grid->GetColumnCount() > 2 ? ShownUnit(grid->GetItemText(row, 2)) : std::string();
      values.push_back(shown);
    }
  }
  return values;
}

// The text a caption widget shows, without its shortcut mark.
std::string CaptionText(const QWidget* widget) {
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    text = label->text();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    text = button->text();
  }
  return text.remove(QLatin1Char('&')).toStdString();
}

QWidget* WidgetAt(const QGridLayout& layout, int row, int column) {
  const QLayoutItem* item = layout.itemAtPosition(row, column);
  return item != nullptr ? item->widget() : nullptr;
}

// Every row of the dialog's grid layouts that reads caption, number field and unit, the
// unit's brackets taken off.
std::vector<LabelledValue> FieldValues(QWidget* dialog) {
  std::vector<LabelledValue> values;
  for (const QGridLayout* layout : dialog->findChildren<QGridLayout*>()) {
    for (int row = 0; row < layout->rowCount(); ++row) {
      const auto* field = qobject_cast<const QLineEdit*>(WidgetAt(*layout, row, 1));
      LabelledValue shown;
      shown.label = LabelKey(CaptionText(WidgetAt(*layout, row, 0)));
      if (field == nullptr || shown.label.empty() ||
          !ParseNumber(field->text().toStdString(), shown.value, shown.decimals)) {
        continue;
      }
      // A switch beside the field (Manning's n's override) is no unit.
      shown.unit = ShownUnit(CaptionText(qobject_cast<QLabel*>(WidgetAt(*layout, row, 2))));
      shown.enabled = field->isEnabled();
      values.push_back(shown);
    }
  }
  return values;
}

// The labelled values of the dialog's grids and fields, on every page that a list of
// pages (a dialog of steps) can show; a row seen on several pages counts once.
std::vector<LabelledValue> ShownOnEveryPage(QWidget* dialog) {
  std::vector<LabelledValue> shown;
  std::set<std::string> seen;
  const auto read = [&] {
    std::vector<LabelledValue> values = DialogValues(dialog);
    const std::vector<LabelledValue> fields = FieldValues(dialog);
    values.insert(values.end(), fields.begin(), fields.end());
    for (const LabelledValue& value : values) {
      const std::string key = value.label + "|" +
                              TextHelpers::FixedToText(value.value, value.decimals) + "|" +
                              value.unit;
      if (seen.insert(key).second) {
        shown.push_back(value);
      }
    }
  };
  read();
  for (QListWidget* pages : dialog->findChildren<QListWidget*>()) {
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentRow(page);
      read();
    }
  }
  return shown;
}

// Every printed text of the form "label: number" or "label: number unit", or with " = " in
// place of ": ".
std::vector<LabelledValue> PrintedValues(const std::vector<std::string>& texts) {
  std::vector<LabelledValue> values;
  for (const std::string& text : texts) {
    std::size_t colon = text.rfind(": ");
    std::size_t after = colon + 2;
    if (colon == std::string::npos) {
      colon = text.rfind(" = ");
      after = colon + 3;
    }
    if (colon == std::string::npos) {
      continue;
    }
    std::istringstream rest(text.substr(after));
    std::string number;
    std::string unit;
    rest >> number;
    std::getline(rest, unit);
    LabelledValue printed;
    printed.label = LabelKey(text.substr(0, colon));
    if (!printed.label.empty() && ParseNumber(number, printed.value, printed.decimals)) {
      printed.unit = Trimmed(unit);
      values.push_back(printed);
    }
  }
  return values;
}

// Where a dialog and its section name the same value differently: the dialog's label and
// the section's.
const std::map<std::string, std::string>& PrintedLabels() {
  static const std::map<std::string, std::string> labels = {
      {"weir length", "length"},
      {"weir coefficient", "coefficient"},
      {"enter head", "head"},
      {"enter flow", "flow"},
      {"runoff coefficient (c)", "runoff coefficient"},
      {"area (a)", "basin area"},
      {"rainfall intensity (i)", "rainfall intensity"},
      {"time of concentration (tc)", "time of concentration"},
      {"flowrate (q)", "flowrate"},
  };
  return labels;
}

std::string PrintedLabelOf(const std::string& shownLabel) {
  const auto found = PrintedLabels().find(shownLabel);
  return found != PrintedLabels().end() ? found->second : shownLabel;
}

// Whether the printed value is the shown one at the coarser of their precisions, the
// shown value converted to the printed unit first; unset when their units cannot be
// compared.
std::optional<bool> SameValue(const LabelledValue& shown, const LabelledValue& printed) {
  const std::string& shownUnit = shown.unit;
  double factor = 1.0;
  if (LabelKey(shownUnit) != LabelKey(printed.unit)) {
    bool known = false;
    factor = UnitConverter::ConvertUnits(shownUnit, printed.unit, 1.0, &known);
    if (!known || factor == 1.0) {
      return std::nullopt;
    }
  }
  const double tolerance = 0.5 * std::pow(10.0, -printed.decimals) +
                           0.5 * std::pow(10.0, -shown.decimals) * std::abs(factor) +
                           1e-9 * std::abs(printed.value);
  return std::abs(shown.value * factor - printed.value) <= tolerance;
}

// A column of numbers under its title, as a grid of the dialog shows it or a table of the
// section prints it; every cell carries the column's unit.
struct Column {
  std::string title;
  std::vector<LabelledValue> cells;
};

// "Name (unit)" or "Name unit": the name as a label key, the unit into unit.
std::string ColumnName(const std::string& title, std::string& unit) {
  const std::string text = Trimmed(title);
  std::size_t split = text.rfind(" (");
  if (split != std::string::npos && text.back() == ')') {
    unit = text.substr(split + 2, text.size() - split - 3);
  } else {
    split = text.rfind(' ');
    unit = split == std::string::npos ? std::string() : text.substr(split + 1);
  }
  return LabelKey(split == std::string::npos ? text : text.substr(0, split));
}

// Every column of the dialog's grids with a title in its first row and a number in each
// row below it.
std::vector<Column> DialogColumns(QWidget* dialog) {
  std::vector<Column> columns;
  for (const CSpreadSheetTavik* grid : dialog->findChildren<CSpreadSheetTavik*>()) {
    for (int column = 0; column < grid->GetColumnCount() && grid->GetRowCount() > 1; ++column) {
      Column shown;
      std::string unit;
      shown.title = ColumnName(grid->GetItemText(0, column), unit);
      for (int row = 1; row < grid->GetRowCount(); ++row) {
        LabelledValue cell;
        cell.unit = unit;
        if (!ParseNumber(grid->GetItemText(row, column), cell.value, cell.decimals)) {
          shown.cells.clear();
          break;
        }
        shown.cells.push_back(cell);
      }
      if (!shown.title.empty() && !shown.cells.empty()) {
        columns.push_back(shown);
      }
    }
  }
  return columns;
}

// The text between the first pair of quotes of a traced operation.
std::string QuotedText(const std::string& line) {
  const std::size_t open = line.find('"');
  return open == std::string::npos ? std::string()
                                   : line.substr(open + 1, line.rfind('"') - open - 1);
}

// Every column of the tables of a trace.
std::vector<Column> PrintedColumns(const std::string& trace) {
  std::vector<Column> columns;
  std::map<int, Column> table;
  std::map<int, std::string> units;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string operation;
    int column = 0;
    words >> operation >> column;
    if (operation == "ColumnTitle") {
      table[column].title = ColumnName(QuotedText(line), units[column]);
    } else if (operation == "TextOutC") {
      LabelledValue cell;
      cell.unit = units[column];
      if (ParseNumber(QuotedText(line), cell.value, cell.decimals)) {
        table[column].cells.push_back(cell);
      }
    } else if (operation == "EndTable") {
      for (const auto& [index, printed] : table) {
        columns.push_back(printed);
      }
      table.clear();
      units.clear();
    }
  }
  return columns;
}

// How many cells of the shown columns were compared with a printed column of the same
// title and length; a column whose cells all agree with none of them fails.
int CompareColumns(const std::vector<Column>& shown, const std::vector<Column>& printed) {
  int compared = 0;
  for (const Column& column : shown) {
    bool comparable = false;
    bool same = false;
    for (const Column& candidate : printed) {
      if (candidate.title != column.title || candidate.cells.size() != column.cells.size()) {
        continue;
      }
      bool all = true;
      for (std::size_t row = 0; row < column.cells.size(); ++row) {
        const std::optional<bool> result = SameValue(column.cells[row], candidate.cells[row]);
        comparable = comparable || result.has_value();
        all = all && result.value_or(false);
      }
      same = same || all;
    }
    if (comparable) {
      compared += static_cast<int>(column.cells.size());
      EXPECT_TRUE(same) << "column " << column.title << " differs from the printed table";
    }
  }
  return compared;
}

// One analysis of a kind in one of its variants.
struct Variant {
  const char* name;
  std::function<void()> build;  // adds the analysis as the project's last one
  int minimumCompared;          // labels (or table cells) that both must carry
  // Opens, over the analysis's dialog, one that shows more of its inputs, which count as the
  // dialog's; none where the dialog shows them all.
  std::function<void(QWidget* dialog)> more = nullptr;
};

class ReportMatchesDialogTest : public ShellTest, public ::testing::WithParamInterface<Variant> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ProfileDatabase::InitProfileDatabase();
  }

  // The labelled values and the columns of the last analysis's dialog, with those of the
  // dialog that more opens over it.
  static std::vector<LabelledValue> Shown(std::vector<Column>& columns,
                                          const std::function<void(QWidget*)>& more) {
    const int index = EKorvaneProject::GetNumCalcs() - 1;
    std::vector<LabelledValue> shown;
    AnswerNextDialog([&shown, &columns, &more](QWidget* dialog) {
      shown = ShownOnEveryPage(dialog);
      columns = DialogColumns(dialog);
      if (more) {
        AnswerNextDialog([&shown](QWidget* inner) {
          const std::vector<LabelledValue> values = ShownOnEveryPage(inner);
          shown.insert(shown.end(), values.begin(), values.end());
          PressButton(*inner, QDialogButtonBox::Cancel);
        });
        more(dialog);
      }
      PressButton(*dialog, QDialogButtonBox::Cancel);
    });
    KorvaneEditors::EditCalc(index, nullptr);
    return shown;
  }

  // The trace of the last analysis's section, written by the recording engine.
  std::string Printed() {
    const ZovCalcs::EZovCalcs* analysis = ReportTest::ProjectAnalyses().back();
    Report::ERecordingReportEngine engine(Report::ReportFormat::kPdf);
    Report::EReportGenerator report(engine);
    std::string path;
    EXPECT_TRUE(
        report.CreateReport({analysis}, m_folder.File(std::to_string(++m_count)), false, path));
    return engine.Trace();
  }

  TestSupport::TempDir m_folder;
  int m_count = 0;
};

// The lining fixture's ditch with a lining of the type on its own trapezoidal channel.
LiningCalcs::ELiningCalcs& AddLining(int type) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::LINING);
  auto* lining = EKorvaneProject::GetCalc<LiningCalcs::ELiningCalcs>(index, ZovCalcs::LINING);
  lining->SetName("Lining");
  lining->SetLiningType(type);
  LiningTest::MakeTrapezoid(lining->OwnChannel(), 4.0, 3.0, 0.02, 50.0);
  // On a bend, whose radius the report prints.
  lining->Riprap().m_curvatureRadius = 60.0;
  lining->Gabion().m_curvatureRadius = 60.0;
  lining->Vegetation().m_curvatureRadius = 60.0;
  lining->Product().m_curvatureRadius = 60.0;
  return *lining;
}

BridgeScour::EBridgeScourCalc& AddScour(int component) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::BRIDGESCOUR);
  auto* scour =
      EKorvaneProject::GetCalc<BridgeScour::EBridgeScourCalc>(index, ZovCalcs::BRIDGESCOUR);
  scour->SetName("Scour");
  scour->m_componentIndex = component;
  return *scour;
}

// The last riprap analysis of the riprap section's project, alone.
void KeepLastRiprap(const std::string& name) {
  RiprapReportTest::AddReportProject();
  for (int i = EKorvaneProject::GetNumCalcs() - 1; i >= 0; --i) {
    if (EKorvaneProject::GetCalc<ZovCalcs::EZovCalcs>(i, ZovCalcs::RIPRAP)->GetName() != name) {
      EKorvaneProject::DeleteCalc(i);
    }
  }
}

// A rectangular channel 4 ft wide on 0.005 ft/ft with n 0.013, carrying 40 cfs.
ChannelCalcs::EChannelCalcs& AddChannel() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
  auto* channel = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL);
  channel->SetName("Channel");
  channel->SetChannelType(ChannelCalcs::RECTANGULAR);
  channel->SetChannelWidth(4.0);
  channel->SetLongSlope(0.005);
  channel->SetManningsN(0.013);
  channel->SetFlow(40.0);
  channel->SetSolveFor(1);
  return *channel;
}

CurbCalcs::ECurbCalcs& AddCurb() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CURB);
  auto* curb = EKorvaneProject::GetCalc<CurbCalcs::ECurbCalcs>(index, ZovCalcs::CURB);
  curb->SetName("Curb");
  return *curb;
}

// The reference gutter 2 ft wide, its spread to be found for 7.5 cfs.
CurbCalcs::ECurbCalcs& AddReferenceGutter() {
  CurbCalcs::ECurbCalcs& curb = AddCurb();
  CurbReferenceCases::SetReferenceGutter(curb, 2.0);
  curb.SetUnknown(CurbCalcs::kSpreadFromFlow);
  curb.SetSolveFor(CurbCalcs::kSpreadFromFlow);
  return curb;
}

// The reference curb opening's gutter with an inlet of the type on grade.
void AddInletOnGrade(int inletType) {
  CurbCalcs::ECurbCalcs& curb = AddCurb();
  CurbReferenceCases::SetOpeningOnGrade(curb, inletType);
  curb.SetSolveFor(CurbCalcs::kFlowFromSpread);
  curb.SetGrateWidth(2.0);
  curb.SetGrateLength(2.0);
  curb.SetOpening(1.75);
}

DitchInletCalcs::EDitchInletCalcs& AddDitchInlet(double width, double slope) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DITCHINLET);
  auto* inlet =
      EKorvaneProject::GetCalc<DitchInletCalcs::EDitchInletCalcs>(index, ZovCalcs::DITCHINLET);
  inlet->SetName("Ditch inlet");
  inlet->SetGrateWidth(2.0);
  inlet->SetGrateLength(2.0);
  DitchReferenceCases::SetReferenceDitch(inlet->OwnChannel(), width, slope);
  return *inlet;
}

// The first reference assessment without its photographs.
culvert_assessment::ECulvertAssessmentCalc& AddAssessment() {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::CULVERTASSESSMENT);
  auto* assessment = EKorvaneProject::GetCalc<culvert_assessment::ECulvertAssessmentCalc>(
      index, ZovCalcs::CULVERTASSESSMENT);
  assessment->SetName("Assessment");
  culvert_assessment::FillReferenceCase1(assessment->m_data);
  while (assessment->m_data.m_photos.RemovePhoto(0)) {
  }
  return *assessment;
}

using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;

// A gradation analysis holding one standard riprap gradation of the riprap index (-1: a band
// of its own curves).
EParticleCountCalcs& AddBandGradation(int riprapIndex) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
  auto* gradation =
      EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(index, ZovCalcs::WOLMANCOUNT);
  gradation->SetName("Band");
  gradation->m_particleCounts.clear();
  gradation->AddRiprapGradation();
  EParticleCountCalcs& band = gradation->m_particleCounts.back();
  band.SetRiprapIndex(riprapIndex);
  return band;
}

// Presses the dialog's button with the control id.
std::function<void(QWidget*)> PressingButton(int id) {
  return [id](QWidget* dialog) {
    auto* button = qobject_cast<QAbstractButton*>(FindControl(dialog, id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
  };
}

// The time of concentration dialog on the last rational analysis's record.
void OpenTimeOfConcentration(QWidget*) {
  const int index = EKorvaneProject::GetNumCalcs() - 1;
  IDFCalcs::EIDFCalcs idf =
      EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(index, ZovCalcs::RATIONAL)->m_idfCalc;
  RunTimeOfConcentrationDialog(idf);
}

// The pipe case's rational analysis with only the segments given enabled, its time of
// concentration computed from them.
void AddTimeSegments(bool sheet, bool shallow, bool channel) {
  const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
  auto* rational =
      EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(index, ZovCalcs::RATIONAL);
  *rational = HydrologyTest::PipeSegmentCase();
  IDFCalcs::EIDFCalcs& idf = rational->m_idfCalc;
  idf.m_timeOfConcentration.m_enableSheetFlow = sheet;
  idf.m_timeOfConcentration.m_enableShallowFlow = shallow;
  idf.m_timeOfConcentration.m_enableChannelFlow = channel;
  idf.UpdateTimeOfConcentration();
  rational->m_timeOfConc = idf.GetTimeOfConcentration();
  idf.m_timeConc = rational->m_timeOfConc;
}

// Presses the button of the dialog's grid that carries the text.
void PressGridButton(QWidget& dialog, const std::string& text) {
  for (CSpreadSheetTavik* grid : dialog.findChildren<CSpreadSheetTavik*>()) {
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      if (grid->GetItemText(row, 1) == text) {
        emit grid->cellButtonPressed(row, 1);
        return;
      }
    }
  }
  ADD_FAILURE() << "no button " << text;
}

// A riprap analysis of the structure alone in the project.
RiprapCalcs::ERiprapCalcs& AddRiprapAlone(const std::string& name, int type) {
  return RiprapReportTest::AddRiprap(name, type);
}

const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants = {
      {"NoSlopeInlet",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
         auto* inlet =
             EKorvaneProject::GetCalc<NoSlopeCalc::ENoSlopeCalc>(index, ZovCalcs::NOSLOPE);
         inlet->SetName("Inlet");
         inlet->m_runoffC = 0.9;
         inlet->m_rainfallIntensity = 7.3;
         inlet->m_deckWidth = 34.0;
         inlet->m_crossSlope = 0.02;
         inlet->m_manningsN = 0.016;
         inlet->m_topWidth = 10.0;
       },
       5},
      // A deck so narrow that its flow needs more than two decimals to show in SI.
      {"NoSlopeInletNarrowDeck",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::NOSLOPE);
         auto* inlet =
             EKorvaneProject::GetCalc<NoSlopeCalc::ENoSlopeCalc>(index, ZovCalcs::NOSLOPE);
         inlet->SetName("Inlet");
         inlet->m_runoffC = 0.5;
         inlet->m_rainfallIntensity = 0.123456789;
         inlet->m_deckWidth = 2.0;
         inlet->m_crossSlope = 0.02;
         inlet->m_manningsN = 0.016;
         inlet->m_topWidth = 10.0;
       },
       5},
      {"Channel", [] { AddChannel(); }, 4},
      {"ChannelTrapezoidDepthGiven",
       [] {
         ChannelCalcs::EChannelCalcs& channel = AddChannel();
         channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
         channel.SetSideSlope1(2.5);
         channel.SetSideSlope2(3.125);
         channel.SetChannelDepth(1.23456);
         channel.SetSolveFor(0);
       },
       6},
      // A grass lining, whose n the channel computes with its depth.
      {"ChannelVegetative",
       [] {
         ChannelCalcs::EChannelCalcs& channel = AddChannel();
         channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
         channel.SetSideSlope1(3.0);
         channel.SetSideSlope2(3.0);
         channel.SetUseLining(true);
         channel.SetLiningType(ChannelCalcs::VEGETATIVE_CLASS_C);
       },
       4},
      {"ChannelCrossSection",
       [] {
         ChannelCalcs::EChannelCalcs& channel = AddChannel();
         channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
         ChannelCalcs::ETailwaterChannel& record = channel.GetTailwaterChannel();
         record.channelSlope = 0.002;
         record.section.slope = 0.002;
         record.section.ResizeLists(3);
         record.section.stations = {0, 50, 100};
         record.section.elevations = {10, 4, 10};
         record.section.mannings = {0.035, 0.04, 0};
         channel.GetCrossSection() = record.section;
         channel.SetLongSlope(0.002);
       },
       4},
      {"ChannelCircular",
       [] {
         ChannelCalcs::EChannelCalcs& channel = AddChannel();
         channel.SetChannelType(ChannelCalcs::CIRCULAR);
         channel.SetPipeDiameter(3.5);
         channel.SetFlow(12.5);
       },
       4},
      // A 6-ft box 4 ft high: its span and its rise are among its inputs.
      {"ChannelBox",
       [] {
         ChannelCalcs::EChannelCalcs& channel = AddChannel();
         channel.SetChannelType(ChannelCalcs::BOX);
         channel.SetSpan(6.0);
         channel.SetRise(4.0);
       },
       4},
      {"CurbGrateOnGrade", [] { AddInletOnGrade(CurbCalcs::kGrate); }, 3},
      {"CurbOpeningOnGrade", [] { AddInletOnGrade(CurbCalcs::kCurbOpening); }, 3},
      {"CurbSweeperComboOnGrade", [] { AddInletOnGrade(CurbCalcs::kSweeperCombo); }, 3},
      {"CurbEqualLengthComboOnGrade", [] { AddInletOnGrade(CurbCalcs::kEqualLengthCombo); }, 3},
      {"CurbSlottedDrainOnGrade", [] { AddInletOnGrade(CurbCalcs::kSlottedDrain); }, 3},
      {"CurbSlottedDrainInSag",
       [] {
         CurbCalcs::ECurbCalcs& curb = AddReferenceGutter();
         curb.SetLocation(CurbCalcs::kInSag);
         curb.SetInletType(CurbCalcs::kSlottedDrain);
         curb.SetInletLength(10.0);
         curb.SetOpening(1.75);
         curb.SetPercentClogging(15.0);
       },
       3},
      // A grate 2 ft by 3 ft, 30 % clogged.
      {"CurbGrateInSag",
       [] {
         CurbCalcs::ECurbCalcs& curb = AddReferenceGutter();
         curb.SetLocation(CurbCalcs::kInSag);
         curb.SetInletType(CurbCalcs::kGrate);
         curb.SetGrateWidth(2.0);
         curb.SetGrateLength(3.0);
         curb.SetPercentClogging(30.0);
       },
       3},
      {"CurbOpeningInSag",
       [] {
         CurbCalcs::ECurbCalcs& curb = AddReferenceGutter();
         curb.SetLocation(CurbCalcs::kInSag);
         curb.SetInletType(CurbCalcs::kCurbOpening);
         curb.SetInletLength(10.0);
         curb.SetOpening(6.0);
         curb.SetLocalDepression(1.5);
       },
       3},
      {"DitchInletOnGrade", [] { AddDitchInlet(3.9, 0.02); }, 3},
      // A grate narrower than the bottom of a ditch read from a cross section.
      {"DitchInletOnSection",
       [] {
         DitchInletCalcs::EDitchInletCalcs& inlet = AddDitchInlet(2.0, 0.02);
         inlet.SetChannelData(ChannelCalcs::CROSS_SECTION, 9.0, 9.0, 40.0, 0.02, 0.03, 0.0, 1.0);
         ChannelCalcs::EIrregularChannelData& section = inlet.GetChannelCalc().GetCrossSection();
         section.ResizeLists(4);
         section.stations = {0.0, 6.0, 10.0, 16.0};
         section.elevations = {2.0, 0.0, 0.0, 2.0};
         section.mannings.assign(4, 0.03);
         inlet.SetGrateLength(3.0);
       },
       3},
      {"DitchInletInSag", [] { AddDitchInlet(2.0, 0.03).SetLocation(DitchInletCalcs::kInSag); }, 3},
      {"DitchInletBlock",
       [] {
         DitchInletCalcs::EDitchInletCalcs& inlet = AddDitchInlet(2.0, 0.03);
         inlet.SetComputeBlockHeight(true);
         inlet.SetDistanceToBlock(12.5);
       },
       3},
      {"LiningRiprap", [] { AddLining(LiningCalcs::RIPRAP).Riprap().m_d50 = 0.5; }, 4},
      {"LiningVegetation", [] { AddLining(LiningCalcs::VEGETATION); }, 4},
      {"LiningVegetationCohesive",
       [] {
         LiningCalcs::ELiningVegetation& vegetation =
             AddLining(LiningCalcs::VEGETATION).Vegetation();
         vegetation.m_cohesive = true;
         vegetation.SetSoilClass(6);
         vegetation.SetPlasticityIndex(12.0);
         vegetation.m_voidRatio = 0.4;
       },
       4},
      {"LiningProductCohesive",
       [] {
         LiningCalcs::ELiningRECP& product = AddLining(LiningCalcs::RECP).Product();
         product.SetRECPType(LiningCalcs::TURF_REINFORCEMENT_MAT);
         product.m_shearRECP = 2.0;
         product.m_cohesive = true;
         product.SetSoilClass(6);
         product.SetPlasticityIndex(12.0);
         product.m_voidRatio = 0.4;
       },
       4},
      {"LiningProductOwnN",
       [] {
         LiningCalcs::ELiningCalcs& lining = AddLining(LiningCalcs::RECP);
         lining.Product().SetRECPType(LiningCalcs::TURF_REINFORCEMENT_MAT);
         lining.Product().m_shearRECP = 2.0;
       },
       4},
      {"LiningProductMaker",
       [] {
         LiningCalcs::ELiningCalcs& lining = AddLining(LiningCalcs::RECP);
         lining.Product().m_manningsRange = true;
         lining.Product().m_shearRECP = 2.0;
         lining.Product().m_shearMid = 2.0;
         lining.Product().m_manningsLow = 0.04;
         lining.Product().m_manningsMid = 0.03;
         lining.Product().m_manningsUp = 0.02;
       },
       4},
      {"LiningGabion",
       [] {
         // Rock small enough that the mattress's permissible shear governs.
         LiningCalcs::ELiningCalcs& lining = AddLining(LiningCalcs::GABION);
         lining.Gabion().m_d50 = 0.25;
         lining.Gabion().m_mattressThickness = 0.75;
       },
       5},
      {"RiprapRevetment", [] { KeepLastRiprap("Bend revetment"); }, 3},
      // The revetment handed a trapezoid of the project on a slope whose value needs more
      // than the grid's three decimals.
      {"RiprapHandedChannel",
       [] {
         KeepLastRiprap("Bend revetment");
         ChannelCalcs::EChannelCalcs& channel = AddChannel();
         channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
         channel.SetSideSlope1(3.0);
         channel.SetSideSlope2(2.5);
         channel.SetLongSlope(0.0004);
         channel.Calculate(true);
         // The revetment last, as the dialog the variant opens.
         const int index = EKorvaneProject::AddCalc(ZovCalcs::RIPRAP);
         auto& riprap =
             *EKorvaneProject::GetCalc<RiprapCalcs::ERiprapCalcs>(index, ZovCalcs::RIPRAP);
         riprap = *EKorvaneProject::GetCalc<RiprapCalcs::ERiprapCalcs>(0, ZovCalcs::RIPRAP);
         EKorvaneProject::DeleteCalc(0);
         riprap.SetSelChannel(RiprapCalcs::ERiprapCalcs::kFirstProjectSource);
         riprap.TransferChannelValues();
       },
       3},
      {"RiprapPier", [] { KeepLastRiprap("Pier"); }, 3},
      {"RiprapPierLocalVelocity",
       [] {
         RiprapCalcs::ERiprapPier& pier =
             AddRiprapAlone("Pier", RiprapCalcs::ERiprapCalcs::PIER).Pier();
         pier.SetVelocityType(RiprapCalcs::ERiprapPier::LOCAL_VELOCITY);
         pier.SetLocalVelocity(7.3);
         pier.SetPierWidth(2.5);
         pier.SetMinRiprapExtent(6.2);
       },
       3},
      {"RiprapSpur",
       [] {
         RiprapCalcs::ERiprapSpur& spur =
             AddRiprapAlone("Spur", RiprapCalcs::ERiprapCalcs::SPUR).Spur();
         spur.SetSpurDepth(6.5);
         spur.SetAverageVelocity(7.2);
         spur.SetBendRadius(350.0);
         spur.SetSurfaceWidth(90.0);
         spur.SetBankAngle(2.5);
       },
       3},
      {"RiprapAbutment", [] { KeepLastRiprap("Abutment"); }, 3},
      {"RiprapEmbankment", [] { KeepLastRiprap("Steep embankment"); }, 3},
      // A flat slope whose 2*d50 layer is too thin for the interstitial flow and 4*d50 not.
      {"RiprapEmbankmentThickLayer", [] { RiprapReportTest::AddEmbankment("Embankment", 4, 24); },
       3},
      // q = 100 cfs/ft over classes of D50 40 and 50 in: neither layer carries it.
      {"RiprapEmbankmentNoLayerSuffices",
       [] {
         RiprapTest::UseProfileOfClasses({{40.0, 60.0}, {50.0, 70.0}});
         RiprapReportTest::AddEmbankment("Embankment", 4, 1000);
       },
       3},
      // Overtopped as the project's 20-ft weir (C 3.1) at a head of 1.5 ft gives it.
      {"RiprapEmbankmentProjectWeir",
       [] {
         auto& weir = *EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(
             EKorvaneProject::AddCalc(ZovCalcs::WEIR), ZovCalcs::WEIR);
         weir.SetName("Project weir");
         weir.SetCoeff(3.1);
         weir.SetLength(20.0);
         weir.SetHead(1.5);
         weir.SetSolveFor(WeirCalcs::kSolveForFlow);
         ASSERT_TRUE(weir.Compute());
         RiprapCalcs::ERiprapCalcs& riprap =
             AddRiprapAlone("Embankment", RiprapCalcs::ERiprapCalcs::EMBANKMENT);
         riprap.SetSelWeir(RiprapCalcs::ERiprapCalcs::kFirstProjectSource);
         riprap.Embankment().SetEmbankmentSlope(3.0);
         riprap.TransferWeirValues();
         RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap),
                                       RiprapCalcs::TakenSource::kWeir, true);
       },
       3},
      {"RiprapCulvertApron", [] { KeepLastRiprap("Culvert outlet"); }, 3},
      {"RiprapOpenBottomCulvert", [] { KeepLastRiprap("Open-bottom culvert"); }, 3},
      {"RiprapHudsonWave", [] { KeepLastRiprap("Hudson wave"); }, 3},
      {"RiprapPilarczykWave", [] { KeepLastRiprap("Pilarczyk wave"); }, 3},
      // The wave's own dialog, opened over the riprap grid, with the wave's results.
      {"RiprapHudsonWaveCalculator", [] { KeepLastRiprap("Hudson wave"); }, 3,
       [](QWidget* dialog) { PressGridButton(*dialog, "Design Wave Calculator..."); }},
      // A wave entered at values that show more decimals in SI than the grid's three.
      {"RiprapEnteredWave",
       [] {
         KeepLastRiprap("Hudson wave");
         WaveCalcs::EWave& wave =
             EKorvaneProject::GetCalc<RiprapCalcs::ERiprapCalcs>(0, ZovCalcs::RIPRAP)
                 ->WaveAttack()
                 .Wave();
         wave.SetCalculated(false);
         wave.SetSignificantHeight(2.25);
         wave.SetPeriod(4.5);
       },
       3},
      {"ScourAbutmentAllMethods",
       [] { AddScour(BridgeScour::kAbutment).m_abutment = ScourCases::AbutmentAllMethods(); }, 3},
      {"ScourContractionLiveBed",
       [] { AddScour(BridgeScour::kContraction).m_contraction = ScourCases::C1(); }, 3},
      {"ScourContractionClearWater",
       [] { AddScour(BridgeScour::kContraction).m_contraction = ScourCases::C2(); }, 3},
      {"ScourLongTerm", [] { AddScour(BridgeScour::kLongTerm).m_longTerm = ScourCases::L1(); }, 3},
      {"ScourLongTermBoth",
       [] { AddScour(BridgeScour::kLongTerm).m_longTerm = ScourCases::L1AndL3(); }, 3},
      {"ScourPierHec18", [] { AddScour(BridgeScour::kPier).m_pier = ScourCases::P1(); }, 3},
      {"ScourPierComplexCapInBed", [] { AddScour(BridgeScour::kPier).m_pier = ScourCases::P3(); },
       3},
      {"ScourPierComplexExposedCap", [] { AddScour(BridgeScour::kPier).m_pier = ScourCases::P4(); },
       3},
      // P4's pile cap in 30 ft of water, shallow beside its 53-ft width: a wide pier.
      {"ScourPierComplexWideCap",
       [] {
         BridgeScour::EBSCPier& pier = AddScour(BridgeScour::kPier).m_pier;
         pier = ScourCases::P4();
         pier.m_y1 = 30.0;
       },
       3},
      {"ScourPierFloridaDot",
       [] {
         BridgeScour::EBSCPier& pier = AddScour(BridgeScour::kPier).m_pier;
         pier = ScourCases::P1();
         pier.m_methodIndex = 2;
         pier.m_d50 = 0.024;
       },
       3},
      {"ScourPierAllMethods",
       [] {
         BridgeScour::EBSCPier& pier = AddScour(BridgeScour::kPier).m_pier;
         pier = ScourCases::P1();
         pier.m_methodIndex = 3;
         pier.m_d50 = 0.024;
       },
       3},
      {"ScourCoarseBed", [] { AddScour(BridgeScour::kSpecial).m_special = ScourCases::S1(); }, 3},
      {"ScourCohesive", [] { AddScour(BridgeScour::kSpecial).m_special = ScourCases::S2(); }, 3},
      {"Weir",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
         auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(index, ZovCalcs::WEIR);
         weir->SetName("Weir");
         weir->SetLength(10.0);
         weir->SetHead(1.5);
         weir->Compute();
       },
       3},
      {"WeirHeadGiven",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
         auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(index, ZovCalcs::WEIR);
         weir->SetName("Weir");
         weir->SetLength(20.0);
         weir->SetSolveFor(0);
         weir->SetHead(1.25);
         weir->Compute();
       },
       3},
      // A flow of 2.8e-4 cfs (Q = 0.497 H^2.5 at H = 0.05 ft): shown and printed with the two
      // significant digits a small result needs.
      {"WeirHeadGivenSmallNotch",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
         auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(index, ZovCalcs::WEIR);
         weir->SetName("Weir");
         weir->SetWeirType(WeirCalcs::kVNotch22_5);
         weir->SetSolveFor(0);
         weir->SetHead(0.05);
         weir->Compute();
       },
       2},
      {"WeirFlowGiven",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::WEIR);
         auto* weir = EKorvaneProject::GetCalc<WeirCalcs::EWeirCalcs>(index, ZovCalcs::WEIR);
         weir->SetName("Weir");
         weir->SetWeirType(WeirCalcs::kCipolletti);
         weir->SetLength(12.0);
         weir->SetSolveFor(1);
         weir->SetFlow(75.0);
         weir->Compute();
       },
       3},
      {"Rational",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
         auto* rational =
             EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(index, ZovCalcs::RATIONAL);
         rational->SetName("Rational");
         rational->m_runoffCoef = 0.7;
         rational->SetIntensity(6.0);
         rational->m_area = 5.0;
         rational->m_timeOfConc = 12.0;
         rational->m_idfCalc.m_timeConc = 12.0;
         rational->m_hydrograph.m_timeOfConc = 12.0;
         rational->m_hydrograph.m_stormDuration = 12.0;
         rational->m_hydrograph.m_peakFlow = 0.7 * 6.0 * 5.0 * 43560.0 / 43200.0;
         EXPECT_TRUE(rational->m_hydrograph.ComputeHydrograph());
       },
       3},
      // The intensity and the time of concentration given by the IDF curves, at a flow the
      // pipe carries.
      {"RationalFromCurves",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
         auto* rational =
             EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(index, ZovCalcs::RATIONAL);
         *rational = HydrologyTest::PipeSegmentCase(2.5);
         EXPECT_TRUE(rational->Calculate(true));
       },
       3},
      {"Detention",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
         auto* basin =
             EKorvaneProject::GetCalc<DetentionCalcs::EDetentionCalcs>(index, ZovCalcs::DETENTION);
         basin->SetName("Basin");
         basin->m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
         basin->m_storageCap.m_xyVolume.SetXValues({100.0, 101.0, 102.0});
         basin->m_storageCap.m_xyVolume.SetYValues({0.0, 2.0, 4.0});
         basin->m_xyHydrograph.SetXValues({0.0, 10.0, 20.0});
         basin->m_xyHydrograph.SetYValues({0.0, 100.0, 0.0});
         auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
         weir->SetName("Spillway");
         weir->m_weirLength = 4.0;
         weir->m_weirInvert = 1.0;
         basin->m_discharge.AppendCalc(std::move(weir));
         // Drawdown limits read from a file, at values that print with more digits than shown.
         basin->m_maxTDrawdown = 45.123456;
         basin->m_minQDrawdown = 0.0756789;
         // Stored as the dialog leaves it: with its curves.
         basin->RouteHydrograph(true);
       },
       3},
      // A basin whose weir discharges, at values that print with more digits than shown.
      {"DetentionRouted",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
         auto* basin =
             EKorvaneProject::GetCalc<DetentionCalcs::EDetentionCalcs>(index, ZovCalcs::DETENTION);
         basin->SetName("Basin");
         basin->m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
         basin->m_storageCap.m_xyVolume.SetXValues({100.0, 101.0, 102.0, 103.0});
         basin->m_storageCap.m_xyVolume.SetYValues({0.0, 1.37, 2.91, 4.63});
         basin->m_xyHydrograph.SetXValues({0.0, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0});
         basin->m_xyHydrograph.SetYValues({0.0, 47.3, 131.7, 96.2, 48.9, 17.1, 0.0});
         auto weir = std::make_unique<DischargeCalcs::EWeirDischargeCalcs>();
         weir->SetName("Spillway");
         weir->m_weirLength = 6.0;
         weir->m_weirInvert = 0.8;
         basin->m_discharge.AppendCalc(std::move(weir));
         basin->m_initialStorage = 0.25;
         basin->RouteHydrograph(true);
       },
       3},
      {"DetentionKnownGeometry",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
         auto* basin =
             EKorvaneProject::GetCalc<DetentionCalcs::EDetentionCalcs>(index, ZovCalcs::DETENTION);
         basin->SetName("Basin");
         basin->m_storageCap.m_storageType = StorageCapCalcs::kKnownGeometry;
         StorageCapCalcs::EKnownGeometryCalcs& geometry = basin->m_storageCap.m_knownGeometry;
         geometry.m_length = 200.0;
         geometry.m_width = 50.5;
         geometry.m_depth = 12.25;
         geometry.m_sideSlope = 3.0;
         geometry.m_baseElevation = 101.37;
         // More digits than the four decimals, which an entered value shows.
         basin->m_initialStorage = 3.82294;
         basin->m_storageCap.Compute();
       },
       6, PressingButton(DetentionDlg::CDlgDetentionCalculations::kDefineStorageId)},
      {"DetentionTerrainModel",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
         auto* basin =
             EKorvaneProject::GetCalc<DetentionCalcs::EDetentionCalcs>(index, ZovCalcs::DETENTION);
         basin->SetName("Basin");
         StorageCapCalcs::EStorageCapCalcs& storage = basin->m_storageCap;
         storage.m_storageType = StorageCapCalcs::kDem;
         storage.m_showDemOption = true;
         storage.m_demTopElevation = 1040.123456;
         storage.m_xyVolume.SetXValues({1030.0, 1035.0, 1040.0});
         storage.m_xyVolume.SetYValues({0.0, 2.0, 4.0});
         storage.Compute();
       },
       2, PressingButton(DetentionDlg::CDlgDetentionCalculations::kDefineStorageId)},
      // Each segment of a time of concentration alone, whose rows then name one input each.
      {"TimeSheetFlow", [] { AddTimeSegments(true, false, false); }, 3, OpenTimeOfConcentration},
      {"TimeShallowFlow", [] { AddTimeSegments(false, true, false); }, 3, OpenTimeOfConcentration},
      {"TimeChannelFlow", [] { AddTimeSegments(false, false, true); }, 3, OpenTimeOfConcentration},
      {"Gradation",
       [] {
         const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
         auto* gradation = EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(
             index, ZovCalcs::WOLMANCOUNT);
         gradation->SetName("Gradation");
         WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs pebbles =
             GradationTest::CountOf(WolmanCountCalcs::ParticleCountCalcs::kPebbleCount,
                                    {{1.0, 1.3, 1.7, 2.2, 2.6}, {3.1, 3.9, 4.4, 5.2, 6.5}});
         pebbles.m_name = "Pebbles";
         gradation->m_particleCounts.push_back(pebbles);
       },
       5},
      // A riprap class of the profile, and a band of its own curves, whose sizes need more
      // than the dialog's former two decimals.
      {"BandGradationClass", [] { AddBandGradation(2); }, 4},
      {"BandGradationUserDefined",
       [] {
         EParticleCountCalcs& band = AddBandGradation(-1);
         band.m_upperRange.SetXValues({3.21987, 7.65432, 12.34567, 19.87654});
         band.m_upperRange.SetYValues({15.0, 50.0, 85.0, 100.0});
         band.m_lowerRange.SetXValues({1.23457, 4.56789, 8.76543, 14.13579});
         band.m_lowerRange.SetYValues({15.0, 50.0, 85.0, 100.0});
       },
       4},
      {"CulvertAssessment", [] { AddAssessment(); }, 3},
      {"CulvertAssessmentCircular",
       [] {
         culvert_assessment::ECulvertInfo& info = AddAssessment().m_data.m_culvertInfo;
         info.m_barrelShape = culvert_assessment::kCircular;
         info.m_rise = 36.0;
       },
       3},
      {"RiprapBendwayWeirs",
       [] {
         RiprapCalcs::ERiprapCalcs& riprap =
             AddRiprapAlone("Bendway", RiprapCalcs::ERiprapCalcs::BENDWAY);
         RiprapTest::MakeBendwayWeirs(riprap.Bendway().Weirs());
       },
       23},
      {"RiprapCheckDams",
       [] {
         RiprapCalcs::ECheckDams& dam =
             AddRiprapAlone("Check dams", RiprapCalcs::ERiprapCalcs::CHECK_DAMS_DROP)
                 .CheckDamsDrop()
                 .CheckDams();
         dam.m_discharge = 100;
         dam.m_width = 20;
         dam.m_depthUp = 3;
         dam.m_depthDown = 2;
         dam.m_velocityUp = 2;
         dam.m_velocityDown = 3;
         dam.m_bedUp = 105;
         dam.m_bedDown = 100;
       },
       12},
      {"RiprapBendwaySpurs",
       [] {
         RiprapCalcs::ERiprapBendwaySpursWeirs& bendway =
             AddRiprapAlone("Spurs", RiprapCalcs::ERiprapCalcs::BENDWAY).Bendway();
         bendway.SetSelType(RiprapCalcs::ERiprapBendwaySpursWeirs::SPURS);
         bendway.Spurs().m_width = 100;
         bendway.Spurs().m_permeability = 35.5;
         bendway.Spurs().m_bankHeight = 8;
       },
       5},
      {"RiprapStillingBasin",
       [] {
         RiprapCalcs::ERiprapCheckDamsDrop& structure =
             AddRiprapAlone("Stilling basin", RiprapCalcs::ERiprapCalcs::CHECK_DAMS_DROP)
                 .CheckDamsDrop();
         structure.SetSelType(RiprapCalcs::ERiprapCheckDamsDrop::STILLING_BASIN);
         structure.CheckDrop().m_depthUp = 2;
         structure.CheckDrop().m_velocityUp = 4;
         structure.CheckDrop().m_totalDrop = 6;
         structure.CheckDrop().m_depthDown = 3;
       },
       15},
      {"ScourPressureFlow", [] { AddScour(BridgeScour::kSpecial).m_special = ScourCases::S3(); },
       3},
      // A finer bed that the approach moves, and a deck that the flow overtops by 1 ft.
      {"ScourPressureFlowLiveBedOvertopped",
       [] {
         BridgeScour::EBSCSpecial& special = AddScour(BridgeScour::kSpecial).m_special;
         special = ScourCases::S3();
         special.m_y1 = special.m_contraction.m_y1 = 12.0;
         special.m_d50 = special.m_contraction.m_d50 = 0.00328;
         special.m_contraction.m_q1 = 2000.0;
         special.m_contraction.m_w1 = 40.0;
         special.m_contraction.m_s1 = 0.002;
       },
       3},
      {"ScourCohesiveTimeRate",
       [] {
         BridgeScour::EBSCSpecial& special = AddScour(BridgeScour::kSpecial).m_special;
         special = ScourCases::S2();
         special.m_flowDuration = 24.0;
         special.m_erosionRate = 0.5;
       },
       3},
      // A skewed group of three cylinders 20 ft apart: s/a and a HEC-18 depth with no maximum.
      {"ScourPierSkewedGroup",
       [] {
         BridgeScour::EBSCPier& pier = AddScour(BridgeScour::kPier).m_pier;
         pier = ScourCases::P1();
         pier.m_noseShape = BridgeScour::kGroupOfCylinders;
         pier.m_columns = 3;
         pier.m_s = 20.0;
         pier.m_theta = 30.0;
       },
       3},
      // L1's armoring beside the slope at which transport equals the supply of a 0.5 mm sand.
      {"ScourLongTermBothTransportEqualsSupply",
       [] {
         BridgeScour::EBSClongTerm& longTerm = AddScour(BridgeScour::kLongTerm).m_longTerm;
         longTerm = ScourCases::L1();
         longTerm.m_methodIndex = 2;
         longTerm.m_slopeEquation = 2;
         longTerm.m_n = 0.025;
         longTerm.m_y = 5.0;
         longTerm.m_q = 15.0;
         longTerm.m_d50 = 0.00164;
         longTerm.m_s0 = 0.002;
         longTerm.m_distance = 1000.0;
       },
       3},
  };
  return variants;
}

}  // namespace

TEST_P(ReportMatchesDialogTest, EveryValueInBothIsTheSame) {
  const Variant& variant = GetParam();
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "U.S.");
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
    ProfileDatabase::InitProfileDatabase();
    EKorvaneProject::SetUnits(si);
    variant.build();
    ASSERT_GT(EKorvaneProject::GetNumCalcs(), 0);
    std::vector<Column> shownColumns;
    const std::vector<LabelledValue> shown = Shown(shownColumns, variant.more);
    const std::string trace = Printed();
    const std::vector<LabelledValue> printed = PrintedValues(ReportTest::TracedTexts(trace));
    std::map<std::string, int> shownCount;
    for (const LabelledValue& value : shown) {
      ++shownCount[value.label];
    }
    int compared = 0;
    for (const LabelledValue& value : shown) {
      // A label the dialog shows twice names two things.
      if (shownCount[value.label] != 1) {
        continue;
      }
      bool comparable = false;
      bool same = false;
      std::string printedTexts;
      for (const LabelledValue& candidate : printed) {
        if (candidate.label != PrintedLabelOf(value.label)) {
          continue;
        }
        if (const std::optional<bool> result = SameValue(value, candidate)) {
          comparable = true;
          same = same || *result;
          printedTexts += " " + TextHelpers::FixedToText(candidate.value, candidate.decimals) +
                          " " + candidate.unit + ";";
        }
      }
      if (comparable) {
        ++compared;
        EXPECT_TRUE(same) << value.label << ": shown "
                          << TextHelpers::FixedToText(value.value, value.decimals) << " "
                          << value.unit << ", printed" << printedTexts;
      }
    }
    compared += CompareColumns(shownColumns, PrintedColumns(trace));
    std::string labels;
    for (const LabelledValue& value : shown) {
      labels += "\n  shown " + value.label + " = " +
                TextHelpers::FixedToText(value.value, value.decimals) + " " + value.unit;
    }
    for (const LabelledValue& value : printed) {
      labels += "\n  printed " + value.label + " = " +
                TextHelpers::FixedToText(value.value, value.decimals) + " " + value.unit;
    }
    EXPECT_GE(compared, variant.minimumCompared) << "labels:" << labels;
  }
}

INSTANTIATE_TEST_SUITE_P(KindsAndVariants, ReportMatchesDialogTest, ::testing::ValuesIn(Variants()),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                           return std::string(info.param.name);
                         });

namespace {

// A declared input as its row and its line must show it, in U.S. units [0] and SI [1]: the
// row's caption and unit text, the line's label (as printed) and unit word, and the fewest
// decimals.
struct DeclaredInput {
  std::vector<std::string> variants;  // the names of the variants that show it begin so
  std::string caption[2];
  std::string label[2];
  std::string rowUnit[2];
  std::string unit[2];
  int decimals[2];
  // The unit converter's labels of its unit ("ft", "m"); and whether it is converted to SI by
  // a function of its own instead.
  std::string converted[2];
  bool convertedByItself = false;
};

template <typename List>
void AddDeclared(std::vector<DeclaredInput>& inputs, const List& list,
                 const std::vector<std::string>& variants) {
  for (const auto* input : list) {
    DeclaredInput declared;
    declared.variants = variants;
    for (const int si : {0, 1}) {
      const DisplayUnit unit = input->Unit();
      declared.caption[si] = LabelKey(input->Caption(si != 0));
      declared.label[si] = input->ReportLabel(si != 0);
      declared.rowUnit[si] = ShownUnit(input->RowUnit(si != 0));
      declared.unit[si] = si != 0 ? unit.siText : unit.usText;
      declared.decimals[si] = input->DecimalsShown(si != 0);
      declared.converted[si] = si != 0 ? unit.siConvert : unit.usConvert;
    }
    if constexpr (requires { input->inSIOf; }) {
      declared.convertedByItself = input->inSI != nullptr || input->inSIOf != nullptr;
    }
    inputs.push_back(declared);
  }
}

// The inputs declared of each kind, by type id, each with the variants that show it. The
// parts that no variant of an analysis's dialog shows (outflow structures, the design wave,
// the modified hydrograph, the IDF computation, storm data) have tests of their own below.
std::map<int, std::vector<DeclaredInput>> DeclaredInputsByKind() {
  std::map<int, std::vector<DeclaredInput>> kinds;
  AddDeclared(kinds[ZovCalcs::CHANNEL], ChannelCalcs::kChannelInputs, {"Channel"});
  AddDeclared(kinds[ZovCalcs::WEIR], WeirCalcs::kWeirInputs, {"Weir"});
  AddDeclared(kinds[ZovCalcs::CURB], CurbCalcs::kCurbInputs, {"Curb"});
  AddDeclared(kinds[ZovCalcs::DITCHINLET], DitchInletCalcs::kDitchInletInputs, {"DitchInlet"});
  AddDeclared(kinds[ZovCalcs::NOSLOPE], NoSlopeCalc::kNoSlopeInletInputs, {"NoSlopeInlet"});
  AddDeclared(kinds[ZovCalcs::RATIONAL], RationalCalcs::kRationalInputs, {"Rational"});
  AddDeclared(kinds[ZovCalcs::RATIONAL], TimeOfConcentration::kSheetFlowInputs, {"TimeSheetFlow"});
  AddDeclared(kinds[ZovCalcs::RATIONAL], TimeOfConcentration::kShallowFlowInputs,
              {"TimeShallowFlow"});
  AddDeclared(kinds[ZovCalcs::RATIONAL], TimeOfConcentration::kChannelFlowInputs,
              {"TimeChannelFlow"});
  AddDeclared(kinds[ZovCalcs::DETENTION], DetentionCalcs::kBasinInputs, {"Detention"});
  AddDeclared(kinds[ZovCalcs::DETENTION], DetentionCalcs::kGeometryInputs,
              {"DetentionKnownGeometry"});
  AddDeclared(kinds[ZovCalcs::DETENTION], DetentionCalcs::kStorageInputs,
              {"DetentionTerrainModel"});
  AddDeclared(kinds[ZovCalcs::LINING], LiningCalcs::kRiprapInputs, {"LiningRiprap"});
  AddDeclared(kinds[ZovCalcs::LINING], LiningCalcs::kGabionInputs, {"LiningGabion"});
  AddDeclared(kinds[ZovCalcs::LINING], LiningCalcs::kVegetationInputs, {"LiningVegetation"});
  AddDeclared(kinds[ZovCalcs::LINING], LiningCalcs::kProductInputs, {"LiningProduct"});
  AddDeclared(kinds[ZovCalcs::CULVERTASSESSMENT], culvert_assessment::kCulvertInputs,
              {"CulvertAssessment"});
  AddDeclared(kinds[ZovCalcs::CULVERTASSESSMENT], culvert_assessment::kSiteInputs,
              {"CulvertAssessment"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kAbutmentInputs, {"RiprapAbutment"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kCheckDamInputs, {"RiprapCheckDams"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kCheckDropInputs, {"RiprapStillingBasin"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kBendwayWeirInputs, {"RiprapBendwayWeirs"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kBendwaySpurInputs, {"RiprapBendwaySpurs"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kCulvertApronInputs, {"RiprapCulvertApron"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kBottomlessCulvertInputs,
              {"RiprapOpenBottomCulvert"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kSharedInputs, {"Riprap"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kRevetmentInputs, {"RiprapRevetment"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kSpurInputs, {"RiprapSpur"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kPierInputs, {"RiprapPier"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kEmbankmentInputs, {"RiprapEmbankment"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kWaveAttackInputs,
              {"RiprapHudsonWave", "RiprapPilarczykWave"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], WaveCalcs::kDesignWaveInputs, {"RiprapHudsonWave"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], WaveCalcs::kEnteredWaveInputs, {"RiprapEnteredWave"});
  // Not compared row to line: bridge scour's pages show inputs that its report leaves out
  // for the method chosen (the clear-water inputs beside a live-bed computation), and the
  // report prints some in other words (an angle in "Degrees" where it declares "degrees").
  kinds[ZovCalcs::BRIDGESCOUR];
  // Its photographs' settings: EveryPhotoSettingIsARowAndALineAlike.
  kinds[ZovCalcs::WOLMANCOUNT];
  return kinds;
}

// Every quantity declared of the registry's kinds, from the lists by kind: a kind that is not
// in them fails by its name.
std::vector<DeclaredInput> EveryOfTheKinds(const std::map<int, std::vector<DeclaredInput>>& byKind,
                                           const char* lists) {
  std::vector<DeclaredInput> declared;
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    const auto kind = byKind.find(type);
    if (kind == byKind.end()) {
      const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(type);
      ADD_FAILURE() << entry->defaultName << " (" << entry->blockKeyword << "): not listed in "
                    << lists;
      continue;
    }
    declared.insert(declared.end(), kind->second.begin(), kind->second.end());
  }
  return declared;
}

std::vector<DeclaredInput> EveryDeclaredInput() {
  return EveryOfTheKinds(DeclaredInputsByKind(), "DeclaredInputsByKind");
}

// The results declared of each kind, by type id, each with the variants that show it.
std::map<int, std::vector<DeclaredInput>> DeclaredResultsByKind() {
  std::map<int, std::vector<DeclaredInput>> kinds;
  std::vector<DeclaredInput>& channel = kinds[ZovCalcs::CHANNEL];
  AddDeclared(channel, ChannelCalcs::kChannelResults, {"Channel"});
  using ChannelCalcs::ChannelResults;
  AddDeclared(channel, std::array{&ChannelResults::kFlow}, {"ChannelTrapezoidDepthGiven"});
  AddDeclared(channel, std::array{&ChannelResults::kDepth},
              {"ChannelCircular", "ChannelCrossSection", "ChannelVegetative"});
  AddDeclared(channel, std::array{&ChannelResults::kCompositeN}, {"ChannelCrossSection"});
  AddDeclared(channel, std::array{&ChannelResults::kVegetativeN}, {"ChannelVegetative"});

  using WeirCalcs::WeirResults;
  AddDeclared(kinds[ZovCalcs::WEIR], std::array{&WeirResults::kFlow}, {"WeirHeadGiven"});
  AddDeclared(kinds[ZovCalcs::WEIR], std::array{&WeirResults::kHead}, {"WeirFlowGiven"});

  std::vector<DeclaredInput>& curb = kinds[ZovCalcs::CURB];
  using CurbCalcs::CurbResults;
  const std::vector<std::string> onGrade = {
      "CurbGrateOnGrade", "CurbOpeningOnGrade", "CurbSweeperComboOnGrade",
      "CurbEqualLengthComboOnGrade", "CurbSlottedDrainOnGrade"};
  const std::vector<std::string> withGrateOnGrade = {"CurbGrateOnGrade", "CurbSweeperComboOnGrade",
                                                     "CurbEqualLengthComboOnGrade"};
  const std::vector<std::string> inSag = {"CurbGrateInSag", "CurbOpeningInSag",
                                          "CurbSlottedDrainInSag"};
  AddDeclared(curb,
              std::array{&CurbResults::kGutterDepression, &CurbResults::kFlowArea,
                         &CurbResults::kESubO, &CurbResults::kCurbDepth, &CurbResults::kEfficiency},
              {"Curb"});
  AddDeclared(curb,
              std::array{&CurbResults::kFlow, &CurbResults::kInterceptedFlow,
                         &CurbResults::kBypassFlow, &CurbResults::kApproachVelocity},
              onGrade);
  AddDeclared(curb, std::array{&CurbResults::kInletEo, &CurbResults::kSplashOverVelocity},
              withGrateOnGrade);
  AddDeclared(curb,
              std::array{&CurbResults::kSpread, &CurbResults::kPerimeter,
                         &CurbResults::kEffectivePerimeter, &CurbResults::kOpeningArea,
                         &CurbResults::kEffectiveArea, &CurbResults::kSagSpread},
              inSag);
  AddDeclared(curb, std::array{&CurbResults::kDepthAtGrateCentre}, {"CurbGrateInSag"});
  AddDeclared(curb, std::array{&CurbResults::kDepthAtCurbFace}, {"CurbSlottedDrainInSag"});
  AddDeclared(curb, std::array{&CurbResults::kDepthUpstreamOfDepression}, {"CurbOpeningInSag"});

  std::vector<DeclaredInput>& ditchInlet = kinds[ZovCalcs::DITCHINLET];
  using DitchInletCalcs::DitchInletResults;
  AddDeclared(ditchInlet,
              std::array{&DitchInletResults::kPerimeter, &DitchInletResults::kEffectivePerimeter,
                         &DitchInletResults::kArea, &DitchInletResults::kEffectiveArea,
                         &DitchInletResults::kGrateDepth},
              {"DitchInletInSag", "DitchInletBlock"});
  AddDeclared(ditchInlet, std::array{&DitchInletResults::kTopWidthAtSag}, {"DitchInletInSag"});
  AddDeclared(ditchInlet,
              std::array{&DitchInletResults::kTopWidthAtGrate, &DitchInletResults::kVelocityHead,
                         &DitchInletResults::kDepthAtBlock, &DitchInletResults::kSpecificEnergy,
                         &DitchInletResults::kBlockHeight},
              {"DitchInletBlock"});
  AddDeclared(
      ditchInlet,
      std::array{&DitchInletResults::kInterceptedFlow, &DitchInletResults::kBypassFlow,
                 &DitchInletResults::kApproachVelocity, &DitchInletResults::kSplashOverVelocity},
      {"DitchInletOnGrade", "DitchInletOnSection"});
  AddDeclared(ditchInlet,
              std::array{&DitchInletResults::kBottomWidth, &DitchInletResults::kLeftSlope,
                         &DitchInletResults::kRightSlope, &DitchInletResults::kCrossSlopeTaken},
              {"DitchInletOnSection"});
  AddDeclared(ditchInlet, std::array{&DitchInletResults::kEfficiency}, {"DitchInlet"});

  AddDeclared(kinds[ZovCalcs::NOSLOPE], NoSlopeCalc::kNoSlopeInletResults, {"NoSlopeInlet"});

  std::vector<DeclaredInput>& rational = kinds[ZovCalcs::RATIONAL];
  using TimeOfConcentration::SegmentResults;
  using Sheet = SegmentResults<TimeOfConcentration::ETimeSheetFlow>;
  using Shallow = SegmentResults<TimeOfConcentration::ETimeShallowFlow>;
  using Channel = SegmentResults<TimeOfConcentration::ETimeChannelFlow>;
  AddDeclared(rational, std::array{&Sheet::kSlope, &Sheet::kTravelTime}, {"TimeSheetFlow"});
  AddDeclared(rational, std::array{&Shallow::kSlope, &Shallow::kVelocity, &Shallow::kTravelTime},
              {"TimeShallowFlow"});
  AddDeclared(rational, std::array{&Channel::kSlope, &Channel::kVelocity, &Channel::kTravelTime},
              {"TimeChannelFlow"});
  AddDeclared(rational, std::array{&TimeOfConcentration::kTotalTime}, {"Time"});
  using RationalCalcs::RationalResults;
  AddDeclared(rational, std::array{&RationalResults::kFlow}, {"Rational"});
  AddDeclared(rational,
              std::array{&RationalResults::kIntensity, &RationalResults::kTimeOfConcentration},
              {"RationalFromCurves"});

  std::vector<DeclaredInput>& detention = kinds[ZovCalcs::DETENTION];
  AddDeclared(detention, HydrographResults::kInflow.Results(), {"DetentionRouted"});
  AddDeclared(detention, HydrographResults::kOutflow.Results(), {"DetentionRouted"});
  AddDeclared(detention, DetentionCalcs::kBasinResults, {"DetentionRouted"});

  std::vector<DeclaredInput>& lining = kinds[ZovCalcs::LINING];
  using LiningCalcs::LiningChannelResults;
  AddDeclared(lining,
              std::array{&LiningChannelResults::kDesignFlow, &LiningChannelResults::kSlope,
                         &LiningChannelResults::kDepth},
              {"Lining"});
  AddDeclared(lining, LiningCalcs::kLiningFlowResults, {"Lining"});
  using LiningCalcs::LiningBaseResults;
  AddDeclared(
      lining,
      std::array{&LiningBaseResults::kMaxShear, &LiningBaseResults::kBendShear,
                 &LiningBaseResults::kBendProtectionLength, &LiningBaseResults::kSuperelevation},
      {"Lining"});
  AddDeclared(lining, std::array{&LiningBaseResults::kManningsN},
              {"LiningRiprap", "LiningGabion", "LiningVegetation", "LiningProductMaker"});
  AddDeclared(lining, std::array{&LiningBaseResults::kPermissibleSoilShear},
              {"LiningVegetation", "LiningProduct"});
  std::vector<const LiningCalcs::Result<LiningCalcs::ELiningBaseCalcs>*> coefficients;
  for (const auto& coefficient : LiningCalcs::kSoilCoefficientResults) {
    coefficients.push_back(&coefficient);
  }
  AddDeclared(lining, coefficients, {"LiningVegetationCohesive", "LiningProductCohesive"});
  using LiningCalcs::StoneResults;
  AddDeclared(lining,
              std::array{&StoneResults::kCalculatedSafetyFactor, &StoneResults::kRelativeDepth,
                         &StoneResults::kShearVelocity, &StoneResults::kReynoldsNumber},
              {"LiningRiprap", "LiningGabion"});
  AddDeclared(lining, std::array{&StoneResults::kShieldsParameter}, {"LiningRiprap"});
  AddDeclared(lining, std::array{&StoneResults::kGabionShieldsParameter}, {"LiningGabion"});
  using LiningCalcs::RiprapLiningResults;
  AddDeclared(
      lining,
      std::array{&RiprapLiningResults::kAngleOfRepose, &RiprapLiningResults::kPermissibleShear,
                 &RiprapLiningResults::kStableD50, &RiprapLiningResults::kK1,
                 &RiprapLiningResults::kK2, &RiprapLiningResults::kBendFactor,
                 &RiprapLiningResults::kSideShear, &RiprapLiningResults::kPermissibleSideShear,
                 &RiprapLiningResults::kStableSideD50, &RiprapLiningResults::kBendSideShear},
      {"LiningRiprap"});
  using LiningCalcs::GabionLiningResults;
  AddDeclared(lining,
              std::array{&GabionLiningResults::kRockPermissibleShear,
                         &GabionLiningResults::kMattressPermissibleShear},
              {"LiningGabion"});
  std::vector<const LiningCalcs::Result<LiningCalcs::ELiningGabion>*> layout;
  for (const auto& result : LiningCalcs::kGabionExtentResults) {
    layout.push_back(&result);
  }
  for (const auto& result : LiningCalcs::kGabionFreeboardResults) {
    layout.push_back(&result);
  }
  AddDeclared(lining, layout, {"LiningGabion"});
  using LiningCalcs::VegetationLiningResults;
  AddDeclared(lining,
              std::array{&VegetationLiningResults::kCn, &VegetationLiningResults::kSoilRoughness,
                         &VegetationLiningResults::kPermissibleShear},
              {"LiningVegetation"});
  AddDeclared(lining,
              std::array{&LiningCalcs::kMeanBoundaryShearResult<LiningCalcs::ELiningVegetation>,
                         &LiningCalcs::kEffectiveShearResult<LiningCalcs::ELiningVegetation>},
              {"LiningVegetation"});
  AddDeclared(lining,
              std::array{&LiningCalcs::kMeanBoundaryShearResult<LiningCalcs::ELiningRECP>,
                         &LiningCalcs::kEffectiveShearResult<LiningCalcs::ELiningRECP>,
                         &LiningCalcs::ProductLiningResults::kPermissibleShear},
              {"LiningProduct"});

  AddDeclared(kinds[ZovCalcs::RIPRAP], std::array{&RiprapCalcs::kSizingCoefficientResult},
              {"RiprapEmbankment"});
  AddDeclared(
      kinds[ZovCalcs::RIPRAP],
      std::array{&RiprapCalcs::kComputedD50Result, &RiprapCalcs::kComputedD50FeetResult},
      {"RiprapRevetment", "RiprapPier", "RiprapAbutment", "RiprapSpur", "RiprapCulvertApron",
       "RiprapOpenBottomCulvert", "RiprapHudsonWave", "RiprapPilarczykWave"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], std::array{&RiprapCalcs::kDesignVelocityResult},
              {"RiprapRevetment", "RiprapPier"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], std::array{&RiprapCalcs::kMinThicknessResult},
              {"RiprapRevetment", "RiprapAbutment", "RiprapSpur"});
  AddDeclared(kinds[ZovCalcs::RIPRAP],
              std::array{&RiprapCalcs::kComputedD30Result<RiprapCalcs::ERiprapRevetment>,
                         &RiprapCalcs::kComputedD30FeetResult<RiprapCalcs::ERiprapRevetment>,
                         &RiprapCalcs::kSideSlopeCorrectionResult<RiprapCalcs::ERiprapRevetment>,
                         &RiprapCalcs::kVelocityDistributionResult,
                         &RiprapCalcs::kBankAngleDegreesResult<RiprapCalcs::ERiprapRevetment>},
              {"RiprapRevetment"});
  AddDeclared(kinds[ZovCalcs::RIPRAP],
              std::array{&RiprapCalcs::kComputedD30Result<RiprapCalcs::ERiprapSpur>,
                         &RiprapCalcs::kComputedD30FeetResult<RiprapCalcs::ERiprapSpur>,
                         &RiprapCalcs::kSideSlopeCorrectionResult<RiprapCalcs::ERiprapSpur>,
                         &RiprapCalcs::kSideSlopeVelocityResult,
                         &RiprapCalcs::kBankAngleDegreesResult<RiprapCalcs::ERiprapSpur>},
              {"RiprapSpur"});
  AddDeclared(kinds[ZovCalcs::RIPRAP],
              std::array{&RiprapCalcs::AbutmentResults::kSetBackRatio,
                         &RiprapCalcs::AbutmentResults::kCharacteristicVelocity,
                         &RiprapCalcs::AbutmentResults::kToeFroude,
                         &RiprapCalcs::AbutmentResults::kAbutmentCoeff,
                         &RiprapCalcs::AbutmentLayout::kToeApronExtent,
                         &RiprapCalcs::AbutmentLayout::kWrapAroundExtent},
              {"RiprapAbutment"});
  AddDeclared(
      kinds[ZovCalcs::RIPRAP],
      std::array{&RiprapCalcs::PierLayout::kDepthBelowStreambed,
                 &RiprapCalcs::PierLayout::kRiprapExtent, &RiprapCalcs::PierLayout::kFilterExtent},
      {"RiprapPier"});
  AddDeclared(kinds[ZovCalcs::RIPRAP],
              std::array{&RiprapCalcs::ApronLayout::kLength, &RiprapCalcs::ApronLayout::kDepth,
                         &RiprapCalcs::ApronLayout::kWidth},
              {"RiprapCulvertApron"});
  AddDeclared(kinds[ZovCalcs::RIPRAP],
              std::array{&RiprapCalcs::OpenBottomLayout::kUpstreamLength,
                         &RiprapCalcs::OpenBottomLayout::kDownstreamLength,
                         &RiprapCalcs::OpenBottomLayout::kThicknessAboveFooting,
                         &RiprapCalcs::OpenBottomLayout::kFootingElevation,
                         &RiprapCalcs::OpenBottomLayout::kTotalThickness,
                         &RiprapCalcs::OpenBottomLayout::kTopWidth,
                         &RiprapCalcs::OpenBottomLayout::kExtentFromWalls},
              {"RiprapOpenBottomCulvert"});
  AddDeclared(kinds[ZovCalcs::RIPRAP],
              std::array{&RiprapCalcs::WaveAttackLayout::kRunup,
                         &RiprapCalcs::WaveAttackLayout::kProtectionHeight,
                         &RiprapCalcs::WaveAttackLayout::kProtectionThickness},
              {"RiprapHudsonWave", "RiprapPilarczykWave"});

  // The channel a structure was handed, as its dimensions show it.
  using RiprapCalcs::HandedChannelResults;
  AddDeclared(kinds[ZovCalcs::RIPRAP],
              std::array{&HandedChannelResults::kFlow, &HandedChannelResults::kDepth,
                         &HandedChannelResults::kSlope, &HandedChannelResults::kBottomWidth,
                         &HandedChannelResults::kSideSlope1, &HandedChannelResults::kSideSlope2},
              {"RiprapHandedChannel"});
  AddDeclared(kinds[ZovCalcs::RIPRAP], RiprapCalcs::kHandedChannelFlowResults,
              {"RiprapHandedChannel"});

  // The results particular to one structure.
  std::vector<DeclaredInput>& structures = kinds[ZovCalcs::RIPRAP];
  AddDeclared(structures, RiprapCalcs::kEmbankmentResults, {"RiprapEmbankment"});
  AddDeclared(structures, std::array{&RiprapCalcs::EmbankmentResults::kCapacity4D50},
              {"RiprapEmbankmentThickLayer"});
  using RiprapCalcs::EmbankmentWeirResults;
  AddDeclared(structures,
              std::array{&EmbankmentWeirResults::kFlow, &EmbankmentWeirResults::kCoefficient,
                         &EmbankmentWeirResults::kLength, &EmbankmentWeirResults::kHead},
              {"RiprapEmbankmentProjectWeir"});
  AddDeclared(structures, RiprapCalcs::kCulvertApronResults, {"RiprapCulvertApron"});
  using RiprapCalcs::WaveAttackResults;
  AddDeclared(
      structures,
      std::array{&WaveAttackResults::kArmorRoughness, &WaveAttackResults::kBreakerParameter},
      {"RiprapHudsonWave", "RiprapPilarczykWave"});
  AddDeclared(structures,
              std::array{&WaveAttackResults::kHudsonCoeff, &WaveAttackResults::kRiprapUnitWeight,
                         &WaveAttackResults::kMedianWeight},
              {"RiprapHudsonWave"});
  AddDeclared(structures,
              std::array{&WaveAttackResults::kPilarczykCoeff, &WaveAttackResults::kStabilityUpgrade,
                         &WaveAttackResults::kRelativeUnitWeight},
              {"RiprapPilarczykWave"});
  using RiprapCalcs::DesignWaveResults;
  AddDeclared(structures,
              std::array{&DesignWaveResults::kSignificantHeight, &DesignWaveResults::kPeriod},
              {"RiprapHudsonWave", "RiprapPilarczykWave"});
  AddDeclared(
      structures,
      std::array{&DesignWaveResults::kWindVelocityCoeff, &DesignWaveResults::kDragCoeff,
                 &DesignWaveResults::kFrictionVelocity, &DesignWaveResults::kDimensionlessFetch,
                 &DesignWaveResults::kDimensionlessHeight, &DesignWaveResults::kHeight10,
                 &DesignWaveResults::kHeight5, &DesignWaveResults::kHeight1,
                 &DesignWaveResults::kDimensionlessPeriod},
      {"RiprapHudsonWaveCalculator"});
  AddDeclared(structures, RiprapCalcs::kCheckDamResults, {"RiprapCheckDams"});
  AddDeclared(structures, RiprapCalcs::kCheckDropResults, {"RiprapStillingBasin"});
  AddDeclared(structures, RiprapCalcs::kBendwayWeirResults, {"RiprapBendwayWeirs"});
  AddDeclared(structures,
              std::array{&RiprapCalcs::BendwaySpurResults::kOrientation,
                         &RiprapCalcs::BendwaySpurResults::kTopWidth},
              {"RiprapBendwaySpurs"});
  AddDeclared(structures, RiprapCalcs::kBendwaySpurResults, {"RiprapBendwaySpurs"});

  std::vector<DeclaredInput>& gradation = kinds[ZovCalcs::WOLMANCOUNT];
  AddDeclared(gradation, WolmanCountCalcs::ParticleCountCalcs::kCountResults, {"Gradation"});
  AddDeclared(gradation, WolmanCountCalcs::ParticleCountCalcs::kBandResults, {"BandGradation"});

  // Its results are words (ratings, recommendations, the walk's status), no number:
  // EveryAssessmentWordIsShownAndPrintedAlike.
  kinds[ZovCalcs::CULVERTASSESSMENT];

  std::vector<DeclaredInput>& scour = kinds[ZovCalcs::BRIDGESCOUR];
  using BridgeScour::AbutmentResults;
  AddDeclared(scour,
              std::array{&AbutmentResults::kProjectedLength, &AbutmentResults::kFloodplainDepth,
                         &AbutmentResults::kAverageVelocity, &AbutmentResults::kFroudeFroehlich,
                         &AbutmentResults::kRatioFroehlich, &AbutmentResults::kDepthFroehlich,
                         &AbutmentResults::kFroudeHire, &AbutmentResults::kRatioHire,
                         &AbutmentResults::kDepthHire, &AbutmentResults::kDischargeRatio,
                         &AbutmentResults::kVelocityUpstream, &AbutmentResults::kCriticalVelocity,
                         &AbutmentResults::kLengthWidthRatio, &AbutmentResults::kAmplification,
                         &AbutmentResults::kDepthWithContraction, &AbutmentResults::kMaximumDepth,
                         &AbutmentResults::kDepthNchrp},
              {"ScourAbutment"});
  using BridgeScour::ContractionResults;
  AddDeclared(
      scour,
      std::array{&ContractionResults::kCriticalVelocity, &ContractionResults::kK1,
                 &ContractionResults::kShearVelocity, &ContractionResults::kFallVelocity,
                 &ContractionResults::kLiveDepthAfterScour, &ContractionResults::kLiveScourDepth},
      {"ScourContraction"});
  AddDeclared(
      scour,
      std::array{&ContractionResults::kSmallestParticle, &ContractionResults::kClearDepthAfterScour,
                 &ContractionResults::kClearScourDepth, &ContractionResults::kAppliedShear,
                 &ContractionResults::kRequiredShear, &ContractionResults::kRecommendedDepth},
      {"ScourContractionClearWater"});
  using BridgeScour::LongTermResults;
  AddDeclared(scour,
              std::array{&LongTermResults::kBoundaryShear, &LongTermResults::kCriticalSize,
                         &LongTermResults::kArmoringDegradation, &LongTermResults::kArmorThickness},
              {"ScourLongTerm"});
  AddDeclared(scour,
              std::array{&LongTermResults::kEquilibriumSlope, &LongTermResults::kSlopeDegradation},
              {"ScourLongTermBoth"});
  AddDeclared(scour,
              std::array{&LongTermResults::kCoefficientA, &LongTermResults::kCoefficientB,
                         &LongTermResults::kCoefficientC, &LongTermResults::kTransportCapacity},
              {"ScourLongTermBothTransportEqualsSupply"});
  using BridgeScour::PierResults;
  AddDeclared(
      scour, std::array{&PierResults::kNoseFactor, &PierResults::kBedFactor},
      {"ScourPierHec18", "ScourPierAllMethods", "ScourPierSkewedGroup", "ScourPierComplex"});
  AddDeclared(scour,
              std::array{&PierResults::kAngleFactor, &PierResults::kHeightCoefficient,
                         &PierResults::kPierStemScour, &PierResults::kFroude,
                         &PierResults::kFootingDistance, &PierResults::kPileCapScour,
                         &PierResults::kComplexDepth},
              {"ScourPierComplex"});
  AddDeclared(scour, std::array{&PierResults::kFootingVelocity}, {"ScourPierComplexCapInBed"});
  AddDeclared(scour,
              std::array{&PierResults::kPileGroupWidth, &PierResults::kSpacingCoefficient,
                         &PierResults::kAlignedRowsCoefficient, &PierResults::kEquivalentPierWidth,
                         &PierResults::kPileGroupFactor, &PierResults::kPileGroupScour},
              {"ScourPierComplexExposedCap"});
  AddDeclared(scour, std::array{&PierResults::kFroudeUpstream, &PierResults::kAttackFactor},
              {"ScourPierHec18", "ScourPierAllMethods", "ScourPierSkewedGroup"});
  AddDeclared(scour, std::array{&PierResults::kLengthRatio, &PierResults::kMaximumDepth},
              {"ScourPierHec18", "ScourPierAllMethods"});
  AddDeclared(scour, std::array{&PierResults::kHec18ComputedDepth}, {"ScourPierHec18"});
  AddDeclared(scour, std::array{&PierResults::kHec18Depth},
              {"ScourPierHec18", "ScourPierSkewedGroup"});
  AddDeclared(scour,
              std::array{&PierResults::kHec18ComputedDepthOfAll, &PierResults::kHec18DepthOfAll,
                         &PierResults::kFloridaDotDepthOfAll},
              {"ScourPierAllMethods"});
  AddDeclared(scour, std::array{&PierResults::kSpacingRatio}, {"ScourPierSkewedGroup"});
  AddDeclared(scour, std::array{&PierResults::kEffectiveCapWidth}, {"ScourPierComplexExposedCap"});
  AddDeclared(scour, std::array{&PierResults::kCriticalVelocity, &PierResults::kWidePierFactor},
              {"ScourPierComplexWideCap"});
  AddDeclared(scour,
              std::array{&PierResults::kF1, &PierResults::kF2, &PierResults::kF3,
                         &PierResults::kShapeFactor, &PierResults::kCriticalVelocity,
                         &PierResults::kLiveBedPeakVelocity, &PierResults::kProjectedWidth,
                         &PierResults::kEffectiveWidth},
              {"ScourPierFloridaDot", "ScourPierAllMethods"});
  AddDeclared(scour, std::array{&PierResults::kFloridaDotDepth}, {"ScourPierFloridaDot"});
  using BridgeScour::SpecialResults;
  AddDeclared(scour, std::array{&SpecialResults::kScourDepth},
              {"ScourCoarseBed", "ScourCohesive", "ScourPressureFlow"});
  AddDeclared(scour,
              std::array{&SpecialResults::kGradation, &SpecialResults::kSpecificGravity,
                         &SpecialResults::kParticleFroude},
              {"ScourCoarseBed"});
  AddDeclared(scour, std::array{&SpecialResults::kDepthAfterEvent}, {"ScourCohesiveTimeRate"});
  AddDeclared(scour,
              std::array{&SpecialResults::kCriticalVelocity, &SpecialResults::kSmallestParticle,
                         &SpecialResults::kContractedDepth, &SpecialResults::kSeparationThickness},
              {"ScourPressureFlow"});
  AddDeclared(scour,
              std::array{&SpecialResults::kK1, &SpecialResults::kEffectiveDepth,
                         &SpecialResults::kEffectiveDischarge},
              {"ScourPressureFlowLiveBedOvertopped"});
  return kinds;
}

std::vector<DeclaredInput> EveryDeclaredResult() {
  return EveryOfTheKinds(DeclaredResultsByKind(), "DeclaredResultsByKind");
}

// The value of the text that begins with the label (after the blanks and tabs that indent it)
// and goes on with a number (after a colon, an equals sign or neither) and its unit, which ends
// the text or at the ", " before another result of the line; unset when it does not.
std::optional<LabelledValue> LineValue(const std::string& text, const std::string& label) {
  // A trace writes a tab as "\\t" and a line's start as "\\n".
  std::size_t start = 0;
  while (text.compare(start, 1, " ") == 0 || text.compare(start, 2, "\\t") == 0 ||
         text.compare(start, 2, "\\n") == 0) {
    start += text.compare(start, 1, " ") == 0 ? 1 : 2;
  }
  // A trace writes a quote as \" and a backslash as \\.
  std::string traced;
  for (const char c : label) {
    traced += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
  }
  if (text.compare(start, traced.size(), traced) != 0) {
    return std::nullopt;
  }
  std::string rest = text.substr(start + traced.size());
  if (!rest.empty() && rest.front() == ':') {
    rest.erase(0, 1);
  } else if (rest.compare(0, 2, " =") == 0) {
    rest.erase(0, 2);
  }
  std::istringstream words(rest);
  std::string number;
  std::string unit;
  words >> number;
  std::getline(words, unit);
  unit = unit.substr(0, unit.find(", "));
  // A ratio's unit goes on from its number: "2.500:1 (H:V)".
  if (const std::size_t colon = number.find(':'); colon != std::string::npos) {
    unit = number.substr(colon) + unit;
    number.erase(colon);
  }
  LabelledValue printed;
  printed.label = LabelKey(label);
  if (!ParseNumber(number, printed.value, printed.decimals)) {
    return std::nullopt;
  }
  printed.unit = Trimmed(unit);
  return printed;
}

// The value of the first printed line that begins with the label, or else of the first that
// prints it after another result, as a hydrograph's summary prints its time to peak after its
// peak ("Peak Discharge: 1.000 cfs, Time to Peak: 2.00 min"); unset when none does.
// The inputs print before the results, which may carry the same label.
std::optional<LabelledValue> PrintedLine(const std::vector<std::string>& texts,
                                         const std::string& label) {
  for (const std::string& text : texts) {
    if (std::optional<LabelledValue> printed = LineValue(text, label)) {
      return printed;
    }
  }
  for (const std::string& text : texts) {
    for (std::size_t at = text.find(", "); at != std::string::npos; at = text.find(", ", at + 2)) {
      if (std::optional<LabelledValue> printed = LineValue(text.substr(at + 2), label)) {
        return printed;
      }
    }
  }
  return std::nullopt;
}

// The one value of the list under the label (and in the unit, when one is given, where a result
// in another unit carries the label too: a bank angle's degrees); null when none or several
// carry it.
const LabelledValue* OnlyOne(const std::vector<LabelledValue>& values, const std::string& label,
                             const std::string* unit = nullptr) {
  const LabelledValue* found = nullptr;
  for (const LabelledValue& value : values) {
    if (value.label == label && (unit == nullptr || value.unit == *unit)) {
      if (found != nullptr) {
        return nullptr;
      }
      found = &value;
    }
  }
  return found;
}

// Whether the variant is one of those that show the input.
bool Shows(const Variant& variant, const DeclaredInput& input) {
  const std::string name = variant.name;
  return std::any_of(input.variants.begin(), input.variants.end(),
                     [&name](const std::string& prefix) { return name.rfind(prefix, 0) == 0; });
}

using DeclaredInputsAlikeTest = ReportMatchesDialogTest;

// An input whose unit follows the structure that owns it (a circular riser opening's weir
// coefficient, a length) takes the structure's unit texts.
template <typename Owner>
void TakeOwnersUnit(DeclaredInput& declared, const KeywordCards::InputField<Owner>& input,
                    const DischargeCalcs::EDischargeCalc& structure) {
  const auto* owner = dynamic_cast<const Owner*>(&structure);
  if (owner == nullptr || input.unitOf == nullptr) {
    return;
  }
  const DisplayUnit unit = input.unitOf(*owner);
  for (const int si : {0, 1}) {
    declared.unit[si] = si != 0 ? unit.siText : unit.usText;
    declared.rowUnit[si] = ShownUnit(declared.unit[si]);
  }
}

// The row of the input and its printed line carry its unit texts, the same decimals (at least
// its declared ones) and the same number.
void ExpectRowAndLineAlike(const DeclaredInput& input, int si, const LabelledValue& row,
                           const std::vector<std::string>& printed) {
  const std::optional<LabelledValue> line = PrintedLine(printed, input.label[si]);
  ASSERT_TRUE(line.has_value()) << "no line \"" << input.label[si] << "\" for the row \""
                                << input.caption[si] << "\"";
  EXPECT_EQ(row.unit, input.rowUnit[si]) << input.caption[si];
  EXPECT_EQ(line->unit, input.unit[si]) << input.label[si];
  EXPECT_EQ(row.decimals, line->decimals) << input.caption[si];
  EXPECT_GE(line->decimals, input.decimals[si]) << input.label[si];
  EXPECT_EQ(TextHelpers::FixedToText(row.value, row.decimals),
            TextHelpers::FixedToText(line->value, line->decimals))
      << input.caption[si];
}

// The grid's row of the input, read as the user sees it, and its printed line: alike.
void ExpectGridRowAndLineAlike(const CSpreadSheetTavik& grid, int at, const DeclaredInput& input,
                               int si, const std::vector<std::string>& printed) {
  LabelledValue row;
  row.label = LabelKey(grid.GetItemText(at, 0));
  EXPECT_EQ(row.label, input.caption[si]);
  ASSERT_TRUE(ParseNumber(grid.GetItemText(at, 1), row.value, row.decimals)) << row.label;
  row.unit = ShownUnit(grid.GetItemText(at, 2));
  ExpectRowAndLineAlike(input, si, row, printed);
}

// The input's box and the label beside it, which names the unit after the caption, and its
// printed line: alike.
void ExpectBoxAndLineAlike(const QWidget& field, const std::string& labelText,
                           const DeclaredInput& input, int si,
                           const std::vector<std::string>& printed) {
  const std::string& caption = input.caption[si];
  const std::string label = LabelKey(labelText);
  ASSERT_EQ(label.substr(0, caption.size()), caption);
  LabelledValue box;
  box.label = caption;
  box.unit = ShownUnit(label.substr(caption.size()));
  const auto* edit = qobject_cast<const QLineEdit*>(&field);
  ASSERT_NE(edit, nullptr) << caption;
  ASSERT_TRUE(ParseNumber(edit->text().toStdString(), box.value, box.decimals)) << caption;
  ExpectRowAndLineAlike(input, si, box, printed);
}

// Every declared input is a row of its dialog and a line of its report, with its declared
// caption, label and unit word, and the same decimals (at least its declared ones) and value
// in both, in either unit system: taken over the variants of the declared kinds, so that a
// new input of them is checked once a variant shows it, and an input no variant shows fails.
TEST_F(DeclaredInputsAlikeTest, EveryDeclaredInputIsARowAndALineAlike) {
  const std::vector<DeclaredInput> inputs = EveryDeclaredInput();
  std::vector<bool> seen(inputs.size(), false);
  for (const Variant& variant : Variants()) {
    if (std::none_of(inputs.begin(), inputs.end(),
                     [&variant](const DeclaredInput& input) { return Shows(variant, input); })) {
      continue;
    }
    for (const int si : {0, 1}) {
      SCOPED_TRACE(std::string(variant.name) + (si != 0 ? " SI" : " U.S."));
      EKorvaneProject::ResetAll();
      ProfileDatabase::ResetProfileDatabase();
      ProfileDatabase::InitProfileDatabase();
      EKorvaneProject::SetUnits(si != 0);
      variant.build();
      std::vector<Column> columns;
      const std::vector<LabelledValue> shown = Shown(columns, variant.more);
      const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        const DeclaredInput& input = inputs[i];
        const LabelledValue* row = OnlyOne(shown, input.caption[si], &input.rowUnit[si]);
        if (!Shows(variant, input) || row == nullptr || !row->enabled) {
          continue;
        }
        seen[i] = true;
        ExpectRowAndLineAlike(input, si, *row, printed);
      }
    }
  }
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // The gabion's page enters no water: its checked unit weight keeps its default.
    if (inputs[i].variants.front() == "LiningGabion" &&
        inputs[i].caption[0] ==
            LabelKey(LiningCalcs::kWaterInput<LiningCalcs::ELiningGabion>.label)) {
      continue;
    }
    EXPECT_TRUE(seen[i]) << "no variant shows the row \"" << inputs[i].caption[0] << "\"";
  }
}

// Every declared result is a row of its dialog's results and a line of its report's results,
// with its declared label and unit word, and the same decimals (its declared ones, more where
// a small value needs them in both) and number in both, in either unit system.
TEST_F(DeclaredInputsAlikeTest, EveryDeclaredResultIsARowAndALineAlike) {
  // Every kind computes numbers but the culvert assessment, whose results are words.
  for (const auto& [type, declared] : DeclaredResultsByKind()) {
    EXPECT_TRUE(!declared.empty() || type == ZovCalcs::CULVERTASSESSMENT)
        << ZovCalcs::FindCalculatorType(type)->defaultName << " declares no result";
  }
  const std::vector<DeclaredInput> results = EveryDeclaredResult();
  std::vector<bool> seen(results.size(), false);
  for (const Variant& variant : Variants()) {
    if (std::none_of(results.begin(), results.end(),
                     [&variant](const DeclaredInput& result) { return Shows(variant, result); })) {
      continue;
    }
    for (const int si : {0, 1}) {
      SCOPED_TRACE(std::string(variant.name) + (si != 0 ? " SI" : " U.S."));
      EKorvaneProject::ResetAll();
      ProfileDatabase::ResetProfileDatabase();
      ProfileDatabase::InitProfileDatabase();
      EKorvaneProject::SetUnits(si != 0);
      variant.build();
      std::vector<Column> columns;
      const std::vector<LabelledValue> shown = Shown(columns, variant.more);
      const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
      for (std::size_t i = 0; i < results.size(); ++i) {
        const DeclaredInput& result = results[i];
        if (!Shows(variant, result)) {
          continue;
        }
        // A label that several rows carry (a segment's time and the total) has a line alike
        // for each.
        bool shows = false;
        for (const LabelledValue& row : shown) {
          if (row.label != result.caption[si] || row.unit != result.rowUnit[si]) {
            continue;
          }
          shows = true;
          EXPECT_GE(row.decimals, result.decimals[si]) << result.caption[si];
          const std::string number = TextHelpers::FixedToText(row.value, row.decimals);
          const bool printedAlike =
              std::any_of(printed.begin(), printed.end(), [&](const std::string& text) {
                const std::optional<LabelledValue> line = PrintedLine({text}, result.label[si]);
                return line.has_value() && line->unit == result.unit[si] &&
                       line->decimals == row.decimals &&
                       TextHelpers::FixedToText(line->value, line->decimals) == number;
              });
          EXPECT_TRUE(printedAlike) << "no line \"" << result.label[si] << ": " << number << " "
                                    << result.unit[si] << "\"";
        }
        EXPECT_TRUE(shows) << "no row \"" << result.caption[si] << "\"";
        seen[i] = seen[i] || shows;
      }
    }
  }
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_TRUE(seen[i]) << "no variant shows the result \"" << results[i].caption[0] << "\"";
  }
}

// Every declared result shows in SI at least the significant digits of its U.S. form: where
// one U.S. unit is f SI units, the SI form needs floor(log10 f) fewer decimals (2 more for cfs
// shown in m^3/s, 1 more for ft in m, 1 fewer for in in mm).
TEST_F(DeclaredInputsAlikeTest, EveryDeclaredResultShowsItsUSDigitsInSI) {
  struct Factor {
    std::string us;
    std::string si;
    double factor;
  };
  // By hand from 1 ft = 0.3048 m, 1 in = 25.4 mm, 1 lb = 0.45359237 kg (4.4482216 N of
  // force), 1 ac = 43,560 sq ft.
  const double foot = 0.3048;
  const double poundForce = 4.4482216;
  const std::vector<Factor> byUnit = {
      {"", "", 1.0},
      {"ft", "m", foot},
      {"ft/s", "m/s", foot},
      {"ft", "mm", 1000.0 * foot},
      {"in", "mm", 25.4},
      {"ft2", "m2", foot * foot},
      {"ft^2", "m^2", foot * foot},
      {"cfs", "cms", foot * foot * foot},
      {"ft^3", "m^3", foot * foot * foot},
      {"ac", "ha", 43560.0 * foot * foot / 10000.0},
      {"ac-ft", "m^3", 43560.0 * foot * foot * foot},
      {"ppsf", "Npsm", poundForce / (foot * foot)},
      {"psf", "pa", poundForce / (foot * foot)},
      {"lb/ft^3", "N/m^3", poundForce / (foot * foot * foot)},
      {"lb", "kg", 0.45359237},
      {"eWeir", "mWeir", std::sqrt(foot)},
  };
  // Results converted by functions of their own, by caption: the embankment's C 0.3048^-0.04;
  // the drag's wind coefficient, 0.035 per m/s for 0.0107 in U.S. units; the transport law's
  // A, whose factor 0.3048^(2 - B - C) is above 1 (B + C = 4.47 - 0.09 b, above 2).
  const std::vector<std::pair<std::string, double>> byCaption = {
      {"Riprap Sizing Equation Coefficient", std::pow(foot, -0.04)},
      {"Wind Velocity Coefficient", 0.035 / 0.0107},
      {"Coefficient A", 1.0},
  };
  for (const DeclaredInput& result : EveryDeclaredResult()) {
    SCOPED_TRACE(result.caption[0] + " (" + result.unit[0] + ")");
    std::optional<double> factor;
    if (result.convertedByItself) {
      for (const auto& [caption, byItself] : byCaption) {
        if (LabelKey(caption) == result.caption[0]) {
          factor = byItself;
        }
      }
    } else {
      for (const Factor& unit : byUnit) {
        if (unit.us == result.converted[0] && unit.si == result.converted[1]) {
          factor = unit.factor;
        }
      }
    }
    if (!factor) {
      ADD_FAILURE() << "no factor by hand for " << result.converted[0] << " to "
                    << result.converted[1];
      continue;
    }
    const int fewer = static_cast<int>(std::floor(std::log10(*factor)));
    EXPECT_GE(result.decimals[1], result.decimals[0] - fewer)
        << "U.S. " << result.decimals[0] << " decimals of " << result.unit[0] << ", SI "
        << result.decimals[1] << " of " << result.unit[1];
  }
}

// A basin whose outflow has a structure of each kind and shape, named as its heading on paper
// names it, at values that an entry shows with more than four decimals too.
DetentionCalcs::EDetentionCalcs& AddBasinOfEveryStructure() {
  using namespace DischargeCalcs;
  const int index = EKorvaneProject::AddCalc(ZovCalcs::DETENTION);
  auto* basin =
      EKorvaneProject::GetCalc<DetentionCalcs::EDetentionCalcs>(index, ZovCalcs::DETENTION);
  basin->SetName("Basin");
  basin->m_storageCap.m_storageType = StorageCapCalcs::kKnownVolume;
  basin->m_storageCap.m_xyVolume.SetXValues({100.0, 101.0, 102.0});
  basin->m_storageCap.m_xyVolume.SetYValues({0.0, 2.0, 4.0});
  basin->m_xyHydrograph.SetXValues({0.0, 10.0, 20.0});
  basin->m_xyHydrograph.SetYValues({0.0, 100.0, 0.0});
  EDischargeData& outflow = basin->m_discharge;
  auto weir = std::make_unique<EWeirDischargeCalcs>();
  weir->SetName("Spillway");
  weir->m_weirLength = 4.0;
  weir->m_weirInvert = 1.123456;
  outflow.AppendCalc(std::move(weir));
  for (const int type : {0, 1}) {
    auto outlet = std::make_unique<EOutlet>();
    outlet->SetName(type == 0 ? "Pipe" : "Box");
    outlet->m_outletType = type;
    outlet->m_diameter = 1.5;
    outlet->m_height = 2.0;
    outlet->m_width = 3.25;
    outlet->m_invert = 0.5;
    outlet->m_manningsN = 0.013;
    outlet->m_slope = 0.0123456;
    outflow.AppendCalc(std::move(outlet));
  }
  auto pipe = std::make_unique<EStandPipe>();
  pipe->SetName("Standpipe");
  pipe->m_diameter = 0.75;
  pipe->m_invert = 2.0;
  outflow.AppendCalc(std::move(pipe));
  for (const int shape : {kRectangularHole, kCircularHole}) {
    auto riser = std::make_unique<ERiser>();
    riser->SetName(shape == kCircularHole ? "Hole" : "Slot");
    riser->m_holeShape = shape;
    riser->m_width = 0.5;
    riser->m_height = 0.25;
    riser->m_diameter = 1.25;
    riser->m_invert = 1.5;
    outflow.AppendCalc(std::move(riser));
  }
  outflow.SetBaseElevation(100.0);
  basin->RouteHydrograph(true);
  return *basin;
}

// The texts of the structure's printed block: from its heading to the next block's.
std::vector<std::string> StructureTexts(const std::vector<std::string>& printed,
                                        const std::string& heading) {
  const auto heads = [](const std::string& text) {
    for (const char* next :
         {"Weir: ", "Outlet: ", "Standpipe: ", "Riser: ", "Known Discharge: ", "Storage & "}) {
      if (text.find(next) != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  const auto from = std::find_if(printed.begin(), printed.end(), [&heading](const std::string& t) {
    return t.find(heading) != std::string::npos;
  });
  if (from == printed.end()) {
    ADD_FAILURE() << "no block \"" << heading << "\"";
    return {};
  }
  return {from, std::find_if(from + 1, printed.end(), heads)};
}

// Every input of an outflow structure is a row of its page in the outflow dialog, found by its
// declaration, and a line of its block in the report, alike: one dialog shows each structure of
// a basin with every kind and shape in turn.
TEST_F(DeclaredInputsAlikeTest, EveryOutflowStructureInputIsARowAndALineAlike) {
  using namespace DischargeCalcs;
  const char* const headings[] = {"Weir: Spillway",       "Outlet: Pipe", "Outlet: Box",
                                  "Standpipe: Standpipe", "Riser: Slot",  "Riser: Hole"};
  std::map<const void*, bool> seen;
  for (const int si : {0, 1}) {
    SCOPED_TRACE(si != 0 ? "SI" : "U.S.");
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si != 0);
    DetentionCalcs::EDetentionCalcs& basin = AddBasinOfEveryStructure();
    const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
    DischargeDlg::CDlgDischarge dialog(&basin.m_discharge);
    dialog.show();
    const CSpreadSheetTavik& grid = *dialog.Grid();
    for (int structure = 0; structure < basin.m_discharge.GetNumCalcs(); ++structure) {
      SCOPED_TRACE(headings[structure]);
      dialog.StructureList()->setCurrentRow(structure);
      const std::vector<std::string> block = StructureTexts(printed, headings[structure]);
      const auto expectAlike = [&](const auto& list) {
        std::vector<DeclaredInput> inputs;
        AddDeclared(inputs, list, {});
        for (std::size_t i = 0; i < inputs.size(); ++i) {
          seen.emplace(list[i], false);
          const int at = dialog.InputRows().RowOf(*list[i]);
          if (at < 0) {
            continue;
          }
          seen[list[i]] = true;
          TakeOwnersUnit(inputs[i], *list[i], *basin.m_discharge.GetCalc(structure));
          ExpectGridRowAndLineAlike(grid, at, inputs[i], si, block);
        }
      };
      switch (basin.m_discharge.GetDischargeType(structure)) {
        case kWeirDischarge:
          expectAlike(kOutflowWeirInputs);
          break;
        case kOutlet:
          expectAlike(kOutletInputs);
          break;
        case kStandPipe:
          expectAlike(kStandPipeInputs);
          break;
        default:
          expectAlike(kRiserInputs);
          break;
      }
    }
  }
  for (const auto& [input, shown] : seen) {
    EXPECT_TRUE(shown) << "an outflow structure's input has no row";
  }
}

// The report prints each outflow structure as its page in the outflow dialog lists it, row by
// row after its name: its type or shape as the list shows it ("Weir Type: User-defined
// V-Notch"), the caption of a group of inputs, and each input the type routes with, as
// "caption: value unit"; no row the page lacks (a V-notch's crest length) and none it adds.
TEST_F(DeclaredInputsAlikeTest, EveryOutflowStructurePrintsItsPageRowByRow) {
  using namespace DischargeCalcs;
  EKorvaneProject::ResetAll();
  DetentionCalcs::EDetentionCalcs& basin = AddBasinOfEveryStructure();
  for (int type = 0; type < WeirCalcs::kNumWeirTypes; ++type) {
    auto weir = std::make_unique<EWeirDischargeCalcs>();
    weir->SetName("Weir " + std::to_string(type));
    weir->SetWeirType(type);
    weir->m_weirLength = 4.0;
    weir->m_weirCoeff = 1.75;
    basin.m_discharge.AppendCalc(std::move(weir));
  }
  basin.m_discharge.SetBaseElevation(100.0);
  const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
  DischargeDlg::CDlgDischarge dialog(&basin.m_discharge);
  dialog.show();
  const CSpreadSheetTavik& grid = *dialog.Grid();
  const char* const kinds[] = {"", "Weir: ", "Outlet: ", "Standpipe: ", "Riser: "};
  for (int structure = 0; structure < basin.m_discharge.GetNumCalcs(); ++structure) {
    dialog.StructureList()->setCurrentRow(structure);
    const std::string heading = kinds[basin.m_discharge.GetDischargeType(structure)] +
                                basin.m_discharge.GetCalc(structure)->GetName();
    SCOPED_TRACE(heading);
    ASSERT_EQ(grid.GetItemText(1, 0), "Name");
    std::vector<std::string> listed = {heading};
    for (int row = 2; row < grid.GetRowCount(); ++row) {
      const std::string value = grid.GetItemText(row, 1);
      const std::string unit = grid.GetItemText(row, 2);
      listed.push_back(value.empty() ? grid.GetItemText(row, 0)
                                     : grid.GetItemText(row, 0) + ": " + value +
                                           (unit.empty() ? "" : " " + unit));
    }
    EXPECT_EQ(ReportTest::LinesFrom(printed, heading, listed.size()), listed);
    const std::vector<std::string> block = StructureTexts(printed, heading);
    EXPECT_EQ(block.size(), listed.size());
  }
}

// Every input of the design wave is a row of the design-wave dialog, found by its
// declaration, and a line of the wave's inputs or results in the report, alike: a wave grown
// by the wind, and one entered.
TEST_F(DeclaredInputsAlikeTest, EveryDesignWaveInputIsARowAndALineAlike) {
  using WaveInputs = std::span<const KeywordCards::InputField<WaveCalcs::EWave>* const>;
  const std::array stillWater{&WaveCalcs::kStillWaterDepthInput};
  for (const int si : {0, 1}) {
    SCOPED_TRACE(si != 0 ? "SI" : "U.S.");
    for (const bool calculated : {true, false}) {
      SCOPED_TRACE(calculated ? "calculated" : "entered");
      EKorvaneProject::ResetAll();
      EKorvaneProject::SetUnits(si != 0);
      RiprapReportTest::AddWaveAttack("Wave", RiprapCalcs::ERiprapWaveAttack::HUDSON);
      WaveCalcs::EWave& wave =
          EKorvaneProject::GetCalc<RiprapCalcs::ERiprapCalcs>(0, ZovCalcs::RIPRAP)
              ->WaveAttack()
              .Wave();
      wave.SetCalculated(calculated);
      wave.SetSignificantHeight(2.25);
      wave.SetPeriod(4.5);
      const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
      WaveDlg::CDlgWave dialog(wave);
      dialog.show();
      const CSpreadSheetTavik& grid = *dialog.Grid();
      for (const WaveInputs list :
           {WaveInputs(calculated ? std::span(WaveCalcs::kWindInputs)
                                  : std::span(WaveCalcs::kEnteredWaveInputs)),
            WaveInputs(stillWater)}) {
        std::vector<DeclaredInput> inputs;
        AddDeclared(inputs, list, {});
        for (std::size_t i = 0; i < inputs.size(); ++i) {
          const int at = dialog.InputRows().RowOf(*list[i]);
          ASSERT_GE(at, 0) << inputs[i].caption[si];
          ExpectGridRowAndLineAlike(grid, at, inputs[i], si, printed);
        }
      }
    }
  }
}

// A cross section's slope, typed beside its points, is the channel's longitudinal slope: its
// box says it as the channel's printed line does, in either unit system.
TEST_F(DeclaredInputsAlikeTest, ASectionsSlopeIsABoxAndTheChannelsLineAlike) {
  std::vector<DeclaredInput> inputs;
  const std::array section{&ChannelCalcs::kSectionSlope};
  AddDeclared(inputs, section, {});
  for (const int si : {0, 1}) {
    SCOPED_TRACE(si != 0 ? "SI" : "U.S.");
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si != 0);
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    auto* channel = EKorvaneProject::GetCalc<ChannelCalcs::EChannelCalcs>(index, ZovCalcs::CHANNEL);
    channel->SetChannelType(ChannelCalcs::CROSS_SECTION);
    ChannelCalcs::ETailwaterChannel& record = channel->GetTailwaterChannel();
    record.section.ResizeLists(3);
    record.section.stations = {0, 50, 100};
    record.section.elevations = {10, 4, 10};
    record.section.mannings = {0.035, 0.04, 0};
    record.section.slope = 0.0123456;
    record.channelSlope = 0.0123456;
    channel->GetCrossSection() = record.section;
    channel->SetLongSlope(0.0123456);
    const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
    Tailwater::CDlgIrregTWChannel dialog(record, nullptr);
    dialog.show();
    // The caption is the label at the start of the box's row.
    QWidget* box = FindControl(&dialog, dialog.kSlope);
    std::string caption;
    for (const QGridLayout* grid : dialog.findChildren<QGridLayout*>()) {
      int row = 0;
      int column = 0;
      int rows = 0;
      int columns = 0;
      const int at = grid->indexOf(box);
      if (at >= 0) {
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        caption =
            qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text().toStdString();
      }
    }
    ASSERT_FALSE(caption.empty());
    caption.pop_back();  // the colon
    const auto* unit = qobject_cast<QLabel*>(FindControl(&dialog, dialog.kSlopeUnit));
    ASSERT_NE(unit, nullptr);
    ExpectBoxAndLineAlike(*box, caption + " (" + unit->text().toStdString() + ")", inputs.front(),
                          si, printed);
  }
}

// Every input of a modified hydrograph is a box of the hydrograph dialog, captioned beside it
// with its unit in brackets, and a line under the hydrograph's printed table, alike.
TEST_F(DeclaredInputsAlikeTest, EveryHydrographInputIsABoxAndALineAlike) {
  using RationalDlg::HydrographDlg::CDlgRunCompHydrographs;
  std::vector<DeclaredInput> inputs;
  AddDeclared(inputs, RationalCalcs::kHydrographInputs, {});
  const std::pair<int, int> ids[] = {
      {CDlgRunCompHydrographs::kRecessionId, CDlgRunCompHydrographs::kRecessionLabelId},
      {CDlgRunCompHydrographs::kDurationId, CDlgRunCompHydrographs::kDurationLabelId}};
  ASSERT_EQ(inputs.size(), std::size(ids));
  for (const int si : {0, 1}) {
    SCOPED_TRACE(si != 0 ? "SI" : "U.S.");
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si != 0);
    const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
    auto* rational =
        EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(index, ZovCalcs::RATIONAL);
    rational->SetName("Rational");
    rational->m_runoffCoef = 0.7;
    rational->SetIntensity(6.0);
    rational->m_area = 5.0;
    rational->m_timeOfConc = 12.0;
    RationalHydrograph::ERationalHydrograph& hydrograph = rational->m_hydrograph;
    hydrograph.m_hydroType = RationalHydrograph::MODIFIED;
    hydrograph.m_recessionLimb = 1.375;
    hydrograph.m_stormDuration = 20.123456;
    hydrograph.m_timeOfConc = 12.0;
    hydrograph.m_peakFlow = 0.7 * 6.0 * 5.0 * 43560.0 / 43200.0;
    ASSERT_TRUE(hydrograph.ComputeHydrograph());
    const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
    CDlgRunCompHydrographs dialog;
    dialog.SetRecord(hydrograph);
    dialog.show();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      ExpectBoxAndLineAlike(
          *FindControl(&dialog, ids[i].first),
          qobject_cast<QLabel*>(FindControl(&dialog, ids[i].second))->text().toStdString(),
          inputs[i], si, printed);
    }
  }
}

// Every input of the IDF computation is a row of its dialog and a line of the rational
// analysis's report, alike: a minimum time of concentration that is applied and a time of
// concentration typed in place of the flow paths' (whose third decimal the line and box show).
TEST_F(DeclaredInputsAlikeTest, EveryIDFInputIsARowAndALineAlike) {
  std::vector<DeclaredInput> inputs;
  AddDeclared(inputs, RationalCalcs::kIDFInputs, {});
  for (const int si : {0, 1}) {
    SCOPED_TRACE(si != 0 ? "SI" : "U.S.");
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si != 0);
    const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
    auto* rational =
        EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(index, ZovCalcs::RATIONAL);
    *rational = HydrologyTest::PipeSegmentCase();
    IDFCalcs::EIDFCalcs& idf = rational->m_idfCalc;
    idf.m_timeConcMinEnable = true;
    idf.m_timeConcMin = 7.125;
    idf.m_tcEntered = true;
    idf.m_timeConc = 12.345;
    ASSERT_TRUE(rational->m_useIDFCalc);
    const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
    RationalDlg::IDFDlg::CDlgIDFRational dialog;
    dialog.SetRecord(idf);
    dialog.show();
    const std::vector<LabelledValue> shown = FieldValues(&dialog);
    for (const DeclaredInput& input : inputs) {
      const LabelledValue* row = OnlyOne(shown, input.caption[si]);
      ASSERT_NE(row, nullptr) << "no row \"" << input.caption[si] << "\"";
      ExpectRowAndLineAlike(input, si, *row, printed);
    }
    dialog.hide();
  }
}

// Every declared storm value of a kind of data is a row of the storm-data dialog and a line
// of the rational analysis's report, alike: Hydro-35 depths, NOAA Atlas 2 depths in the
// region of Idaho whose equations use the site's coordinates and in the one whose equations
// use its elevation (typed in hundreds of feet), and the intensities the user supplies for the
// 10-year period, which the dialog shows and the report alone prints.
TEST_F(DeclaredInputsAlikeTest, EveryStormValueIsARowAndALineAlike) {
  using namespace IDFInputCalcs;
  using RationalDlg::CDlgIDFInput;
  // The inputs printed, each at its place among the dialog's rows.
  struct Kind {
    int dataType;
    int region;
    std::vector<const StormInput*> inputs;
    std::vector<const StormInput*> rows;
    double values[7];
    const int* boxes;
    int firstRow;
  };
  const std::vector<const StormInput*> noaaRows(std::begin(kNOAARows), std::end(kNOAARows));
  const std::vector<const StormInput*> noaaAtElevation = {
      &NOAAInputs::k2Year6Hours, &NOAAInputs::k2Year24Hours, &NOAAInputs::k100Year6Hours,
      &NOAAInputs::k100Year24Hours, &NOAAInputs::kElevation};
  const Kind kinds[] = {{HYDRO35,
                         0,
                         {std::begin(kHydro35Inputs), std::end(kHydro35Inputs)},
                         {std::begin(kHydro35Inputs), std::end(kHydro35Inputs)},
                         {0.47, 0.97, 1.72, 0.81, 1.64, 3.021234, 0.0},
                         CDlgIDFInput::kHydro35FieldIds.data(),
                         0},
                        {NOAAATLAS2,
                         0,
                         {std::begin(kNOAAInputs), std::end(kNOAAInputs)},
                         noaaRows,
                         {1.0, 1.6, 2.2, 3.412345, 44.5, 116.25, 45.0},
                         CDlgIDFInput::kNOAAFieldIds.data(),
                         0},
                        {NOAAATLAS2,
                         1,
                         noaaAtElevation,
                         noaaRows,
                         {1.0, 1.6, 2.2, 3.412345, 44.5, 116.25, 45.123456},
                         CDlgIDFInput::kNOAAFieldIds.data(),
                         0},
                        {USERDATA,
                         0,
                         {std::begin(kUserInputs), std::end(kUserInputs)},
                         {std::begin(kUserInputs), std::end(kUserInputs)},
                         {2.0, 7.1234567, 5.6, 4.7, 3.3, 2.2047244, 0.0},
                         CDlgIDFInput::kUserFieldIds.data(),
                         1}};
  for (const Kind& kind : kinds) {
    std::vector<DeclaredInput> inputs;
    AddDeclared(inputs, kind.inputs, {});
    for (const int si : {0, 1}) {
      SCOPED_TRACE(std::to_string(kind.dataType) + (si != 0 ? " SI" : " U.S."));
      EKorvaneProject::ResetAll();
      EKorvaneProject::SetUnits(si != 0);
      const int index = EKorvaneProject::AddCalc(ZovCalcs::RATIONAL);
      auto* rational =
          EKorvaneProject::GetCalc<RationalCalcs::ERationalCalcs>(index, ZovCalcs::RATIONAL);
      *rational = HydrologyTest::PipeSegmentCase();
      EIDFInputCalcs& storm = rational->m_idfCalc.m_idfInput;
      storm.m_dataType = kind.dataType;
      storm.m_state = 3;  // Idaho, whose first region's equations use the coordinates
      storm.m_region = kind.region;
      std::copy(std::begin(kind.values), std::end(kind.values), storm.m_var);
      if (kind.dataType == USERDATA) {
        storm.m_results = EIDFResults();
        for (int d = 0; d < 5; ++d) {
          storm.m_results.m_year10.SetIntensity(d, kind.values[d + 1]);
        }
      }
      const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
      CDlgIDFInput dialog;
      dialog.SetRecord(storm);
      dialog.show();
      // The kinds' boxes share the grid's cells: each row is read by its control ids, the
      // label naming the unit in brackets after the caption where the value has one.
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto at = static_cast<std::size_t>(
            std::find(kind.rows.begin(), kind.rows.end(), kind.inputs[i]) - kind.rows.begin());
        ASSERT_LT(at, kind.rows.size()) << inputs[i].caption[si];
        ExpectBoxAndLineAlike(
            *FindControl(&dialog, kind.boxes[at]),
            CaptionText(FindControl(&dialog, CDlgIDFInput::kLabelIds[kind.firstRow + at])),
            inputs[i], si, printed);
      }
    }
  }
}

// The second cell of each printed two-column row by its first: a table's rows (the
// condition ratings) as printed.
std::map<std::string, std::string> PrintedRows(const std::string& trace) {
  std::map<std::string, std::string> rows;
  std::istringstream lines(trace);
  std::string first;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("TextOutC 0 ", 0) == 0) {
      first = QuotedText(line);
    } else if (line.rfind("TextOutC 1 ", 0) == 0) {
      rows[first] = QuotedText(line);
    }
  }
  return rows;
}

// The words of a culvert assessment, said alike by its dialog and its report in either unit
// system: each condition rating and the overall rating computed from them, the choices of the
// culvert's information, each recommendation of the results page, each step of the walk with
// its answer and the walk's status. The reference cases, one of them a pipe arch whose walk
// waits for an answer.
TEST_F(DeclaredInputsAlikeTest, EveryAssessmentWordIsShownAndPrintedAlike) {
  using culvert_assessment::CDlgCulvertAssessment;
  using culvert_assessment::ECulvertAssessmentData;
  const std::function<void(ECulvertAssessmentData&)> cases[] = {
      culvert_assessment::FillReferenceCase1, culvert_assessment::FillReferenceCase2,
      culvert_assessment::FillReferenceCase3, [](ECulvertAssessmentData& data) {
        culvert_assessment::FillReferenceCase3(data);
        data.m_culvertInfo.m_barrelShape = culvert_assessment::kPipeArch;
        data.m_furtherInfo = culvert_assessment::ECulvertFurtherInfo();
      }};
  const char* const choices[] = {"Barrel Slope:", "Barrel Shape:", "Pipe Material:",
                                 "Upstream Appurtenance:", "Downstream Appurtenance:"};
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    for (const int si : {0, 1}) {
      SCOPED_TRACE("case " + std::to_string(c + 1) + (si != 0 ? " SI" : " U.S."));
      EKorvaneProject::ResetAll();
      EKorvaneProject::SetUnits(si != 0);
      culvert_assessment::ECulvertAssessmentCalc& assessment = AddAssessment();
      assessment.m_data = ECulvertAssessmentData();
      cases[c](assessment.m_data);
      while (assessment.m_data.m_photos.RemovePhoto(0)) {
      }
      const std::string trace = Printed();
      const std::map<std::string, std::string> rows = PrintedRows(trace);
      const std::vector<std::string> printed = ReportTest::TracedTexts(trace);
      const auto isPrinted = [&printed](const std::string& text) {
        return std::any_of(printed.begin(), printed.end(), [&text](const std::string& line) {
          return line == text || line.rfind(text + "  ", 0) == 0;
        });
      };
      int ratings = 0;
      int statuses = 0;
      AnswerNextDialog([&](QWidget* widget) {
        auto* dialog = qobject_cast<CDlgCulvertAssessment*>(widget);
        ASSERT_NE(dialog, nullptr);
        auto* pages =
            qobject_cast<QListWidget*>(FindControl(dialog, CDlgCulvertAssessment::kPageListId));
        ASSERT_NE(pages, nullptr);
        const CSpreadSheetTavik& grid = *dialog->Grid();
        pages->setCurrentRow(CDlgCulvertAssessment::kCulvertCondition);
        SettleEventLoop();
        for (int row = 1; row < grid.GetRowCount(); ++row) {
          const std::string label = Trimmed(grid.GetItemText(row, 0));
          std::string printedName = label == "Overall Rating" ? label : std::string();
          for (const culvert_assessment::ECulvertRatingName& rating :
               culvert_assessment::GetConditionRatingNames()) {
            printedName = label == rating.label ? rating.reportName : printedName;
          }
          if (printedName.empty()) {
            continue;
          }
          ++ratings;
          const auto line = rows.find(printedName);
          ASSERT_NE(line, rows.end()) << printedName;
          EXPECT_EQ(line->second, grid.GetItemText(row, 1)) << label;
        }
        pages->setCurrentRow(CDlgCulvertAssessment::kCulvertInformation);
        SettleEventLoop();
        for (const char* choice : choices) {
          int at = -1;
          for (int row = 0; row < grid.GetRowCount(); ++row) {
            at = Trimmed(grid.GetItemText(row, 0)) == choice ? row : at;
          }
          ASSERT_GE(at, 0) << choice;
          const std::string line = std::string(choice) + " " + grid.GetItemText(at, 1);
          EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line;
        }
        pages->setCurrentRow(CDlgCulvertAssessment::kResults);
        SettleEventLoop();
        for (int row = 1; row < grid.GetRowCount(); ++row) {
          const std::string text = grid.GetItemText(row, 0);
          EXPECT_TRUE(isPrinted(text)) << "not printed: " << text;
          statuses += text == culvert_assessment::kResultsCompleteText ||
                      text == dialog->WorkingCopy().m_data.m_results.m_message;
        }
        // Every step of the walk with its answer, as the intermediate results print it.
        pages->setCurrentRow(CDlgCulvertAssessment::kDetailedResults);
        SettleEventLoop();
        const std::size_t steps = dialog->WorkingCopy().m_data.m_results.m_steps.size();
        ASSERT_GT(grid.GetRowCount(), static_cast<int>(steps));
        for (int row = 1; row <= static_cast<int>(steps); ++row) {
          const std::string line = grid.GetItemText(row, 0) + "  " + grid.GetItemText(row, 1);
          EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line;
        }
        PressButton(*dialog, QDialogButtonBox::Cancel);
      });
      KorvaneEditors::EditCalc(EKorvaneProject::GetNumCalcs() - 1, nullptr);
      EXPECT_EQ(ratings, 14);
      EXPECT_EQ(statuses, 1);
    }
  }
}

// Every setting of a photograph is a row of its setup dialog (with its advanced settings
// shown) and a line of the gradation's report, alike: the gradation project's first photograph.
TEST_F(DeclaredInputsAlikeTest, EveryPhotoSettingIsARowAndALineAlike) {
  std::vector<DeclaredInput> inputs;
  AddDeclared(inputs, DigitalGradationCalcs::kPhotoInputs, {});
  for (const int si : {0, 1}) {
    SCOPED_TRACE(si != 0 ? "SI" : "U.S.");
    EKorvaneProject::ResetAll();
    EKorvaneProject::SetUnits(si != 0);
    const std::string path = m_folder.File("gradation_project" + std::to_string(si) + ".kvn");
    TestSupport::WriteWholeFile(
        path,
        TestSupport::ReadWholeFile(TestSupport::TestDataPath("gradation/gradation_project.kvn")));
    ASSERT_TRUE(EKorvaneProject::OpenFile(path));
    EKorvaneProject::SetUnits(si != 0);
    auto* analysis = EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(
        EKorvaneProject::GetNumCalcs() - 1, ZovCalcs::WOLMANCOUNT);
    ASSERT_NE(analysis, nullptr);
    ASSERT_FALSE(analysis->m_imageGradations.empty());
    DigitalGradationCalcs::EDigitalGradationCalc photo =
        analysis->m_imageGradations.front().GetGradation(0);
    const std::vector<std::string> printed = ReportTest::TracedTexts(Printed());
    // Every row shown: the resolution typed, the threshold kept.
    photo.m_advancedControls = true;
    photo.m_autoResize = false;
    DigitalGradationCalcs::CDlgDigitalGradation dialog("", photo);
    dialog.show();
    SettleEventLoop();
    CSpreadSheetTavik& grid = *dialog.Grid();
    for (int row = 0; row < grid.GetRowCount(); ++row) {
      if (grid.GetItemText(row, 0) == "Advanced Settings") {
        emit grid.cellButtonPressed(row, 1);
        SettleEventLoop();
      }
    }
    const std::vector<LabelledValue> shown = DialogValues(&dialog);
    for (const DeclaredInput& input : inputs) {
      const LabelledValue* row = OnlyOne(shown, input.caption[si]);
      ASSERT_NE(row, nullptr) << "no row \"" << input.caption[si] << "\"";
      ExpectRowAndLineAlike(input, si, *row, printed);
    }
  }
}

}  // namespace
