// The base of a detention basin's outflow structures (known discharge, weir, outlet,
// standpipe, riser): the kind, the name, the basin's base elevation as the structure
// sees it, and the block grammar that every kind shares. Heights of crests, inverts and
// openings are measured from the base elevation; elevations are in ft, discharges in
// cfs.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace KeywordCards {
struct Card;
}

namespace DischargeCalcs {

// Kinds of outflow structure, as stored in m_dischargeType.
enum DischargeType : int {
  kKnownDischarge = 0,
  kWeirDischarge = 1,
  kOutlet = 2,
  kStandPipe = 3,
  kRiser = 4,
};

// Codes of the outflow-structure keyword table, in its order.
enum DischargeCode : unsigned {
  kName,
  kBaseElev,
  kNumPoints,
  kUseStorageElev,
  kXYKnownDischarge,
  kXYKnownElev,
  kXYStorageElev,
  kEndKnownDischarge,
  kWeirCoeff,
  kWeirLength,
  kWeirInvert,
  kWeirType,
  kEndWeirDischarge,
  kOutletType,
  kOutletDia,
  kOutletHeight,
  kOutletWidth,
  kOutletInvert,
  kOutletMannings,
  kOutletSlope,
  kOutletCoeff,
  kEndOutlet,
  kStandPipeDia,
  kStandPipeWeirCoeff,
  kStandPipeOrifice,
  kStandPipeInvert,
  kEndStandPipe,
  kRiserHoleShape,
  kRiserWidth,
  kRiserHeight,
  kRiserDiameter,
  kRiserWeirCoeff,
  kRiserOrifice,
  kRiserElevation,
  kEndRiser,
  kEndDischargeCalc,
};

// The block keyword of a kind ("KNOWN", "WEIR", "OUTLET", "STANDPIPE", "RISER"); empty
// for any other code.
std::string DischargeBlockKeyword(int dischargeType);

class EDischargeCalc {
 public:
  explicit EDischargeCalc(int dischargeType);
  virtual ~EDischargeCalc() = default;

  // Whether the inputs allow a discharge; the first missing one is shown in a warning
  // that ends with the structure's name.
  virtual bool Validate() const;
  // Reads the block after its keyword line: true at the kind's end keyword; false at a
  // keyword outside the table and at the end of the file. Cards of other kinds are
  // skipped.
  bool ReadFromFile(std::FILE* in);
  // The whole block, opening keyword to end keyword; false for a kind outside 0-4.
  bool WriteToFile(std::FILE* out) const;

  // The discharge (cfs) at a water-surface elevation (ft). Never NaN or infinite: a
  // structure whose formula is undefined for its inputs gives 0.
  virtual double GetDischarge(double elevation) const = 0;
  // A copy of the same kind.
  virtual std::unique_ptr<EDischargeCalc> Clone() const = 0;

  std::string GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }

  int m_dischargeType;
  std::string m_name;
  double m_baseElevation = 0.0;  // ft

 protected:
  EDischargeCalc(const EDischargeCalc&) = default;
  EDischargeCalc& operator=(const EDischargeCalc&) = default;

  // Shows the kind's message followed by the name; returns false.
  bool RefuseInput(const std::string& message) const;
  // The water depth (ft) over a structure whose crest, invert or opening lies the given
  // height (ft) above the base elevation.
  double DepthOver(double elevation, double height) const;

 private:
  virtual unsigned EndCode() const = 0;
  // Called before the first card of a block is read.
  virtual void StartBlock() {}
  // Stores a card of the kind's own; other codes are skipped.
  virtual void ReadOwnCard(unsigned code, KeywordCards::Card& card, std::FILE* in) = 0;
  virtual bool WriteOwnCards(std::FILE* out) const = 0;
};

}  // namespace DischargeCalcs
