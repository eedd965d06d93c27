/*
 * Checks a set of digital gradation photographs: its count and indexes, its text block, how its
 * image files travel with a saved project, and how its computation reports progress and is
 * cancelled. The plain tests work on a set held in memory, while the fixture tests draw synthetic
 * photographs, place them in a calculator of the static project and reach the set again through
 * that project. Because the project is shared state, the fixture resets it around every test and
 * registers the calculator types after the reset. Helpers compare sets by their written text or by
 * their sorted particle sizes.
 */
#include "calcs/gradation/DigitalGradationMainCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "calcs/gradation/WolmanCountCalcs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "tests/common/TestSupport.h"

using DigitalGradationCalcs::EDigitalGradationMainCalc;
using KorvaneProject::EKorvaneProject;
using TestSupport::ScratchFile;

namespace {

// Returns the set's block as text, so that two sets can be compared through what they write. A
// failed write is recorded as a test failure but the contents are still returned, since a fatal
// assertion cannot be used in a function that returns a value.
std::string Written(const EDigitalGradationMainCalc& set) {
  ScratchFile file;
  EXPECT_TRUE(set.WriteToFile(file.get()));
  return file.Contents();
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  // The search resumes one character after the last hit, so matches may overlap. This matters for
  // markers that begin and end with a newline: two adjacent ones sharing that newline count as
  // two.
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
    // Registration has to follow ResetAll; the test that reopens a project repeats the same pair
    // of calls before OpenFile.
    RegisterCalculatorTypes();
  }
  void TearDown() override {
    EKorvaneProject::ResetAll();
    ProfileDatabase::ResetProfileDatabase();
  }

