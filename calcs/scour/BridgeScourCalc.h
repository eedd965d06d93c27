// The bridge scour analysis: five scour components (abutment, contraction, long-term
// degradation, pier, special conditions) and the index of the one the user works on,
// which the compute, the input check and the method accessors act on.
#pragma once

#include <string>
#include <vector>

#include "calcs/scour/BSCAbutment.h"
#include "calcs/scour/BSCContraction.h"
#include "calcs/scour/BSCPier.h"
#include "calcs/scour/BSCUnusualConditions.h"
#include "calcs/scour/BSClongTerm.h"
#include "core/CardTable.h"
#include "core/CopyableCalc.h"

namespace BridgeScour {

// The component index (card BRIDGESCOURLOCATION).
enum ScourComponent : int {
  kAbutment = 0,
  kContraction = 1,
  kLongTerm = 2,
  kPier = 3,
  kSpecial = 4,
};

class EBridgeScourCalc : public ZovCalcs::ECopyableCalc<EBridgeScourCalc> {
 public:
  EBridgeScourCalc();

  // The selected component's check, then its computation; false for an index outside
  // the five components. An input outside its range is named in a message, and so is each
  // result beyond every real channel.
  bool Compute() override;
  bool CheckInput();
  // The message naming the selected component's first input, of those its method shows,
  // outside its range (the pier's own refusal for the pier); empty when there is none.
  std::string RangeProblem() const;
  // The selected component's results that its relations put beyond every real channel
  // (ScourResultNotes.h), in the project's units; for a computed analysis.
  std::vector<std::string> ResultNotes() const;
  // The selected component's method index; 0 for an index outside the components.
  int GetMethodIndex() const;
  // Stores the selected component's method index; nothing for an index outside.
  void SetMethodIndex(const int& index);
  // The selected component's methods; empty for an index outside the components.
  std::vector<std::string> GetMethodNames() const;

  bool WriteToFile(std::FILE* out) const override;
  // Reads the block after its opening line; false when the file ends before
  // ENDBRIDGESCOURCALC (what was read is kept).
  bool ReadFromFile(std::FILE* in) override;

  int m_componentIndex = kAbutment;  // kept as read, even outside the components
  EBSCAbutment m_abutment;
  EBSCContraction m_contraction;
  EBSClongTerm m_longTerm;
  EBSCPier m_pier;
  EBSCSpecial m_special;

 private:
  static const KeywordCards::CardTable<EBridgeScourCalc>& Cards();
  // The selected component's own input check.
  bool CheckComponentInput();
};

}  // namespace BridgeScour
