#include "CalculatorRegistry.h"
#include "channel/ChannelCalcs.h"

// Each calculator adds its entry here as it joins the program.
void RegisterCalculatorTypes() {
  ZovCalcs::ClearCalculatorTypes();

  ZovCalcs::CalculatorTypeEntry channel = *ZovCalcs::FindCalculatorType(ZovCalcs::CHANNEL);
  channel.factory = [] { return std::make_unique<ChannelCalcs::EChannelCalcs>(); };
  ZovCalcs::RegisterCalculatorType(channel);
}