  // A photograph of three bright grains in a bright frame, written as PNG.
  std::string Photo(const std::string& folder, const std::string& name) {
    // An already existing folder is not an error here, which lets two photographs go into the same
    // folder.
    std::filesystem::create_directories(folder);
    cv::Mat photo(120, 160, CV_8UC3, cv::Scalar(200, 200, 200));
    // Filling 144 by 104 pixels from (8, 8) leaves a bright border 8 pixels wide on all four sides
    // of the 160 by 120 image.
    photo(cv::Rect(8, 8, 144, 104)).setTo(cv::Scalar(30, 30, 30));
    // Centres 40 pixels apart with a radius of 16 leave a dark gap between neighbours, so the
    // discs stay separate grains.
    for (const int x : {40, 80, 120}) {
      cv::circle(photo, cv::Point(x, 60), 16, cv::Scalar(200, 200, 200), cv::FILLED);
    }
    const std::string path = folder + "/" + name;
    // The file format follows the extension in the name: rocks.jpg is encoded as JPEG, a.png as
    // PNG.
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
    // The count is set before the loop so that each index used below is already in range.
    set.SetNumberOfGradations(static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
      // The path is given twice, once to the set's own list of file names and once to the
      // photograph object that loads the image.
      set.SetPhotoFileName(static_cast<int>(i), paths[i]);
      DigitalGradationCalcs::EDigitalGradationCalc& photo = set.GetGradation(static_cast<int>(i));
      photo.SetPhoto(paths[i], true);
      // A line of 100 pixels standing for 10 in gives the scale of 0.1 in per pixel.
      photo.m_scalePixelDistance = 100.0;
      photo.SetScaleWorldDistance(10.0);
      photo.m_lineMoved = true;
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
  // The single photograph of a new set has no file name, yet computing still succeeds and leaves
  // the particle count without transects.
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
  // Lowering the count hides the later entries without erasing them, which is why b.jpg is back
  // once the count rises to 2 again.
  set.SetNumberOfGradations(1);
  // Hidden photographs are neither written nor counted.
  EXPECT_EQ(Occurrences(Written(set), "\nDIGITALGRADATIONCALC\n"), 1);
  set.SetNumberOfGradations(2);
  EXPECT_EQ(set.GetPhotoFileName(1), "b.jpg");  // reused
  // A refused count leaves the previous one in force instead of being clamped to a limit.
  for (const int count : {-1, 51}) {
    set.SetNumberOfGradations(count);
    EXPECT_EQ(set.GetNumberOfGradations(), 2);
  }
  // The two getters treat a bad index differently: the photograph getter throws, while the file
  // name getter returns an empty string.
  EXPECT_THROW(set.GetGradation(7), std::out_of_range);
  EXPECT_EQ(set.GetPhotoFileName(-1), "");
  set.RemoveGradation(9);
  EXPECT_EQ(set.GetNumberOfGradations(), 2);
  // The stored entries are a.jpg, b.jpg and an unnamed third. Removing the first moves b.jpg to
  // index 0 and the unnamed one to index 1, so two remain visible.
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
  // The quotes were already replaced when the first set was written, so writing the set that was
  // read back changes nothing further.
  EXPECT_EQ(Written(read), block);

  // The marker is 22 characters long, so keeping 30 from its start ends the text 8 characters into
  // the second photograph's data.
  ScratchFile cut(block.substr(0, block.rfind("\nDIGITALGRADATIONCALC\n") + 30));
  EDigitalGradationMainCalc partial;
  EXPECT_FALSE(partial.ReadFromFile(cut.get()));
  // A failed read keeps what came before the cut: the count and the first photograph's name.
  EXPECT_EQ(partial.GetNumberOfGradations(), 2);
  EXPECT_EQ(partial.GetPhotoFileName(0), "/nowhere/a.jpg");
}

TEST_F(PhotoSetProjectTest, SavingCopiesPhotographsOnce) {
  const std::string first = Photo(m_dir.File("camera"), "rocks.jpg");
  // Both photographs share a file name but come from different folders, so the second copy needs a
  // new name, rocks_2.jpg, to avoid overwriting the first.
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
  // The stored names become relative to the project's folder, which is what lets the folder be
  // moved later.
  EXPECT_EQ(set.GetPhotoFileName(0), "creek_Images/rocks.jpg");
  EXPECT_EQ(set.GetPhotoFileName(1), "creek_Images/rocks_2.jpg");
  EXPECT_EQ(set.GetGradation(0).GetStageCount(), 0);  // read again from its copy

  // On a second save the photographs already lie in the images folder, so no further copies appear
  // and the names stay the same.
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
  // The set is fetched anew because the earlier reference belonged to the project that ResetAll
  // discarded.
  auto& reread =
      EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(0, 7)->m_imageGradations[0];
  EXPECT_EQ(reread.GetGradation(1).GetStageCount(), 0);
  EXPECT_TRUE(reread.ComputeAllGradations());
  EXPECT_EQ(reread.GetParticleCount().m_transects.size(), 2U);
}

TEST_F(PhotoSetProjectTest, FailedCopyIsReportedAndKeepsItsEntry) {
  ProjectWithPhotos({m_dir.File("missing/rocks.jpg")});
  // The collector is created after the project is built, so the one message expected below comes
  // from the save.
  TestSupport::MessageCollector messages;
  EKorvaneProject::SaveAs(m_dir.File("creek.kvn"));
  ASSERT_EQ(messages.Messages().size(), 1U);
  auto& set =
      EKorvaneProject::GetCalc<WolmanCountCalcs::EWolmanCountCalcs>(0, 7)->m_imageGradations[0];
  EXPECT_EQ(set.GetPhotoFileName(0), m_dir.File("missing/rocks.jpg"));
  // The entry still names a file that does not exist, so the computation has to report failure.
  EXPECT_FALSE(set.ComputeAllGradations());
}

namespace {

// Records what a set's computation reports, in order, and asks to cancel once the
// status text `cancelAfter` has been shown.
class RecordingProgress : public DigitalGradationCalcs::IPhotoProgress {
 public:
  // With the default empty text the recorder never asks to cancel.
  explicit RecordingProgress(std::string cancelAfter = "")
      : m_cancelAfter(std::move(cancelAfter)) {}
  void SetRange(int, int) override {}
  void SetPosition(int) override {}
  void Step() override {}
  void ShowStatus(const std::string& text) override {
    events.push_back(text);
    // The request is latched: later status texts cannot withdraw it.
    m_cancel = m_cancel || (!m_cancelAfter.empty() && text == m_cancelAfter);
  }
  bool IsCancelRequested() const override { return m_cancel; }
  void ShowPhotograph(int number, int count) override {
    // Announcements go into the same list as the status texts so their relative order can be
    // tested; the number pairs are kept apart for an exact comparison.
    events.push_back("Photograph " + std::to_string(number) + " of " + std::to_string(count));
    photographs.emplace_back(number, count);
  }

  std::vector<std::string> events;
  std::vector<std::pair<int, int>> photographs;

 private:
  std::string m_cancelAfter;
  bool m_cancel = false;
};

std::vector<double> SortedSizes(const DigitalGradationCalcs::EDigitalGradationCalc& photo) {
  const XYSeries::EXYSeries curve = photo.GetGradationCurve();
  std::vector<double> sizes;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    sizes.push_back(curve.GetYValue(i));
  }
  // Sorting makes the comparison independent of the order of points in the curve.
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

// Gives the index of the first match, or the size of the list when the event is absent, so a
// missing event fails the less-than checks.
std::ptrdiff_t PositionOf(const std::vector<std::string>& events, const std::string& event) {
  return std::find(events.begin(), events.end(), event) - events.begin();
}

}  // namespace

TEST_F(PhotoSetProjectTest, ComputingAllPhotographsReportsEachInTurn) {
  const std::string first = Photo(m_dir.File("camera"), "a.png");
  const std::string second = Photo(m_dir.File("camera"), "b.png");
  EDigitalGradationMainCalc& set = ProjectWithPhotos({first, second}).m_imageGradations[0];
  // Copied before anything is computed, so both sets start from the same input and differ only in
  // having a progress sink.
  EDigitalGradationMainCalc unreported = set;
  RecordingProgress progress;
  TestSupport::MessageCollector messages;
  ASSERT_TRUE(set.ComputeAllGradations(&progress));
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(progress.photographs, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  // The first photograph's steps all come before the second is announced.
  const std::ptrdiff_t secondAt = PositionOf(progress.events, "Photograph 2 of 2");
  EXPECT_EQ(PositionOf(progress.events, "Photograph 1 of 2"), 0);
  EXPECT_LT(PositionOf(progress.events, "Generating Results"), secondAt);
  // At least one event must follow the second announcement, showing that work on that photograph
  // was reported too.
  EXPECT_LT(secondAt, static_cast<std::ptrdiff_t>(progress.events.size()) - 1);

  // Without a sink the same sizes: each photograph's three discs of radius 16 pixels at
  // 0.1 in per pixel, 3.2 in within 2 pixels; the frame's pieces lie outside 1.5 to 6 in.
  ASSERT_TRUE(unreported.ComputeAllGradations());
  for (int photo = 0; photo < 2; ++photo) {
    const std::vector<double> sizes = SortedSizes(set.GetGradation(photo));
    EXPECT_EQ(sizes, SortedSizes(unreported.GetGradation(photo))) << photo;
    std::vector<double> discs;
    std::copy_if(sizes.begin(), sizes.end(), std::back_inserter(discs),
                 [](double size) { return size > 1.5 && size < 6.0; });
    ASSERT_EQ(discs.size(), 3U) << photo;
    for (const double disc : discs) {
      EXPECT_NEAR(disc, 3.2, 0.2) << photo;
    }
  }
  EXPECT_EQ(set.GetParticleCount().m_transects.size(), 2U);
  EXPECT_EQ(set.GetParticleCount().m_d50, unreported.GetParticleCount().m_d50);
  EXPECT_EQ(set.GetGradation(1).GetStageCount(), -1);  // images released
}

TEST_F(PhotoSetProjectTest, CancelAfterTheFirstPhotographLeavesTheRestUncomputed) {
  const std::string first = Photo(m_dir.File("camera"), "a.png");
  const std::string second = Photo(m_dir.File("camera"), "b.png");
  EDigitalGradationMainCalc& set = ProjectWithPhotos({first, second}).m_imageGradations[0];
  // This text is first shown while photograph 1 is processed. That photograph still gets its
  // curve, and the run stops before photograph 2 is announced.
  RecordingProgress progress("Generating Results");
  EXPECT_FALSE(set.ComputeAllGradations(&progress));
  EXPECT_EQ(progress.photographs, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_GT(set.GetGradation(0).GetGradationCurve().GetNumPoints(), 0);
  EXPECT_EQ(set.GetGradation(1).GetGradationCurve().GetNumPoints(), 0);
  EXPECT_EQ(set.GetGradation(1).GetStageCount(), 0);  // as read, never computed
  // The pooled count is not made from a cancelled run.
  EXPECT_TRUE(set.GetParticleCount().m_transects.empty());
}
