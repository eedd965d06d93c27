#include "calcs/hydrology/StorageCapCalcs.h"

#include <algorithm>
#include <string>

#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace StorageCapCalcs {
namespace {

// Codes of the known-geometry keyword table, in its order.
enum KnownGeometryCode : unsigned {
  kLength,
  kWidth,
  kDepth,
  kSideSlope,
  kBaseElev,
  kEndXYSeries,
};
static_assert(kEndXYSeries + 1 == KeywordTables::kKnownGeometryKeywordOtherCode,
              "the codes follow the known-geometry keyword table");

// Codes of the storage-capacity keyword table, in its order.
enum StorageCode : unsigned {
  kNumPoints,
  kStorageType,
  kChangedCurve,
  kStorKnownGeom,
  kXYVol,
  kXYArea,
  kXYElev,
  kElevCurve,
  kStorageCurve,
  kShowDemOption,
  kDemOptionReadOnly,
  kDemTopElevation,
  kEndStorage,
};
static_assert(kEndStorage + 1 == KeywordTables::kStorageKeywordOtherCode,
              "the codes follow the storage-capacity keyword table");

const char kEndStorKnownGeom[] = "ENDSTORKNOWNGEOM";

// The largest point count taken from a file. Not a limit of the format: far above the
// 200 points that the dialog allows, so that a damaged count can never make a build
// size its curves to exhaust memory.
constexpr int kMaxNumPointsRead = 100000;
const char kEndStorageCapacity[] = "ENDSTORAGECAPACITY";

// The number of points that both x and y of a table hold.
int PairedPointCount(const XYSeries::EXYSeries& series) {
  return std::min(series.GetXSize(), series.GetYSize());
}

void ShowWarning(const char* text) {
  ZovCalcs::ShowMessageBox(text, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
}

// A curve written as "KEYWORD n" and n value lines. False, with the values read so far
// appended, for a negative count or when the file ends before the n values.
bool ReadCurveValues(const std::string& countText, std::vector<double>& curve, std::FILE* in) {
  const int count = TextHelpers::ParseLeadingInt(countText);
  if (count < 0) {
    return false;
  }
  std::string line;
  for (int i = 0; i < count; ++i) {
    if (!KeywordCards::ReadCardLine(line, in)) {
      return false;
    }
    curve.push_back(TextHelpers::ParseLeadingDouble(line));
  }
  return true;
}

bool WriteCurveValues(const char* keyword, const std::vector<double>& curve, std::FILE* out) {
  bool ok = KeywordCards::WriteTextLine(
      std::string(keyword) + " " + TextHelpers::IntToText(static_cast<int>(curve.size())), out);
  for (const double value : curve) {
    ok = KeywordCards::WriteTextLine(TextHelpers::FormatCardReal(value), out) && ok;
  }
  return ok;
}

}  // namespace

bool EKnownGeometryCalcs::ReadFromFile(std::FILE* in) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    if (card.keyword.empty()) {
      continue;
    }
    if (TextHelpers::EqualsNoCase(card.keyword, kEndStorKnownGeom)) {
      return true;
    }
    const double value = TextHelpers::ParseLeadingDouble(card.firstWord);
    switch (KeywordTables::MapKnownGeometryKeyword(card.keyword)) {
      case kLength:
        m_length = value;
        break;
      case kWidth:
        m_width = value;
        break;
      case kDepth:
        m_depth = value;
        break;
      case kSideSlope:
        m_sideSlope = value;
        break;
      case kBaseElev:
        m_baseElevation = value;
        break;
      case kEndXYSeries:
        return true;
      default:
        return false;
    }
  }
  return false;
}

