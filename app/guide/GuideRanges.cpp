#include "app/guide/GuideRanges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sstream>

#include "calcs/assessment/AssessmentInputs.h"
#include "calcs/assessment/AssessmentRanges.h"
#include "calcs/channel/ChannelInputs.h"
#include "calcs/channel/ChannelRanges.h"
#include "calcs/channel/CurbInputs.h"
#include "calcs/channel/DitchInletInputs.h"
#include "calcs/channel/NoSlopeInletInputs.h"
#include "calcs/gradation/GradationRanges.h"
#include "calcs/gradation/PhotoInputs.h"
#include "calcs/hydrology/DetentionInputs.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/OutflowInputs.h"
#include "calcs/hydrology/RationalInputs.h"
#include "calcs/hydrology/StormDataInputs.h"
#include "calcs/hydrology/TimeInputs.h"
#include "calcs/profiles/ProfileRanges.h"
#include "calcs/protection/LiningInputs.h"
#include "calcs/protection/LiningRanges.h"
#include "calcs/protection/RiprapRanges.h"
#include "calcs/protection/RiprapStructureValues.h"
#include "calcs/scour/ScourInputs.h"
#include "core/ShownQuantity.h"

namespace GuideRanges {

namespace {

using ValueRanges::ValueRange;

// An input of a table: its range, under its field's name or the guide's own where the
// field's name alone would not say what it is.
struct Input {
  ValueRange range;
  std::string label;
};

struct Table {
  const char* name;
  std::vector<Input> inputs;
};

Input Named(const ValueRange& range, const char* label = nullptr) {
  return {range, label != nullptr ? label : range.field};
}

template <typename List>
void AddAll(std::vector<Input>& inputs, const List& list) {
  for (const ValueRange* range : list) {
    inputs.push_back(Named(*range));
  }
}

std::vector<Input> All(std::initializer_list<std::vector<Input>> parts) {
  std::vector<Input> inputs;
  for (const std::vector<Input>& part : parts) {
    inputs.insert(inputs.end(), part.begin(), part.end());
  }
  return inputs;
}

template <typename List>
std::vector<Input> AllOf(const List& list) {
  std::vector<Input> inputs;
  AddAll(inputs, list);
  return inputs;
}

// A kind's declared inputs, each under its range's name or the guide's own that it declares.
template <typename List>
std::vector<Input> DeclaredOf(const List& list) {
  std::vector<Input> inputs;
  for (const auto* input : list) {
    const KeywordCards::GuideRow row = KeywordCards::GuideRowOf(*input);
    inputs.push_back({row.range, row.label});
  }
  return inputs;
}

// The riprap structures' values, each under its field's name: the caption without the
// grid's indentation, the safety factor's as the other riprap inputs name it. A quantity that
// several structures declare alike (a bend's radius) is one row.
std::vector<Input> StructureInputs() {
  std::vector<Input> inputs;
  std::vector<const ValueRanges::ValueRange*> listed;
  for (const RiprapCalcs::StructureValue* value : RiprapCalcs::StructureValues()) {
    if (std::find(listed.begin(), listed.end(), value->range) != listed.end()) {
      continue;
    }
    listed.push_back(value->range);
    if (const auto range = RiprapCalcs::StructureValueRange(*value)) {
      inputs.push_back(Named(*range));
    }
  }
  return inputs;
}

// A circular riser opening's weir coefficient, a length, beside the other structures' (whose
// unit no row names): its range in its own unit.
Input CircularOpeningWeirCoefficient() {
  DischargeCalcs::ERiser circular;
  circular.m_holeShape = DischargeCalcs::kCircularHole;
  return {DischargeCalcs::RiserInputs::kWeirCoefficient.RangeOf(circular),
          "Structure weir coefficient, circular riser opening"};
}

const std::vector<Table>& Tables() {
  using namespace ChannelRanges;
  namespace H = HydrologyRanges;
  static const std::vector<Table> tables = {
      // An elliptical pipe's or a box's span and rise, which no row of the channel dialog enters.
      {"channel", All({DeclaredOf(ChannelCalcs::kChannelInputs), {Named(kSpan), Named(kRise)}})},
      {"weir",
       {Named(kWeirLength, "Crest length (not used by a V-notch)"), Named(kWeirCoefficient),
        Named(kWeirHead), Named(kWeirFlow)}},
      {"curb", DeclaredOf(CurbCalcs::kCurbInputs)},
      {"noslope", DeclaredOf(NoSlopeCalc::kNoSlopeInletInputs)},
      {"ditch", DeclaredOf(DitchInletCalcs::kDitchInletInputs)},
      {"rational", All({DeclaredOf(RationalCalcs::kRationalInputs),
                        DeclaredOf(IDFInputCalcs::kHydro35Inputs),
                        DeclaredOf(IDFInputCalcs::kNOAAInputs),
                        {Named(H::kSiteElevation, "NOAA site elevation")},
                        DeclaredOf(TimeOfConcentration::kSheetFlowInputs),
                        DeclaredOf(TimeOfConcentration::kShallowFlowInputs),
                        DeclaredOf(TimeOfConcentration::kChannelFlowInputs),
                        DeclaredOf(RationalCalcs::kHydrographInputs)})},
      {"detention", All({{Named(H::kElevation, "Storage table elevation"),
                          Named(H::kStorageVolume, "Storage table volume"),
                          Named(H::kStorageArea, "Storage table area")},
                         DeclaredOf(DetentionCalcs::kGeometryInputs),
                         DeclaredOf(DetentionCalcs::kStorageInputs),
                         DeclaredOf(DetentionCalcs::kBasinInputs),
                         DeclaredOf(DischargeCalcs::kOutflowWeirInputs),
                         DeclaredOf(DischargeCalcs::kOutletInputs),
                         DeclaredOf(DischargeCalcs::kStandPipeInputs),
                         DeclaredOf(DischargeCalcs::kRiserInputs),
                         {CircularOpeningWeirCoefficient()}})},
      {"lining",
       All({DeclaredOf(LiningCalcs::kRiprapInputs), DeclaredOf(LiningCalcs::kGabionInputs),
            DeclaredOf(LiningCalcs::kVegetationInputs), DeclaredOf(LiningCalcs::kProductInputs)})},
      {"riprap", All({AllOf(RiprapRanges::kAllRanges), StructureInputs()})},
      {"gradation",
       All({DeclaredOf(DigitalGradationCalcs::kPhotoInputs),
            {Named(GradationRanges::kCorrectionFactor), Named(ProfileRanges::kParticleSize),
             Named(ProfileRanges::kPercentSmaller)}})},
      {"assessment", All({DeclaredOf(culvert_assessment::kSiteInputs),
                          DeclaredOf(culvert_assessment::kCulvertInputs)})},
      {"scour", AllOf(BridgeScour::ScourInputRanges())},
      {"profiles", AllOf(ProfileRanges::kAllRanges)},
  };
  return tables;
}

// A number as the guide writes it: to the decimals given (where not -1), else whole with
// thousands grouped or to at most six significant digits; a true minus sign.
std::string NumberText(double value, int decimals) {
  char digits[64];
  const double magnitude = std::fabs(value);
  const std::string sign = value < 0.0 ? "\xE2\x88\x92" : "";
  if (decimals >= 0) {
    std::snprintf(digits, sizeof digits, "%.*f", decimals, magnitude);
    return sign + digits;
  }
  const bool whole = magnitude >= 1.0 && magnitude == std::floor(magnitude);
  std::snprintf(digits, sizeof digits, whole ? "%.0f" : "%.6g", magnitude);
  std::string text = sign;
  const std::size_t count = std::strlen(digits);
  for (std::size_t i = 0; i < count; ++i) {
    // A comma before each group of three digits from the right.
    if (whole && i > 0 && (count - i) % 3 == 0) {
      text += ',';
    }
    text += digits[i];
  }
  return text;
}

// The value a number text stands for.
double TextValue(std::string text) {
  for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',')) {
    text.erase(comma, 1);
  }
  const std::size_t minus = text.find("\xE2\x88\x92");
  if (minus != std::string::npos) {
    text = text.substr(0, minus) + '-' + text.substr(minus + 3);
  }
  return std::strtod(text.c_str(), nullptr);
}

