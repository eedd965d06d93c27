/*
 * Edits a channel lining design on a grid whose rows depend on the lining type: riprap,
 * vegetation, a manufactured product or gabions. FillGrid computes the dialog's calculation,
 * writes the channel rows and then the page of the type, where inputs come first and results
 * follow if the compute gave any. While the rows are added, choices are noted in m_marks and
 * numeric inputs in m_inputRows. OnEditWritten finds an edited row through them, changes the
 * calculation and requests a refill. OK computes once more and copies the calculation into the
 * project.
 */
#include "calcs/protection/ui/DlgLining.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/protection/LiningInputs.h"
#include "calcs/protection/LiningNames.h"
#include "calcs/protection/LiningResults.h"
#include "calcs/protection/RiprapWarnings.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/StraightReachRow.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"
#include "kit/CalcEditorEntries.h"
#include "kit/DialogButtons.h"
#include "kit/DialogControls.h"
#include "kit/DisplayUnits.h"
#include "kit/EditorRegistry.h"
#include "kit/GridRowHelpers.h"
#include "tavikutil/ControlId.h"
#include "tavikutil/GridCell.h"

using KorvaneProject::EKorvaneProject;
using LiningCalcs::ELiningBaseCalcs;
using LiningCalcs::ELiningCalcs;

