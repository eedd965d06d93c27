// Every link by which an analysis of the project takes another, as the kinds of the registry
// declare them (`SourceLinks`), and a worked case of each: the source added first and
// computed, then the taker taking it as its dialog's OK leaves it, its design, and the dialog in
// which its source is chosen. A link of the registry that no case covers fails by name.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/WeirCalcs.h"
#include "calcs/channel/ui/DlgDitchInletCalc.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/hydrology/ui/RunTimeOfConcentrationDialog.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "calcs/protection/ui/DlgLining.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/hydrology/RationalPipeCase.h"
#include "tests/common/CurbReferenceCases.h"
#include "tests/common/PositionLinkProjects.h"

namespace TakerCases {

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;

// One link of a kind of the registry.
struct Link {
  int takerType;
  KorvaneProject::SourceLinkCards cards;
};

// "RIPRAPCALC SELWEIR WEIRCALC": the taker's block, its position card, the source's block.
inline std::string LinkName(int takerType, const std::string& positionKeyword, int sourceType) {
  const auto keyword = [](int type) {
    const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(type);
    return entry != nullptr ? entry->blockKeyword : "kind " + std::to_string(type);
  };
  return keyword(takerType) + " " + positionKeyword + " " + keyword(sourceType);
}

inline std::string LinkName(const Link& link) {
  return LinkName(link.takerType, link.cards.positionKeyword, link.cards.typeId);
}

// Every link that a kind of the registry declares.
// Every link that a kind of the registry declares; a kind whose analyses take others but that
// declares none fails by name.
inline std::vector<Link> RegistryLinks() {
  std::vector<Link> links;
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(type);
    if (entry == nullptr || !entry->factory) {
      continue;
    }
    EXPECT_TRUE(!entry->factory()->TakesProjectAnalyses() || !entry->sourceLinks.empty())
        << entry->blockKeyword << " takes other analyses but declares no link";
    for (const KorvaneProject::SourceLinkCards& cards : entry->sourceLinks) {
      links.push_back({type, cards});
    }
  }
  return links;
}

struct TakerCase {
  const char* name;
  int takerType;
  const char* positionKeyword;
  int sourceType;
  // Adds the taker of the project's first analysis of the source type, as its dialog's OK
  // leaves it.
  std::function<void()> addTaker;
  // The taker's design and results, each a number.
  std::function<std::vector<double>()> design;
  // Opens the dialog in which the taker's source is chosen and presses OK there; true when
  // its OK was taken.
  std::function<bool()> editWithOk;
  // The flag card that marks what the source fed as no longer given.
  const char* goneKeyword;
};

inline std::ostream& operator<<(std::ostream& out, const TakerCase& taker) {
  return out << taker.name;
}

inline int Last() {
  return EKorvaneProject::GetNumCalcs() - 1;
}

template <typename Calc>
Calc& Taker(int type) {
  return *EKorvaneProject::GetCalc<Calc>(Last(), type);
}

// What a source's file holds: its results, none (never computed), or those of its inputs
// before its flow was doubled.
enum class SourceState { kComputed, kNoResults, kStale };

// Computes the source, or leaves it as the state says.
inline void Settle(ZovCalcs::EZovCalcs& source, SourceState state) {
  if (state == SourceState::kNoResults) {
    return;
  }
  // A gutter computes without an inlet, which its own compute asks for.
  const TestSupport::MessageCollector quiet;
  source.Compute();
  if (state == SourceState::kStale) {
    source.SetFlow(2.0 * source.GetFlow());
  }
}

// The ditch: a 4-ft trapezoid (Z 2, n 0.013, S 0.005) at 30 cfs, supercritical.
inline void AddChannel(SourceState state) {
  auto& channel = PositionLinkProjects::Add<EChannelCalcs>(ZovCalcs::CHANNEL);
  channel.SetName("North Ditch");
  PositionLinkProjects::SetChannel(channel, 30.0);
  Settle(channel, state);
}