// A bound as the guide writes it, to the decimals that the field's note in the dialog gives
// (decimals, where not -1), else as NumberText writes it. A bound that the text does not give
// exactly is rounded inward (a minimum up, a maximum down), so that the bound printed is one
// the dialog admits; exact says whether the text is the bound itself.
std::string Bound(double value, int decimals, bool minimum, bool& exact) {
  const std::string nearest = NumberText(value, decimals);
  const double shown = TextValue(nearest);
  exact = shown == value;
  if (exact || (minimum ? shown > value : shown < value)) {
    return nearest;
  }
  // One unit of the last digit written, toward the inside of the range.
  const int places =
      decimals >= 0 ? decimals : 5 - static_cast<int>(std::floor(std::log10(std::fabs(shown))));
  const double unit = std::pow(10.0, -places);
  return NumberText(shown + (minimum ? unit : -unit), decimals);
}

}  // namespace

std::string RangeText(const ValueRange& range) {
  bool minimumExact = false;
  bool maximumExact = false;
  const std::string minimum = Bound(range.minimum, range.boundDecimals, true, minimumExact);
  const std::string maximum = Bound(range.maximum, range.boundDecimals, false, maximumExact);
  // A bound refused itself and rounded inward is a value admitted: no "above" or "below".
  return (range.aboveMinimum && minimumExact ? "above " : "") + minimum + " to " +
         (range.belowMaximum && maximumExact ? "below " : "") + maximum;
}

