#include <memory>

#include "CalculatorRegistry.h"
#include "ProfileStore.h"
#include "assessment/CulvertAssessmentCalc.h"
#include "assessment/profiles/ProjectProfileStore.h"
#include "channel/ChannelCalcs.h"
#include "channel/CurbCalcs.h"
#include "channel/NoSlopeInletCalc.h"
#include "channel/WeirCalcs.h"
#include "gradation/WolmanCountCalcs.h"
#include "hydrology/DetentionCalcs.h"
#include "hydrology/RationalCalcs.h"
#include "protection/LiningCalcs.h"
#include "protection/RiprapCalcs.h"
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
  RegisterFactory<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING);
  RegisterFactory<RiprapCalcs::ERiprapCalcs>(ZovCalcs::RIPRAP);
  RegisterFactory<BridgeScour::EBridgeScourCalc>(ZovCalcs::BRIDGESCOUR);
  RegisterFactory<culvert_assessment::ECulvertAssessmentCalc>(ZovCalcs::CULVERTASSESSMENT);
  RegisterFactory<WolmanCountCalcs::EWolmanCountCalcs>(ZovCalcs::WOLMANCOUNT);
  RegisterFactory<NoSlopeCalc::ENoSlopeCalc>(ZovCalcs::NOSLOPE);
  ProfileStore::SetProfileStore(&ProfileDatabase::ProjectProfileStore());
}
