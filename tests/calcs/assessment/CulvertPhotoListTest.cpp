// The photographs of a culvert assessment: the list, its block, and the copies made when
// the project is saved and the paths resolved when it is read. Every case runs in
// temporary folders, with the working folder elsewhere.
#include "calcs/assessment/CulvertPhotoList.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/CardReadReport.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/assessment/AssessmentFixture.h"
#include "tests/common/BlockText.h"

using culvert_assessment::ECulvertAssessmentCalc;
using culvert_assessment::ECulvertPhotoList;
using KorvaneProject::EKorvaneProject;

namespace {

// Keeps the project and the photographs in two separate temporary folders, so a path that resolves
// beside the project can do so only because the photograph was copied there, or because a test put
// a file there.
class CulvertPhotoListTest : public TestSupport::AssessmentFixture {
 protected:
  void SetUp() override {
    // The base fixture has to be ready before this one adds its folders and files.
    AssessmentFixture::SetUp();
    ASSERT_EQ(::mkdir(m_jobs.File("Jobs").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(m_pictures.File("Pics").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(m_pictures.File("Other").c_str(), 0700), 0);
    // Both files are called inlet.jpg but hold different words, so a test can tell from the
    // content which of them a copy was made from. The bytes are no real image: saving copies them
    // without looking inside.
    TestSupport::WriteWholeFile(Picture("Pics/inlet.jpg"), "inlet photograph");
    TestSupport::WriteWholeFile(Picture("Other/inlet.jpg"), "another inlet");
  }

  std::string Project() const { return m_jobs.File("Jobs/Bridge12.kvn"); }
  // The images folder takes the project file's name without its extension, followed by _Images,
  // and stands beside it. SetUp does not make it; a save that copies a photograph does.
  std::string Images() const { return m_jobs.File("Jobs/Bridge12_Images"); }
  std::string Picture(const std::string& name) const { return m_pictures.File(name); }

  // A project holding one assessment whose photos have these paths, saved as Bridge12.
  ECulvertAssessmentCalc* SaveWithPhotos(const std::vector<std::string>& paths) {
    // A new list already has six places, so up to six paths fit without AddPhoto. SetPhotoPath
    // refuses an index beyond the list.
    ECulvertAssessmentCalc* calc = AddAssessment();
    for (std::size_t i = 0; i < paths.size(); ++i) {
      calc->m_data.m_photos.SetPhotoPath(static_cast<int>(i), paths[i]);
    }
    EXPECT_TRUE(EKorvaneProject::SaveAs(Project()));
    return calc;
  }

  // Looks the assessment up in the project on each call, so it can be used after the project was
  // reset and reopened, when a pointer kept from before is no longer valid. Both the assessment
  // and the photograph must exist.
  static std::string PhotoPath(int calcIndex, int photo) {
    return EKorvaneProject::GetCalc<ECulvertAssessmentCalc>(calcIndex, ZovCalcs::CULVERTASSESSMENT)
        ->m_data.m_photos.GetPhotos()[photo]
        .m_path;
  }

  TestSupport::TempDir m_jobs;
  TestSupport::TempDir m_pictures;
};

// A new list holds six photographs, so the added one gets index 6 and index 7 is the first
// outside.
TEST_F(CulvertPhotoListTest, ListOperationsRefuseIndexesOutsideTheList) {
  ECulvertPhotoList photos;
  photos.AddPhoto("Barrel", "b.jpg");
  EXPECT_EQ(photos.GetCount(), 7);
  EXPECT_TRUE(photos.SetPhotoPath(0, "a.jpg"));
  EXPECT_TRUE(photos.SetDescription(6, "Barrel inside"));
  EXPECT_FALSE(photos.SetPhotoPath(7, "x.jpg"));
  EXPECT_FALSE(photos.SetDescription(-1, "x"));
  EXPECT_FALSE(photos.RemovePhoto(7));
  // Removing index 1 moves the later photographs down by one: Roadway(ahead) goes from 2 to 1 and
  // the renamed barrel from 6 to 5.
  EXPECT_TRUE(photos.RemovePhoto(1));
  ASSERT_EQ(photos.GetCount(), 6);
  EXPECT_EQ(photos.GetPhotos()[0].m_path, "a.jpg");
  EXPECT_EQ(photos.GetPhotos()[1].m_description, "Roadway(ahead)");
  EXPECT_EQ(photos.GetPhotos()[5].m_description, "Barrel inside");
  EXPECT_TRUE(photos.HasAnyPath());
  EXPECT_FALSE(ECulvertPhotoList().HasAnyPath());
}

// After the save the path in memory is relative to the project's folder, the same text as on the
// card. Opening the project turns it into a full path.
TEST_F(CulvertPhotoListTest, SaveCopiesIntoTheImagesFolderAndReadingResolvesTheCopy) {
  const TestSupport::MessageCollector messages;
  SaveWithPhotos({Picture("Pics/inlet.jpg")});
  EXPECT_EQ(TestSupport::ReadWholeFile(Images() + "/inlet.jpg"), "inlet photograph");
  EXPECT_EQ(PhotoPath(0, 0), "Bridge12_Images/inlet.jpg");
  const std::string saved = TestSupport::ReadWholeFile(Project());
  EXPECT_NE(saved.find("PATH                 \"Bridge12_Images/inlet.jpg\""), std::string::npos);
  // A save that copied what it was given says nothing.
  EXPECT_TRUE(messages.Messages().empty());

  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(Project()));
  EXPECT_EQ(PhotoPath(0, 0), Images() + "/inlet.jpg");

  // A card written on Windows reads the same.
  std::string windows = saved;
  // The stored path has 25 characters, 15 for the folder, the separator and 9 for the file, and
  // the replacement is equally long because the doubled backslash is one character.
  windows.replace(windows.find("Bridge12_Images/inlet.jpg"), 25, "Bridge12_Images\\inlet.jpg");
  TestSupport::WriteWholeFile(Project(), windows);
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(Project()));
  EXPECT_EQ(PhotoPath(0, 0), Images() + "/inlet.jpg");
}

// The photograph already lies in the images folder at the second and third save, so it must be
// recognised there and not copied over itself or under a new number.
TEST_F(CulvertPhotoListTest, SecondSaveCopiesNothing) {
  SaveWithPhotos({Picture("Pics/inlet.jpg")});
  // The word struct is needed because stat is also the name of the function.
  struct stat before {};
  ASSERT_EQ(::stat((Images() + "/inlet.jpg").c_str(), &before), 0);
  const TestSupport::MessageCollector messages;
  ASSERT_TRUE(EKorvaneProject::SaveFile(Project()));
  // Reopening changes the path in memory from the relative to the full one. The save after it must
  // recognise the copy in that form too.
  EKorvaneProject::ResetAll();
  ASSERT_TRUE(EKorvaneProject::OpenFile(Project()));
  ASSERT_TRUE(EKorvaneProject::SaveFile(Project()));
  struct stat after {};
  ASSERT_EQ(::stat((Images() + "/inlet.jpg").c_str(), &after), 0);
  // An unchanged inode shows that the file was not replaced by a new one with the same content.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(TestSupport::ReadWholeFile(Images() + "/inlet.jpg"), "inlet photograph");
  EXPECT_EQ(TestSupport::ReadWholeFile(Project()).find("inlet_2"), std::string::npos);
  EXPECT_TRUE(messages.Messages().empty());
}

// The first photograph keeps its name and the second gets _2 before the extension, so neither copy
// overwrites the other. The contents prove that each path leads to its own picture.
TEST_F(CulvertPhotoListTest, SameFileNameFromAnotherFolderIsNumbered) {
  SaveWithPhotos({Picture("Pics/inlet.jpg"), Picture("Other/inlet.jpg")});
  EXPECT_EQ(PhotoPath(0, 0), "Bridge12_Images/inlet.jpg");
  EXPECT_EQ(PhotoPath(0, 1), "Bridge12_Images/inlet_2.jpg");
  EXPECT_EQ(TestSupport::ReadWholeFile(Images() + "/inlet.jpg"), "inlet photograph");
  EXPECT_EQ(TestSupport::ReadWholeFile(Images() + "/inlet_2.jpg"), "another inlet");
}

// The save says in one message every copy it could not make, and why.
TEST_F(CulvertPhotoListTest, RefusedAndMissingSourcesAreSaidOnceAndKeepTheirPaths) {
  const std::string pipe = Picture("pipe.jpg");
  // Opening a pipe that has no writer would block, so the save has to tell from the kind of file
  // that it cannot be copied.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Five sources that cannot be copied: the parent folder, a folder with and without the closing
  // slash, a missing file and a pipe.
  const std::vector<std::string> paths = {"..", Picture("Pics/"), Picture("Pics"),
                                          Picture("Pics/gone.jpg"), pipe};
  const TestSupport::MessageCollector messages;
  ECulvertAssessmentCalc* calc = AddAssessment();
  // The name is set before the save because the message quotes it; this is why SaveWithPhotos is
  // not used here.
  calc->SetName("Bridge 12 culvert");
  for (std::size_t i = 0; i < paths.size(); ++i) {
    calc->m_data.m_photos.SetPhotoPath(static_cast<int>(i), paths[i]);
  }
  // The save goes on.
  EXPECT_TRUE(EKorvaneProject::SaveAs(Project()));
  ASSERT_EQ(messages.Messages().size(), 1u);
  const std::string& text = messages.Messages()[0].text;
  // rfind with position 0 tests whether the message begins with this text, without searching
  // further.
  EXPECT_EQ(text.rfind("These photographs were not copied into " + Images() + ":\n", 0), 0u)
      << text;
  // The message counts photographs from 1, so index 3 is photograph 4, and the description follows
  // in brackets.
  EXPECT_NE(text.find("\nBridge 12 culvert, photograph 4 (Roadway(back)): " + paths[3] +
                      " (the file is not found)"),
            std::string::npos)
      << text;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // A path that could not be copied stays as it was, so the user's choice is not lost.
    EXPECT_EQ(calc->m_data.m_photos.GetPhotos()[i].m_path, paths[i]);
    EXPECT_NE(text.find(paths[i] + " ("), std::string::npos) << paths[i];
  }
}

