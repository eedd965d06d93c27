/*
 * Keeps the inputs and results of a curb and gutter analysis, checks them, runs the computation
 * and reads and writes them as a block of cards. Flow and spread share a role: m_unknown names the
 * one to solve for, and the other is the given input, so the checks, the clearing and the card
 * conditions all depend on it. Compute tries the whole analysis and falls back to the gutter alone
 * when that fails. The checks take a quiet flag that suppresses message boxes without changing the
 * answer. A project-wide mark, also carried in the card block, silences some reminders.
 */
#include "calcs/channel/CurbCalcs.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "calcs/channel/CurbInputs.h"
#include "calcs/channel/CurbResultRows.h"
#include "calcs/channel/GrateTypes.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace CurbCalcs {
namespace {

using KorvaneProject::EKorvaneProject;
using ZovCalcs::ShowMessageBox;
namespace MessageBox = ZovCalcs::MessageBox;

// The choices of the location, unknown and inlet type cards.
constexpr int kLocationCount = kInSag + 1;
// These counts are the last choice plus one, so a choice added after the last one must replace it
// here.
constexpr int kUnknownCount = kFlowFromSpread + 1;
constexpr int kInletTypeCount = kEqualLengthCombo + 1;

// Below this an input counts as zero in the checks.
constexpr double kZeroInput = 1e-7;
// Below this a value counts as missing in the completeness checks.
constexpr double kMissingInput = 1e-5;

// Returns false in every case, so that a failing check can report and fail in one return
// statement. Quiet drops the box, not the failure.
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

// The gutter width and Manning's n start with usable values, while the slopes start at 0, which
// CheckGutterInput refuses until they are entered.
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

// Leaves m_flow and m_spreadWidth alone, because one of them is an input; ClearResultsAndUnknown
// clears the computed one. The inlet's results are cleared by their own method, so they can be
// dropped while the gutter's stay.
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

// The unknown lives in the same member as the input it would be in the other mode, so the mode
// decides which may be zeroed. With kSpreadFromFlow the entered flow survives and the spread goes
// back to 0.
void ECurbCalcs::ClearResultsAndUnknown() {
  ClearResults();
  if (m_unknown == kSpreadFromFlow) {
    m_spreadWidth = 0.0;
  } else if (m_unknown == kFlowFromSpread) {
    m_flow = 0.0;
  }
}

// Tests the results for infinity or NaN after a computation. One bad value discards them all along
// with the unknown, so no partial set is left to be shown or saved; the given input stays.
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

// Succeeds only for the full analysis. When the gutter alone could be computed its values remain
// in the members, but the caller gets false and no result notes are shown.
bool ECurbCalcs::Compute() {
  if (ComputeAsFarAsItGoes(false) != Computed::kAll) {
    return false;
  }
  for (const std::string& note : ResultNotes(*this, EKorvaneProject::GetUnits())) {
    ZovCalcs::ShowMessageBox(note, ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return true;
}

// The fallback always runs quietly, since the first attempt has already had its chance to report
// the problem. A gutter-only analysis has no smaller part to fall back to, so its failure gives
// kNothing at once.
ECurbCalcs::Computed ECurbCalcs::ComputeAsFarAsItGoes(bool quiet) {
  if (Calculate(quiet)) {
    return Computed::kAll;
  }
  return !m_gutterOnly && ComputeGutterFlow(true) ? Computed::kGutterAlone : Computed::kNothing;
}

bool ECurbCalcs::UsesGrate() const {
  return m_inletType == kGrate || m_inletType == kSweeperCombo || m_inletType == kEqualLengthCombo;
}

// A curb opening and a slotted drain have no grate, so the gutter width stands for theirs.
double ECurbCalcs::InletWidth() const {
  return m_inletType == kCurbOpening || m_inletType == kSlottedDrain ? m_gutterWidth : m_grateWidth;
}

// The tests run in order and the first error ends them. A missing flow or spread only draws a
// reminder and the checks go on, so a reminder may be followed by an error box.
bool ECurbCalcs::CheckGutterInput(bool quiet) const {
  // The Pavrel mark silences the reminders about the unknown, never an error.
  const bool remind = !quiet && !EKorvaneProject::GetPavrelProject();
  if (m_defineGutterSlope && std::fabs(m_gutterSlope) <= kZeroInput) {
    return Warn(quiet, "Please enter a non-zero value for the gutter slope.");
  }
  if (m_defineGutterSlope && m_gutterSlope < 0.0) {
    return Warn(quiet, "The Cross-slope of gutter must be greater than zero");
  }
  // The return value of Warn is dropped on purpose, as this is no failure. Passing false is right
  // because remind already implies that quiet is off.
  if (remind && std::fabs(m_spreadWidth) <= kZeroInput && GetSolveFor() == kFlowFromSpread) {
    Warn(false, "Please enter a non-zero value for width of spread.");
  }
  if (remind && std::fabs(m_flow) <= kZeroInput && GetSolveFor() == kSpreadFromFlow) {
    Warn(false, "Please enter a non-zero value for the flow");
  }
  // Without an absolute value, this test and the ones below refuse negative numbers as well as
  // zero.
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
  using In = CurbInputs;
  // Only the given one of flow and spread is held to its range; the other is a result that the
  // computation replaces. The gutter slope is likewise checked only when it is defined separately.
  const CurbInput& given = GetSolveFor() == kFlowFromSpread ? In::kSpread : In::kFlow;
  return ValueRanges::CheckRanges(
             {In::kLongSlope.Ranged(*this), In::kPavementSlope.Ranged(*this),
              In::kManningsN.Ranged(*this), In::kGutterWidth.Ranged(*this), given.Ranged(*this)},
             quiet) &&
         (!m_defineGutterSlope ||
          ValueRanges::CheckRanges({In::kGutterSlope.Ranged(*this)}, quiet));
}

// The gutter comes first, and the inlet's dimensions are not looked at until it passes, so one run
// reports errors of one part.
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
  // The equal-length combination is left out, so its m_inletLength is never asked for or checked;
  // its grate length is.
  const bool hasOpening =
      m_inletType == kCurbOpening || m_inletType == kSlottedDrain || m_inletType == kSweeperCombo;
  if (hasOpening && m_inletLength <= 0.0) {
    return Refuse(quiet, "Please enter the inlet length.");
  }
  using In = CurbInputs;
  if ((UsesGrate() &&
       !ValueRanges::CheckRanges({In::kGrateWidth.Ranged(*this), In::kGrateLength.Ranged(*this)},
                                 quiet)) ||
      (hasOpening && !ValueRanges::CheckRanges({In::kInletLength.Ranged(*this)}, quiet)) ||
      !ValueRanges::CheckRanges({In::kLocalDepression.Ranged(*this)}, quiet)) {
    return false;
  }
  // On grade neither the opening height nor the clogging is checked, so a value left over from a
  // sag location does not block the computation.
  if (m_location != kInSag) {
    return true;
  }
  // Compares the inlet types as numbers, so it relies on the types from kCurbOpening to
  // kEqualLengthCombo being consecutive. A type inserted between them would need an opening in a
  // sag too.
  const bool opensInSag = m_inletType >= kCurbOpening && m_inletType <= kEqualLengthCombo;
  if (opensInSag && m_opening <= 0.0) {
    return Refuse(quiet, m_inletType == kSlottedDrain ? "Please enter the slot width."
                                                      : "Please enter the opening height.");
  }
  // At 100 percent the clogged weir length and orifice area are zero and the depth infinite.
  if (m_percentClogging < 0.0 || m_percentClogging >= 100.0) {
    return Refuse(quiet, "The percent clogging must be at least 0 and less than 100.");
  }
  // A plain grate has no opening to check and passes here.
  return !opensInSag || ValueRanges::CheckRanges({In::kOpening.Ranged(*this)}, quiet);
}

// Judges silently whether the gutter's inputs are filled in, without testing their ranges. The
// zero-slope test for a separately defined gutter slope is left to CheckGutterInput.
bool ECurbCalcs::IsGutterInputComplete() const {
  const double unknownInput = m_unknown == kFlowFromSpread ? m_spreadWidth : m_flow;
  return Entered(m_longSlope) && Entered(m_pavementSlope) && Entered(m_manningsN) &&
         Entered(m_gutterWidth) && Entered(unknownInput);
}

// Asks each inlet type for the dimensions it uses, and for the opening only away from on-grade,
// where a curb opening needs just its length.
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

const KeywordCards::CardTable<ECurbCalcs>& ECurbCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = ECurbCalcs;
  using In = CurbInputs;
  // Built once on the first call and shared by every object, so the entries hold member pointers
  // and captureless functions instead of values. The conditions on gutter slope, spread and flow
  // name the cases in which each is an input.
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("CURBNAME", &Calc::m_name),
       NotesCard<Calc>("CURBNOTES", &Calc::m_notes),
       KeptChoiceCard<Calc>("LOCATION", &Calc::m_location, kLocationCount),
       RangedInputCard(In::kInletLength),
       ChoiceCard<Calc>("UNKNOWN", &Calc::m_unknown, kUnknownCount),
       RangedInputCard(In::kGrateWidth),
       RangedInputCard(In::kGrateLength),
       RealCard<Calc>("GUTTERDEPRESSION", &Calc::m_gutterDepression),
       RangedInputCard(In::kLocalDepression),
       RealCard<Calc>("EFFICIENCY", &Calc::m_efficiency),
       RangedInputCard(In::kLongSlope),
       // Written as a flag; any positive value reads as set (and is noted).
       {"DEFINEGUTTERSLOPE",
        [](Calc& calc, Card& card, std::FILE*) {
          // The number's sign decides: 2 reads as set, 0 and -1 as not set.
          calc.m_defineGutterSlope =
              NotedFlag(card, TextHelpers::ParseLeadingDouble(card.firstWord) > 0.0);
          return true;
        },
        FlagCard<Calc>("DEFINEGUTTERSLOPE", &Calc::m_defineGutterSlope).write},
       RangedInputCard(In::kGutterSlope, [](const Calc& curb) { return curb.m_defineGutterSlope; }),
       RangedInputCard(In::kGutterWidth),
       RangedInputCard(In::kPavementSlope),
       RangedInputCard(In::kSpread,
                       [](const Calc& curb) { return curb.m_unknown == kFlowFromSpread; }),
       RealCard<Calc>("AREAOFFLOW", &Calc::m_flowArea),
       RealCard<Calc>("VELOCITY", &Calc::m_velocity),
       RealCard<Calc>("INTERCEPTEDFLOW", &Calc::m_interceptedFlow),
       RangedInputCard(In::kOpening),
       RangedInputCard(In::kPercentClogging),
       RealCard<Calc>("GRATEPERIMETER", &Calc::m_perimeter),
       RealCard<Calc>("GRATEEFFPERIMETER", &Calc::m_effPerimeter),
       RealCard<Calc>("GRATEFLOWAREA", &Calc::m_openingArea),
       RealCard<Calc>("GRATEEFFFLOWAREA", &Calc::m_effOpeningArea),
       RealCard<Calc>("GRATEDEPTH", &Calc::m_grateDepth),
       RealCard<Calc>("COMPUTEDGRATEDEPTH", &Calc::m_computedGrateDepth),
       RealCard<Calc>("COMPUTEDSPREADWIDTH", &Calc::m_sagSpreadWidth),
       RealCard<Calc>("BYPASSFLOW", &Calc::m_bypassFlow),
       RangedInputCard(In::kManningsN),
       RealCard<Calc>("SPLASHOVERVELOCITY", &Calc::m_splashOverVelocity),
       RealCard<Calc>("DEFINESPLASHVELOCITY", &Calc::m_definedSplashVelocity),
       RealCard<Calc>("DEFINEOPENINGRATIO", &Calc::m_definedOpeningRatio),
       RangedInputCard(In::kFlow,
                       [](const Calc& curb) { return curb.m_unknown != kFlowFromSpread; }),
       KeptChoiceCard<Calc>("INLETTYPE", &Calc::m_inletType, kInletTypeCount),
       KeptChoiceCard<Calc>("GRATETYPE", &Calc::m_grateType, GrateTypes::kGrateTypeCount),
       RealCard<Calc>("CALCULATEDFLOW", &Calc::m_calculatedFlow),
       RealCard<Calc>("ESUBO", &Calc::m_eSubO),
       RealCard<Calc>("CURBDEPTH", &Calc::m_curbDepth),
       GuidCard<Calc>("CURBGUID"),
       FlagCard<Calc>("GUTTERONLY", &Calc::m_gutterOnly),
       FlagCard<Calc>("INLETONLY", &Calc::m_inletOnly),
       // The project's mark, carried by every curb block of a marked project.
       {"PavrelProject",
        [](Calc&, Card& card, std::FILE*) {
          // The mark belongs to the project and not to this object, so reading one block's card
          // changes it for every curb analysis, including which reminders CheckGutterInput shows.
          EKorvaneProject::SetPavrelProject(CardFlag(card));
          return true;
        },
        [](const Calc&, const CardLayout& layout, std::FILE* out) {
          // An unmarked project writes no card and still reports success; the write is reached
          // only when the mark is set.
          return !EKorvaneProject::GetPavrelProject() ||
                 WriteLaidOutCard(layout, "PavrelProject", "1", out);
        }}});
  return table;
}

bool ECurbCalcs::WriteToFile(std::FILE* out) const {
  KeywordCards::WriteTextLine("", out);
  Cards().WriteBlock(*this, "", "CURBCALC", "ENDCURBCALC", out);
  // The stream's error flag stays set once raised, so this also reports a failure of an earlier
  // write to the same stream.
  return std::ferror(out) == 0;
}

bool ECurbCalcs::ReadFromFile(std::FILE* in) {
  const bool complete = Cards().Read(*this, in, "ENDCURBCALC");
  // Must follow the whole read, because whether a value is an input depends on other cards: FLOW
  // comes after UNKNOWN, but nothing here relies on that order. Values out of range are noted and
  // do not make the read fail.
  Cards().NoteValuesOutOfRange(*this);
  return complete;
}

}  // namespace CurbCalcs