bool EKnownGeometryCalcs::WriteToFile(std::FILE* out) const {
  using namespace KeywordCards;
  bool ok = WriteTextLine("STORKNOWNGEOM", out);
  ok = WriteDoubleCard("LENGTH", m_length, out) && ok;
  ok = WriteDoubleCard("WIDTH", m_width, out) && ok;
  ok = WriteDoubleCard("DEPTH", m_depth, out) && ok;
  ok = WriteDoubleCard("SIDESLOPE", m_sideSlope, out) && ok;
  ok = WriteDoubleCard("BASEELEV", m_baseElevation, out) && ok;
  return WriteTextLine(kEndStorKnownGeom, out) && ok;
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

bool EStorageCapCalcs::CheckInput(bool showMessages) const {
  switch (m_storageType) {
    case kKnownGeometry:
      return CheckGeometryInput(showMessages);
    case kKnownVolume:
    case kKnownArea:
      return CheckTableInput(showMessages);
    default:
      return true;
  }
}

bool EStorageCapCalcs::CheckGeometryInput(bool showMessages) const {
  const bool length = m_knownGeometry.m_length > 0.0;
  const bool width = m_knownGeometry.m_width > 0.0;
  const bool depth = m_knownGeometry.m_depth > 0.0;
  if (length && width && depth) {
    return true;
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
  using namespace KeywordCards;
  bool ok = WriteTextLine("STORAGECAPACITY", out);
  ok = WriteIntCard("NUMPOINTS", m_numPoints, out) && ok;
  ok = WriteIntCard("STORAGETYPE", m_storageType, out) && ok;
  ok = WriteIntCard("CHANGEDCURVE", m_changedCurve, out) && ok;
  ok = m_knownGeometry.WriteToFile(out) && ok;
  ok = WriteTextLine("XYVOL", out) && ok;
  ok = m_xyVolume.WriteToFile(out) && ok;
  ok = WriteTextLine("XYAREA", out) && ok;
  ok = m_xyArea.WriteToFile(out) && ok;
  ok = WriteCurveValues("ELEVCURVE", m_elevationCurve, out) && ok;
  ok = WriteCurveValues("STORAGECURVE", m_storageCurve, out) && ok;
  if (m_showDemOption) {
    ok = WriteBoolCard("SHOWDEMOPTION", m_showDemOption, out) && ok;
    ok = WriteBoolCard("DEMOPTIONREADONLY", m_demOptionReadOnly, out) && ok;
    ok = WriteDoubleCard("DEMTOPELEVATION", m_demTopElevation, out) && ok;
  }
  return WriteTextLine(kEndStorageCapacity, out) && ok;
}

bool EStorageCapCalcs::ReadFromFile(std::FILE* in) {
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    if (card.keyword.empty()) {
      continue;
    }
    if (TextHelpers::EqualsNoCase(card.keyword, kEndStorageCapacity)) {
      return true;
    }
    switch (KeywordTables::MapStorageKeyword(card.keyword)) {
      case kNumPoints: {
        const int numPoints = TextHelpers::ParseLeadingInt(card.firstWord);
        if (numPoints < 0 || numPoints > kMaxNumPointsRead) {
          return false;
        }
        m_numPoints = numPoints;
        break;
      }
      case kStorageType:
        m_storageType = TextHelpers::ParseLeadingInt(card.firstWord);
        break;
      case kChangedCurve:
        m_changedCurve = TextHelpers::ParseLeadingInt(card.firstWord);
        break;
      case kStorKnownGeom:
        m_knownGeometry.ReadFromFile(in);
        break;
      case kXYVol:
        m_xyVolume.ReadFromFile(in);
        break;
      case kXYArea:
        m_xyArea.ReadFromFile(in);
        break;
      case kXYElev:
        break;
      case kElevCurve:
        if (!ReadCurveValues(card.firstWord, m_elevationCurve, in)) {
          return false;
        }
        break;
      case kStorageCurve:
        if (!ReadCurveValues(card.firstWord, m_storageCurve, in)) {
          return false;
        }
        break;
      case kShowDemOption:
        m_showDemOption = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kDemOptionReadOnly:
        m_demOptionReadOnly = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kDemTopElevation:
        m_demTopElevation = TextHelpers::ParseLeadingDouble(card.firstWord);
        break;
      case kEndStorage:
        return true;
      default:
        return false;
    }
  }
  return false;
}

}  // namespace StorageCapCalcs