// Opening says in one message every photograph whose file is missing; a photograph that
// is found, or has no path, is not named.
TEST_F(CulvertPhotoListTest, OpeningSaysOnceWhichPhotographsAreMissing) {
  TestSupport::WriteWholeFile(Picture("Pics/outlet.jpg"), "outlet photograph");
  // The third photograph has no path, so it must not be reported. The second is stored as
  // inlet_2.jpg because the first took the name.
  ECulvertAssessmentCalc* calc = SaveWithPhotos(
      {Picture("Pics/inlet.jpg"), Picture("Other/inlet.jpg"), "", Picture("Pics/outlet.jpg")});
  // Without a description the message leaves out the brackets, as its last line shows.
  calc->m_data.m_photos.SetDescription(3, "");
  ASSERT_TRUE(EKorvaneProject::SaveFile(Project()));
  // The copies are deleted behind the project's back, while the first one stays in place.
  ASSERT_EQ(::unlink((Images() + "/inlet_2.jpg").c_str()), 0);
  ASSERT_EQ(::unlink((Images() + "/outlet.jpg").c_str()), 0);
  // The name is copied now because the reset removes the assessment it belongs to.
  const std::string name = calc->GetName();
  EKorvaneProject::ResetAll();
  const TestSupport::MessageCollector messages;
  ASSERT_TRUE(EKorvaneProject::OpenFile(Project()));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The files of these photographs are missing:\n" + name +
                ", photograph 2 (Outlet): Bridge12_Images/inlet_2.jpg\n" + name +
                ", photograph 4: Bridge12_Images/outlet.jpg");
  // The photograph that is found gets its full path, and the missing one keeps the relative path
  // from the file.
  EXPECT_EQ(PhotoPath(0, 0), Images() + "/inlet.jpg");
  EXPECT_EQ(PhotoPath(0, 1), "Bridge12_Images/inlet_2.jpg");
}

