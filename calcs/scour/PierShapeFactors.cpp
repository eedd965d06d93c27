#include "PierShapeFactors.h"

#include <vector>

namespace BridgeScour {
namespace {

const std::vector<double> kAngles = {0.0, 15.0, 30.0, 45.0, 90.0};

}  // namespace

EPierShapeFactors::EPierShapeFactors()
    : m_lengthRatio4(kAngles, {1.0, 1.5, 2.0, 2.3, 2.5}, false, false),
      m_lengthRatio8(kAngles, {1.0, 2.0, 2.75, 3.3, 3.9}, false, false),
      m_lengthRatio12(kAngles, {1.0, 2.5, 3.5, 4.3, 5.0}, false, false) {}

}  // namespace BridgeScour
