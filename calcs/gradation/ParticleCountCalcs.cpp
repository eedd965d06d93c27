#include "calcs/gradation/ParticleCountCalcs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/profiles/ProfileRanges.h"
#include "core/BusyCursor.h"
#include "core/CardTable.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"

namespace WolmanCountCalcs::ParticleCountCalcs {
namespace {

// Upper bounds of the twelve riprap-count classes (in); the last one catches every
// larger stone.
constexpr std::array<double, 12> kRiprapCountBounds = {3.0,  4.25, 6.0,  8.5,  12.0, 17.0,
                                                       24.0, 34.0, 48.0, 68.0, 96.0, 10000000.0};

// The pebble-count size scan starts from these values (in); sizes at or below the
// floor do not set the smallest size.
constexpr double kSmallestSizeStart = 10000.0;
constexpr double kSmallestSizeFloor = 1e-8;

// The percents finer of the D-values, as fractions.
constexpr std::array<double, 5> kDFractions = {0.05, 0.15, 0.5, 0.85, 1.0};

using Calc = EParticleCountCalcs;

// A band's curve: its keyword padded on a line of its own, then the series' block.
KeywordCards::CardField<Calc> RangeCard(const std::string& keyword,
                                        XYSeries::EXYSeries Calc::*range) {
  return KeywordCards::KeywordAlone<Calc>(
      {keyword,
       [range](Calc& calc, KeywordCards::Card&, std::FILE* in) {
         return (calc.*range).ReadFromFile(in);
       },
       [range, keyword](const Calc& calc, const KeywordCards::CardLayout& layout, std::FILE* out) {
         const bool ok =
             KeywordCards::WriteTextLine(layout.indent + KeywordCards::PadKeyword(keyword), out);
         return (calc.*range).WriteToFile(out) && ok;
       }});
}

const KeywordCards::CardTable<Calc>& CountCards() {
  using namespace KeywordCards;
  static const CardTable<Calc> table(
      CardLayout{"\t"},
      {WithLayout(TextCard("GRADATIONNAME", &Calc::m_name), CardLayout{"\t", 20, true}),
       KeptChoiceCard("GRADATIONTYPE", &Calc::m_gradationType, kImageGradation + 1),
       IntCard("COUNTTYPE", &Calc::m_countType),
       {"RIPRAPINDEX",
        [](Calc& calc, Card& card, std::FILE*) {
          calc.SetRiprapIndex(CardInt(card));
          return true;
        },
        [](const Calc& calc, const CardLayout& layout, std::FILE* out) {
          return WriteLaidOutCard(layout, "RIPRAPINDEX", TextHelpers::IntToText(calc.m_riprapIndex),
                                  out);
        }},
       RealCard("PARTICLESIZE", &Calc::m_particleSize),
       RangeCard("RIPRAPUPPER", &Calc::m_upperRange),
       RangeCard("RIPRAPLOWER", &Calc::m_lowerRange),
       RowsCard("TRANSECTS", &Calc::m_transects, &XYSeries::EXYSeries::WriteToFile,
                &XYSeries::EXYSeries::ReadFromFile),
       WithLayout(CardField<Calc>{"IMAGEGUID",
                                  [](Calc& calc, Card& card, std::FILE*) {
                                    if (!calc.SetImageGuidFromText(CardGuidText(card))) {
                                      ReportCardProblem(NotAGuidProblem(card.keyword, card.value,
                                                                        "it was not used"));
                                    }
                                    return true;
                                  },
                                  [](const Calc& calc, const CardLayout& layout, std::FILE* out) {
                                    return WriteLaidOutCard(layout, "IMAGEGUID",
                                                            calc.GetImageGuidText(), out);
                                  }},
                  CardLayout{})});
  return table;
}

// Loads the table with the finite pairs, sorted by x (equal x keep their order, so the
// table's step rule applies to them). An empty set of pairs empties the table.
void LoadSortedTable(XYInterpolate::EXYInterpolate& table, const std::vector<double>& x,
                     const std::vector<double>& y) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    if (std::isfinite(x[i]) && std::isfinite(y[i])) {
      order.push_back(i);
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [&x](std::size_t a, std::size_t b) { return x[a] < x[b]; });
  std::vector<double> sortedX;
  std::vector<double> sortedY;
  for (const std::size_t i : order) {
    sortedX.push_back(x[i]);
    sortedY.push_back(y[i]);
  }
  table = XYInterpolate::EXYInterpolate(false, false);
  table.SetData(sortedX, sortedY);
}

double Lookup(const XYInterpolate::EXYInterpolate& table, double x) {
  double y = 0.0;
  table.Interpolate(x, &y, true);
  return y;
}

// The D-values of a band curve: the curve's percents are the table's x.
void LoadBandTable(XYInterpolate::EXYInterpolate& table, const XYSeries::EXYSeries& curve) {
  std::vector<double> sizes(static_cast<std::size_t>(curve.GetXSize()));
  std::vector<double> percents(static_cast<std::size_t>(curve.GetYSize()));
  curve.GetXValues(sizes);
  curve.GetYValues(percents);
  LoadSortedTable(table, percents, sizes);
}

void SetUpRangeCurve(XYSeries::EXYSeries& curve) {
  Profiles::SetUpGradationCurve(curve);
  curve.SetPlotButton(true);
  curve.SetBlankNearZero(true);
}

// Base-2 logarithm in the manual's form, log10 x / log10 2.
double Log2(double x) {
  return std::log10(x) / std::log10(2.0);
}

}  // namespace

