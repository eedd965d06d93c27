#include "calcs/channel/CurbCalcs.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace CurbCalcs {
namespace {

using KorvaneProject::EKorvaneProject;
using ZovCalcs::ShowMessageBox;
namespace MessageBox = ZovCalcs::MessageBox;

// Codes of the CURBCALC keywords, in the order of the keyword table.
enum CurbKeyword : unsigned {
  kCurbName = 0,
  kCurbNotes,
  kLocation,
  kInletLength,
  kUnknown,
  kGrateWidth,
  kGrateLength,
  kGutterDepression,
  kLocalDepression,
  kEfficiency,
  kLongSlope,
  kGutterSlope,
  kGutterWidth,
  kPavementSlope,
  kWidthOfSpread,
  kAreaOfFlow,
  kVelocity,
  kInterceptedFlow,
  kOpening,
  kPercentClogging,
  kGratePerimeter,
  kGrateEffPerimeter,
  kGrateFlowArea,
  kGrateEffFlowArea,
  kGrateDepth,
  kDefineGutterSlope,
  kComputedGrateDepth,
  kGrateMinEffPerimeter,
  kBypassFlow,
  kMannings,
  kSplashOverVelocity,
  kDefineSplashVelocity,
  kDefineOpeningRatio,
  kDesignFlow,
  kInletType,
  kGrateType,
  kCalculatedFlow,
  kESubO,
  kCurbDepth,
  kCurbGuid,
  kGutterOnly,
  kInletOnly,
  kPavrelProject,
  kEndCurbCalc,
};

// Below this an input counts as zero in the checks.
constexpr double kZeroInput = 1e-7;
// Below this a value counts as missing in the completeness checks.
constexpr double kMissingInput = 1e-5;

bool Warn(bool quiet, const char* text) {
  if (!quiet) {
    ShowMessageBox(text, MessageBox::kIconWarning, 0);
  }
  return false;
}

bool Refuse(bool quiet, const char* text) {
  if (!quiet) {
    ShowMessageBox(text, MessageBox::kOk, 0);
  }
  return false;
}

bool Entered(double value) {
  return value > kMissingInput;
}

}  // namespace

ECurbCalcs::ECurbCalcs() : ECopyableCalc(ZovCalcs::CURB) {
  SetDefaults();
}

void ECurbCalcs::SetDefaults() {
  m_name = "Curb and Gutter Analysis";
  m_flow = 0.0;
  m_location = kOnGrade;
  m_inletLength = 0.0;
  m_unknown = kSpreadFromFlow;
  m_grateWidth = 0.0;
  m_grateLength = 0.0;
  m_localDepression = 0.0;
  m_longSlope = 0.0;
  m_defineGutterSlope = false;
  m_gutterSlope = 0.0;
  m_gutterWidth = 2.0;
  m_pavementSlope = 0.0;
  m_spreadWidth = 0.0;
  m_opening = 0.0;
  m_percentClogging = 0.0;
  m_manningsN = 0.015;
  m_definedSplashVelocity = 0.0;
  m_definedOpeningRatio = 0.0;
  m_inletType = kGrate;
  m_grateType = 0;
  ClearResults();
}

void ECurbCalcs::ClearResults() {
  m_gutterDepression = 0.0;
  m_flowArea = 0.0;
  m_velocity = 0.0;
  m_calculatedFlow = 0.0;
  m_eSubO = 0.0;
  m_curbDepth = 0.0;
  m_gutterWidthFlowArea = 0.0;
  m_grateWidthFlowArea = 0.0;
  m_lengthBeyondGrate = 0.0;
  ClearInletResults();
}

void ECurbCalcs::ClearInletResults() {
  m_efficiency = 0.0;
  m_interceptedFlow = 0.0;
  m_bypassFlow = 0.0;
  m_splashOverVelocity = 0.0;
  m_perimeter = 0.0;
  m_effPerimeter = 0.0;
  m_openingArea = 0.0;
  m_effOpeningArea = 0.0;
  m_grateDepth = 0.0;
  m_computedGrateDepth = 0.0;
  m_sagSpreadWidth = 0.0;
  m_inletEo = 0.0;
  m_sagFlowType = kWeirFlow;
}

