/*
 * Saves and restores the inputs and results of the special scour conditions as a block of keyword
 * cards, and supplies the names and the smallest D50 that go with the selected case. The case
 * index ties these together: it is written as a card, read back, and then decides which D50 limit
 * applies. Some values live both here and in the embedded contraction component, so writing takes
 * one copy and reading refreshes both.
 */
#include "BSCSpecial.h"

#include "KeywordCards.h"
#include "ScourBlockIO.h"
#include "UnitConverter.h"

namespace BridgeScour {
namespace {

using KeywordCards::Card;
using UnitConverter::ConvertUnits;

}  // namespace

bool EBSCSpecial::CheckInput() {
  return false;
}

bool EBSCSpecial::Compute() {
  return false;
}

// The position in this list is the case index, so the order must match the switch in GetMinD50 and
// the COMPINDEX values in saved blocks.
std::vector<std::string> EBSCSpecial::GetMethodNames() const {
  return {"Pier Scour with a Coarse Bed", "Pier Scour with Cohesive Materials",
          "Contraction Scour in Pressure Flow"};
}

std::vector<std::string> EBSCSpecial::GetNoseShapeNames() const {
  return {"Square Nose", "Round Nose", "Circular Cylinder", "Group of Cylinders", "Sharp Nose"};
}

// The limit is held in millimetres and returned in feet: 20 mm for the coarse bed gives about
// 0.0656 ft, and 0.2 mm gives about 0.000656 ft. Cohesive soil has a limit of zero. An index other
// than 0 or 1 falls to the last branch.
double EBSCSpecial::GetMinD50() const {
  switch (m_caseIndex) {
    case 0:
      return ConvertUnits("mm", "ft", 20.0);
    case 1:
      return ConvertUnits("mm", "ft", 0.0);
    default:
      return ConvertUnits("mm", "ft", 0.2);
  }
}

bool EBSCSpecial::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteText("\n\tSPECIAL\n", out);
  // The call stands before "&& ok" so that a failed write does not stop the later cards from being
  // attempted, while ok still remembers the failure.
  ok = KeywordCards::WriteIntCard("COMPINDEX", m_caseIndex, out) && ok;
  ok = KeywordCards::WriteIntCard("PIERNOSESHAPE", m_noseShape, out) && ok;
  ok = WriteRealCards({{"ANGLEOFATTACK", m_theta},
                       {"LOVERA", m_lOverA},
                       {"DEPTHUPSTREAM", m_y1},
                       {"VELOCITYUPSTREAM", m_v1},
                       {"UNITWEIGHTSEDIMENT", m_gammaS},
                       {"UNITWEIGHTWATER", m_gammaW},
                       {"D50", m_d50},
                       {"D84", m_d84},
                       {"SCOURDEPTH", m_scourDepth},
                       {"PIERWIDTH", m_width},
                       {"PIERLENGTH", m_length},
                       {"PARTICLEFROUDENUMBER", m_particleFroude},
                       {"SEDIMENTGRADATIONCOEF", m_sigma},
                       {"CRITICALVELOCITY", m_vc},
                       {"SMALLESTNONMOVING", m_dm},
                       {"AVERAGEDEPTHCONTRACTED", m_y2},
                       {"FLOWCONTRACTED", m_q2},
                       {"WIDTHCONTRACTED", m_w2},
                       {"FLOWUPSTREAM", m_contraction.m_q1},
                       {"WIDTHUPSTREAM", m_contraction.m_w1},
                       {"CHANNELSLOPE", m_contraction.m_s1},
                       {"FLOWSEPARATIONTHICKNESS", m_tSep},
                       {"VERTICALOPENING", m_hb},
                       {"DECKTHICKNESS", m_deckThickness},
                       {"FLOWDURATION", m_flowDuration},
                       {"INITIALEROSIONRATE", m_erosionRate}},
                      out) &&
       ok;
  ok = KeywordCards::WriteText("\n\tENDSPECIAL\n", out) && ok;
  // The stream's error flag is sticky, so this also catches an error that an earlier write left on
  // the stream.
  return ok && !std::ferror(out);
}

// Apart from the two time-rate inputs, a field whose card is absent keeps the value it had before
// the read.
bool EBSCSpecial::ReadFromFile(std::FILE* in) {
  // Older blocks lack the time-rate inputs.
  m_flowDuration = 0.0;
  m_erosionRate = 0.0;
  EBSCContraction& contraction = m_contraction;
  return ReadScourCards(in, kEndSpecialCode, [this, &contraction](unsigned code, const Card& card) {
    const double value = CardReal(card);
    switch (code) {
      case kCompIndexCode:
        m_caseIndex = CardInt(card);
        break;
      case kPierNoseShapeCode:
        m_noseShape = CardInt(card);
        break;
      case kAngleOfAttackCode:
        m_theta = value;
        break;
      case kLOverACode:
        m_lOverA = value;
        break;
      case kDepthUpstreamCode:
        // The upstream depth feeds both the special condition and its contraction component.
        // Setting both from one card keeps them equal: a card of 12.0 leaves 12.0 in each.
        m_y1 = contraction.m_y1 = value;
        break;
      case kVelocityUpstreamCode:
        m_v1 = contraction.m_v1 = value;
        break;
      case kUnitWeightSedimentCode:
        m_gammaS = contraction.m_gammaS = value;
        break;
      case kUnitWeightWaterCode:
        m_gammaW = contraction.m_gamma = value;
        break;
      case kD50Code:
        m_d50 = contraction.m_d50 = value;
        break;
      case kD84Code:
        m_d84 = value;
        break;
      case kPierWidthCode:
        m_width = value;
        break;
      case kPierLengthCode:
        m_length = value;
        break;
      case kParticleFroudeNumberCode:
        m_particleFroude = value;
        break;
      case kSedimentGradationCoefCode:
        m_sigma = value;
        break;
      case kCriticalVelocityCode:
        m_vc = value;
        break;
      case kSmallestNonmovingCode:
        m_dm = value;
        break;
      case kAverageDepthContractedCode:
        m_y2 = value;
        break;
      case kFlowContractedCode:
        m_q2 = contraction.m_q2 = value;
        break;
      case kWidthContractedCode:
        m_w2 = contraction.m_w2 = value;
        break;
      case kFlowUpstreamCode:
        // The upstream flow, width and slope are held by the contraction component alone, which is
        // also where WriteToFile takes them from.
        contraction.m_q1 = value;
        break;
      case kWidthUpstreamCode:
        contraction.m_w1 = value;
        break;
      case kChannelSlopeCode:
        contraction.m_s1 = value;
        break;
      case kFlowSeparationThicknessCode:
        m_tSep = value;
        break;
      case kVerticalOpeningCode:
        m_hb = value;
        break;
      case kDeckThicknessCode:
        m_deckThickness = value;
        break;
      case kFlowDurationCode:
        m_flowDuration = value;
        break;
      case kInitialErosionRateCode:
        m_erosionRate = value;
        break;
      // A card without a case changes nothing. SCOURDEPTH is one of these, so m_scourDepth keeps
      // its earlier value through a read.
      default:
        break;
    }
  });
}

}  // namespace BridgeScour
