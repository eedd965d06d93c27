#include "calcs/gradation/DigitalGradationMainCalc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "calcs/gradation/WolmanCountCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestSupport.h"

using DigitalGradationCalcs::EDigitalGradationMainCalc;
using KorvaneProject::EKorvaneProject;
using TestSupport::ScratchFile;

void RegisterCalculatorTypes();

namespace {

std::string Written(const EDigitalGradationMainCalc& set) {
  ScratchFile file;
  EXPECT_TRUE(set.WriteToFile(file.get()));
  return file.Contents();
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class PhotoSetProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProfileDatabase::ResetProfileDatabase();
    EKorvaneProject::ResetAll();
    RegisterCalculatorTypes();
  }
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }

  // A photograph of three bright grains in a bright frame, written as PNG.
  std::string Photo(const std::string& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    cv::Mat photo(120, 160, CV_8UC3, cv::Scalar(200, 200, 200));
    photo(cv::Rect(8, 8, 144, 104)).setTo(cv::Scalar(30, 30, 30));
    for (const int x : {40, 80, 120}) {
      cv::circle(photo, cv::Point(x, 60), 16, cv::Scalar(200, 200, 200), cv::FILLED);
    }
    const std::string path = folder + "/" + name;
    EXPECT_TRUE(cv::imwrite(path, photo));
    return path;
  }

  // A project with one gradation analysis holding an image gradation whose set names
  // the photographs, each scaled at 0.1 in per pixel.
  WolmanCountCalcs::EWolmanCountCalcs& ProjectWithPhotos(const std::vector<std::string>& paths) {
    const int index = EKorvaneProject::AddCalc(ZovCalcs::WOLMANCOUNT);
    auto* calc =
        EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(index, ZovCalcs::WOLMANCOUNT);
    calc->AddImageGradation();
    EDigitalGradationMainCalc& set = calc->m_imageGradations[0];
    set.SetNumberOfGradations(static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
      set.SetPhotoFileName(static_cast<int>(i), paths[i]);
      DigitalGradationCalcs::EDigitalGradationCalc& photo = set.GetGradation(static_cast<int>(i));
      photo.SetPhoto(paths[i], true);
      photo.m_scalePixelDistance = 100.0;
      photo.SetScaleWorldDistance(10.0);
      photo.SetRollingBallRadius(200);
    }
    return *calc;
  }

  TestSupport::TempDir m_dir;
};

}  // namespace

TEST(PhotoSet, NewSet) {
  EDigitalGradationMainCalc set;
  EXPECT_EQ(set.GetName(), "Digital Gradation Analysis");
  EXPECT_EQ(set.GetCalcType(), 7);
  EXPECT_EQ(set.m_countType, 1);
  EXPECT_EQ(set.m_correctionFactor, 2.5);
  EXPECT_FALSE(set.CheckIfImagesExist());
  const std::string block = Written(set);
  EXPECT_NE(block.find("Number of Gradations 1\n"), std::string::npos);
  EXPECT_EQ(Occurrences(block, "\nDIGITALGRADATIONCALC\n"), 1);
  EXPECT_NE(block.find("FILENAME             \"\"\n"), std::string::npos);
  EXPECT_TRUE(set.ComputeData());
  EXPECT_TRUE(set.GetParticleCount().m_transects.empty());
}

TEST(PhotoSet, PhotographCountAndIndexes) {
  EDigitalGradationMainCalc set;
  set.SetPhotoFileName(0, "a.jpg");
  set.SetNumberOfGradations(3);
  EXPECT_EQ(set.GetNumberOfGradations(), 3);
  EXPECT_EQ(set.GetPhotoFileName(2), "");
  EXPECT_EQ(set.GetGradation(2).m_countType, 1);
  set.SetPhotoFileName(1, "b.jpg");
  set.SetNumberOfGradations(1);
  // Hidden photographs are neither written nor counted.
  EXPECT_EQ(Occurrences(Written(set), "\nDIGITALGRADATIONCALC\n"), 1);
  set.SetNumberOfGradations(2);
  EXPECT_EQ(set.GetPhotoFileName(1), "b.jpg");  // reused
  for (const int count : {-1, 51}) {
    set.SetNumberOfGradations(count);
    EXPECT_EQ(set.GetNumberOfGradations(), 2);
  }
  EXPECT_THROW(set.GetGradation(7), std::out_of_range);
  EXPECT_EQ(set.GetPhotoFileName(-1), "");
  set.RemoveGradation(9);
  EXPECT_EQ(set.GetNumberOfGradations(), 2);
  set.RemoveGradation(0);
  EXPECT_EQ(set.GetNumberOfGradations(), 2);  // the hidden third comes into use
  EXPECT_EQ(set.GetPhotoFileName(0), "b.jpg");
}

