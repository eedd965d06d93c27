#include <memory>

#include "CalculatorRegistry.h"
#include "ProfileStore.h"
#include "assessment/profiles/ProjectProfileStore.h"
#include "channel/ChannelCalcs.h"
#include "channel/CurbCalcs.h"
#include "channel/WeirCalcs.h"
#include "hydrology/DetentionCalcs.h"
#include "hydrology/RationalCalcs.h"
#include "scour/BridgeScourCalc.h"

namespace {

// Attaches the factory of a calculator class to its kind.
template <typename Calc>
void RegisterFactory(int typeId) {
  ZovCalcs::CalculatorTypeEntry entry = *ZovCalcs::FindCalculatorType(typeId);
  entry.factory = [] { return std::make_unique<Calc>(); };
  ZovCalcs::RegisterCalculatorType(entry);
}

}  // namespace

// Each calculator adds its entry here as it joins the program.
void RegisterCalculatorTypes() {
  ZovCalcs::ClearCalculatorTypes();
  RegisterFactory<ChannelCalcs::EChannelCalcs>(ZovCalcs::CHANNEL);
  RegisterFactory<WeirCalcs::EWeirCalcs>(ZovCalcs::WEIR);
  RegisterFactory<CurbCalcs::ECurbCalcs>(ZovCalcs::CURB);
  RegisterFactory<DetentionCalcs::EDetentionCalcs>(ZovCalcs::DETENTION);
  RegisterFactory<RationalCalcs::ERationalCalcs>(ZovCalcs::RATIONAL);
  RegisterFactory<BridgeScour::EBridgeScourCalc>(ZovCalcs::BRIDGESCOUR);
  ProfileStore::SetProfileStore(&ProfileDatabase::ProjectProfileStore());
}
