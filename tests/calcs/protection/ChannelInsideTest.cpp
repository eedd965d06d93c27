// A channel computed inside another analysis says what a channel analysis says of a result
// beyond every real channel: a riprap structure's handed channel (an embankment's own channel
// at a hundredth of its n), a lining's channel at the lining's depth, a drop inlet's ditch and a
// time of concentration's channel segment, in the batch messages and in what their dialogs show
// and their reports print. The kinds are those of the registry: one that nobody sorted here
// into those that compute a channel inside and those that do not fails by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/LiningWarnings.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapWarnings.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/protection/LiningTestSupport.h"
#include "tests/calcs/protection/RiprapTestSupport.h"
#include "tests/common/TestSupport.h"

namespace {

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;

// A trapezoid of B 10 ft and 3H:1V sides on S 0.02 carrying 500 cfs at n 0.0003 (a hundredth of
// 0.03).
void FastChannel(EChannelCalcs& channel) {
  LiningTest::MakeTrapezoid(channel, 10.0, 3.0, 0.02, 500.0);
  channel.SetManningsN(0.0003);
  channel.SetSolveFor(1);
}

// The hand's velocity (ft/s) of that channel: its normal depth by bisection of Manning's
// equation, then Q/A.
double HandVelocity() {
  const auto flowAt = [](double y) {
    const double area = 10.0 * y + 3.0 * y * y;
    const double perimeter = 10.0 + 2.0 * y * std::sqrt(10.0);
    return 1.486 / 0.0003 * area * std::pow(area / perimeter, 2.0 / 3.0) * std::sqrt(0.02);
  };
  double low = 0.0;
  double high = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double middle = 0.5 * (low + high);
    (flowAt(middle) < 500.0 ? low : high) = middle;
  }
  return 500.0 / (10.0 * high + 3.0 * high * high);
}

constexpr const char* kBefore = "Average Velocity of ";

// The words after the velocity in the note a channel analysis of that channel gives.
std::string ChannelAnalysisWords(bool si) {
  EChannelCalcs channel;
  FastChannel(channel);
  EXPECT_TRUE(channel.Calculate(true));
  EXPECT_NEAR(channel.GetVelocity(), HandVelocity(), 1e-5 * HandVelocity());
  EXPECT_GT(HandVelocity(), 100.0);
  const std::string words =
      si ? " m/s lies beyond every real channel, none of which runs faster than 30.48 m/s: check "
           "the inputs"
         : " ft/s lies beyond every real channel, none of which runs faster than 100 ft/s: check "
           "the inputs";
  const std::vector<std::string> notes = channel.BeyondEveryChannelNotes();
  EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const std::string& note) {
    return note.find(kBefore) == 0 && note.size() > words.size() &&
           note.substr(note.size() - words.size()) == words;
  }));
  return words;
}

// Whether one of the texts is the channel analysis's velocity note, its velocity the hand's
// as the channel's row shows it (4 decimals in ft/s, 5 in m/s), within the 1e-5 of it that the
// channel's own depth search leaves.
bool SaysTheVelocity(const std::vector<std::string>& texts, const std::string& words, bool si) {
  const double hand = si ? HandVelocity() * 0.3048 : HandVelocity();
  const std::string before = kBefore;
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
    if (text.find(before) != 0 || text.size() <= before.size() + words.size() ||
        text.substr(text.size() - words.size()) != words)
      return false;
    const std::string number =
        text.substr(before.size(), text.size() - before.size() - words.size());
    const std::size_t point = number.find('.');
    return point != std::string::npos && number.size() - point - 1 == (si ? 5u : 4u) &&
           std::fabs(std::stod(number) - hand) <= 1e-5 * hand;
  });
}

// What an analysis said in a batch run and what its dialog and report show.
struct Said {
  std::vector<std::string> batch;
  std::vector<std::string> shown;
};

std::vector<std::string> Texts(const TestSupport::MessageCollector& messages) {
  std::vector<std::string> texts;
  for (const auto& message : messages.Messages())
    texts.push_back(message.text);
  return texts;
}