EProfileDatabaseGuard::EProfileDatabaseGuard() {
  ProfileDatabase::InitProfileDatabase();
}

int RiprapClassPosition(const Profiles::EProfile& profile, int riprapIndex) {
  const int count = static_cast<int>(profile.m_riprapClasses.size());
  if (riprapIndex < 0 || count == 0) {
    return -1;
  }
  return std::min(riprapIndex, count - 1);
}

bool IsParticleSize(double size) {
  return std::isfinite(size) && size > 0.0;
}

EParticleCountCalcs::EParticleCountCalcs() {
  SetUpRangeCurve(m_upperRange);
  SetUpRangeCurve(m_lowerRange);
}

bool EParticleCountCalcs::HasData() const {
  return !m_transects.empty();
}

bool EParticleCountCalcs::CountsStones() const {
  return !ParticleSizes().empty();
}

bool EParticleCountCalcs::Compute() {
  return Compute(false);
}

std::string EParticleCountCalcs::ChoiceOutOfList() const {
  return CountCards().ChoiceOutOfList(*this);
}

std::string TransectSizeProblem(const XYSeries::EXYSeries& transect, bool si, bool blanksLeftOut) {
  const ValueRanges::ValueRange& range = ProfileRanges::kParticleSize;
  for (int i = 0; i < transect.GetYSize(); ++i) {
    const double size = transect.GetYValue(i);
    if (!ValueRanges::InRange(range, size) &&
        !(blanksLeftOut && ValueRanges::StandsForNotEntered(range, size))) {
      return "Point " + TextHelpers::IntToText(i + 1) + ": " + ValueRanges::RangeMessage(range, si);
    }
  }
  return std::string();
}

std::string EParticleCountCalcs::SizeProblem(bool si) const {
  if (m_gradationType != kParticleCount || !m_editable) {
    return std::string();
  }
  for (const XYSeries::EXYSeries& transect : m_transects) {
    if (const std::string problem = TransectSizeProblem(transect, si, true); !problem.empty()) {
      std::string name(static_cast<std::size_t>(transect.GetNameLength()), ' ');
      transect.GetName(name);
      return "\"" + m_name + "\", " + name + ", " + problem;
    }
  }
  return std::string();
}

bool EParticleCountCalcs::Compute(const bool& fromPhotoSet) {
  const BusyCursor::ScopedBusyCursor busy;
  m_categorySizes.clear();
  m_categoryCounts.clear();
  m_cumulativeCounts.clear();
  m_fractionFiner.clear();
  if (!ChoiceOutOfList().empty() || (!fromPhotoSet && !SizeProblem(false).empty())) {
    m_d5 = m_d15 = m_d50 = m_d85 = m_d100 = 0.0;
    return false;
  }
  if (m_gradationType == kImageGradation) {
    // Its D-values come from its photo gradation set, through the analysis.
    return true;
  }
  if (m_gradationType != kParticleCount) {
    ComputeRiprapBand();
    return true;
  }
  // Without stones there is no class to count in and no size to read.
  if (!CountsStones()) {
    m_d5 = m_d15 = m_d50 = m_d85 = m_d100 = 0.0;
    return true;
  }
  ComputeSizeClasses();
  ComputeCounts();
  int total = static_cast<int>(ParticleSizes().size());
  if (m_weightContainer) {
    ApplySizeWeighting(fromPhotoSet);
    total = m_cumulativeCounts.empty() ? 0 : m_cumulativeCounts.back();
  }
  // Fraction finer of each class: cumulative count / total.
  for (const std::int32_t cumulative : m_cumulativeCounts) {
    m_fractionFiner.push_back(total > 0 ? static_cast<double>(cumulative) / total : 0.0);
  }
  ComputeDValues(total);
  return true;
}

