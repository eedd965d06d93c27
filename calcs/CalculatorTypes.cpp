#include <memory>

#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/NoSlopeInletCalc.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/gradation/WolmanCountCalcs.h"
#include "calcs/hydrology/DetentionCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/profiles/ProjectProfileStore.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/scour/BridgeScourCalc.h"
#include "core/CalculatorRegistry.h"
#include "core/ProfileStore.h"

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
  RegisterFactory<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING);
  RegisterFactory<RiprapCalcs::ERiprapCalcs>(ZovCalcs::RIPRAP);
  RegisterFactory<BridgeScour::EBridgeScourCalc>(ZovCalcs::BRIDGESCOUR);
  RegisterFactory<culvert_assessment::ECulvertAssessmentCalc>(ZovCalcs::CULVERTASSESSMENT);
  RegisterFactory<WolmanCountCalcs::EWolmanCountCalcs>(ZovCalcs::WOLMANCOUNT);
  RegisterFactory<NoSlopeCalc::ENoSlopeCalc>(ZovCalcs::NOSLOPE);
  ProfileStore::SetProfileStore(&ProfileDatabase::ProjectProfileStore());
}