namespace {

bool SameRange(const ValueRange& a, const ValueRange& b) {
  return std::string(a.field) == b.field && std::string(a.unit.usText) == b.unit.usText &&
         a.minimum == b.minimum && a.maximum == b.maximum;
}

const Table* FindTable(const std::string& name) {
  const std::vector<Table>& tables = Tables();
  const auto found = std::find_if(tables.begin(), tables.end(),
                                  [&name](const Table& table) { return name == table.name; });
  return found == tables.end() ? nullptr : &*found;
}

constexpr char kMarkerStart[] = "<!-- ranges: ";
constexpr char kMarkerEnd[] = " -->";

}  // namespace

std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const Table& table : Tables()) {
    names.emplace_back(table.name);
  }
  return names;
}

std::string MarkdownTable(const std::string& name) {
  const Table* table = FindTable(name);
  if (table == nullptr) {
    return std::string();
  }
  // The rows in the order of their first input, each naming its inputs once.
  struct Row {
    std::string unit;
    std::string range;
    std::vector<std::string> labels;
  };
  std::vector<Row> rows;
  for (const Input& input : table->inputs) {
    const std::string unit = input.range.unit.usText;
    const std::string range = RangeText(input.range);
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const Row& r) { return r.unit == unit && r.range == range; });
    if (row == rows.end()) {
      rows.push_back({unit, range, {}});
      row = rows.end() - 1;
    }
    if (std::find(row->labels.begin(), row->labels.end(), input.label) == row->labels.end()) {
      row->labels.push_back(input.label);
    }
  }
  std::string text = "| Input | Unit | Range |\n|---|---|---|\n";
  for (const Row& row : rows) {
    std::string labels;
    for (const std::string& label : row.labels) {
      labels += (labels.empty() ? "" : "; ") + label;
    }
    text += "| " + labels + " | " + row.unit + " | " + row.range + " |\n";
  }
  return text;
}

std::string FillGuide(const std::string& markdown, std::string& problem) {
  problem.clear();
  std::istringstream lines(markdown);
  std::string filled;
  std::vector<std::string> placed;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(kMarkerStart, 0) == 0 && line.size() > sizeof kMarkerStart + 3 &&
        line.compare(line.size() - (sizeof kMarkerEnd - 1), sizeof kMarkerEnd - 1, kMarkerEnd) ==
            0) {
      const std::string name =
          line.substr(sizeof kMarkerStart - 1,
                      line.size() - (sizeof kMarkerStart - 1) - (sizeof kMarkerEnd - 1));
      const std::string table = MarkdownTable(name);
      if (table.empty() && problem.empty()) {
        problem = "The guide places a table of ranges \"" + name + "\" that there is not.";
      }
      placed.push_back(name);
      filled += table;
    } else {
      filled += line + "\n";
    }
  }
  for (const std::string& name : TableNames()) {
    if (std::count(placed.begin(), placed.end(), name) != 1 && problem.empty()) {
      problem = "The guide places the table of ranges \"" + name + "\" " +
                std::to_string(std::count(placed.begin(), placed.end(), name)) +
                " times, not once.";
    }
  }
  return filled;
}

std::vector<ValueRange> EveryAreaRange() {
  std::vector<ValueRange> ranges;
  const auto add = [&ranges](const auto& list) {
    for (const ValueRange* range : list) {
      ranges.push_back(*range);
    }
  };
  add(ChannelRanges::kAllRanges);
  add(HydrologyRanges::kAllRanges);
  add(LiningRanges::kAllRanges);
  add(RiprapRanges::kAllRanges);
  add(BridgeScour::ScourInputRanges());
  add(AssessmentRanges::kAllRanges);
  add(GradationRanges::kAllRanges);
  add(ProfileRanges::kAllRanges);
  for (const Input& input : StructureInputs()) {
    ranges.push_back(input.range);
  }
  return ranges;
}

bool HasRow(const ValueRange& range) {
  for (const Table& table : Tables()) {
    for (const Input& input : table.inputs) {
      if (SameRange(input.range, range)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace GuideRanges
