// The design wave of riprap under wave attack: the significant wave height and period
// grown by the wind over a fetch (or entered), limited by the still-water depth, with
// the 10 %, 5 % and 1 % heights and the design wave height.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calcs/protection/RiprapInput.h"
#include "calcs/protection/RiprapRanges.h"
#include "core/CardTable.h"
#include "core/InputField.h"
#include "core/ValueRange.h"

namespace WaveCalcs {

class EWave {
 public:
  EWave() = default;
  virtual ~EWave() = default;
  EWave(const EWave&) = default;
  EWave& operator=(const EWave&) = default;

  // Quiet is accepted for the family's signature; the wave shows no messages.
  virtual bool ComputeData(const bool& quiet);
  virtual bool Compute();
  virtual bool CheckInput() const;

  // The inputs the wave uses, each declared with its card and range: the still-water depth,
  // and the wind speed and fetch when it is calculated, else the significant height and
  // period entered.
  std::vector<const KeywordCards::InputField<EWave>*> UsedInputs() const;

  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after WAVE; true at ENDWAVE.
  bool ReadFromFile(std::FILE* in);

  bool IsCalculated() const { return m_calculateWave; }
  void SetCalculated(bool calculate) { m_calculateWave = calculate; }
  double GetWindSpeed() const { return m_windSpeed; }
  void SetWindSpeed(double speed) { m_windSpeed = speed; }
  double GetFetchLength() const { return m_fetchLength; }
  void SetFetchLength(double length) { m_fetchLength = length; }
  double GetStillWaterDepth() const { return m_stillWaterDepth; }
  void SetStillWaterDepth(double depth) { m_stillWaterDepth = depth; }
  double GetWindVelocityCoeff() const { return m_windVelocityCoeff; }
  void SetWindVelocityCoeff(double coeff) { m_windVelocityCoeff = coeff; }
  double GetDragCoeff() const { return m_dragCoeff; }
  double GetFrictionVelocity() const { return m_frictionVelocity; }
  double GetDimensionlessFetch() const { return m_dimensionlessFetch; }
  double GetDimensionlessHeight() const { return m_dimensionlessHeight; }
  double GetSignificantHeight() const { return m_significantHeight; }
  void SetSignificantHeight(double height) { m_significantHeight = height; }
  double GetDimensionlessPeriod() const { return m_dimensionlessPeriod; }
  double GetPeriod() const { return m_period; }
  void SetPeriod(double period) { m_period = period; }
  double GetHeight10() const { return m_height10; }
  double GetHeight5() const { return m_height5; }
  double GetHeight1() const { return m_height1; }
  double GetDesignHeight() const { return m_designHeight; }
  void SetDesignHeight(double height) { m_designHeight = height; }

  // The entered values, each declared below: the wind and its fetch (for a calculated wave),
  // the still-water depth, the significant height and period (for an entered one), and the
  // design wave height entered for riprap under wave attack (ft).
  double m_windSpeed = 0.0;
  double m_fetchLength = 0.0;
  double m_stillWaterDepth = 0.0;
  double m_significantHeight = 0.0;
  double m_period = 0.0;
  double m_designHeight = 0.0;

 private:
  static const KeywordCards::CardTable<EWave>& Cards();
  void ClearResults();

  bool m_calculateWave = true;
  double m_windVelocityCoeff = 0.0107;
  double m_dragCoeff = 0.0;
  double m_frictionVelocity = 0.0;
  double m_dimensionlessFetch = 0.0;
  double m_dimensionlessHeight = 0.0;
  double m_dimensionlessPeriod = 0.0;
  double m_height10 = 0.0;
  double m_height5 = 0.0;
  double m_height1 = 0.0;
};

// The design wave's inputs, each declared once by its card, member, caption and range, shown at
// the riprap dialogs' three decimals: the wave's card table, its input check, its dialog's rows
// and the report's lines read them.
constexpr KeywordCards::InputField<EWave> WaveInput(const char* keyword, const char* caption,
                                                    double EWave::*member,
                                                    const ValueRanges::ValueRange& range) {
  return KeywordCards::InputField<EWave>{keyword, caption, member}.In(range).Decimals(
      RiprapCalcs::kInputDecimals);
}
inline constexpr KeywordCards::InputField<EWave> kWindSpeedInput =
    WaveInput("WINDSPEED", "Wind Speed", &EWave::m_windSpeed, RiprapRanges::kWindSpeed);
inline constexpr KeywordCards::InputField<EWave> kFetchLengthInput =
    WaveInput("FETCHLENGTH", "Fetch Length", &EWave::m_fetchLength, RiprapRanges::kFetchLength);
inline constexpr KeywordCards::InputField<EWave> kStillWaterDepthInput =
    WaveInput("STILLWATERDEPTH", "Still Water Depth", &EWave::m_stillWaterDepth,
              RiprapRanges::kStillWaterDepth);
inline constexpr KeywordCards::InputField<EWave> kSignificantHeightInput =
    WaveInput("WAVEHSIGNIFICANT", "Significant Wave Height", &EWave::m_significantHeight,
              RiprapRanges::kSignificantWaveHeight);
inline constexpr KeywordCards::InputField<EWave> kPeriodInput =
    WaveInput("WAVEPERIOD", "Wave Period", &EWave::m_period, RiprapRanges::kWavePeriod);
// What a calculated wave grows from; what an entered wave is.
inline constexpr const KeywordCards::InputField<EWave>* kWindInputs[] = {&kWindSpeedInput,
                                                                         &kFetchLengthInput};
inline constexpr const KeywordCards::InputField<EWave>* kEnteredWaveInputs[] = {
    &kSignificantHeightInput, &kPeriodInput};

// The design wave height, declared once by its card, member and range: the wave's card table,
// the riprap analysis's structure value, the grid's row and the report's line read it.
inline constexpr KeywordCards::InputField<EWave> kDesignHeightInput =
    RiprapCalcs::RiprapInput<EWave>("WAVEHEIGHT", &EWave::m_designHeight,
                                    RiprapRanges::kDesignWaveHeight);
inline constexpr const KeywordCards::InputField<EWave>* kDesignWaveInputs[] = {&kDesignHeightInput};

// The ten percent wave, the least design wave, with its unit, as its own row and line show it
// ("1.869 ft", "0.5696 m"): one quantity at one number of digits wherever it is said.
std::string TenPercentWaveText(const EWave& wave, bool si);

}  // namespace WaveCalcs