TEST_F(CulvertPhotoListTest, PhotoWhoseFileIsGoneKeepsItsStoredPath) {
  // Setting the path is enough to give relative paths a folder to start from; no project file
  // needs to exist.
  EKorvaneProject::SetPath(Project());
  const std::string pipe = m_jobs.File("Jobs/pipe.jpg");
  // The pipe stands exactly where pipe.jpg would resolve, so this shows that existing is not
  // enough: a pipe counts as missing.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string block =
      "PHOTOS\nPHOTO\nNAME \"Inlet\"\nPATH \"Bridge12_Images\\gone.jpg\"\nENDPHOTO\n"
      "PHOTO\nNAME \"Pipe\"\nPATH \"pipe.jpg\"\nENDPHOTO\nENDPHOTOS\n";
  ECulvertPhotoList photos;
  ASSERT_TRUE(BlockText::Read(block, photos));
  ASSERT_EQ(photos.GetCount(), 2);
  EXPECT_EQ(photos.GetPhotos()[0].m_path, "Bridge12_Images\\gone.jpg");
  EXPECT_EQ(photos.GetPhotos()[1].m_path, "pipe.jpg");
  // A relink that finds nothing changes nothing, so the card is written back as it was read,
  // backslash included. Only the resolved path, asked for separately, is empty.
  photos.RelinkImages();
  EXPECT_EQ(photos.GetPhotos()[0].m_path, "Bridge12_Images\\gone.jpg");
  EXPECT_EQ(photos.GetResolvedPath(0), "");
  EXPECT_NE(BlockText::Written(photos).find("PATH                 \"Bridge12_Images\\gone.jpg\""),
            std::string::npos);
}