std::vector<double> EParticleCountCalcs::ParticleSizes() const {
  std::vector<double> sizes;
  for (const XYSeries::EXYSeries& transect : m_transects) {
    std::vector<double> values(static_cast<std::size_t>(transect.GetYSize()));
    transect.GetYValues(values);
    for (const double value : values) {
      if (IsParticleSize(value)) {
        sizes.push_back(value);
      }
    }
  }
  return sizes;
}

void EParticleCountCalcs::ComputeSizeClasses() {
  if (m_countType == kRiprapCount) {
    m_categorySizes.assign(kRiprapCountBounds.begin(), kRiprapCountBounds.end());
    return;
  }
  const std::vector<double> sizes = ParticleSizes();
  double smallest = kSmallestSizeStart;
  double largest = 0.0;
  for (const double size : sizes) {
    if (size > kSmallestSizeFloor) {
      smallest = std::min(smallest, size);
    }
    largest = std::max(largest, size);
  }
  // Pebble-count classes grow by the factor 2^0.5 from the smallest size, each bound
  // the repeated product, up to the first bound at or above the largest size.
  const double ratio = std::pow(2.0, 0.5);
  double bound = smallest * ratio;
  while (bound < largest) {
    m_categorySizes.push_back(bound);
    bound *= ratio;
  }
  m_categorySizes.push_back(bound);
}

void EParticleCountCalcs::ComputeCounts() {
  const std::vector<double> sizes = ParticleSizes();
  double lower = 0.0;
  std::int32_t cumulative = 0;
  for (const double upper : m_categorySizes) {
    // A class holds the sizes v with lower < v <= upper.
    const auto count = static_cast<std::int32_t>(std::count_if(
        sizes.begin(), sizes.end(), [&](double v) { return v > lower && v <= upper; }));
    cumulative += count;
    m_categoryCounts.push_back(count);
    m_cumulativeCounts.push_back(cumulative);
    lower = upper;
  }
}

void EParticleCountCalcs::ComputeDValues(int total) {
  std::array<double*, 5> dValues = {&m_d5, &m_d15, &m_d50, &m_d85, &m_d100};
  if (total <= 0) {
    // No particle: there is no gradation to read sizes from.
    for (double* d : dValues) {
      *d = 0.0;
    }
    return;
  }
  LoadSortedTable(m_upperInterpolator, m_fractionFiner, m_categorySizes);
  for (std::size_t i = 0; i < dValues.size(); ++i) {
    *dValues[i] = Lookup(m_upperInterpolator, kDFractions[i]);
  }
  if (m_countType != kRiprapCount || m_fractionFiner.empty()) {
    return;
  }
  // A D-value whose percent lies inside the smallest riprap-count class (below 3 in)
  // has no size: -1. The class's bound is only what its stones lie under.
  for (std::size_t i = 0; i < dValues.size(); ++i) {
    if (kDFractions[i] < m_fractionFiner.front()) {
      *dValues[i] = -1.0;
    }
  }
}

void EParticleCountCalcs::ComputeRiprapBand() {
  const Profiles::EProfile& profile = ProfileDatabase::GetCurrentProfile();
  const int position = RiprapClassPosition(profile, m_riprapIndex);
  std::string label = "Riprap: User-Defined";
  if (position >= 0) {
    m_riprapIndex = position;
    const Profiles::ERiprapClass& riprapClass =
        profile.m_riprapClasses[static_cast<std::size_t>(position)];
    m_upperRange = riprapClass.m_upperLimit;
    m_lowerRange = riprapClass.m_lowerLimit;
    m_upperRange.SetViewOnly(true);
    m_lowerRange.SetViewOnly(true);
    label = "Riprap: Class " + riprapClass.GetRomanNumeral();
  } else {
    m_upperRange.SetViewOnly(false);
    m_lowerRange.SetViewOnly(false);
  }
  m_upperRange.SetName(label + " Upper Range");
  m_lowerRange.SetName(label + " Lower Range");

  LoadBandTable(m_upperInterpolator, m_upperRange);
  m_d5 = Lookup(m_upperInterpolator, 5.0);
  m_d15 = Lookup(m_upperInterpolator, 15.0);
  m_d50 = Lookup(m_upperInterpolator, 50.0);
  m_d85 = Lookup(m_upperInterpolator, 85.0);
  m_d100 = Lookup(m_upperInterpolator, 100.0);
  LoadBandTable(m_lowerInterpolator, m_lowerRange);
  m_d15Lower = Lookup(m_lowerInterpolator, 15.0);
  m_d50Lower = Lookup(m_lowerInterpolator, 50.0);
  m_d85Lower = Lookup(m_lowerInterpolator, 85.0);
  m_d100Lower = Lookup(m_lowerInterpolator, 100.0);
}