void ECurbCalcs::ClearResultsAndUnknown() {
  ClearResults();
  if (m_unknown == kSpreadFromFlow) {
    m_spreadWidth = 0.0;
  } else if (m_unknown == kFlowFromSpread) {
    m_flow = 0.0;
  }
}

bool ECurbCalcs::RequireFiniteResults(bool quiet) {
  const double results[] = {m_spreadWidth,
                            m_flow,
                            m_gutterDepression,
                            m_efficiency,
                            m_flowArea,
                            m_velocity,
                            m_interceptedFlow,
                            m_perimeter,
                            m_effPerimeter,
                            m_openingArea,
                            m_effOpeningArea,
                            m_computedGrateDepth,
                            m_sagSpreadWidth,
                            m_bypassFlow,
                            m_splashOverVelocity,
                            m_calculatedFlow,
                            m_eSubO,
                            m_curbDepth,
                            m_gutterWidthFlowArea,
                            m_grateWidthFlowArea,
                            m_inletEo,
                            m_lengthBeyondGrate};
  if (std::all_of(std::begin(results), std::end(results),
                  [](double value) { return std::isfinite(value); })) {
    return true;
  }
  ClearResultsAndUnknown();
  return Warn(quiet, "The values entered are too large to be computed.");
}

bool ECurbCalcs::Compute() {
  return Calculate(false);
}

bool ECurbCalcs::UsesGrate() const {
  return m_inletType == kGrate || m_inletType == kSweeperCombo || m_inletType == kEqualLengthCombo;
}

double ECurbCalcs::InletWidth() const {
  return m_inletType == kCurbOpening || m_inletType == kSlottedDrain ? m_gutterWidth : m_grateWidth;
}

bool ECurbCalcs::CheckGutterInput(bool quiet) const {
  // The Pavrel mark silences the reminders about the unknown, never an error.
  const bool remind = !quiet && !EKorvaneProject::GetPavrelProject();
  if (m_defineGutterSlope && std::fabs(m_gutterSlope) <= kZeroInput) {
    return Warn(quiet, "Please enter a non-zero value for the gutter slope.");
  }
  if (m_defineGutterSlope && m_gutterSlope < 0.0) {
    return Warn(quiet, "The Cross-slope of gutter must be greater than zero");
  }
  if (remind && std::fabs(m_spreadWidth) <= kZeroInput && GetSolveFor() == kFlowFromSpread) {
    Warn(false, "Please enter a non-zero value for width of spread.");
  }
  if (remind && std::fabs(m_flow) <= kZeroInput && GetSolveFor() == kSpreadFromFlow) {
    Warn(false, "Please enter a non-zero value for the flow");
  }
  if (m_manningsN <= kZeroInput) {
    return Warn(quiet, "Manning's roughness must be greater than zero");
  }
  if (m_longSlope <= kZeroInput) {
    return Warn(quiet, "The Longitudinal slope of road must be greater than zero");
  }
  if (m_pavementSlope <= kZeroInput) {
    return Warn(quiet, "The Cross-slope of pavement must be greater than zero");
  }
  if (m_gutterWidth <= kZeroInput) {
    return Warn(quiet, "The Width of gutter must be greater than zero");
  }
  return true;
}

bool ECurbCalcs::CheckInletInput(bool quiet) const {
  return CheckGutterInput(quiet) && CheckInletDimensions(quiet);
}