namespace LiningDlg {

namespace {

// Units of the page: the text shown in each system and the converter's labels (empty:
// shown as stored).
namespace Units {
constexpr DisplayUnit kLength{"ft", "m", "ft", "m"};
}  // namespace Units

using LiningCalcs::kIncompleteNote;
constexpr const char* kBendNote = "No further correction will occur once R/T > 10";
constexpr const char* kRegionNote =
    "region which experiences hydraulic forces severe enough to cause dislodging and/or "
    "transport of bed or bank material";

std::vector<std::string> Names(const char* const* first, const char* const* last) {
  return std::vector<std::string>(first, last);
}

// Collects one text member from each entry of a table, in table order. The position of a name is
// therefore the table index that the calculation stores, and IndexOf on the same list turns a
// chosen text back into it.
template <typename Entry, std::size_t Count>
std::vector<std::string> Names(const Entry (&table)[Count], const char* Entry::*name) {
  std::vector<std::string> names;
  for (const Entry& entry : table) {
    names.push_back(entry.*name);
  }
  return names;
}

// The pages show entry 1 for a cohesive soil and entry 0 otherwise, and OnChoiceEdited compares
// the chosen text with entry 0, so the order matters.
const std::vector<std::string> kSoilTypes = {"noncohesive", "cohesive"};
// Entry 1 stands for m_manningsRange being true, both when the product page shows the choice and
// when OnChoiceEdited reads it back.
const std::vector<std::string> kManningsInputs = {"user-supplied n", "manufacturer supplied data"};

// The revetment note of the gabion page, broken into lines that fit its cell.
std::string NoteInLines() {
  std::string note = LiningCalcs::kRevetmentExtentNote;
  // The break goes in right after the phrase and its trailing space, so a line ends between words.
  // A phrase that the note does not contain adds no break. FillGabionGrid counts the breaks to set
  // the height of the row.
  for (const char* lineEnd : {"channel bottom ", "bed far ", "maximum scour ", "toe scour, "}) {
    const std::size_t at = note.find(lineEnd);
    if (at != std::string::npos) {
      note.insert(at + std::strlen(lineEnd), 1, '\n');
    }
  }
  return note;
}

// The note of a product's n: the range its n lies in.
std::string RangeNote(int recpType) {
  return recpType >= 0 && recpType < LiningCalcs::RECP_TYPE_COUNT
             ? std::string("Manning's n range: ") + LiningCalcs::kRecpProducts[recpType].nRange
             : std::string();
}

// The index of the text in the list; -1 when it is not listed.
int IndexOf(const std::vector<std::string>& list, const std::string& text) {
  const auto at = std::find(list.begin(), list.end(), text);
  return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// The page of a lining type; a type outside the four shows the gabion page.
int PageOf(int liningType) {
  return liningType >= LiningCalcs::RIPRAP && liningType < LiningCalcs::LINING_TYPE_COUNT
             ? liningType
             : LiningCalcs::GABION;
}

// The default case returns the gabion, as PageOf does for a type outside the four, so the page
// shown and the lining read are the same one.
ELiningBaseCalcs& LiningOf(ELiningCalcs& calc, int page) {
  switch (page) {
    case LiningCalcs::RIPRAP:
      return calc.Riprap();
    case LiningCalcs::VEGETATION:
      return calc.Vegetation();
    case LiningCalcs::RECP:
      return calc.Product();
    default:
      return calc.Gabion();
  }
}

// The caller has to test the result for null, as accept does, before writing through it.
ELiningCalcs* LiningCalcAt(int index) {
  return EKorvaneProject::GetCalc<ELiningCalcs>(index, ZovCalcs::LINING);
}

}  // namespace

CDlgLining::CDlgLining(const ELiningCalcs& calc, int index, QWidget* parent)
    : CProtectionGridDialog(
          4564, calc, index, parent,
          [this](int row, CSpreadSheetTavik::EditEnd how) { OnEditWritten(row, how); }),
      m_liningType(new QComboBox(this)) {
  setWindowTitle(QStringLiteral("Channel Lining Design Analysis"));
  auto* label = new QLabel(QStringLiteral("Lining Type:"), this);
  SetControlId(label, kLiningTypeLabelId);
  SetControlId(m_liningType, kLiningTypeComboId);
  for (const char* name : LiningCalcs::kLiningTypeNames) {
    m_liningType->addItem(QString::fromUtf8(name));
  }
  m_liningType->setMinimumContentsLength(28);

  auto* content = new QWidget(this);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(label);
  typeRow->addWidget(m_liningType);
  typeRow->addStretch(1);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(typeRow);
  column->addWidget(m_grid, 1);
  LayOutWithOkCancel(this, content);
  setSizeGripEnabled(true);
  resize(1010, 690);

  connect(m_grid, &CSpreadSheetTavik::cellButtonPressed, this, &CDlgLining::OnGridButton);
  // The activated signal comes from a choice made by the user, not from the program setting the
  // current entry, so selecting the stored type on opening does not run the handler. The names
  // were added in the order of the types, which lets the handler store the entry's index as the
  // lining type.
  connect(m_liningType, &QComboBox::activated, this, &CDlgLining::OnLiningTypeChange);
}

void CDlgLining::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  setWindowTitle(QString::fromUtf8(m_calc.GetName().c_str()));
  SelectChoice(m_liningType, m_calc.GetLiningType());
  SetMinTrackSize(150, 150);
  FillGrid();
  // With the selected lining complete the user most likely wants the values, so the grid gets the
  // focus; otherwise entry starts at the lining type.
  if (m_calc.CheckSelectedLining()) {
    m_grid->setFocus();
  } else {
    m_liningType->setFocus();
  }
}

// Computes first, so that the channel rows, the headings and the results of one page come from the
// same outcome in m_outcome. The messages about the angle of repose are shown before the grid is
// touched. The rest rebuilds the rows from the top, which is why the row marks are reset and the
// scroll position is kept aside.
void CDlgLining::FillGrid() {
  m_outcome = LiningCalcs::ComputeCollectingMessages(m_calc);
  const int page = PageOf(m_calc.GetLiningType());
  for (const std::string& warning : LiningCalcs::ReposeWarnings(m_calc, m_outcome)) {
    ZovCalcs::ShowMessageBox(warning);
  }

  m_marks = RowMarks();
  CSpreadSheetTavik& grid = *m_grid;
  const int firstVisible = grid.verticalScrollBar()->value();
  grid.EnableCustomTabs(true);
  // The captions stay ordinary read-only cells (the page sets no fixed column): a fixed
  // column would draw the status and warning rows' white captions on its own grey.
  ParameterGridPage rows(grid, &m_inputRows);
  FillCommonHead(rows);
  switch (page) {
    case LiningCalcs::RIPRAP:
      FillRiprapGrid(rows);
      break;
    case LiningCalcs::VEGETATION:
      FillVegetationGrid(rows);
      break;
    case LiningCalcs::RECP:
      FillRECPGrid(rows);
      break;
    default:
      FillGabionGrid(rows);
      break;
  }
  // Row gives the last row filled, counted from 0, so the count is one more. This cuts off rows
  // left from a longer page. The scroll position is put back last, because a scroll bar limits the
  // value to its current range.
  grid.SetRowCount(rows.Row() + 1);
  SetColumnWidths(page);
  grid.verticalScrollBar()->setValue(firstVisible);
}

// Writes the rows that come before each lining page. They stop early in two cases: without a
// channel geometry there is just the note that says why, and without a depth the flow results are
// left out.
void CDlgLining::FillCommonHead(ParameterGridPage& page) {
  ELiningBaseCalcs& lining = LiningOf(m_calc, PageOf(m_calc.GetLiningType()));
  std::vector<std::string> channels;
  EKorvaneProject::FillCalcChoiceList(channels, ZovCalcs::CHANNEL);
  const int selection = m_calc.GetSelChannel();
  page.Section("Channel Parameters");
  // A selection below -1 is passed on as -1, the entry for nothing chosen.
  m_marks.channel = page.Choice("  Select Channel", channels, std::max(selection, -1));
  // OnGridButton recognises this button by the constant kChannelButtonRow and not by a mark, so a
  // row added above it would need that constant changed too.
  const int buttonRow = page.Button(std::string(), "Channel Calculator...", std::string());
  // A project channel that is not in the list (an older file after a deletion) has no
  // dialog to open.
  const bool known = selection >= 0 && selection < static_cast<int>(channels.size());
  page.Grid().EnableCell(buttonRow, 1, known);
  if (const std::string kept =
          TakenValues::TakenValuesMessage(m_calc.SourceGoneMarks(), EKorvaneProject::GetUnits());
      !kept.empty()) {
    page.Warning(kept);
  }
  if (!lining.m_geometryComputed) {
    AddGeometryNote(page);
    return;
  }
  using LiningCalcs::LiningChannelResults;
  page.ResultRow(LiningChannelResults::kDesignFlow, lining);
  // A refused lining has no depth, nor what follows from one; until its input is complete
  // the channel shows its own.
  const bool hasDepth = m_outcome.computed || !m_calc.CheckSelectedLining();
  if (hasDepth) {
    page.ResultRow(LiningChannelResults::kDepth, lining);
  }
  page.ResultRow(LiningChannelResults::kSlope, lining);
  // Only the dimensions that the channel's section has.
  if (lining.m_bottomWidth > 0.0) {
    page.Result("  Bottom Width", lining.m_bottomWidth, Units::kLength);
  }
  if (lining.m_trapezoidal) {
    page.Result("  Side Slope 1", lining.m_sideSlope1, DisplayUnits::kSideSlope);
    page.Result("  Side Slope 2", lining.m_sideSlope2, DisplayUnits::kSideSlope);
  }
  if (!hasDepth) {
    return;
  }
  for (const auto* result : LiningCalcs::kLiningFlowResults) {
    page.ResultRow(*result, lining);
  }
}

// The section that opens the results, or the reason there are none. False when the
// results are not shown: the input is incomplete, or the compute failed (its messages
// shown as warnings).
bool CDlgLining::AddResultsHeading(ParameterGridPage& page,
                                   const LiningCalcs::ELiningBaseCalcs& lining,
                                   bool inputComplete) {
  // FillCommonHead has already written the reason for the missing geometry, so no heading is added
  // here and the page just learns that it has no results.
  if (!lining.m_geometryComputed) {
    return false;
  }
  if (!inputComplete) {
    // Values that cannot be used together are named; any other input is still missing.
    if (const std::string problem = lining.InputProblem(); !problem.empty()) {
      page.Warning(problem);
    } else {
      page.Section(kIncompleteNote);
    }
    return false;
  }
  page.Section("Results");
  // The warnings are listed under the heading whether or not the compute succeeded. The returned
  // flag, and not the presence of warnings, decides if the result rows follow.
  for (const std::string& warning : LiningCalcs::OutcomeWarnings(m_calc, m_outcome)) {
    page.Warning(warning);
  }
  return m_outcome.computed;
}

namespace {

// The bend rows every page ends its results with.
template <typename Lining>
void AddBendRows(ParameterGridPage& page, Lining& lining, bool showResults) {
  page.SubSection("  Bend Shear");
  const auto& radius = LiningCalcs::kCurvatureRadiusInput<Lining>;
  StraightReachRow::ShowStraightReachInWords(page.Grid(), page.Input(radius, lining, kBendNote),
                                             radius);
  if (!showResults || !lining.IsBendApplicable()) {
    return;
  }
  using LiningCalcs::LiningBaseResults;
  page.ResultRow(LiningBaseResults::kBendShear, lining);
  page.Verdict(lining.m_bendStable, "The bottom of the bend is stable",
               "The bottom of the bend is NOT stable!");
  page.ResultRow(LiningBaseResults::kBendProtectionLength, lining);
  page.ResultRow(LiningBaseResults::kSuperelevation, lining);
}

// The overall verdict is asked from the lining at this point, so the pages call this after their
// results are known to be there.
void AddStabilityRows(ParameterGridPage& page, ELiningBaseCalcs& lining) {
  page.Section("Channel Stability");
  page.Verdict(lining.CheckStability(), "The channel is stable", "The channel is NOT stable!");
}

// The safety factors of a stone lining: the one entered and, with results, the one from
// the particle Reynolds number; the one that governs is bold.
template <typename Stone>
void AddStoneSafetyFactors(ParameterGridPage& page, Stone& stone, bool computed) {
  // The factor that governs is found by comparing the design value exactly with the entered one
  // and the calculated one. If both are 1.5, both rows turn bold; without results neither does. In
  // the inner block, computed names the row of the calculated factor and hides the flag of the
  // same name.
  const double design = stone.GetDesignSafetyFactor();
  const int entered = page.Input(LiningCalcs::kSafetyFactorInput<Stone>, stone);
  page.Bold(entered, computed && stone.GetSafetyFactor() == design);
  if (computed) {
    const int computed = page.ResultRow(LiningCalcs::StoneResults::kCalculatedSafetyFactor, stone);
    page.Bold(computed, stone.m_reynoldsSafetyFactor == design);
  }
}

// The coefficients of a cohesive soil.
void AddSoilCoefficients(ParameterGridPage& page, const ELiningBaseCalcs& lining) {
  for (const auto& coefficient : LiningCalcs::kSoilCoefficientResults) {
    page.ResultRow(coefficient, lining);
  }
}

// Says beside the row of a stable stone size that lies beyond every riprap class of the
// profile that it does.
void MarkBeyondEveryClass(ParameterGridPage& page, int row, double d50) {
  // An empty note means that some class is large enough, and the row is left as it was.
  if (const std::string note = RiprapCalcs::BeyondEveryClassNote(d50); !note.empty()) {
    page.Mark(row, note);
  }
}

// The stone's n, with the relation that gave it beside it (Blodgett's above a relative depth
// of 1.5, Bathurst's at or below it), and the flow over the stone.
void AddStoneManningsN(ParameterGridPage& page, LiningCalcs::ELiningStoneCalcs& stone) {
  using LiningCalcs::StoneResults;
  page.SubSection("  Roughness of the Stone");
  page.ResultRow(StoneResults::kRelativeDepth, stone);
  page.ResultRow(LiningCalcs::LiningBaseResults::kManningsN, stone,
                 stone.m_relativeDepth > 1.5 ? "Manning's n method: Blodgett"
                                             : "Manning's n method: Bathurst");
  page.SubSection("  Bottom Shear");
  page.ResultRow(StoneResults::kShearVelocity, stone);
  page.ResultRow(StoneResults::kReynoldsNumber, stone);
}

}  // namespace

void CDlgLining::FillRiprapGrid(ParameterGridPage& page) {
  LiningCalcs::ELiningRiprap& riprap = m_calc.Riprap();
  const bool geometry = riprap.m_geometryComputed;
  // The lining's input is checked just when the geometry is there. The same flag guards the
  // calculated safety factor, so a number from an earlier compute is not shown for a page whose
  // input is now incomplete.
  const bool complete = geometry && riprap.CheckInput();
  page.Section("Input Parameters");
  page.Input(LiningCalcs::kStoneD50Input<LiningCalcs::ELiningRiprap>, riprap);
  page.Input(LiningCalcs::kRiprapUnitWeightInput, riprap);
  page.Input(LiningCalcs::kWaterInput<LiningCalcs::ELiningRiprap>, riprap);
  // The row shows a name but the calculation keeps the table index. OnChoiceEdited looks the
  // chosen name up in the same table, so the two places must use the same one.
  m_marks.riprapShape =
      page.Code("  Riprap Shape", Names(LiningCalcs::kStoneShapes, &LiningCalcs::StoneShape::name),
                riprap.m_shapeFactor,
                "This is used with D50 to compute the angle of repose (See HEC-15, Figure 6.1)");
  AddStoneSafetyFactors(page, riprap, complete && m_outcome.computed);
  if (!geometry) {
    AddGeometryNote(page);
  }
  const bool results = AddResultsHeading(page, riprap, complete);
  if (results) {
    using LiningCalcs::RiprapLiningResults;
    page.SubSection("  Riprap Properties");
    page.ResultRow(RiprapLiningResults::kAngleOfRepose, riprap);
    AddStoneManningsN(page, riprap);
    page.ResultRow(LiningCalcs::StoneResults::kShieldsParameter, riprap);
    page.ResultRow(LiningCalcs::LiningBaseResults::kMaxShear, riprap);
    page.ResultRow(RiprapLiningResults::kPermissibleShear, riprap);
    page.Verdict(riprap.m_straightStable, "The channel bottom is stable",
                 "The channel bottom is NOT stable!");
    MarkBeyondEveryClass(page, page.ResultRow(RiprapLiningResults::kStableD50, riprap),
                         riprap.m_stableD50);
    // The side rows need a trapezoidal section, as the side slopes enter the stable size of stone
    // there. Other shapes get one line saying so, which tells the user that the rows are not
    // missing by accident.
    if (riprap.m_trapezoidal) {
      page.SubSection("  Side Shear");
      for (const auto* result :
           {&RiprapLiningResults::kK1, &RiprapLiningResults::kK2, &RiprapLiningResults::kBendFactor,
            &RiprapLiningResults::kSideShear, &RiprapLiningResults::kPermissibleSideShear}) {
        page.ResultRow(*result, riprap);
      }
      page.Verdict(riprap.m_sideStable, "The channel side is stable",
                   "The channel side is NOT stable!");
      MarkBeyondEveryClass(page, page.ResultRow(RiprapLiningResults::kStableSideD50, riprap),
                           riprap.m_stableSideD50);
    } else {
      page.SubSection("  Side Shear not available for this channel shape");
    }
  }
  AddBendRows(page, riprap, results);
  // These rows continue the bend rows just written, so the test repeats the conditions of
  // AddBendRows and adds the trapezoidal section. Without that, a side verdict could follow a bend
  // that has no results.
  if (results && riprap.IsBendApplicable() && riprap.m_trapezoidal) {
    page.ResultRow(LiningCalcs::RiprapLiningResults::kBendSideShear, riprap);
    page.Verdict(riprap.m_bendSideStable, "The side of the bend is stable",
                 "The side of the bend is NOT stable!");
  }
  if (results) {
    AddStabilityRows(page, riprap);
  }
}

void CDlgLining::FillVegetationGrid(ParameterGridPage& page) {
  LiningCalcs::ELiningVegetation& vegetation = m_calc.Vegetation();
  const bool geometry = vegetation.m_geometryComputed;
  const bool complete = geometry && vegetation.CheckInput();
  page.Section("Input Parameters");
  page.Input(LiningCalcs::kVegetationWaterInput, vegetation);
  page.Input(LiningCalcs::kVegetationHeightInput, vegetation);
  // The condition and the growth form together lead to a cover factor. OnChoiceEdited calls
  // SetCoverFactor after a change of either, and the refill then shows the factor in the row below
  // them.
  m_marks.condition = page.Code("  Condition of Vegetation",
                                Names(std::begin(LiningCalcs::kVegetationConditionNames),
                                      std::end(LiningCalcs::kVegetationConditionNames)),
                                vegetation.m_condition);
  m_marks.growthForm = page.Code(
      "  Growth Form of Vegetation",
      Names(std::begin(LiningCalcs::kGrowthFormNames), std::end(LiningCalcs::kGrowthFormNames)),
      vegetation.m_growthForm);
  page.Input(LiningCalcs::kCoverFactorInput, vegetation,
             "See HEC-15, Table 4.5 (default: 0.75 for Good cover factor and Mixed growth form)");
  m_marks.soilType = page.Choice("  Soil Type", kSoilTypes, vegetation.m_cohesive ? 1 : 0);
  // The soil type decides which inputs exist: a noncohesive soil is described by its D75, a
  // cohesive one by its class, plasticity index and void ratio. A row that is not written keeps
  // its mark at -1, so an edit cannot be mistaken for a soil class.
  if (!vegetation.m_cohesive) {
    // The default as the row shows it: 0.1 in, 2.54 mm in SI.
    const std::string byDefault = ValueRanges::QuantityText(
        LiningCalcs::ELiningVegetation().m_d75,
        LiningCalcs::kSoilD75Input<LiningCalcs::ELiningVegetation>.Unit(), ShowsSI());
    page.Input(
        LiningCalcs::kSoilD75Input<LiningCalcs::ELiningVegetation>, vegetation,
        byDefault + " is the default value; Change this value based on noncohesive soil data");
  } else {
    m_marks.soilClass = page.Code(
        "  Soil Class",
        Names(std::begin(LiningCalcs::kSoilClassNames), std::end(LiningCalcs::kSoilClassNames)),
        vegetation.m_soilClass);
    page.Input(LiningCalcs::kPlasticityIndexInput<LiningCalcs::ELiningVegetation>, vegetation);
    page.Input(LiningCalcs::kVoidRatioInput<LiningCalcs::ELiningVegetation>, vegetation);
    AddSoilCoefficients(page, vegetation);
  }
  page.Input(LiningCalcs::kSafetyFactorInput<LiningCalcs::ELiningVegetation>, vegetation);
  const bool results = AddResultsHeading(page, vegetation, complete);
  if (results) {
    using LiningCalcs::LiningBaseResults;
    using LiningCalcs::VegetationLiningResults;
    page.SubSection("  Bottom Shear");
    page.ResultRow(VegetationLiningResults::kCn, vegetation);
    page.ResultRow(LiningBaseResults::kPermissibleSoilShear, vegetation);
    page.ResultRow(LiningCalcs::kMeanBoundaryShearResult<LiningCalcs::ELiningVegetation>,
                   vegetation);
    page.ResultRow(LiningBaseResults::kMaxShear, vegetation);
    page.ResultRow(LiningBaseResults::kManningsN, vegetation);
    page.ResultRow(VegetationLiningResults::kSoilRoughness, vegetation);
    page.ResultRow(LiningCalcs::kEffectiveShearResult<LiningCalcs::ELiningVegetation>, vegetation);
    page.ResultRow(VegetationLiningResults::kPermissibleShear, vegetation,
                   LiningCalcs::kStabilityCompareNote);
    page.Verdict(vegetation.m_straightStable, "The channel bottom is stable",
                 "The channel bottom is NOT stable!");
  }
  AddBendRows(page, vegetation, results);
  if (results) {
    AddStabilityRows(page, vegetation);
  }
}

void CDlgLining::FillRECPGrid(ParameterGridPage& page) {
  LiningCalcs::ELiningRECP& product = m_calc.Product();
  const bool geometry = product.m_geometryComputed;
  const bool complete = geometry && product.CheckInput();
  page.Section("Input Parameters");
  page.Input(LiningCalcs::kProductShearInput, product, LiningCalcs::kRecpShearRatingNote);
  m_marks.manningsInput =
      page.Choice("  Input Manning's Value as:", kManningsInputs, product.m_manningsRange ? 1 : 0);
  // The product's n comes in one of two ways. As a single value it is an input, with the product
  // type giving the range noted beside it; as manufacturer data it is found from three n values
  // and the middle shear.
  if (!product.m_manningsRange) {
    m_marks.recpType =
        page.Code("  RECP Type", Names(LiningCalcs::kRecpProducts, &LiningCalcs::RecpProduct::name),
                  product.m_recpType);
    page.Input(LiningCalcs::kManningsNInput<LiningCalcs::ELiningRECP>, product,
               RangeNote(product.m_recpType));
  } else {
    page.Input(LiningCalcs::kProductShearMidInput, product);
    page.Input(LiningCalcs::kManningsLowerInput, product);
    page.Input(LiningCalcs::kManningsMidInput, product);
    page.Input(LiningCalcs::kManningsUpperInput, product);
  }
  page.Input(LiningCalcs::kProductWaterInput, product);
  m_marks.soilType = page.Choice("  Soil Type", kSoilTypes, product.m_cohesive ? 1 : 0);
  if (!product.m_cohesive) {
    page.Input(LiningCalcs::kSoilD75Input<LiningCalcs::ELiningRECP>, product);
  } else {
    m_marks.soilClass = page.Code(
        "  Soil Class",
        Names(std::begin(LiningCalcs::kSoilClassNames), std::end(LiningCalcs::kSoilClassNames)),
        product.m_soilClass);
    page.Input(LiningCalcs::kPlasticityIndexInput<LiningCalcs::ELiningRECP>, product);
    page.Input(LiningCalcs::kVoidRatioInput<LiningCalcs::ELiningRECP>, product);
    AddSoilCoefficients(page, product);
  }
  page.Input(LiningCalcs::kSafetyFactorInput<LiningCalcs::ELiningRECP>, product);
  const bool results = AddResultsHeading(page, product, complete);
  if (results) {
    using LiningCalcs::LiningBaseResults;
    // With manufacturer data n is a result and is shown here. In the other case it already stands
    // among the inputs above.
    if (product.m_manningsRange) {
      page.ResultRow(LiningBaseResults::kManningsN, product);
    }
    page.SubSection("  Bottom Shear");
    page.ResultRow(LiningBaseResults::kPermissibleSoilShear, product);
    page.ResultRow(LiningCalcs::kMeanBoundaryShearResult<LiningCalcs::ELiningRECP>, product);
    page.ResultRow(LiningBaseResults::kMaxShear, product);
    page.ResultRow(LiningCalcs::kEffectiveShearResult<LiningCalcs::ELiningRECP>, product);
    page.ResultRow(LiningCalcs::ProductLiningResults::kPermissibleShear, product,
                   LiningCalcs::kStabilityCompareNote);
    page.Verdict(product.m_straightStable, "The channel bottom is stable",
                 "The channel bottom is NOT stable!");
  }
  AddBendRows(page, product, results);
  if (results) {
    AddStabilityRows(page, product);
  }
}

void CDlgLining::FillGabionGrid(ParameterGridPage& page) {
  LiningCalcs::ELiningGabion& gabion = m_calc.Gabion();
  const bool geometry = gabion.m_geometryComputed;
  const bool complete = geometry && gabion.CheckInput();
  page.Section("Input Parameters");
  page.Input(LiningCalcs::kStoneD50Input<LiningCalcs::ELiningGabion>, gabion);
  page.Input(LiningCalcs::kGabionUnitWeightInput, gabion);
  page.Input(LiningCalcs::kMattressThicknessInput, gabion);
  AddStoneSafetyFactors(page, gabion, complete && m_outcome.computed);
  const bool results = AddResultsHeading(page, gabion, complete);
  if (results) {
    using LiningCalcs::GabionLiningResults;
    AddStoneManningsN(page, gabion);
    page.ResultRow(LiningCalcs::StoneResults::kGabionShieldsParameter, gabion);
    page.ResultRow(LiningCalcs::LiningBaseResults::kMaxShear, gabion);
    const int rock = page.ResultRow(GabionLiningResults::kRockPermissibleShear, gabion);
    // The smaller picture is the same as for the safety factors: whichever of the rock and
    // mattress shears equals the permissible shear is bold, and both are if they are equal.
    page.Bold(rock, gabion.m_rockPermissibleShear == gabion.m_permissibleShear);
    const int mattress = page.ResultRow(GabionLiningResults::kMattressPermissibleShear, gabion);
    page.Bold(mattress, gabion.m_mattressPermissibleShear == gabion.m_permissibleShear);
    page.Verdict(gabion.m_straightStable, "The channel bottom is stable",
                 "The channel bottom is NOT stable!");
  }
  AddBendRows(page, gabion, results);
  // The layout recommendations are lengths taken from the computed design, so without results the
  // page ends after the bend rows.
  if (!results) {
    return;
  }
  AddStabilityRows(page, gabion);
  page.SubSection("  Layout Recommendations");
  for (const auto& result : LiningCalcs::kGabionExtentResults) {
    page.ResultRow(result, gabion, kRegionNote);
  }
  for (const auto& result : LiningCalcs::kGabionFreeboardResults) {
    page.ResultRow(result, gabion);
  }
  m_marks.seeNote = page.Button("  Revetment Extent", "See Note", NoteInLines());
  // The cell is read-only for editing, but a press on its button is still handled in OnGridButton,
  // which shows the note as one unbroken text.
  SetGridCellReadOnly(page.Grid(), m_marks.seeNote, 1, GridReadOnlyColor);
  const std::string note = NoteInLines();
  const int lines = static_cast<int>(std::count(note.begin(), note.end(), '\n')) + 1;
  // Makes room for the note as NoteInLines breaks it, plus one line as a margin: four breaks make
  // five lines, and the row is six line spacings high.
  page.Grid().SetRowHeight(m_marks.seeNote, (lines + 1) * page.Grid().fontMetrics().lineSpacing());
}

void CDlgLining::AddGeometryNote(ParameterGridPage& page) const {
  // The text is the same in both cases; the style tells them apart. A channel that failed to
  // compute is shown as a warning, while one that merely lacks data gets a plain section row.
  if (m_calc.GetChannelFailure().empty()) {
    page.Section(LiningCalcs::GeometryNote(m_calc));
  } else {
    page.Warning(LiningCalcs::GeometryNote(m_calc));
  }
}

void CDlgLining::SetColumnWidths(int page) {
  // The page decides two of the three widths passed on: the gabion page uses 360 instead of 295
  // for the first column, and the vegetation page 375 instead of 210 for the second.
  ParameterGridPage::FitColumnsToTexts(*m_grid, page == LiningCalcs::GABION ? 360 : 295,
                                       page == LiningCalcs::VEGETATION ? 375 : 210, 55);
}

void CDlgLining::DialogResized(int, int) {
  // The widths depend on the page as well as on the dialog, so they are fitted again for the
  // lining type now selected.
  SetColumnWidths(PageOf(m_calc.GetLiningType()));
}

void CDlgLining::OnEditWritten(int row, CSpreadSheetTavik::EditEnd how) {
  // The choice rows are tried first; a row that is none of them goes on to the numeric inputs. If
  // both refuse, nothing has changed and no refill is requested. After Enter or Tab in row 7 the
  // refill is asked for row 8, otherwise for row 7.
  if (OnChoiceEdited(row) || OnValueEdited(row)) {
    const bool onward =
        how == CSpreadSheetTavik::EditEnd::Enter || how == CSpreadSheetTavik::EditEnd::Tab;
    m_refill.Request(onward ? row + 1 : row);
  }
}

// Finds the choice by the marks of the current page; a mark of -1 matches no row. Apart from the
// channel, a choice is read back by its text. True means that the page is to be refilled, even
// when the text was not in the list, so that the stored choice is shown again.
bool CDlgLining::OnChoiceEdited(int row) {
  const std::string text = m_grid->GetItemText(row, 1);
  const int type = m_calc.GetLiningType();
  if (row == m_marks.channel) {
    const long index = m_grid->GetItemData(row, 1);
    // A negative entry means that no channel was picked, so the selection stays as it was and no
    // refill follows.
    if (index < 0) {
      return false;
    }
    m_calc.SetSelChannel(static_cast<int>(index));
    return true;
  }
  if (row == m_marks.riprapShape) {
    const int shape =
        IndexOf(Names(LiningCalcs::kStoneShapes, &LiningCalcs::StoneShape::name), text);
    if (shape >= 0) {
      m_calc.Riprap().m_shapeFactor = shape;
    }
    return true;
  }
  if (row == m_marks.soilType) {
    const bool cohesive = text != kSoilTypes[0];
    // The soil type row exists on both the vegetation and the product page and shares one mark, so
    // the lining type has to say whose soil is meant. The soil class below works the same way.
    if (type == LiningCalcs::VEGETATION) {
      m_calc.Vegetation().m_cohesive = cohesive;
    } else if (type == LiningCalcs::RECP) {
      m_calc.Product().m_cohesive = cohesive;
    }
    return true;
  }
  if (row == m_marks.condition || row == m_marks.growthForm) {
    LiningCalcs::ELiningVegetation& vegetation = m_calc.Vegetation();
    const bool condition = row == m_marks.condition;
    const std::vector<std::string> names =
        condition ? Names(std::begin(LiningCalcs::kVegetationConditionNames),
                          std::end(LiningCalcs::kVegetationConditionNames))
                  : Names(std::begin(LiningCalcs::kGrowthFormNames),
                          std::end(LiningCalcs::kGrowthFormNames));
    const int index = IndexOf(names, text);
    if (index >= 0) {
      (condition ? vegetation.m_condition : vegetation.m_growthForm) = index;
    }
    vegetation.SetCoverFactor();
    return true;
  }
  if (row == m_marks.manningsInput) {
    const int index = IndexOf(kManningsInputs, text);
    if (index >= 0) {
      m_calc.Product().m_manningsRange = index == 1;
    }
    return true;
  }
  if (row == m_marks.soilClass) {
    // A text that is not in the list falls back to the first class, where the shape and the
    // condition above keep their old value instead. The product type is read in the same way as
    // the class.
    const int soilClass = std::max(0, IndexOf(Names(std::begin(LiningCalcs::kSoilClassNames),
                                                    std::end(LiningCalcs::kSoilClassNames)),
                                              text));
    if (type == LiningCalcs::VEGETATION || type == LiningCalcs::RECP) {
      LiningOf(m_calc, type).SetSoilClass(soilClass);
    }
    return true;
  }
  if (row == m_marks.recpType) {
    const int recpType = std::max(
        0, IndexOf(Names(LiningCalcs::kRecpProducts, &LiningCalcs::RecpProduct::name), text));
    if (type == LiningCalcs::RECP) {
      m_calc.Product().SetRECPType(recpType);
    }
    return true;
  }
  return false;
}

bool CDlgLining::OnValueEdited(int row) {
  const auto* cell = dynamic_cast<const CGridCellFltCtrl*>(m_grid->GetCell(row, 1));
  double value = 0.0;
  if (cell == nullptr || m_grid->GetItemText(row, 1).empty() || !cell->GetValue(value)) {
    return false;
  }
  // The words for a straight reach are not a radius that can be converted, so the stored constant
  // is handed over directly instead of the number read from the cell.
  if (StraightReachRow::ShowsStraightReach(*m_grid, row)) {
    return m_inputRows.TakeStored(row, RiprapCalcs::ERiprapRevetment::kStraightRadius);
  }
  // A refused value leaves the stored one, which the refilled page shows again.
  return m_inputRows.Take(row, value, this);
}

void CDlgLining::OnGridButton(int row, int column) {
  if (column != 1) {
    return;
  }
  if (row == kChannelButtonRow) {
    OnChannelButton();
    // The channel's own dialog may have changed its geometry or name, or a new channel may have
    // been selected, so the page is computed and filled again at once.
    FillGrid();
  } else if (row == m_marks.seeNote) {
    ZovCalcs::ShowMessageBox(LiningCalcs::kRevetmentExtentNote);
  }
}

// Opens the channel behind the selection, in one of three ways. The lining's own channel is edited
// inside this dialog's calculation. A new channel is added to the project at once, while its
// selection stays in this calculation until OK. An existing project channel is opened by its
// index, and nothing happens when it has none.
void CDlgLining::OnChannelButton() {
  const int selection = m_calc.GetSelChannel();
  if (selection == LiningCalcs::kOwnChannel) {
    KorvaneEditors::EditHeldCalc(m_calc.OwnChannel(), this);
  } else if (selection == LiningCalcs::kNewChannel) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::CHANNEL);
    // The add failed, so the selection is left at its old value and no editor is opened.
    if (index < 0) {
      return;
    }
    // The count is read after the add and so includes the new channel: with three channels now in
    // the project the selection becomes 4. It is a position in the choice list, unlike index,
    // which the editor needs.
    m_calc.SetSelChannel(EKorvaneProject::CountCalcsOfType(ZovCalcs::CHANNEL) + 1);
    EKorvaneProject::RefreshProjectTree();
    KorvaneEditors::EditCalc(index, this);
  } else {
    const int index = m_calc.GetSelectedChannelIndex();
    if (index >= 0) {
      KorvaneEditors::EditCalc(index, this);
    }
  }
}