bool EParticleCountCalcs::ApplySizeWeighting(const bool& /*fromPhotoSet*/) {
  const std::size_t classCount = m_categoryCounts.size();
  if (classCount == 0 || m_categorySizes.size() != classCount) {
    return true;
  }
  // Weight of class k: c_k (sqrt(a_k b_k))^m, a_k and b_k the class's and the next
  // class's bounds (mm), m the correction factor; in the manual's form
  // c_k exp(ln 2 m (log2 a_k + log2 b_k) / 2).
  // The riprap count's last bound only catches larger stones: taken as a size it would
  // give one such stone the weight of millions, so it weighs as the largest real bound.
  const std::size_t sizedClasses =
      m_countType == kRiprapCount && classCount > 1 ? classCount - 1 : classCount;
  const auto weightingBound = [&](std::size_t k) {
    return UnitConverter::ConvertUnits("in", "mm", m_categorySizes[std::min(k, sizedClasses - 1)]);
  };
  std::vector<double> weights(classCount);
  for (std::size_t k = 0; k < classCount; ++k) {
    const double a = weightingBound(k);
    const double b = weightingBound(std::min(k + 1, classCount - 1));
    weights[k] = m_categoryCounts[k] *
                 std::exp(std::log(2.0) * m_correctionFactor * (Log2(a) + Log2(b)) / 2.0);
  }
  const double weightSum = std::accumulate(weights.begin(), weights.end(), 0.0);
  const bool usable =
      std::isfinite(weightSum) && weightSum > 0.0 &&
      std::all_of(weights.begin(), weights.end(), [](double w) { return std::isfinite(w); });
  const double ratio = usable ? m_cumulativeCounts.back() / weightSum : 0.0;
  // The dropped fractions are carried on; once the carry reaches 1 (within 1e-6) the
  // class gains a particle, so that the total is kept.
  double carry = 0.0;
  std::int32_t cumulative = 0;
  for (std::size_t k = 0; k < classCount; ++k) {
    const double share = usable ? weights[k] * ratio : 0.0;
    auto count = static_cast<std::int32_t>(std::trunc(share));
    carry += share - count;
    if (carry - 1.0 > 1e-6 || std::fabs(carry - 1.0) <= 1e-6) {
      ++count;
      carry -= 1.0;
    }
    m_categoryCounts[k] = count;
    cumulative += count;
    m_cumulativeCounts[k] = cumulative;
  }
  return true;
}

void EParticleCountCalcs::AddTransect() {
  XYSeries::EXYSeries transect;
  transect.SetName("Transect " + TextHelpers::IntToText(static_cast<int>(m_transects.size()) + 1));
  transect.SetYName("Intermediate Dimension");
  transect.SetYUnits("in");
  transect.SetYConvert("mm");
  transect.SetIncremental(false);
  transect.SetEnableIncremental(false);
  transect.SetEnableMin(false);
  transect.SetEnableMax(false);
  transect.SetEnableX(false);
  transect.SetPlotButton(true);
  transect.SetBlankNearZero(false);
  m_transects.push_back(transect);
}

void EParticleCountCalcs::RemoveTransect(const int& index) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_transects.size()) {
    m_transects.erase(m_transects.begin() + index);
  }
}

void EParticleCountCalcs::SetRiprapIndex(const int& index) {
  m_transects.clear();
  AddTransect();
  m_riprapIndex = index;
  Compute();
}

bool EParticleCountCalcs::SetImageGuidFromText(const std::string& text) {
  return ZovCalcs::StringToGuid(text, m_imageGuid);
}

std::string EParticleCountCalcs::GetImageGuidText() const {
  std::string text;
  return ZovCalcs::GuidToString(m_imageGuid, text) ? text : std::string();
}

bool EParticleCountCalcs::WriteToFile(std::FILE* out) const {
  bool ok = CountCards().Write(*this, out);
  ok = KeywordCards::WriteText("\tENDPARTICLECOUNT\n", out) && ok;
  return ok && !std::ferror(out);
}

bool EParticleCountCalcs::ReadFromFile(std::FILE* in) {
  const bool complete = CountCards().Read(*this, in, "ENDPARTICLECOUNT");
  if (m_gradationType == kParticleCount) {
    for (const XYSeries::EXYSeries& transect : m_transects) {
      for (int i = 0; i < transect.GetYSize(); ++i) {
        ValueRanges::NoteOutOfRange("TRANSECTS", ProfileRanges::kParticleSize,
                                    transect.GetYValue(i));
      }
    }
  }
  return complete;
}

}  // namespace WolmanCountCalcs::ParticleCountCalcs