// An embankment whose own channel is the fast one, taken by the transfer button.
Said Riprap() {
  RiprapCalcs::ERiprapCalcs riprap;
  riprap.SetStructureType(RiprapCalcs::ERiprapCalcs::EMBANKMENT);
  riprap.SetSelChannel(RiprapCalcs::ERiprapCalcs::kOwnSource);
  FastChannel(riprap.Channel());
  riprap.Embankment().SetManningsN(0.0003);
  riprap.TransferChannelValues();
  Said said;
  const TestSupport::MessageCollector messages;
  riprap.Compute();
  said.batch = Texts(messages);
  said.shown = RiprapCalcs::HandedChannelNotes(*riprap.SelectedStructure());
  return said;
}

// A RECP lining of a fixed n of 0.0003 on the fast channel: its channel at the lining's depth.
Said Lining() {
  LiningCalcs::ELiningCalcs lining;
  FastChannel(lining.OwnChannel());
  lining.SetLiningType(LiningCalcs::RECP);
  LiningCalcs::ELiningRECP& product = lining.Product();
  product.m_manningsRange = false;
  product.m_manningsN = 0.0003;
  product.m_shearRECP = 2.0;
  Said said;
  const TestSupport::MessageCollector messages;
  const bool computed = lining.Compute();
  EXPECT_TRUE(computed) << lining.GetFailureReason();
  said.batch = Texts(messages);
  const LiningCalcs::LiningOutcome outcome = LiningCalcs::ComputeCollectingMessages(lining);
  said.shown = LiningCalcs::OutcomeWarnings(lining, outcome);
  return said;
}

// A drop inlet of a 2 by 3 ft grate in the fast channel as its own ditch: the dialog computes
// the ditch as a batch run does, and the report prints the ditch's channel section.
Said DitchInlet() {
  DitchInletCalcs::EDitchInletCalcs inlet;
  FastChannel(inlet.OwnChannel());
  inlet.SetGrateWidth(2.0);
  inlet.SetGrateLength(3.0);
  Said said;
  const TestSupport::MessageCollector messages;
  inlet.Compute();
  said.batch = Texts(messages);
  said.shown = inlet.GetChannelCalc().ResultWarnings();
  return said;
}

// A time of concentration whose channel segment takes its velocity from the fast channel.
Said Rational() {
  RationalCalcs::ERationalCalcs rational;
  TimeOfConcentration::ETimeChannelFlow& segment =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  segment.m_topElevation = 99;
  segment.m_bottomElevation = 97.5;
  segment.m_length = 300;
  FastChannel(segment.m_localChannel);
  segment.PullFromLocalChannel();
  Said said;
  const TestSupport::MessageCollector messages;
  rational.Compute();
  said.batch = Texts(messages);
  said.shown = {segment.BeyondEveryChannelNote(EKorvaneProject::GetUnits())};
  return said;
}

class ChannelInsideTest : public RiprapTest::RiprapFixture {};

TEST_F(ChannelInsideTest, EveryChannelInsideAnAnalysisSaysWhatAChannelAnalysisSays) {
  const std::map<int, std::function<Said()>> inside{{ZovCalcs::RIPRAP, Riprap},
                                                    {ZovCalcs::LINING, Lining},
                                                    {ZovCalcs::DITCHINLET, DitchInlet},
                                                    {ZovCalcs::RATIONAL, Rational}};
  // The channel analysis itself, and the kinds that compute no channel.
  const std::vector<int> none{ZovCalcs::CHANNEL,     ZovCalcs::WEIR,
                              ZovCalcs::CURB,        ZovCalcs::DETENTION,
                              ZovCalcs::WOLMANCOUNT, ZovCalcs::CULVERTASSESSMENT,
                              ZovCalcs::BRIDGESCOUR, ZovCalcs::NOSLOPE};
  for (const bool si : {false, true}) {
    EKorvaneProject::SetUnits(si);
    const std::string words = ChannelAnalysisWords(si);
    for (const int kind : ZovCalcs::CalculatorTypeIds()) {
      SCOPED_TRACE("kind " + std::to_string(kind) + (si ? " SI" : " U.S."));
      const auto walk = inside.find(kind);
      if (walk == inside.end()) {
        EXPECT_NE(std::find(none.begin(), none.end(), kind), none.end())
            << "kind " << kind << " is not sorted: does it compute a channel inside?";
        continue;
      }
      const Said said = walk->second();
      EXPECT_TRUE(SaysTheVelocity(said.batch, words, si));
      EXPECT_TRUE(SaysTheVelocity(said.shown, words, si));
    }
  }
  EKorvaneProject::SetUnits(false);
}

}  // namespace