// The weir that an embankment takes: rectangular (C 3.1, 10 ft) at 40 cfs.
inline void AddWeir(SourceState state) {
  auto& weir = PositionLinkProjects::Add<WeirCalcs::EWeirCalcs>(ZovCalcs::WEIR);
  weir.SetName("Spillway");
  weir.SetWeirType(WeirCalcs::kRectangular);
  weir.SetCoeff(3.1);
  weir.SetLength(10.0);
  weir.SetFlow(40.0);
  weir.SetSolveFor(WeirCalcs::kSolveForHead);
  Settle(weir, state);
}

// A gutter without an inlet (2 cfs) that a time of concentration takes.
inline void AddCurb(SourceState state) {
  auto& curb = PositionLinkProjects::Add<CurbCalcs::ECurbCalcs>(ZovCalcs::CURB);
  curb.SetName("Main Street");
  CurbReferenceCases::SetGutterWithoutInlet(curb);
  Settle(curb, state);
}

// Adds the project's source of the kind, first in the list; a kind without one fails by name.
inline void AddSource(int type, SourceState state) {
  switch (type) {
    case ZovCalcs::CHANNEL:
      AddChannel(state);
      return;
    case ZovCalcs::WEIR:
      AddWeir(state);
      return;
    case ZovCalcs::CURB:
      AddCurb(state);
      return;
    default:
      ADD_FAILURE() << "No source of the kind " << LinkName(-1, "", type);
  }
}

// The case's source as the state leaves it, then its taker.
inline void AddCase(const TakerCase& taker, SourceState state) {
  AddSource(taker.sourceType, state);
  taker.addTaker();
}

// A riprap structure of the type on the project channel or weir, its own channel holding
// earlier local data (20 cfs); its dialog's transfer button took the source's values, or
// (taken false) the structure's inputs were never taken and take the source's as it computes.
inline void AddRiprap(int structure, RiprapCalcs::TakenSource source, bool taken = true) {
  auto& riprap = PositionLinkProjects::Add<ERiprapCalcs>(ZovCalcs::RIPRAP);
  riprap.SetName("Protection");
  riprap.SetStructureType(structure);
  riprap.Embankment().SetEmbankmentSlope(3.0);
  // What the user typed of a culvert that a ditch does not give: a 3-ft barrel, 1 ft of
  // tailwater.
  riprap.CulvertApron().SetDiameter(3.0);
  riprap.CulvertApron().SetTailwater(1.0);
  PositionLinkProjects::SetChannel(riprap.Channel(), 20.0);
  const bool channel = source == RiprapCalcs::TakenSource::kChannel;
  riprap.SetSelChannel(channel ? ERiprapCalcs::kFirstProjectSource : ERiprapCalcs::kNoSource);
  riprap.SetSelWeir(channel ? ERiprapCalcs::kNoSource : ERiprapCalcs::kFirstProjectSource);
  if (taken) {
    riprap.TransferChannelValues();
    riprap.TransferWeirValues();
    RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap), source, true);
  }
  const TestSupport::MessageCollector quiet;
  EXPECT_TRUE(riprap.Compute());
}

inline std::vector<double> RiprapDesign() {
  ERiprapCalcs& riprap = Taker<ERiprapCalcs>(ZovCalcs::RIPRAP);
  const RiprapCalcs::ERiprapBaseCalcs* structure = riprap.SelectedStructure();
  return {structure->GetD50(),
          structure->GetClassD50(),
          riprap.GetEmbankmentTotalDischarge(),
          riprap.GetEmbankmentOvertopLength(),
          riprap.GetEmbankmentWeirCoeff(),
          riprap.CulvertApron().IsSupercritical() ? 1.0 : 0.0};
}