void CDlgLining::OnLiningTypeChange(int index) {
  // Just the type changes here. Each page reads a lining object of its own, and FillGrid computes
  // the calculation for the new type before it builds the page.
  m_calc.SetLiningType(index);
  FillGrid();
}

void CDlgLining::accept() {
  // The order matters: the selection is settled first, the compute then works with it, and the
  // copy into the project comes last so that it carries both.
  m_calc.SettlePositionNamingNothing();
  // The stored results come from a compute that shows what did not settle; the grid has
  // marked the stone sizes beyond every class already.
  m_calc.ComputeData(false);
  // With no lining in the project at this index the pointer is null and nothing is copied here, as
  // happens for a calculation that is held elsewhere and edited without an index.
  if (ELiningCalcs* calc = LiningCalcAt(m_index)) {
    *calc = m_calc;
  }
  CDialogTavik::accept();
}

}  // namespace LiningDlg

bool EditLiningCalc(int index, QWidget* parent) {
  return CalcEditorEntries::EditIndexedProjectCalc<ELiningCalcs, LiningDlg::CDlgLining>(
      index, ZovCalcs::LINING, parent);
}

bool EditCurrentLiningCalc(QWidget* parent) {
  return EditLiningCalc(EKorvaneProject::GetCurrentCalcIndex(), parent);
}

// Serves a lining that is held by the caller and has no place in the project's list. It is also
// the editing function that the batch entry below passes on.
bool EditEmbeddedLiningCalc(ELiningCalcs& calc, QWidget* parent) {
  return CalcEditorEntries::EditHeldCalcWithoutIndex<ELiningCalcs, LiningDlg::CDlgLining>(calc,
                                                                                          parent);
}

bool EditLiningInBatch(int index, int dialogKind) {
  return CalcEditorEntries::EditCalcCopyInBatch<ELiningCalcs>(index, dialogKind, ZovCalcs::LINING,
                                                              EditEmbeddedLiningCalc);
}
