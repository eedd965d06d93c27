// Projects whose analyses take a project channel by position and GUID, as a window saves
// them, and the damage of an older file to such a link: the GUID card gone, the position
// card holding another value.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/TestSupport.h"

namespace PositionLinkProjects {

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using RiprapCalcs::ERiprapCalcs;

template <typename Calc>
Calc& Add(int type) {
  return *EKorvaneProject::GetCalc<Calc>(EKorvaneProject::AddCalc(type), type);
}

template <typename Calc>
Calc& First(int type) {
  return *EKorvaneProject::GetCalc<Calc>(EKorvaneProject::FindCalcOfType(0, type), type);
}

// The text read into a project of its own, the read's problems in the report.
inline void ReadFresh(const std::string& text, KorvaneProject::ProjectReadReport& report) {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  TestSupport::ScratchFile file(text);
  const KorvaneProject::ProjectReadReport::Scope scope(report);
  EKorvaneProject::Read(file.get());
}

// A 4-ft trapezoid (Z 2, n 0.013, S 0.005) given its flow.
inline void SetChannel(EChannelCalcs& channel, double flow) {
  channel.SetChannelType(ChannelCalcs::TRAPEZOIDAL);
  channel.SetChannelWidth(4.0);
  channel.SetSideSlope1(2.0);
  channel.SetSideSlope2(2.0);
  channel.SetManningsN(0.013);
  channel.SetLongSlope(0.005);
  channel.SetFlow(flow);
  channel.SetSolveFor(1);
}

// The project channel at 30 cfs, first in the list.
inline void AddChannel() {
  EChannelCalcs& channel = Add<EChannelCalcs>(ZovCalcs::CHANNEL);
  channel.SetName("North Ditch");
  SetChannel(channel, 30.0);
  ASSERT_TRUE(channel.Compute());
}

// A drop inlet on the project channel, its own channel at 1 cfs.
inline std::string DropInletProject() {
  AddChannel();
  auto& inlet = Add<DitchInletCalcs::EDitchInletCalcs>(ZovCalcs::DITCHINLET);
  inlet.SetName("Median Inlet");
  SetChannel(inlet.OwnChannel(), 1.0);
  inlet.SetSelChannel(DitchInletCalcs::kFirstProjectChannel);
  inlet.SetGrateWidth(2.0);
  inlet.SetGrateLength(3.0);
  inlet.SetLocation(DitchInletCalcs::kOnGrade);
  EXPECT_TRUE(inlet.Compute());
  return TestSupport::WrittenProject();
}

// An embankment whose discharge (30 cfs) its transfer button took from the channel.
inline std::string ChannelFedEmbankmentProject() {
  AddChannel();
  auto& riprap = Add<ERiprapCalcs>(ZovCalcs::RIPRAP);
  riprap.SetName("Embankment");
  riprap.SetStructureType(ERiprapCalcs::EMBANKMENT);
  riprap.Embankment().SetEmbankmentSlope(3.0);
  riprap.SetSelWeir(ERiprapCalcs::kNoSource);
  riprap.SetSelChannel(ERiprapCalcs::kFirstProjectSource);
  riprap.TransferChannelValues();
  RiprapCalcs::TakeSourceValues(riprap, RiprapCalcs::HandedSourceValues(riprap),
                                RiprapCalcs::TakenSource::kChannel, true);
  EXPECT_EQ(riprap.Embankment().GetTotalDischarge(), 30.0);
  return TestSupport::WrittenProject();
}

// A lining of the project channel whose own channel holds the 20 cfs of earlier local data.
inline std::string LiningProject() {
  AddChannel();
  auto& lining = Add<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING);
  lining.SetName("Lined Ditch");
  SetChannel(lining.OwnChannel(), 20.0);
  lining.SetSelChannel(LiningCalcs::kFirstProjectChannel);
  lining.Compute();
  return TestSupport::WrittenProject();
}

// The text without the line that starts with the GUID keyword and a blank, the card of the
// line that starts with the position keyword holding the value.
inline std::string WithoutGuid(std::string text, const std::string& guidKeyword,
                               const std::string& keyword, int value) {
  const std::size_t guid = text.find("\n" + guidKeyword + " ");
  EXPECT_NE(guid, std::string::npos) << guidKeyword;
  if (guid != std::string::npos) {
    text.erase(guid, text.find('\n', guid + 1) - guid);
  }
  const std::size_t card = text.find("\n" + keyword + " ");
  EXPECT_NE(card, std::string::npos) << keyword;
  if (card != std::string::npos) {
    const std::size_t end = text.find('\n', card + 1);
    text.replace(card, end - card, "\n" + keyword + " " + std::to_string(value));
  }
  return text;
}

// Whether a card line of the keyword holds the value (the keyword padded as written).
inline bool CardHolds(const std::string& text, const std::string& keyword,
                      const std::string& value) {
  for (std::size_t at = text.find("\n" + keyword + " "); at != std::string::npos;
       at = text.find("\n" + keyword + " ", at + 1)) {
    const std::size_t end = text.find('\n', at + 1);
    const std::string line = text.substr(at + 1, end - at - 1);
    if (line.size() > value.size() &&
        line.compare(line.size() - value.size(), value.size(), value) == 0 &&
        line[line.size() - value.size() - 1] == ' ') {
      return true;
    }
  }
  return false;
}

}  // namespace PositionLinkProjects
