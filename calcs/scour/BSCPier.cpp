#include "BSCPier.h"

#include <limits>

#include "KeywordCards.h"
#include "ScourBlockIO.h"
#include "UnitConverter.h"

namespace BridgeScour {
namespace {

using KeywordCards::Card;
using UnitConverter::ConvertUnits;

}  // namespace

bool EBSCPier::CheckInput() {
  return false;
}

bool EBSCPier::Compute() {
  return false;
}

std::vector<std::string> EBSCPier::GetMethodNames() const {
  return {"Complex Piers", "HEC-18", "Florida DOT", "All Methods"};
}

std::vector<std::string> EBSCPier::GetNoseShapeNames() const {
  switch (m_methodIndex) {
    case 0:
    case 1:
    case 3:
      return {"Square Nose", "Round Nose", "Circular Cylinder", "Group of Cylinders", "Sharp Nose"};
    case 2:
      return {"Square Nose", "Round Nose", "Circular Cylinder"};
    default:
      return {};
  }
}

std::vector<std::string> EBSCPier::GetBedConditionNames() const {
  switch (m_methodIndex) {
    case 0:
    case 1:
    case 3:
      return {"Clear-Water Scour", "Plane Bed and Antidune Flow", "Small Dunes", "Medium Dunes",
              "Large Dunes"};
    default:
      return {};
  }
}

double EBSCPier::GetMinD50() const {
  return m_methodIndex == 0 ? -1e-08 : ConvertUnits("mm", "ft", 0.1);
}

double EBSCPier::GetMaxD50() const {
  return m_methodIndex == 0 ? std::numeric_limits<double>::max() : ConvertUnits("mm", "ft", 100.0);
}

bool EBSCPier::IsAlignedRoundNose() const {
  return m_noseShape == kRoundNose && m_theta < 1.0;
}

double EBSCPier::GetFinalScourDepthForHec18() const {
  return m_ysHec18 <= m_maxScour ? m_ysHec18 : m_maxScour;
}

bool EBSCPier::WriteToFile(std::FILE* out) const {
  bool ok = WritePaddedLine("\tPIER", out);
  ok = KeywordCards::WriteIntCard("\t\tCOMPINDEX", m_methodIndex, out) && ok;
  ok = KeywordCards::WriteIntCard("\t\tPIERNOSESHAPE", m_noseShape, out) && ok;
  ok = KeywordCards::WriteDoubleCard("\t\tANGLEOFATTACK", m_theta, out) && ok;
  ok = KeywordCards::WriteIntCard("\t\tBEDCONDITION", m_bedCondition, out) && ok;
  ok = KeywordCards::WriteIntCard("\t\tSANDSIZEBEDMATERIAL", m_bedMaterial, out) && ok;
  ok = KeywordCards::WriteBoolCard("\t\tSTAGGEREDPILEGROUPS", m_staggered, out) && ok;
  ok = WriteRealCards({{"\t\tHEIGHTOFPILECAPABOVEBED", m_h0},
                       {"\t\tPILECAPTHICKNESS", m_t},
                       {"\t\tDISTANCEBETWEENEDGEANDPIER", m_f},
                       {"\t\tPIERWIDTH", m_width},
                       {"\t\tDEPTHUPSTREAM", m_y1},
                       {"\t\tVELOCITYUPSTREAM", m_v1},
                       {"\t\tPILECAPWIDTH", m_bpc},
                       {"\t\tPILEWIDTH", m_pileWidth}},
                      out) &&
       ok;
  ok = KeywordCards::WriteIntCard("\t\tNUMCOLS", m_columns, out) && ok;
  ok = KeywordCards::WriteIntCard("\t\tNUMROWS", m_rows, out) && ok;
  ok = WriteRealCards({{"\t\tSPACING", m_s},
                       {"\t\tD50", m_d50},
                       {"\t\tD84", m_d84},
                       {"\t\tFROUDENUMBER", m_froude},
                       {"\t\tPIERLENGTH", m_length}},
                      out) &&
       ok;
  ok = KeywordCards::WriteText("\n\tENDPIER\n", out) && ok;
  return ok && !std::ferror(out);
}

bool EBSCPier::ReadFromFile(std::FILE* in) {
  return ReadScourCards(in, kEndPierCode, [this](unsigned code, const Card& card) {
    switch (code) {
      case kCompIndexCode:
        m_methodIndex = CardInt(card);
        break;
      case kPierNoseShapeCode:
        m_noseShape = CardInt(card);
        break;
      case kAngleOfAttackCode:
        m_theta = CardReal(card);
        break;
      case kBedConditionCode:
        m_bedCondition = CardInt(card);
        break;
      case kSandSizeBedMaterialCode:
        m_bedMaterial = CardInt(card);
        break;
      case kStaggeredPileGroupsCode:
        m_staggered = CardBool(card);
        break;
      case kHeightOfPileCapAboveBedCode:
        m_h0 = CardReal(card);
        break;
      case kPileCapThicknessCode:
        m_t = CardReal(card);
        break;
      case kDistanceBetweenEdgeAndPierCode:
        m_f = CardReal(card);
        break;
      case kPierWidthCode:
        m_width = CardReal(card);
        break;
      case kDepthUpstreamCode:
        m_y1 = CardReal(card);
        break;
      case kVelocityUpstreamCode:
        m_v1 = CardReal(card);
        break;
      case kPileCapWidthCode:
        m_bpc = CardReal(card);
        break;
      case kPileWidthCode:
        m_pileWidth = CardReal(card);
        break;
      case kNumColsCode:
        m_columns = CardInt(card);
        break;
      case kNumRowsCode:
        m_rows = CardInt(card);
        break;
      case kSpacingCode:
        m_s = CardReal(card);
        break;
      case kD50Code:
        m_d50 = CardReal(card);
        break;
      case kD84Code:
        m_d84 = CardReal(card);
        break;
      case kFroudeNumberCode:
        m_froude = CardReal(card);
        break;
      case kPierLengthCode:
        m_length = CardReal(card);
        break;
      default:
        break;
    }
  });
}

}  // namespace BridgeScour
