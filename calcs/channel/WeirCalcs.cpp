#include "calcs/channel/WeirCalcs.h"

#include <cmath>

#include "calcs/channel/ChannelRanges.h"
#include "calcs/channel/WeirInputs.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/TextHelpers.h"

namespace WeirCalcs {
namespace {

struct WeirTypeRecord {
  const char* name;
  double defaultCoeff;  // 0: the type has no table coefficient
  bool usesLength;
};

// Coefficients of the U.S. customary weir equations: sharp-crested rectangular and
// Cipolletti weirs (Q = C L H^1.5) and triangular V-notch weirs of the given notch angle
// (Q = C H^2.5).
constexpr WeirTypeRecord kWeirTypes[kNumWeirTypes] = {
    {"Rectangular", 3.1, true},
    {"Cipolletti", 3.367, true},
    {"V-notch - 90 degrees", 2.5, false},
    {"V-notch - 60 degrees", 1.443, false},
    {"V-notch - 45 degrees", 1.035, false},
    {"V-notch - 22.5 degrees", 0.497, false},
    {"User-defined V-notch weir", 0.0, false},
};

// A user-defined V-notch has no table coefficient of its own; taken in without one, it
// gets the 90-degree notch's, the common V-notch, instead of a 0 that cannot compute.
constexpr double kDefaultUserVNotchCoeff = kWeirTypes[kVNotch90].defaultCoeff;

bool IsWeirType(int weirType) {
  return weirType >= 0 && weirType < kNumWeirTypes;
}

// Magnitudes below the base's tolerance count as zero; exactly the tolerance does not.
bool CountsAsZero(double value) {
  return std::fabs(value) < ZovCalcs::EZovCalcs::GetTolerance();
}

// Whether a stored value reads back from six decimals exactly, as an entered one does. A
// computed head is stored with every digit it needs (six decimals keep a head of a few feet
// only to some 1e-7 of itself, beyond the card's tolerance); a computed flow of hundreds of
// cfs may be kept to six decimals, so only the head tells which of the two was computed.
bool StoredAsEntered(double value) {
  return TextHelpers::ParseLeadingDouble(TextHelpers::FixedToText(value, 6)) == value;
}

// Which of head and flow was given (1: the head).
constexpr const char* kHeadGivenKeyword = "WEIRHEADGIVEN";

// A computed value as the file keeps it: within the card's tolerance, and a few bits of
// the power taken again.
constexpr double kComputedPairTolerance = 10.0 * TextHelpers::kCardRealTolerance;

}  // namespace

std::string WeirTypeName(int weirType) {
  return IsWeirType(weirType) ? kWeirTypes[weirType].name : std::string();
}

bool DefaultWeirCoeff(int weirType, double& coeff) {
  if (!IsWeirType(weirType) || kWeirTypes[weirType].defaultCoeff == 0.0) {
    return false;
  }
  coeff = kWeirTypes[weirType].defaultCoeff;
  return true;
}

bool WeirTypeUsesLength(int weirType) {
  return IsWeirType(weirType) && kWeirTypes[weirType].usesLength;
}

EWeirCalcs::EWeirCalcs() : ECopyableCalc(ZovCalcs::WEIR) {
  Init();
}

// A new weir holds its type's table coefficient, the one its dialog shows.
void EWeirCalcs::Init() {
  m_length = 0.0;
  SetWeirType(kRectangular);
  m_name = "Weir Analysis";
}

void EWeirCalcs::SetWeirType(int weirType) {
  m_weirType = weirType;
  DefaultWeirCoeff(weirType, m_coeff);
}

void EWeirCalcs::SetWeirTypeKeepingCoeff(int weirType, double coeff) {
  SetWeirType(weirType);
  if (coeff != 0.0) {
    m_coeff = coeff;
  } else if (weirType == kUserVNotch) {
    m_coeff = kDefaultUserVNotchCoeff;
  }
}

void EWeirCalcs::CopyWeirValues(const EWeirCalcs& source) {
  m_solveFor = source.m_solveFor;
  m_coeff = source.m_coeff;
  SetWeirTypeKeepingCoeff(source.m_weirType, source.m_coeff);
  m_flow = source.m_flow;
  m_head = source.m_head;
  m_length = source.m_length;
}

bool EWeirCalcs::Compute() {
  return Calculate(false);
}

bool EWeirCalcs::Calculate(bool quiet) {
  // A type read from a file outside its list is kept until one is picked.
  const bool outOfList = !Cards().ChoiceOutOfList(*this).empty();
  const std::string refusal = Refusal();
  if (!refusal.empty() && !quiet) {
    ZovCalcs::ShowMessageBox(refusal,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  if (outOfList || !IsWeirType(m_weirType) ||
      (m_solveFor != kSolveForFlow && m_solveFor != kSolveForHead)) {
    return false;
  }
  if (!refusal.empty()) {
    (m_solveFor == kSolveForFlow ? m_flow : m_head) = 0.0;
    return false;
  }
  const bool solved = WeirTypeUsesLength(m_weirType) ? SolveWithLength() : SolveVNotch();
  if (!solved && !quiet) {
    ZovCalcs::ShowMessageBox(WhyNoResult(),
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return solved;
}

std::string EWeirCalcs::WhyNoResult() const {
  if (std::string refusal = Refusal(); !refusal.empty()) {
    return refusal;
  }
  return m_solveFor == kSolveForFlow ? "Enter a head greater than zero."
                                     : "Enter a flow greater than zero.";
}

std::string EWeirCalcs::Refusal() const {
  if (std::string outOfList = Cards().ChoiceOutOfList(*this); !outOfList.empty()) {
    return outOfList;
  }
  if (std::string negative = NegativeInputMessage(); !negative.empty()) {
    return negative;
  }
  return RangeRefusal();
}

bool EWeirCalcs::AwaitsInput() const {
  const double given = m_solveFor == kSolveForFlow ? m_head : m_flow;
  return given == 0.0 || (WeirTypeUsesLength(m_weirType) &&
                          ValueRanges::StandsForNotEntered(ChannelRanges::kWeirLength, m_length));
}

std::string EWeirCalcs::RangeRefusal() const {
  using namespace ChannelRanges;
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  const bool forFlow = m_solveFor == kSolveForFlow;
  std::string problem = ValueRanges::RangeProblem(
      {{forFlow ? kWeirHead : kWeirFlow, forFlow ? m_head : m_flow}, {kWeirCoefficient, m_coeff}},
      si);
  if (problem.empty() && WeirTypeUsesLength(m_weirType)) {
    problem = ValueRanges::RangeProblem({{kWeirLength, m_length}}, si);
  }
  return problem;
}

std::string EWeirCalcs::NegativeInputMessage() const {
  if (m_solveFor == kSolveForFlow && m_head < 0.0) {
    return "Please enter a non-negative head";
  }
  if (m_solveFor == kSolveForHead && m_flow < 0.0) {
    return "Please enter a non-negative flow";
  }
  if (m_coeff < 0.0) {
    return "Please enter a non-negative weir coefficient";
  }
  if (WeirTypeUsesLength(m_weirType) && m_length < 0.0) {
    return "Please enter a non-negative weir length";
  }
  return std::string();
}

// Rectangular and Cipolletti weirs, Q = C L H^1.5.
//   head H (ft) or flow Q (cfs), crest length L (ft), coefficient C  ->  Q (cfs) or H (ft)
// A head or coefficient of zero fails and clears the head; for the head, so do a zero
// flow or length. A zero length with a head gives Q = 0.
bool EWeirCalcs::SolveWithLength() {
  if (m_solveFor == kSolveForFlow) {
    if (CountsAsZero(m_head) || CountsAsZero(m_coeff)) {
      m_head = 0.0;
      return false;
    }
    m_flow = std::pow(m_head, 1.5) * (m_length * m_coeff);  // Q = C L H^1.5
    return true;
  }
  if (CountsAsZero(m_flow) || CountsAsZero(m_coeff) || CountsAsZero(m_length)) {
    m_head = 0.0;
    return false;
  }
  m_head = std::pow(m_flow / (m_length * m_coeff), 2.0 / 3.0);  // H = (Q / (C L))^(2/3)
  return true;
}

// V-notch weirs, Q = C H^2.5; the crest length does not enter.
//   head H (ft) or flow Q (cfs), coefficient C  ->  Q (cfs) or H (ft)
// For the flow, a zero head or coefficient fails and clears the flow; for the head, a
// zero flow or coefficient fails and clears the head.
bool EWeirCalcs::SolveVNotch() {
  if (m_solveFor == kSolveForFlow) {
    if (CountsAsZero(m_head) || CountsAsZero(m_coeff)) {
      m_flow = 0.0;
      return false;
    }
    m_flow = std::pow(m_head, 2.5) * m_coeff;  // Q = C H^2.5
    return true;
  }
  if (CountsAsZero(m_flow) || CountsAsZero(m_coeff)) {
    m_head = 0.0;
    return false;
  }
  m_head = std::pow(m_flow / m_coeff, 0.4);  // H = (Q / C)^(1/2.5)
  return true;
}

const KeywordCards::CardTable<EWeirCalcs>& EWeirCalcs::Cards() {
  using namespace KeywordCards;
  using Calc = EWeirCalcs;
  using In = WeirInputs;
  static const CardTable<Calc> table(
      CardLayout{},
      {TextCard<Calc>("WEIRNAME", &Calc::m_name),
       NotesCard<Calc>("WEIRNOTES", &Calc::m_notes),
       RangedInputCard(In::kCoefficient),
       RangedInputCard(In::kLength,
                       [](const Calc& weir) { return WeirTypeUsesLength(weir.m_weirType); }),
       KeptChoiceCard<Calc>("WEIRTYPE", &Calc::m_weirType, kNumWeirTypes),
       RangedInputCard(In::kFlow,
                       [](const Calc& weir) { return weir.m_solveFor != kSolveForFlow; }),
       RangedInputCard(In::kHead,
                       [](const Calc& weir) { return weir.m_solveFor == kSolveForFlow; }),
       // Which of head and flow was given (1: the head), written where the values alone would
       // be read the other way (a head typed in metres seldom reads back from six decimals in
       // feet) and wherever it was read, so that files the values tell keep their bytes and a
       // card read is saved again.
       {kHeadGivenKeyword,
        [](Calc& weir, Card& card, std::FILE*) {
          weir.m_solveFor = CardFlag(card) ? kSolveForFlow : kSolveForHead;
          weir.m_givenCardRead = true;
          return true;
        },
        [](const Calc& weir, const CardLayout& layout, std::FILE* out) {
          return (!weir.m_givenCardRead && weir.SolveForReadFromValues() == weir.m_solveFor) ||
                 WriteLaidOutCard(layout, kHeadGivenKeyword,
                                  weir.m_solveFor == kSolveForFlow ? "1" : "0", out);
        }},
       GuidCard<Calc>("WEIRGUID")});
  return table;
}

bool EWeirCalcs::WriteToFile(std::FILE* out) const {
  const bool ok = KeywordCards::WriteTextLine("", out);
  return Cards().WriteBlock(*this, "", "WEIRCALC", "ENDWEIRCALC", out) && ok;
}

bool EWeirCalcs::ReadFromFile(std::FILE* in) {
  // A block without a coefficient card takes its type's table value.
  m_coeff = 0.0;
  m_givenCardRead = false;
  const bool complete = Cards().Read(*this, in, "ENDWEIRCALC");
  // The coefficient card comes before the type card: a stored coefficient stays, one
  // of 0 (or none) takes the type's table value.
  SetWeirTypeKeepingCoeff(m_weirType, m_coeff);
  if (!m_givenCardRead) {
    RestoreSolveFor();
  }
  Cards().NoteValuesOutOfRange(*this);
  return complete;
}

int EWeirCalcs::SolveForReadFromValues() const {
  EWeirCalcs read;
  read.m_flow = TextHelpers::CardRealReadBack(m_flow);
  read.m_head = TextHelpers::CardRealReadBack(m_head);
  read.m_length = TextHelpers::CardRealReadBack(m_length);
  read.SetWeirTypeKeepingCoeff(m_weirType, TextHelpers::CardRealReadBack(m_coeff));
  read.RestoreSolveFor();
  return read.m_solveFor;
}

void EWeirCalcs::RestoreSolveFor() {
  if (m_flow == 0.0 && m_head == 0.0) {
    return;
  }
  bool headGiven = m_flow == 0.0;
  if (m_flow != 0.0 && m_head != 0.0) {
    EWeirCalcs fromHead = *this;
    fromHead.m_solveFor = kSolveForFlow;
    const bool agrees = fromHead.Calculate(true) && std::fabs(fromHead.m_flow - m_flow) <=
                                                        kComputedPairTolerance * std::fabs(m_flow);
    headGiven = agrees && StoredAsEntered(m_head);
  }
  m_solveFor = headGiven ? kSolveForFlow : kSolveForHead;
}

}  // namespace WeirCalcs