// A time of concentration whose channel segment took its velocity from the project source of
// the kind, its slope the source's (0.005 ft/ft for the channel, 0.01 for the gutter).
inline void AddRational(int method) {
  auto& rational = PositionLinkProjects::Add<RationalCalcs::ERationalCalcs>(ZovCalcs::RATIONAL);
  rational = HydrologyTest::PipeSegmentCase();
  TimeOfConcentration::ETimeChannelFlow& segment =
      rational.m_idfCalc.m_timeOfConcentration.m_channelFlow;
  const bool curb = method == TimeOfConcentration::kCurbSource;
  segment.m_topElevation = segment.m_bottomElevation + (curb ? 0.01 : 0.005) * segment.m_length;
  segment.m_method = method;
  segment.ChooseSource(TimeOfConcentration::kFirstProjectSource);
  curb ? segment.PullFromProjectCurb(0) : segment.PullFromProjectChannel(0);
  EXPECT_GT(segment.m_velocity, 0.0);
  rational.m_idfCalc.UpdateTimeOfConcentration();
  rational.m_timeOfConc = rational.m_idfCalc.GetTimeOfConcentration();
  rational.m_idfCalc.m_timeConc = rational.m_timeOfConc;
  const TestSupport::MessageCollector quiet;
  rational.Compute();
}

inline std::vector<double> RationalDesign() {
  const auto& rational = Taker<RationalCalcs::ERationalCalcs>(ZovCalcs::RATIONAL);
  const TimeOfConcentration::ETimeOfConcentration& time = rational.m_idfCalc.m_timeOfConcentration;
  return {time.m_channelFlow.m_velocity, time.m_channelFlow.m_travelTime, time.GetTotalTime(),
          rational.GetFlow()};
}

inline bool EditRationalTime() {
  return RunTimeOfConcentrationDialog(
      Taker<RationalCalcs::ERationalCalcs>(ZovCalcs::RATIONAL).m_idfCalc);
}

inline bool EditLastRiprap() {
  return EditRiprapCalc(Last());
}

inline const std::vector<TakerCase>& Cases() {
  using RiprapCalcs::TakenSource;
  using TimeOfConcentration::kChannelSource;
  using TimeOfConcentration::kCurbSource;
  static const std::vector<TakerCase> cases = {
      // A drop inlet on the ditch, its own channel holding earlier local data (1 cfs).
      {"DropInlet", ZovCalcs::DITCHINLET, "DITCH_INLET_SELCHANNEL", ZovCalcs::CHANNEL,
       [] {
         auto& inlet =
             PositionLinkProjects::Add<DitchInletCalcs::EDitchInletCalcs>(ZovCalcs::DITCHINLET);
         inlet.SetName("Median Inlet");
         PositionLinkProjects::SetChannel(inlet.OwnChannel(), 1.0);
         inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
         inlet.SetGrateWidth(2.0);
         inlet.SetGrateLength(3.0);
         inlet.SetLocation(DitchInletCalcs::kOnGrade);
         const TestSupport::MessageCollector quiet;
         EXPECT_TRUE(inlet.Compute());
       },
       [] {
         const auto& inlet = Taker<DitchInletCalcs::EDitchInletCalcs>(ZovCalcs::DITCHINLET);
         return std::vector<double>{inlet.GetChannelFlow(), inlet.GetChannelDepth(),
                                    inlet.GetInterceptedFlow(), inlet.GetEfficiency()};
       },
       [] { return EditDitchInletCalc(Last()); }, "DITCH_INLET_SELCHANNEL_DELETED"},
      // A lining of the ditch (stone of 0.5 ft), its own channel holding earlier local data.
      {"Lining", ZovCalcs::LINING, "SELCHANNEL", ZovCalcs::CHANNEL,
       [] {
         auto& lining = PositionLinkProjects::Add<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING);
         lining.SetName("Lined Ditch");
         PositionLinkProjects::SetChannel(lining.OwnChannel(), 20.0);
         lining.Riprap().m_d50 = 0.5;
         lining.SetSelChannel(LiningCalcs::kFirstProjectChannel);
         const TestSupport::MessageCollector quiet;
         EXPECT_TRUE(lining.Compute());
       },
       [] {
         auto& lining = Taker<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING);
         return std::vector<double>{lining.GetLiningFlow(), lining.GetLiningDepth(),
                                    lining.GetLiningManningsN()};
       },
       [] { return EditLiningCalc(Last()); }, "SELCHANNELDELETED"},
      {"Revetment", ZovCalcs::RIPRAP, "SELCHANNEL", ZovCalcs::CHANNEL,
       [] { AddRiprap(ERiprapCalcs::REVETMENT, TakenSource::kChannel); }, RiprapDesign,
       EditLastRiprap, "SELCHANNELDELETED"},
      // An outlet apron whose inputs were never taken: it takes the ditch's as it computes,
      // the flow type with them.
      {"CulvertApron", ZovCalcs::RIPRAP, "SELCHANNEL", ZovCalcs::CHANNEL,
       [] { AddRiprap(ERiprapCalcs::CULVERT_APRON, TakenSource::kChannel, false); }, RiprapDesign,
       EditLastRiprap, "SELCHANNELDELETED"},
      {"Embankment", ZovCalcs::RIPRAP, "SELWEIR", ZovCalcs::WEIR,
       [] { AddRiprap(ERiprapCalcs::EMBANKMENT, TakenSource::kWeir); }, RiprapDesign,
       EditLastRiprap, "SELWEIRDELETED"},
      {"TimeOfConcentrationChannel", ZovCalcs::RATIONAL, "CHANCURB", ZovCalcs::CHANNEL,
       [] { AddRational(kChannelSource); }, RationalDesign, EditRationalTime, "SOURCEDELETED"},
      {"TimeOfConcentrationGutter", ZovCalcs::RATIONAL, "CHANCURB", ZovCalcs::CURB,
       [] { AddRational(kCurbSource); }, RationalDesign, EditRationalTime, "SOURCEDELETED"},
  };
  return cases;
}

