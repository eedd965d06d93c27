// One gradation of a rock and sediment gradation analysis: particle sizes measured
// along transects (a riprap count or a streambed pebble count), the band of a riprap
// class, or the pooled count of a photo gradation set. It derives size classes, the
// counts per class, the cumulative fraction finer and D5, D15, D50, D85 and D100.
// Sizes are in inches; fractions finer run from 0 to 1.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/KorvaneGuid.h"
#include "core/XYInterpolate.h"
#include "core/XYSeries.h"

namespace Profiles {
class EProfile;
}

namespace WolmanCountCalcs::ParticleCountCalcs {

// Gradation kinds (card GRADATIONTYPE).
enum GradationType : int {
  kParticleCount = 0,
  kStandardRiprap = 1,
  kImageGradation = 2,
};

// The decimals a count's class table shows its bound sizes (in or mm) and its cumulative
// percent finer with, on screen and on paper.
inline constexpr int kShownSizeDecimals = 2;
inline constexpr int kShownPercentDecimals = 1;

// In place of the classes and sizes of a count whose transects hold no stone.
inline constexpr const char* kNoStonesText = "No stones counted: no size classes and no sizes.";

// Count types (card COUNTTYPE); any value but 0 counts as a pebble count.
enum CountType : int {
  kRiprapCount = 0,
  kPebbleCount = 1,
};

// Loads the profile database when constructed, so that riprap classes exist before a
// gradation looks one up.
struct EProfileDatabaseGuard {
  EProfileDatabaseGuard();
};

class EParticleCountCalcs {
 public:
  EParticleCountCalcs();
  virtual ~EParticleCountCalcs() = default;
  EParticleCountCalcs(const EParticleCountCalcs&) = default;
  EParticleCountCalcs& operator=(const EParticleCountCalcs&) = default;

  std::string GetName() const { return m_name; }
  // Whether any transect exists.
  virtual bool HasData() const;
  // Whether any transect holds a stone (a size above 0): a count without one has no size
  // classes and no sizes.
  bool CountsStones() const;

  // Classes, counts, fractions finer and D-values; a band or an image gradation
  // fills only its D-values (see the .cpp), a count without stones none (its D-values 0). False,
  // with nothing computed, for a kind kept outside its list or an entered size outside its range
  // (SizeProblem).
  virtual bool Compute(const bool& fromPhotoSet);
  virtual bool Compute();
  // Turns the class counts into counts weighted by particle size, keeping the total.
  virtual bool ApplySizeWeighting(const bool& fromPhotoSet);

  // The message refusing a gradation kind kept as read outside its list; empty otherwise.
  std::string ChoiceOutOfList() const;
  // The refusal of a particle count whose transect holds a size outside its range, naming
  // the gradation, the transect and the point (the range in SI units when si is set); a
  // size of 0 is a point not entered and is left out of the count. Empty otherwise, and
  // for counts from photographs, whose sizes are measured, not entered.
  std::string SizeProblem(bool si) const;

  // Appends an empty transect named "Transect <n>".
  void AddTransect();
  // Removes the transect at the index; other indexes change nothing.
  void RemoveTransect(const int& index);
  // One empty transect, the class index stored, then Compute.
  void SetRiprapIndex(const int& index);

  ZovCalcs::KorvaneGuid GetImageGuid() const { return m_imageGuid; }
  void SetImageGuid(const ZovCalcs::KorvaneGuid& guid) { m_imageGuid = guid; }
  bool SetImageGuidFromText(const std::string& text);
  std::string GetImageGuidText() const;

  // The particle-count block (no opening keyword); true when every write succeeded.
  bool WriteToFile(std::FILE* out) const;
  // Reads up to ENDPARTICLECOUNT (true); false at the end of the file or on a negative
  // TRANSECTS count. What was read stays; nothing is computed.
  bool ReadFromFile(std::FILE* in);

  std::vector<XYSeries::EXYSeries> m_transects;
  std::vector<double> m_categorySizes;  // upper bound of each class (in), ascending
  std::vector<std::int32_t> m_categoryCounts;
  std::vector<std::int32_t> m_cumulativeCounts;
  std::vector<double> m_fractionFiner;  // 0 to 1
  XYInterpolate::EXYInterpolate m_upperInterpolator{false, false};
  XYInterpolate::EXYInterpolate m_lowerInterpolator{false, false};
  XYSeries::EXYSeries m_upperRange;  // x: size (in), y: percent finer (%)
  XYSeries::EXYSeries m_lowerRange;
  std::int32_t m_gradationType = kParticleCount;
  std::int32_t m_countType = kRiprapCount;
  std::int32_t m_riprapIndex = 0;  // a negative index means a user-defined band
  std::string m_name;
  double m_particleSize = 0.0;
  bool m_editable = true;
  bool m_weightContainer = false;
  bool m_advancedControls = false;
  double m_correctionFactor = 2.0;  // exponent of the size weighting
  ZovCalcs::KorvaneGuid m_imageGuid;
  // Sizes (in) at 5 to 100 % finer; -1 means below the smallest riprap-count class.
  double m_d5 = 0.0;
  double m_d15 = 0.0;
  double m_d50 = 0.0;
  double m_d85 = 0.0;
  double m_d100 = 0.0;
  // Sizes (in) of the lower range curve of a band.
  double m_d15Lower = 0.0;
  double m_d50Lower = 0.0;
  double m_d85Lower = 0.0;
  double m_d100Lower = 0.0;

 private:
  void ComputeSizeClasses();
  void ComputeCounts();
  void ComputeDValues(int total);
  void ComputeRiprapBand();
  // Every particle size of every transect.
  std::vector<double> ParticleSizes() const;

  EProfileDatabaseGuard m_profileDatabaseGuard;
};

// The first size of a transect outside its range, as "Point 3: ..." (the range in SI units
// when si is set); a 0 (a point not entered) passes when blanks are left out of the count.
// Empty when every size lies in its range.
std::string TransectSizeProblem(const XYSeries::EXYSeries& transect, bool si, bool blanksLeftOut);

// Whether a size is a particle: finite and above 0.
bool IsParticleSize(double size);

// The position in the profile's class list of the class a riprap index stands for: the
// index itself, the last class for an index beyond the list; -1 (a user-defined band)
// for a negative index or a profile without classes.
int RiprapClassPosition(const Profiles::EProfile& profile, int riprapIndex);

}  // namespace WolmanCountCalcs::ParticleCountCalcs