TEST_F(CulvertPhotoListTest, RelinkFindsAPhotoBesideThePreviousProjectPath) {
  // The second SetPath makes the first path the previous one. Old.kvn itself does not exist; its
  // folder is what matters, since inlet.jpg lies there and not beside the new project.
  EKorvaneProject::SetPath(Picture("Pics/Old.kvn"));
  EKorvaneProject::SetPath(Project());
  ECulvertPhotoList photos;
  photos.SetPhotoPath(0, "inlet.jpg");
  EXPECT_EQ(photos.GetResolvedPath(0), Picture("Pics/inlet.jpg"));
  photos.RelinkImages();
  EXPECT_EQ(photos.GetPhotos()[0].m_path, Picture("Pics/inlet.jpg"));
  // A photograph without a path is left empty and not joined to a folder.
  EXPECT_EQ(photos.GetPhotos()[1].m_path, "");
}

// Save As keeps the project's old path as the previous path: a photograph that could not
// be copied beside the new file (a file stands where its images folder would go) is still
// found beside the old one, and again when the project is reopened from the new folder.
TEST_F(CulvertPhotoListTest, PhotographsResolveAfterSaveAsToANewFolderAndReopening) {
  SaveWithPhotos({Picture("Pics/inlet.jpg")});
  ASSERT_EQ(PhotoPath(0, 0), "Bridge12_Images/inlet.jpg");
  ASSERT_EQ(::mkdir(m_jobs.File("New").c_str(), 0700), 0);
  // A plain file under the name of the images folder makes it impossible to create that folder.
  TestSupport::WriteWholeFile(m_jobs.File("New/Copy_Images"), "not a folder");
  const std::string copy = m_jobs.File("New/Copy.kvn");
  {
    const TestSupport::MessageCollector messages;
    ASSERT_TRUE(EKorvaneProject::SaveAs(copy));
    ASSERT_EQ(messages.Messages().size(), 1u);
    // The wording is singular when one photograph was not copied.
    EXPECT_NE(messages.Messages()[0].text.find("This photograph was not copied"),
              std::string::npos);
  }
  EXPECT_EQ(EKorvaneProject::GetPath(), copy);
  EXPECT_EQ(EKorvaneProject::GetPreviousPath(), Project());
  const auto* calc =
      EKorvaneProject::GetCalc<ECulvertAssessmentCalc>(0, ZovCalcs::CULVERTASSESSMENT);
  // The path is still relative and names Bridge12_Images, which does not exist in the new folder,
  // so it resolves through the previous path.
  EXPECT_EQ(calc->m_data.m_photos.GetResolvedPath(0), Images() + "/inlet.jpg");

  // The assessment is removed before opening, so index 0 below is the one read from the copy.
  EKorvaneProject::DeleteAllCalcs();
  ASSERT_TRUE(EKorvaneProject::OpenFile(copy));
  EXPECT_EQ(EKorvaneProject::GetPreviousPath(), Project());
  EXPECT_EQ(PhotoPath(0, 0), Images() + "/inlet.jpg");
}

// Reading replaces the six photographs of a new list, even by none. The last read fails: its PATH
// card comes before a PHOTO and the closing card is missing.
TEST_F(CulvertPhotoListTest, EmptyPhotosBlockReadsIntoAnEmptyList) {
  ECulvertPhotoList photos;
  ASSERT_TRUE(BlockText::Read("PHOTOS\nENDPHOTOS\n", photos));
  EXPECT_EQ(photos.GetCount(), 0);
  EXPECT_EQ(BlockText::Written(photos), "\nPHOTOS\nENDPHOTOS\n");
  EXPECT_FALSE(BlockText::Read("PHOTOS\nPATH \"a.jpg\"\n", photos));
}

// A card before the first PHOTO belongs to no photograph: it is noted and skipped, the
// photographs after it are read, and the block is incomplete.
TEST_F(CulvertPhotoListTest, CardBeforeTheFirstPhotoIsNotedAndTheRestRead) {
  KeywordCards::CardReadReport report;
  ECulvertPhotoList photos;
  {
    // Problems go to this report while the scope lives. It ends before the report is examined.
    KeywordCards::CardReadReport::Scope scope(report);
    EXPECT_FALSE(BlockText::Read(
        "PHOTOS\nNAME \"Stray\"\nPHOTO\nNAME \"Pipe\"\nPATH \"\"\nENDPHOTO\nENDPHOTOS\n", photos));
  }
  ASSERT_EQ(photos.GetCount(), 1);
  EXPECT_EQ(photos.GetPhotos()[0].m_description, "Pipe");
  EXPECT_EQ(report.Problems(), std::vector<std::string>{
                                   "NAME \"Stray\" stands before the first PHOTO and is skipped."});
}

}  // namespace
