// The weir calculator: one weir of seven kinds (rectangular, Cipolletti, four V-notch
// angles and a user-defined V-notch), solved for the flow from a head or for the head
// from a flow. It is a plain value object, also embedded by value in the detention
// basin's weir outflow and in the riprap calculator. Values are U.S. customary: flow
// in cfs, head and crest length in ft, the coefficient in the form that gives cfs from
// lengths in ft.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/CardTable.h"
#include "core/CopyableCalc.h"

namespace WeirCalcs {

// Weir type codes, in the order of the type list.
enum WeirType : int {
  kRectangular = 0,
  kCipolletti = 1,
  kVNotch90 = 2,
  kVNotch60 = 3,
  kVNotch45 = 4,
  kVNotch22_5 = 5,
  kUserVNotch = 6,
};

inline constexpr int kNumWeirTypes = 7;

// The solve-for selector: the flow from the head, or the head from the flow.
inline constexpr int kSolveForFlow = 0;
inline constexpr int kSolveForHead = 1;

// The name of a weir type as the type list and the report show it; empty outside 0-6.
std::string WeirTypeName(int weirType);

// The table coefficient of a type 0-5; false (coeff untouched) for 6 and any other code.
bool DefaultWeirCoeff(int weirType, double& coeff);

// Whether the type's equation uses the crest length (rectangular and Cipolletti).
bool WeirTypeUsesLength(int weirType);

class EWeirCalcs : public ZovCalcs::ECopyableCalc<EWeirCalcs> {
 public:
  EWeirCalcs();

  bool Compute() override;
  bool WriteToFile(std::FILE* out) const override;
  bool ReadFromFile(std::FILE* in) override;

  // Solves for the flow (solve-for 0) or the head (solve-for 1). False, and no power is
  // taken, for a type or selector outside its range, an input that counts as zero, or a
  // negative input; a negative input is refused with a message unless quiet.
  virtual bool Calculate(bool quiet);
  // Whether an input that the type's equation uses is not entered yet (the crest length
  // of a new weir, its given head or flow of 0): a computation would say so by name.
  bool AwaitsInput() const;
  // The words a computation refuses these inputs with, in the project's units (empty when
  // it would compute): a type outside its list, a negative input, or one outside its range.
  std::string Refusal() const;
  // Why the weir computes no result: its refusal, else the given head or flow of 0 that
  // leaves nothing to solve for.
  std::string WhyNoResult() const;

  double GetCoeff() const { return m_coeff; }
  void SetCoeff(double coeff) { m_coeff = coeff; }
  double GetLength() const { return m_length; }
  void SetLength(double length) { m_length = length; }
  int GetWeirType() const { return m_weirType; }
  // Stores the code unchecked; a type 0-5 also takes its table coefficient.
  void SetWeirType(int weirType);
  // The type with a coefficient that was stored with it: a coefficient of 0 gives way
  // to the type's table value (for a user-defined V-notch, the 90-degree notch's), any
  // other is kept. Used wherever a stored weir is taken
  // in (a block read, a copy from another analysis or into a dialog).
  void SetWeirTypeKeepingCoeff(int weirType, double coeff);
  // Takes another weir's solve-for selector, type, coefficient (as the type with a
  // stored coefficient above), flow, head and length; name, notes and GUID stay. How a
  // weir goes into and out of an editor or another analysis.
  void CopyWeirValues(const EWeirCalcs& source);

 private:
  // Its inputs' declarations name their members.
  friend struct WeirInputs;
  // The block's cards: one table writes and reads them.
  static const KeywordCards::CardTable<EWeirCalcs>& Cards();
  void Init();
  // The first negative input that the selected equation uses: its message, or empty.
  std::string NegativeInputMessage() const;
  // The first input that the selected equation uses outside its range: its message in the
  // project's units, or empty.
  std::string RangeRefusal() const;
  bool SolveWithLength();
  bool SolveVNotch();
  // The block holds no solve-for choice: the given value is the one that is not zero; of
  // two, the head when the flow agrees with the one computed from it and the head is stored
  // as an entered value is (six decimals); otherwise the flow. Two zeros leave the choice.
  void RestoreSolveFor();
  // The solve-for choice that a block of these values without the given-value card would be
  // read with: the values as their cards read back, the choice restored from them.
  int SolveForReadFromValues() const;

  double m_coeff = 0.0;
  double m_length = 0.0;
  int m_weirType = kRectangular;
  // The block read held the given-value card: its choice stands, and a save writes it again.
  bool m_givenCardRead = false;
};

}  // namespace WeirCalcs