// The cases of the link; none, with a failure naming the link, when no case covers it.
inline std::vector<const TakerCase*> CasesOf(const Link& link) {
  std::vector<const TakerCase*> found;
  for (const TakerCase& taker : Cases()) {
    if (taker.takerType == link.takerType &&
        std::string(taker.positionKeyword) == link.cards.positionKeyword &&
        taker.sourceType == link.cards.typeId) {
      found.push_back(&taker);
    }
  }
  EXPECT_FALSE(found.empty()) << "No case covers the link " << LinkName(link);
  return found;
}

// A case with the link of the registry it covers.
struct LinkCase {
  Link link;
  const TakerCase* taker;
};

// Every case of every link of the registry, each link that no case covers failing by name.
inline std::vector<LinkCase> RegistryCases() {
  std::vector<LinkCase> cases;
  const std::vector<Link> links = RegistryLinks();
  EXPECT_FALSE(links.empty());
  for (const Link& link : links) {
    for (const TakerCase* taker : CasesOf(link)) {
      cases.push_back({link, taker});
    }
  }
  for (const TakerCase& taker : Cases()) {
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(),
                            [&taker](const LinkCase& covered) { return covered.taker == &taker; }))
        << taker.name << " covers no link of the registry";
  }
  return cases;
}

// Every text of the widget's labels and table cells, a line each.
inline std::string ShownTexts(const QWidget& widget) {
  std::string texts;
  for (const QLabel* label : widget.findChildren<QLabel*>()) {
    texts += label->text().toStdString() + "\n";
  }
  for (const QTableWidget* table : widget.findChildren<QTableWidget*>()) {
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        if (const QTableWidgetItem* item = table->item(row, column)) {
          texts += item->text().toStdString() + "\n";
        }
      }
    }
  }
  return texts;
}

inline std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Whether the text marks something as no longer given, each mark with the reason.
inline ::testing::AssertionResult EveryMarkGives(const std::string& text,
                                                 const std::string& reason) {
  const std::string mark = "no longer gives a value";
  const std::size_t marks = Occurrences(text, mark);
  const std::size_t withReason = Occurrences(text, mark + ": " + reason);
  if (marks > 0 && marks == withReason) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << marks << " marks, " << withReason << " with \"" << reason << "\" in:\n"
         << text;
}

}  // namespace TakerCases