TEST(PhotoSet, BlockRoundTripAndCutBlock) {
  EDigitalGradationMainCalc set;
  set.SetName("Bar \"north\" side");
  set.SetNumberOfGradations(2);
  set.SetPhotoFileName(0, "/nowhere/a.jpg");
  set.GetGradation(0).m_photoPath = "/nowhere/a.jpg";
  const std::string block = Written(set);
  ScratchFile file(block);
  EDigitalGradationMainCalc read;
  ASSERT_TRUE(read.ReadFromFile(file.get()));
  // A name is one line; its double quotes are kept as two apostrophes each.
  EXPECT_EQ(read.GetName(), "Bar ''north'' side");
  EXPECT_EQ(read.GetGuid(), set.GetGuid());
  EXPECT_EQ(Written(read), block);

  ScratchFile cut(block.substr(0, block.rfind("\nDIGITALGRADATIONCALC\n") + 30));
  EDigitalGradationMainCalc partial;
  EXPECT_FALSE(partial.ReadFromFile(cut.get()));
  EXPECT_EQ(partial.GetNumberOfGradations(), 2);
  EXPECT_EQ(partial.GetPhotoFileName(0), "/nowhere/a.jpg");
}

TEST_F(PhotoSetProjectTest, SavingCopiesPhotographsOnce) {
  const std::string first = Photo(m_dir.File("camera"), "rocks.jpg");
  const std::string second = Photo(m_dir.File("phone"), "rocks.jpg");
  ProjectWithPhotos({first, second});
  const std::string project = m_dir.File("site/creek.kvn");
  std::filesystem::create_directories(m_dir.File("site"));
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(EKorvaneProject::SaveAs(project));
  EXPECT_TRUE(messages.Messages().empty());
  const std::string images = m_dir.File("site/creek_Images");
  EXPECT_TRUE(std::filesystem::is_regular_file(images + "/rocks.jpg"));
  EXPECT_TRUE(std::filesystem::is_regular_file(images + "/rocks_2.jpg"));
  auto& set =
      EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(0, 7)->m_imageGradations[0];
  EXPECT_EQ(set.GetPhotoFileName(0), "creek_Images/rocks.jpg");
  EXPECT_EQ(set.GetPhotoFileName(1), "creek_Images/rocks_2.jpg");
  EXPECT_EQ(set.GetGradation(0).GetStageCount(), 0);  // read again from its copy

  ASSERT_TRUE(EKorvaneProject::SaveFile(project));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(images),
                          std::filesystem::directory_iterator()),
            2);
  EXPECT_EQ(set.GetPhotoFileName(0), "creek_Images/rocks.jpg");

  // Moved with its images folder, the project finds its photographs.
  std::filesystem::rename(m_dir.File("site"), m_dir.File("moved"));
  EKorvaneProject::ResetAll();
  RegisterCalculatorTypes();
  ASSERT_TRUE(EKorvaneProject::OpenFile(m_dir.File("moved/creek.kvn")));
  auto& reread =
      EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(0, 7)->m_imageGradations[0];
  EXPECT_EQ(reread.GetGradation(1).GetStageCount(), 0);
  EXPECT_TRUE(reread.ComputeAllGradations());
  EXPECT_EQ(reread.GetParticleCount().m_transects.size(), 2U);
}

TEST_F(PhotoSetProjectTest, FailedCopyIsReportedAndKeepsItsEntry) {
  ProjectWithPhotos({m_dir.File("missing/rocks.jpg")});
  TestSupport::MessageCollector messages;
  EKorvaneProject::SaveAs(m_dir.File("creek.kvn"));
  ASSERT_EQ(messages.Messages().size(), 1U);
  auto& set =
      EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(0, 7)->m_imageGradations[0];
  EXPECT_EQ(set.GetPhotoFileName(0), m_dir.File("missing/rocks.jpg"));
  EXPECT_FALSE(set.ComputeAllGradations());
}
