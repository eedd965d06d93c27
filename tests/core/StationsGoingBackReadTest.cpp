// A cross section read from a project file whose stations go back (a point's station before
// the one of the point before it) is a read problem named on the line of that point, in every
// block that holds cross-section points: a batch run then saves nothing. The points are kept
// as they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/hydrology/RationalCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "calcs/protection/LiningCalcs.h"
#include "calcs/protection/RiprapCalcs.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/TestSupport.h"

using ChannelCalcs::EChannelCalcs;
using KorvaneProject::EKorvaneProject;
using KorvaneProject::ProjectReadReport;

namespace {

// Stations that print exactly, the third one to be moved back before the second.
constexpr double kStations[] = {0.0, 12.5, 27.75, 40.0};
constexpr double kElevations[] = {5.0, 0.5, 0.25, 5.0};

void MakeCrossSection(EChannelCalcs& channel) {
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  ChannelCalcs::EIrregularChannelData& section = channel.GetCrossSection();
  section.ResizeLists(4);
  for (std::size_t i = 0; i < 4; ++i) {
    section.stations[i] = kStations[i];
    section.elevations[i] = kElevations[i];
    section.mannings[i] = 0.035;
  }
}

template <typename Calc>
Calc& Add(int type) {
  return *EKorvaneProject::GetCalc<Calc>(EKorvaneProject::AddCalc(type), type);
}

struct Holder {
  const char* name;
  // Adds the analysis whose block holds the cross section.
  std::function<void()> add;
};

std::ostream& operator<<(std::ostream& out, const Holder& holder) {
  return out << holder.name;
}

std::vector<Holder> Holders() {
  return {
      {"Channel", [] { MakeCrossSection(Add<EChannelCalcs>(ZovCalcs::CHANNEL)); }},
      {"LiningOwnChannel",
       [] { MakeCrossSection(Add<LiningCalcs::ELiningCalcs>(ZovCalcs::LINING).OwnChannel()); }},
      {"DropInletChannel",
       [] {
         MakeCrossSection(
             Add<DitchInletCalcs::EDitchInletCalcs>(ZovCalcs::DITCHINLET).OwnChannel());
       }},
      {"RiprapChannel",
       [] { MakeCrossSection(Add<RiprapCalcs::ERiprapCalcs>(ZovCalcs::RIPRAP).Channel()); }},
      {"TimeOfConcentrationSegmentChannel",
       [] {
         MakeCrossSection(Add<RationalCalcs::ERationalCalcs>(ZovCalcs::RATIONAL)
                              .m_idfCalc.m_timeOfConcentration.m_channelFlow.m_localChannel);
       }},
  };
}

void ReadFresh(const std::string& text, ProjectReadReport& report) {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  TestSupport::ScratchFile file(text);
  const ProjectReadReport::Scope scope(report);
  EKorvaneProject::Read(file.get());
}

class StationsGoingBackReadTest : public ::testing::TestWithParam<Holder> {
 protected:
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }
};

TEST_P(StationsGoingBackReadTest, IsNamedOnThePointsLine) {
  EKorvaneProject::ResetAll();
  ProfileDatabase::ResetProfileDatabase();
  GetParam().add();
  const std::string clean = TestSupport::WrittenProject();
  ProjectReadReport cleanReport;
  ReadFresh(clean, cleanReport);
  EXPECT_TRUE(cleanReport.Empty()) << cleanReport.Message("clean.kvn");

  // The third point's station, 27.75, becomes 7.75: before the second point's 12.5.
  std::string damaged = clean;
  const std::size_t point = damaged.find("\nSTATION    27.75");
  ASSERT_NE(point, std::string::npos) << clean;
  damaged.replace(point + 12, 5, "7.75");
  const int line = static_cast<int>(std::count(damaged.begin(),
                                               damaged.begin() + static_cast<long>(point), '\n')) +
                   2;
  ASSERT_EQ(damaged.substr(point + 1, 15), "STATION    7.75");

  ProjectReadReport report;
  ReadFresh(damaged, report);
  EXPECT_TRUE(report.ReadWithProblems());
  const std::string message = report.Message("damaged.kvn");
  EXPECT_NE(message.find("Line " + std::to_string(line) +
                         ": The station of point 3 lies before the station of point 2: the "
                         "stations of a cross section must not go back. The point was kept as "
                         "it stands."),
            std::string::npos)
      << message;
  // Kept as read: a save writes the point back as the file holds it.
  EXPECT_NE(TestSupport::WrittenProject().find("\nSTATION    7.75"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryBlockWithPoints, StationsGoingBackReadTest,
                         ::testing::ValuesIn(Holders()),
                         [](const ::testing::TestParamInfo<Holder>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
