/*
 * Pairs five calculator kind codes with the classes registered for them in one call; a further
 * kind needs its header included here and a line of its own that names both code and class.
 */
#include "calcs/channel/RegisterChannelCalculators.h"

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/NoSlopeInletCalc.h"
#include "calcs/channel/WeirCalcs.h"
#include "core/CalculatorRegistry.h"

void RegisterChannelCalculators() {
  ZovCalcs::RegisterFactory<ChannelCalcs::EChannelCalcs>(ZovCalcs::CHANNEL);
  ZovCalcs::RegisterFactory<WeirCalcs::EWeirCalcs>(ZovCalcs::WEIR);
  ZovCalcs::RegisterFactory<CurbCalcs::ECurbCalcs>(ZovCalcs::CURB);
  ZovCalcs::RegisterFactory<DitchInletCalcs::EDitchInletCalcs>(ZovCalcs::DITCHINLET);
  ZovCalcs::RegisterFactory<NoSlopeCalc::ENoSlopeCalc>(ZovCalcs::NOSLOPE);
}
