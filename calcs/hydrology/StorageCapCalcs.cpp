#include "calcs/hydrology/StorageCapCalcs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "calcs/hydrology/DetentionInputs.h"
#include "calcs/hydrology/HydrologyRanges.h"
#include "core/CardTable.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace StorageCapCalcs {
namespace {

// The number of points that both x and y of a table hold.
int PairedPointCount(const XYSeries::EXYSeries& series) {
  return std::min(series.GetXSize(), series.GetYSize());
}

// The first point of the table whose elevation does not rise from the point before, or
// (volumes set) whose volume falls; with incremental data the x and y of a point after the
// first are its rise and its gain. Rows added at the end and left at 0 are such points.
std::string TableProblem(const XYSeries::EXYSeries& table, bool volumes) {
  const int points = std::min(table.GetNumPoints(), PairedPointCount(table));
  bool entered = false;
  for (int i = 0; i < points && !entered; ++i) {
    entered = table.GetXValue(i) != 0.0 || table.GetYValue(i) != 0.0;
  }
  // A table that holds nothing yet is not entered: the method's input check asks for it.
  if (!entered) {
    return std::string();
  }
  const bool incremental = table.IsIncremental();
  for (int i = 1; i < points; ++i) {
    const double rise =
        incremental ? table.GetXValue(i) : table.GetXValue(i) - table.GetXValue(i - 1);
    const double gain =
        incremental ? table.GetYValue(i) : table.GetYValue(i) - table.GetYValue(i - 1);
    const std::string point = std::to_string(i + 1);
    const std::string before = std::to_string(i);
    if (!(rise > 0.0)) {
      return "Elevation must rise from point to point: point " + point +
             " lies at or below point " + before + ".";
    }
    if (volumes && gain < 0.0) {
      return "Volume must not fall as the elevation rises: point " + point +
             " holds less than point " + before + ".";
    }
  }
  return std::string();
}

void ShowWarning(const char* text) {
  ZovCalcs::ShowMessageBox(text, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
}

using KeywordCards::Card;
using KeywordCards::CardField;
using KeywordCards::CardLayout;

// A curve written as "KEYWORD n" and n value lines. False, with the values read so far
// kept, for a count outside 0 to kMaxCardCount or when the file ends before the n values.
CardField<EStorageCapCalcs> CurveCard(const char* keyword,
                                      std::vector<double> EStorageCapCalcs::*curve) {
  const std::string name = keyword;
  return KeywordCards::WithLayout<EStorageCapCalcs>(
      {name,
       [curve](EStorageCapCalcs& storage, Card& card, std::FILE* in) {
         int count = 0;
         if (!KeywordCards::CardCount(card, KeywordCards::kMaxCardCount, count)) {
           return false;
         }
         std::vector<double>& values = storage.*curve;
         values.clear();
         std::string line;
         for (int i = 0; i < count; ++i) {
           if (!KeywordCards::ReadCardLine(line, in)) {
             return false;
           }
           // The whole line: two values joined by a lost line end are named.
           TextHelpers::TrimLeft(line);
           TextHelpers::TrimRight(line);
           values.push_back(KeywordCards::CardRealOf(card.keyword, line));
         }
         return true;
       },
       [curve, name](const EStorageCapCalcs& storage, const CardLayout& layout, std::FILE* out) {
         const std::vector<double>& values = storage.*curve;
         bool ok = KeywordCards::WriteLaidOutCard(
             layout, name, TextHelpers::IntToText(static_cast<int>(values.size())), out);
         for (const double value : values) {
           ok = KeywordCards::WriteTextLine(TextHelpers::FormatCardReal(value), out) && ok;
         }
         return ok;
       }},
      CardLayout{"", 0});
}

// The blocks of the basin hold no foreign cards: a blank line is passed over, anything
// else leaves the block incomplete.
template <typename Owner>
CardField<Owner> BlankLinesOnly() {
  return KeywordCards::OtherCards<Owner>(
      [](Owner&, Card& card, std::FILE*) { return card.keyword.empty(); });
}

const KeywordCards::CardTable<EKnownGeometryCalcs>& GeometryCards() {
  using namespace KeywordCards;
  using Geometry = EKnownGeometryCalcs;
  using In = DetentionCalcs::GeometryInputs;
  static const CardTable<Geometry> table(
      CardLayout{},
      {RangedInputCard(In::kLength), RangedInputCard(In::kWidth), RangedInputCard(In::kDepth),
       RangedInputCard(In::kSideSlope), RangedInputCard(In::kBaseElevation),
       // Older files close the block so.
       EndCard<Geometry>("ENDXYSERIES"), BlankLinesOnly<Geometry>()});
  return table;
}

const KeywordCards::CardTable<EStorageCapCalcs>& StorageCards() {
  using namespace KeywordCards;
  using Storage = EStorageCapCalcs;
  const auto demShown = [](const Storage& storage) { return storage.m_showDemOption; };
  static const CardTable<Storage> table(
      CardLayout{},
      {CountCard("NUMPOINTS", &Storage::m_numPoints),
       KeptChoiceCard<Storage>("STORAGETYPE", &Storage::m_storageType, kDem + 1),
       IntCard("CHANGEDCURVE", &Storage::m_changedCurve),
       OwnBlockCard("STORKNOWNGEOM", &Storage::m_knownGeometry),
       ObjectCard("XYVOL", &Storage::m_xyVolume, &XYSeries::EXYSeries::WriteToFile,
                  &XYSeries::EXYSeries::ReadFromFile),
       ObjectCard("XYAREA", &Storage::m_xyArea, &XYSeries::EXYSeries::WriteToFile,
                  &XYSeries::EXYSeries::ReadFromFile),
       // A card of older files, without a value of its own.
       {"XYELEV", [](Storage&, Card&, std::FILE*) { return true; }, nullptr},
       CurveCard("ELEVCURVE", &Storage::m_elevationCurve),
       CurveCard("STORAGECURVE", &Storage::m_storageCurve),
       WrittenWhen(FlagCard("SHOWDEMOPTION", &Storage::m_showDemOption), demShown),
       WrittenWhen(FlagCard("DEMOPTIONREADONLY", &Storage::m_demOptionReadOnly), demShown),
       WrittenWhen(InputCard(DetentionCalcs::StorageInputs::kDemTopElevation), demShown),
       EndCard<Storage>("ENDSTORAGE"),
       BlankLinesOnly<Storage>()});
  return table;
}

// The ranges of a table's elevations and values: volumes for the volume table (and the
// terrain model's), areas for the area table.
const ValueRanges::ValueRange& TableValueRange(const XYSeries::EXYSeries& series,
                                               const EStorageCapCalcs& storage) {
  return &series == &storage.m_xyArea ? HydrologyRanges::kStorageArea
                                      : HydrologyRanges::kStorageVolume;
}

}  // namespace

bool EKnownGeometryCalcs::ReadFromFile(std::FILE* in) {
  const bool complete = GeometryCards().Read(*this, in, "ENDSTORKNOWNGEOM");
  GeometryCards().NoteValuesOutOfRange(*this);
  return complete;
}

bool EKnownGeometryCalcs::WriteToFile(std::FILE* out) const {
  return GeometryCards().WriteBlock(*this, "", "STORKNOWNGEOM", "ENDSTORKNOWNGEOM", out);
}

EStorageCapCalcs::EStorageCapCalcs() {
  SetDefaults();
}

void EStorageCapCalcs::SetDefaults() {
  for (XYSeries::EXYSeries* series : {&m_xyVolume, &m_xyArea}) {
    series->SetIncremental(false);
    series->SetMin(2);
    series->SetEnableMin(true);
    series->SetEnableMax(false);
    series->SetEnableX(true);
    series->SetXPrecision(3);
    series->SetYPrecision(5);
    series->SetXName("Elevation");
    series->SetXUnits("ft");
    series->SetXConvert("m");
  }
  m_xyVolume.SetName("Define Elevation-Volume");
  m_xyVolume.SetYName("Volume");
  m_xyVolume.SetYUnits("ac-ft");
  m_xyVolume.SetYConvert("m^3");
  m_xyArea.SetName("Define Elevation-Area");
  m_xyArea.SetYName("Area");
  m_xyArea.SetYUnits("acres");
  m_xyArea.SetYConvert("m^2");
}

bool EStorageCapCalcs::ComputeCurves(bool /*quiet*/) {
  m_changedCurve = 1;
  switch (m_storageType) {
    case kDem:
      m_xyVolume.SetNumPoints(m_xyVolume.GetXSize());
      BuildFromVolumeTable();
      break;
    case kKnownVolume:
      BuildFromVolumeTable();
      break;
    case kKnownArea:
      BuildFromAreaTable();
      break;
    case kKnownGeometry:
      BuildFromGeometry();
      break;
    default:
      break;
  }
  return true;
}

// The volume table as it stands: elevations (ft) and volumes (ac-ft), over the points
// that have both.
void EStorageCapCalcs::BuildFromVolumeTable() {
  m_elevationCurve.clear();
  m_storageCurve.clear();
  m_numPoints = PairedPointCount(m_xyVolume);
  for (int i = 0; i < m_numPoints; ++i) {
    m_elevationCurve.push_back(m_xyVolume.GetXValue(i));
    m_storageCurve.push_back(m_xyVolume.GetYValue(i));
  }
}

// Storage from the area table by the trapezoidal rule:
//   elevations x (ft), areas y (acres)  ->  S_i = S_(i-1) + (x_i - x_(i-1)) (y_(i-1) + y_i) / 2
// in ac-ft, S_0 = 0. An empty table gives empty curves.
void EStorageCapCalcs::BuildFromAreaTable() {
  m_elevationCurve.clear();
  m_storageCurve.clear();
  m_numPoints = PairedPointCount(m_xyArea);
  double storage = 0.0;
  for (int i = 0; i < m_numPoints; ++i) {
    const double elevation = m_xyArea.GetXValue(i);
    if (i > 0) {
      const double rise = elevation - m_xyArea.GetXValue(i - 1);
      storage += rise * (m_xyArea.GetYValue(i - 1) + m_xyArea.GetYValue(i)) * 0.5;
    }
    m_elevationCurve.push_back(elevation);
    m_storageCurve.push_back(storage);
  }
}

// Storage of a basin with a rectangular bottom and side slope z by the average-end-area
// rule, at N levels evenly spaced from the base B to B + D:
//   L, W, D (ft), z (h/v), B (ft), N  ->  elevations B + h (ft), storages (ac-ft)
//   V(h) = h (A(0) + A(h)) / 2 with A(h) = (L + 2 z h)(W + 2 z h), in ft3.
void EStorageCapCalcs::BuildFromGeometry() {
  const EKnownGeometryCalcs& g = m_knownGeometry;
  m_elevationCurve.assign(1, g.m_baseElevation);
  m_storageCurve.assign(1, 0.0);
  if (m_numPoints < 2) {
    return;
  }
  const double step = g.m_depth / (m_numPoints - 1);
  const double bottomArea = g.m_length * g.m_width;
  for (int i = 1; i < m_numPoints; ++i) {
    const double h = i * step;
    m_elevationCurve.push_back(g.m_baseElevation + h);
    const double area =
        (g.m_length + 2.0 * g.m_sideSlope * h) * (g.m_width + 2.0 * g.m_sideSlope * h);
    const double volume = step * ((area + bottomArea) * 0.5) * i;  // ft3
    m_storageCurve.push_back(UnitConverter::ConvertUnits("ft3", "ac-ft", volume));
  }
}

std::string EStorageCapCalcs::ChoiceOutOfList() const {
  return StorageCards().ChoiceOutOfList(*this);
}

std::string EStorageCapCalcs::TableProblem() const {
  switch (m_storageType) {
    case kKnownVolume:
    case kDem:
      return VolumeTableProblem(m_xyVolume);
    case kKnownArea:
      return AreaTableProblem(m_xyArea);
    default:
      return std::string();
  }
}

std::string EStorageCapCalcs::Refusal() const {
  const std::string outOfList = ChoiceOutOfList();
  return outOfList.empty() ? TableProblem() : outOfList;
}

bool EStorageCapCalcs::CheckInput(bool showMessages) const {
  if (const std::string outOfList = ChoiceOutOfList(); !outOfList.empty()) {
    if (showMessages) {
      ZovCalcs::ShowMessageBox(outOfList);
    }
    return false;
  }
  switch (m_storageType) {
    case kKnownGeometry:
      return CheckGeometryInput(showMessages);
    case kKnownVolume:
    case kKnownArea:
      if (!CheckTableInput(showMessages)) {
        return false;
      }
      break;
    default:
      break;
  }
  // A table kept as read may fall; the table's editor refuses one typed so.
  if (const std::string problem = TableProblem(); !problem.empty()) {
    if (showMessages) {
      ShowWarning(problem.c_str());
    }
    return false;
  }
  return true;
}

bool EStorageCapCalcs::CheckGeometryInput(bool showMessages) const {
  const bool length = m_knownGeometry.m_length > 0.0;
  const bool width = m_knownGeometry.m_width > 0.0;
  const bool depth = m_knownGeometry.m_depth > 0.0;
  if (length && width && depth) {
    const std::string problem =
        KeywordCards::InputRangeProblem(m_knownGeometry, DetentionCalcs::kGeometryInputs,
                                        KorvaneProject::EKorvaneProject::GetUnits());
    if (!problem.empty() && showMessages) {
      ShowWarning(problem.c_str());
    }
    return problem.empty();
  }
  if (!showMessages) {
    return false;
  }
  // Indexed by the missing inputs: length 4, width 2, depth 1.
  static const char* const kMessages[] = {
      nullptr,
      "Please define a basin depth or choose a different method",
      "Please define a basin width or choose a different method",
      "Please define a basin width and depth or choose a different method",
      "Please define a basin length or choose a different method",
      "Please define a basin length and depth or choose a different method",
      "Please define a basin length and width or choose a different method",
      "Please define a basin length, width and depth or choose a different method",
  };
  ShowWarning(kMessages[(length ? 0 : 4) + (width ? 0 : 2) + (depth ? 0 : 1)]);
  return false;
}

// A table needs some elevation other than 0 (a basin may lie below the datum) and some
// value above 0, not necessarily at the same point.
bool EStorageCapCalcs::CheckTableInput(bool showMessages) const {
  const bool volume = m_storageType == kKnownVolume;
  const XYSeries::EXYSeries& series = volume ? m_xyVolume : m_xyArea;
  const int count = std::min(series.GetNumPoints(), PairedPointCount(series));
  bool anyElevation = false;
  bool anyValue = false;
  for (int i = 0; i < count; ++i) {
    anyElevation = anyElevation || series.GetXValue(i) != 0.0;
    anyValue = anyValue || series.GetYValue(i) > 0.0;
  }
  for (int i = 0; i < count; ++i) {
    if (!ValueRanges::CheckRanges({{HydrologyRanges::kElevation, series.GetXValue(i)},
                                   {TableValueRange(series, *this), series.GetYValue(i)}},
                                  !showMessages)) {
      return false;
    }
  }
  if (anyElevation && anyValue) {
    return true;
  }
  if (!showMessages) {
    return false;
  }
  if (anyValue) {
    ShowWarning("Please define an Elevation Series or choose a different method");
  } else if (anyElevation) {
    ShowWarning(volume ? "Please define a Volume Series or choose a different method"
                       : "Please define a Area Series or choose a different method");
  } else {
    ShowWarning(volume ? "Please define a Volume and Elevation Series or choose a different method"
                       : "Please define a Area and Elevation Series or choose a different method");
  }
  return false;
}

bool EStorageCapCalcs::WriteToFile(std::FILE* out) const {
  return StorageCards().WriteBlock(*this, "", "STORAGECAPACITY", "ENDSTORAGECAPACITY", out);
}

bool EStorageCapCalcs::ReadFromFile(std::FILE* in) {
  const bool complete = StorageCards().Read(*this, in, "ENDSTORAGECAPACITY");
  for (const auto& [keyword, series] : {std::pair{"XYVOL", &m_xyVolume}, {"XYAREA", &m_xyArea}}) {
    const int count = PairedPointCount(*series);
    for (int i = 0; i < count; ++i) {
      ValueRanges::NoteOutOfRange(keyword, HydrologyRanges::kElevation, series->GetXValue(i));
      ValueRanges::NoteOutOfRange(keyword, TableValueRange(*series, *this), series->GetYValue(i));
    }
  }
  return complete;
}

std::string VolumeTableProblem(const XYSeries::EXYSeries& table) {
  return TableProblem(table, true);
}

std::string AreaTableProblem(const XYSeries::EXYSeries& table) {
  return TableProblem(table, false);
}

}  // namespace StorageCapCalcs