bool ECurbCalcs::CheckInletDimensions(bool quiet) const {
  // A dimension of 0 or less would make the weir lengths and areas vanish or turn negative.
  if (UsesGrate() && m_grateWidth <= 0.0) {
    return Refuse(quiet, "Please enter the grate width.");
  }
  if (UsesGrate() && m_grateLength <= 0.0) {
    return Refuse(quiet, "Please enter the grate length.");
  }
  const bool hasOpening =
      m_inletType == kCurbOpening || m_inletType == kSlottedDrain || m_inletType == kSweeperCombo;
  if (hasOpening && m_inletLength <= 0.0) {
    return Refuse(quiet, "Please enter the inlet length.");
  }
  if (m_location != kInSag) {
    return true;
  }
  const bool opensInSag = m_inletType >= kCurbOpening && m_inletType <= kEqualLengthCombo;
  if (opensInSag && m_opening <= 0.0) {
    return Refuse(quiet, m_inletType == kSlottedDrain ? "Please enter the slot width."
                                                      : "Please enter the opening height.");
  }
  // At 100 percent the clogged weir length and orifice area are zero and the depth infinite.
  if (m_percentClogging < 0.0 || m_percentClogging >= 100.0) {
    return Refuse(quiet, "The percent clogging must be at least 0 and less than 100.");
  }
  return true;
}

bool ECurbCalcs::IsGutterInputComplete() const {
  const double unknownInput = m_unknown == kFlowFromSpread ? m_spreadWidth : m_flow;
  return Entered(m_longSlope) && Entered(m_pavementSlope) && Entered(m_manningsN) &&
         Entered(m_gutterWidth) && Entered(unknownInput);
}

bool ECurbCalcs::IsInletInputComplete() const {
  if (m_inletOnly) {
    return false;
  }
  const bool inSag = m_location != kOnGrade;
  switch (m_inletType) {
    case kGrate:
      return Entered(m_grateWidth) && Entered(m_grateLength);
    case kCurbOpening:
    case kSlottedDrain:
      return Entered(m_inletLength) && (!inSag || Entered(m_opening));
    case kSweeperCombo:
      return Entered(m_inletLength) && Entered(m_grateWidth) && Entered(m_grateLength) &&
             (!inSag || Entered(m_opening));
    case kEqualLengthCombo:
      return Entered(m_grateWidth) && Entered(m_grateLength) && (!inSag || Entered(m_opening));
    default:
      return m_inletType > kEqualLengthCombo;
  }
}

bool ECurbCalcs::WriteToFile(std::FILE* out) const {
  using namespace KeywordCards;
  WriteText("\nCURBCALC\n", out);
  WriteStringCard("CURBNAME", m_name, out);
  WriteStringCard("CURBNOTES", m_notes, out);
  WriteIntCard("LOCATION", m_location, out);
  WriteDoubleCard("INLETLENGTH", m_inletLength, out);
  WriteIntCard("UNKNOWN", m_unknown, out);
  WriteDoubleCard("GRATEWIDTH", m_grateWidth, out);
  WriteDoubleCard("GRATELENGTH", m_grateLength, out);
  WriteDoubleCard("GUTTERDEPRESSION", m_gutterDepression, out);
  WriteDoubleCard("LOCALDEPRESSION", m_localDepression, out);
  WriteDoubleCard("EFFICIENCY", m_efficiency, out);
  WriteDoubleCard("LONGSLOPE", m_longSlope, out);
  WriteIntCard("DEFINEGUTTERSLOPE", m_defineGutterSlope ? 1 : 0, out);
  const std::pair<const char*, double> middleCards[] = {
      {"GUTTERSLOPE", m_gutterSlope},
      {"GUTTERWIDTH", m_gutterWidth},
      {"PAVEMENTSLOPE", m_pavementSlope},
      {"WIDTHOFSPREAD", m_spreadWidth},
      {"AREAOFFLOW", m_flowArea},
      {"VELOCITY", m_velocity},
      {"INTERCEPTEDFLOW", m_interceptedFlow},
      {"OPENING", m_opening},
      {"PERCENTCLOGGING", m_percentClogging},
      {"GRATEPERIMETER", m_perimeter},
      {"GRATEEFFPERIMETER", m_effPerimeter},
      {"GRATEFLOWAREA", m_openingArea},
      {"GRATEEFFFLOWAREA", m_effOpeningArea},
      {"GRATEDEPTH", m_grateDepth},
      {"COMPUTEDGRATEDEPTH", m_computedGrateDepth},
      {"COMPUTEDSPREADWIDTH", m_sagSpreadWidth},
      {"BYPASSFLOW", m_bypassFlow},
      {"MANNINGS", m_manningsN},
      {"SPLASHOVERVELOCITY", m_splashOverVelocity},
      {"DEFINESPLASHVELOCITY", m_definedSplashVelocity},
      {"DEFINEOPENINGRATIO", m_definedOpeningRatio},
      {"DESIGNFLOW", m_flow},
  };
  for (const auto& [keyword, value] : middleCards) {
    WriteDoubleCard(keyword, value, out);
  }
  WriteIntCard("INLETTYPE", m_inletType, out);
  WriteIntCard("GRATETYPE", m_grateType, out);
  WriteDoubleCard("CALCULATEDFLOW", m_calculatedFlow, out);
  WriteDoubleCard("ESUBO", m_eSubO, out);
  WriteDoubleCard("CURBDEPTH", m_curbDepth, out);
  WriteCard("CURBGUID", GetGuidText(), out);
  WriteBoolCard("GUTTERONLY", m_gutterOnly, out);
  WriteBoolCard("INLETONLY", m_inletOnly, out);
  if (EKorvaneProject::GetPavrelProject()) {
    WriteBoolCard("PavrelProject", true, out);
  }
  WriteText("ENDCURBCALC\n", out);
  return std::ferror(out) == 0;
}

