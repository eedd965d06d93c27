// The copying that every calculator class offers through the base class, written once:
// Clone() is the class's copy constructor and AssignFrom() its copy assignment.
#pragma once

#include <memory>

#include "core/ZovCalcs.h"

namespace ZovCalcs {

// The base of a concrete calculator class Calc (class Calc : public ECopyableCalc<Calc>).
template <typename Calc>
class ECopyableCalc : public EZovCalcs {
 public:
  using EZovCalcs::EZovCalcs;

  std::unique_ptr<EZovCalcs> Clone() const override {
    return std::make_unique<Calc>(static_cast<const Calc&>(*this));
  }

  bool AssignFrom(const EZovCalcs& source) override {
    const auto* same = dynamic_cast<const Calc*>(&source);
    if (same == nullptr) {
      return false;
    }
    static_cast<Calc&>(*this) = *same;
    return true;
  }
};

}  // namespace ZovCalcs
