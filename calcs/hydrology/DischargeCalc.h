// The base of a detention basin's outflow structures (known discharge, weir, outlet,
// standpipe, riser): the kind, the name, the basin's base elevation as the structure
// sees it, and the block grammar that every kind shares. Heights of crests, inverts and
// openings are measured from the base elevation; elevations are in ft, discharges in
// cfs.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CardTable.h"
#include "core/InputField.h"
#include "core/ValueRange.h"

namespace DischargeCalcs {

// Kinds of outflow structure, as stored in m_dischargeType.
enum DischargeType : int {
  kKnownDischarge = 0,
  kWeirDischarge = 1,
  kOutlet = 2,
  kStandPipe = 3,
  kRiser = 4,
};

// The block keyword of a kind ("KNOWN", "WEIR", "OUTLET", "STANDPIPE", "RISER"); empty
// for any other code.
std::string DischargeBlockKeyword(int dischargeType);

class EDischargeCalc {
 public:
  explicit EDischargeCalc(int dischargeType);
  virtual ~EDischargeCalc() = default;

  // Why the inputs allow no discharge, in a sentence that ends with the structure's name: a
  // code outside its list, the first input missing (0 or below where only a value above 0
  // serves), else the first value that the shape uses outside its range (in the project's
  // units); empty when they allow one.
  std::string InputProblem() const;
  // Whether the inputs allow a discharge; InputProblem is shown in a warning when not.
  bool Validate() const;
  // The message that refuses to compute while a code read from a file lies outside its
  // list; empty when none does.
  virtual std::string ChoiceOutOfList() const = 0;
  // Reads the block after its keyword line: true at the kind's end keyword; false at a
  // keyword that no kind uses and at the end of the file. Cards of other kinds are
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

  // The kind's message of its first missing input, which the name follows ("Please define a
  // length for weir: "); empty when none is missing.
  virtual std::string MissingInput() const;
  // The water depth (ft) over a structure whose crest, invert or opening lies the given
  // height (ft) above the base elevation.
  double DepthOver(double elevation, double height) const;

 private:
  // The message of the first value that the shape uses outside its range; empty when none is.
  virtual std::string RangeProblem(bool si) const = 0;
  // Called before the first card of a block is read.
  virtual void StartBlock() {}
  // The kind's card table reads the cards up to the end keyword, and writes the block.
  virtual bool ReadCards(std::FILE* in, const std::string& endKeyword) = 0;
  virtual bool WriteCards(std::FILE* out, const std::string& keyword,
                          const std::string& endKeyword) const = 0;
};

// A kind whose block its own card table, Kind::Cards(), reads and writes, and whose declared
// inputs that its shape uses, Kind::UsedInputs(), have their ranges: a value read outside is
// noted on its card's line, and refused at compute.
template <typename Kind>
class EDischargeKind : public EDischargeCalc {
 public:
  using EDischargeCalc::EDischargeCalc;

 public:
  std::string ChoiceOutOfList() const override {
    return Kind::Cards().ChoiceOutOfList(static_cast<const Kind&>(*this));
  }

 private:
  std::string RangeProblem(bool si) const override {
    const Kind& kind = static_cast<const Kind&>(*this);
    return KeywordCards::InputRangeProblem(kind, kind.UsedInputs(), si);
  }
  bool ReadCards(std::FILE* in, const std::string& endKeyword) override {
    Kind& kind = static_cast<Kind&>(*this);
    const bool complete = Kind::Cards().Read(kind, in, endKeyword);
    Kind::Cards().NoteValuesOutOfRange(kind);
    for (const KeywordCards::InputField<Kind>* input : kind.UsedInputs()) {
      ValueRanges::NoteOutOfRange(input->keyword, *input->range, input->Value(kind));
    }
    return complete;
  }
  bool WriteCards(std::FILE* out, const std::string& keyword,
                  const std::string& endKeyword) const override {
    return Kind::Cards().WriteBlock(static_cast<const Kind&>(*this), "", keyword, endKeyword, out);
  }
};

// Whether a keyword belongs to some kind's block (a card of another kind is skipped).
bool IsStructureKeyword(const std::string& keyword);

// The table of a kind: NAME and the base elevation's card (BASEELEV), the kind's own cards,
// and any other kind's cards skipped; a keyword that no kind uses ends the block as incomplete.
template <typename Kind>
KeywordCards::CardTable<Kind> StructureCards(KeywordCards::CardField<Kind> baseElevation,
                                             std::vector<KeywordCards::CardField<Kind>> own) {
  using namespace KeywordCards;
  std::vector<CardField<Kind>> fields = {TextCard<Kind>("NAME", &Kind::m_name),
                                         std::move(baseElevation)};
  fields.insert(fields.end(), own.begin(), own.end());
  fields.push_back(OtherCards<Kind>(
      [](Kind&, Card& card, std::FILE*) { return IsStructureKeyword(card.keyword); }));
  return CardTable<Kind>(CardLayout{}, std::move(fields));
}

}  // namespace DischargeCalcs