bool ECurbCalcs::ReadFromFile(std::FILE* in) {
  using TextHelpers::ParseLeadingDouble;
  using TextHelpers::ParseLeadingInt;
  double* const doubleFields[] = {
      nullptr,  // kCurbName
      nullptr,  // kCurbNotes
      nullptr,  // kLocation
      &m_inletLength,
      nullptr,  // kUnknown
      &m_grateWidth,
      &m_grateLength,
      &m_gutterDepression,
      &m_localDepression,
      &m_efficiency,
      &m_longSlope,
      &m_gutterSlope,
      &m_gutterWidth,
      &m_pavementSlope,
      &m_spreadWidth,
      &m_flowArea,
      &m_velocity,
      &m_interceptedFlow,
      &m_opening,
      &m_percentClogging,
      &m_perimeter,
      &m_effPerimeter,
      &m_openingArea,
      &m_effOpeningArea,
      &m_grateDepth,
      nullptr,  // kDefineGutterSlope
      &m_computedGrateDepth,
      nullptr,  // kGrateMinEffPerimeter: never written, ignored
      &m_bypassFlow,
      &m_manningsN,
      &m_splashOverVelocity,
      &m_definedSplashVelocity,
      &m_definedOpeningRatio,
      &m_flow,
      nullptr,  // kInletType
      nullptr,  // kGrateType
      &m_calculatedFlow,
      &m_eSubO,
      &m_curbDepth,
  };
  constexpr unsigned kDoubleFieldCount = sizeof doubleFields / sizeof doubleFields[0];
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    const unsigned code = KeywordTables::MapCurbKeyword(card.keyword);
    switch (code) {
      case kCurbName:
        m_name = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kCurbNotes:
        m_notes = KeywordCards::ReadQuotedValue(card.value, in);
        break;
      case kLocation:
        m_location = ParseLeadingInt(card.firstWord);
        break;
      case kUnknown:
        m_unknown = ParseLeadingInt(card.firstWord);
        break;
      case kInletType:
        m_inletType = ParseLeadingInt(card.firstWord);
        break;
      case kGrateType:
        m_grateType = ParseLeadingInt(card.firstWord);
        break;
      case kDefineGutterSlope:
        m_defineGutterSlope = ParseLeadingDouble(card.firstWord) > 0.0;
        break;
      case kCurbGuid:
        SetGuidText(card.firstWord);
        break;
      case kGutterOnly:
        m_gutterOnly = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kInletOnly:
        m_inletOnly = TextHelpers::CardValueToBool(card.firstWord);
        break;
      case kPavrelProject:
        EKorvaneProject::SetPavrelProject(TextHelpers::CardValueToBool(card.firstWord));
        break;
      case kEndCurbCalc:
        return true;
      default:
        if (code < kDoubleFieldCount && doubleFields[code] != nullptr) {
          *doubleFields[code] = ParseLeadingDouble(card.firstWord);
        }
        break;
    }
  }
  return false;
}

}  // namespace CurbCalcs
