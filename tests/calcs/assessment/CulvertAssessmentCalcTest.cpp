// The culvert assessment calculator: construction, its block and the saved replacement
// profile.
#include "calcs/assessment/CulvertAssessmentCalc.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "calcs/assessment/AssessmentReferenceCases.h"
#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "tests/calcs/assessment/AssessmentFixture.h"
#include "tests/common/BlockText.h"

using culvert_assessment::ECulvertAssessmentCalc;
using KorvaneProject::EKorvaneProject;

namespace {

// The tests drive the calculator through its text block: a calculator is written to a string, read
// back from one, or read inside a whole project, and its fields and results are then compared. The
// base fixture gives each test registered calculator types and a profile database with the
// built-in profile in use. UseProfile adds a profile and selects it at once, so a test that calls
// it between a write and a read, or between two computations, changes the list that a stored
// replacement profile index refers to.
class CulvertAssessmentCalcTest : public TestSupport::AssessmentFixture {
 protected:
  static std::string Written(const ECulvertAssessmentCalc& calc) {
    return BlockText::Written(calc);
  }
  // Wraps the blocks in the project's first and last lines so that they pass through the project
  // reader rather than the calculator's own. Reading adds to the calculators already in the
  // project: after a second call the new assessment is at index 1.
  static bool ReadProject(const std::string& blocks) {
    TestSupport::ScratchFile file("KORVANEPROJECT\n" + blocks + "ENDOFFILE\n");
    return EKorvaneProject::Read(file.get());
  }
  static ECulvertAssessmentCalc* Assessment(int index) {
    return EKorvaneProject::GetCalc<ECulvertAssessmentCalc>(index, ZovCalcs::CULVERTASSESSMENT);
  }
};

// The blank lines belong to the expected bytes. Keywords are padded to 20 columns and followed by
// one space; a longer keyword gets the single space alone.
std::string PhotoGroup(const std::string& name) {
  return "\nPHOTO\nNAME                 \"" + name + "\"\nPATH                 \"\"\n\nENDPHOTO\n";
}

// The block of a new assessment dated 40970.5, under the built-in profile.
std::string NewBlock() {
  // The text is compared byte for byte, so keyword spelling, group order and number format all
  // count. Not every default is zero: NOOFBARRELS starts at 1 and WATERPRESENT at 2.
  std::string block =
      "CULVERTASSESSMENTCALC\n"
      "CULVERTASSESSMENTNAME \"Culvert Assessment Analysis\"\n"
      "REPLACEMENTPROFILEINDEX 0\n"
      "REPLACEMENTPROFILENAME \"Standard (read-only)\"\n"
      "\nASSESSOR\n"
      "NOTESBY              \"\"\nDATETIME             40970.500000\n"
      "PROJECT              \"\"\nMEASUREMENTSBY       \"\"\nENDASSESSOR\n"
      "\nSITEINFO\n"
      "FACILITYLOCATION     \"\"\nLATITUDE             \"\"\nLONGITUDE            \"\"\n"
      "MILEPOST             \"\"\nPROJECTSTATION       \"\"\nGPSROADCLWAYPOINTNO  0\n"
      "NAMEDWATERWAY        \"\"\nDIRECTIONOFFLOW      \"\"\nENDSITEINFO\n"
      "\nCULVERTINFO\n"
      "NOOFBARRELS          1\nBARRELLENGTH         0.000000\nBARRELSLOPE          0\n"
      "SKEW                 0.000000\nUPSTREAMCOVER        0.000000\n"
      "DOWNSTREAMCOVER      0.000000\nBARRELSHAPE          0\nSPAN                 0.000000\n"
      "RISE                 0.000000\nMATERIAL             0\nUPSTREAMAPPURTENANCE 0\n"
      "DOWNSTREAMAPPURTENANCE 0\nWATERPRESENT         2\nWATERDEPTH           0.000000\n"
      "FLOWVELOCITY         0.000000\nPOSSIBLEAOPFISHPASSAGE 0\nUTILITIESPRESENT     0\n"
      "UTILTIESLIST         \"\"\nPOSSIBLEHISTORICFEATURES 0\nOPENBOTTOM           0\n"
      "ENDCULVERTINFO\n"
      "\nCULVERTCONDITION\n"
      "INVERTDETERIORATION  0\nJOINTSEAM            0\nCORROSIONCHEMICAL    0\n"
      "CROSSSECTIONDEFORM   0\nCRACKING             0\nLINERWALL            0\n"
      "MORTARMASONRY        0\nROTMARINEBORERS      0\nHEADWALLWINGWALL     0\n"
      "APRON                0\nFLAREDENDSECTION     0\nPIPEEND              0\n"
      "SCOURPROTECTION      0\nENDCULVERTCONDITION\n"
      "\nCULVERTPERFORMANCE\n"
      "LV1VEGITATIONBLOCK   0\nLV1SEDIMENTBLOCK     0\nLV1BUOYANCYCRUSH     0\n"
      "LV1POORCHANNELALIGN  0\nLV1FREQUENTOVERTOP   0\nLV1OUTLETSCOUR       0\n"
      "LV2EMBANKMENTPIPING  0\nLV2HEADCUT           0\nLV2CHANNELDEGRADATION 0\n"
      "LV2EMBANKMENTSLOPEINSTABILITY 0\nLV2SEDIMENTBLOCKTHIRD 0\n"
      "LV2SEDIMENTBLOCKTREEQUATER 0\nLV2NOACCESS          0\nLV2ENDSBURIED        0\n"
      "LV2SUBMERGED         0\nLV2AGRESSIVEABRASION 0\nLV2AGRESSIVECORROSION 0\n"
      "LV2AGRESSIVECHEMICAL 0\nLV2EXPOSEDFOOTING    0\nENDCULVERTPERFORMANCE\n"
      "\nPHOTOS\n";
  // A new assessment already holds these six photographs, in this order and with empty paths.
  for (const char* name :
       {"Inlet", "Outlet", "Roadway(ahead)", "Roadway(back)", "View Downstream", "View Upstream"}) {
    block += PhotoGroup(name);
  }
  block +=
      "ENDPHOTOS\n"
      "\nNOTES\nNOTE                 \"\"\nENDNOTES\n"
      "\nFURTHERINFO\n"
      "SIMPLEMAINTANCEALLOWACCESS 0\nIMMINENTCOLLAPSE     0\nOTHERLININGINPROJECT 0\n"
      "EXTENSIVEEMBANKMENTDAMAGE 0\nLININGACCESSAVAILABLE 0\nMOSTOFBARRELCRIT     0\n"
      "EMBANKMENTSOILLOSS   0\nSCOURORUNDERMINING   0\nAPPURTENANCEROTATEDORDISPLACED 0\n"
      "CRACKINGSPALLING     0\nMOSTSCOURPROTECTIONPOOR 0\nMOSTAPPURTENANCECRACKING 0\n"
      "EMBANKMENTREQUIRESREPAIR 0\nACCESSAVAILABLETRENCHLESS 0\nOTHERTRENCHLESSINPROJECT 0\n"
      "TEMPLANECLOSEALLOWED 0\nENDFURTHERINFO\n"
      "ENDCULVERTASSESSMENTCALC\n";
  return block;
}

TEST_F(CulvertAssessmentCalcTest, NewAssessmentTakesTheDefaultReplacementProfile) {
  // The profile has to be in use before the assessment is added, because the default is taken at
  // creation. Default index 1 picks "District 4" with 42 in, not the first entry with 30 in.
  UseProfile("Two entries", {"Small pipes", "District 4"}, {30, 42}, 1);
  ECulvertAssessmentCalc* calc = AddAssessment();
  ASSERT_NE(calc, nullptr);
  EXPECT_EQ(calc->GetName(), "Culvert Assessment Analysis");
  // The type is compared with a plain number, so renumbering the calculator types fails here.
  EXPECT_EQ(calc->GetCalcType(), 9);
  ASSERT_EQ(calc->m_data.m_photos.GetCount(), 6);
  EXPECT_EQ(calc->m_data.m_photos.GetPhotos()[4].m_description, "View Downstream");
  // The six initial photographs have empty paths, so there is no image to find.
  EXPECT_FALSE(calc->CheckIfImagesExist());
  EXPECT_EQ(calc->m_data.m_replacementProfileIndex, 1);
  EXPECT_EQ(calc->m_data.m_replacementProfile.m_name, "District 4");
  EXPECT_EQ(calc->m_data.m_replacementProfile.m_maxSmallPipeSize, 42);
  // This flag starts as true, unlike the FURTHERINFO values in NewBlock, which all start at 0.
  EXPECT_TRUE(calc->m_data.m_furtherInfo.m_openTrench);
  // A second one is named uniquely by the project.
  EXPECT_EQ(AddAssessment()->GetName(), "Culvert Assessment Analysis 2");
}

TEST_F(CulvertAssessmentCalcTest, NewBlockByteForByte) {
  ECulvertAssessmentCalc calc;
  // A fixed date makes the output repeatable; it must match the DATETIME card in NewBlock.
  calc.m_data.m_assessor.m_dateTime.value = 40970.5;
  EXPECT_EQ(Written(calc), NewBlock());
  // The identifier of the calculator is not part of its block.
  EXPECT_EQ(Written(calc).find("GUID"), std::string::npos);
}

TEST_F(CulvertAssessmentCalcTest, ReferenceRecordWithANoteRoundTripsByteForByte) {
  ECulvertAssessmentCalc calc;
  culvert_assessment::FillReferenceCase1(calc.m_data);
  // The fraction .636111 of a day is 915.99984 minutes, just short of 15:16. The expected "3:16
  // PM" therefore holds only if the time text rounds to the minute; cutting off the seconds would
  // give 3:15.
  calc.m_data.m_assessor.m_dateTime.value = 40970.636111;
  // The note combines a line break, a double quote and letters outside ASCII. Double quotes
  // delimit text in the block, so the one after 36 is written as two apostrophes.
  calc.m_data.m_assessmentNotes =
      "Long. joint @ invert & joints need repair.\nRise 36\" at the inlet; Ødegård's café.";
  calc.m_data.m_photos.AddPhoto("Barrel", "");
  const std::string first = Written(calc);
  EXPECT_NE(first.find("Rise 36'' at the inlet; Ødegård's café.\""), std::string::npos);
  ECulvertAssessmentCalc read;
  ASSERT_TRUE(BlockText::Read(first, read));
  // The line break comes back unchanged, but the double quote does not: the note read is the one
  // with two apostrophes.
  EXPECT_EQ(read.m_data.m_assessmentNotes,
            "Long. joint @ invert & joints need repair.\nRise 36'' at the inlet; Ødegård's café.");
  EXPECT_EQ(read.m_data.m_photos.GetCount(), 7);
  EXPECT_EQ(read.m_data.m_assessor.GetTimeText(), "3:16 PM");
  // Because the first write replaces the double quote, the round trip is judged by writing again
  // and comparing the two blocks, not by comparing with the original note.
  EXPECT_EQ(Written(read), first);
}

TEST_F(CulvertAssessmentCalcTest, FailedWriteIsReported) {
  // A stream opened for reading only refuses every write.
  std::FILE* readOnly = std::fopen(TestSupport::TestDataPath("keyword_tables.csv").c_str(), "r");
  ASSERT_NE(readOnly, nullptr);
  const ECulvertAssessmentCalc calc;
  EXPECT_FALSE(calc.WriteToFile(readOnly));
  // The photographs and the further information are also written on their own, so each group must
  // report the failure itself.
  EXPECT_FALSE(calc.m_data.m_photos.WriteToFile(readOnly));
  EXPECT_FALSE(calc.m_data.m_furtherInfo.WriteToFile(readOnly));
  std::fclose(readOnly);
}

// An absent group leaves the constructor's values in place, here six photographs and a water
// setting of 2. The unknown keyword SOMETHINGNEW is passed over without making the read fail.
TEST_F(CulvertAssessmentCalcTest, MissingGroupsKeepTheirDefaults) {
  ECulvertAssessmentCalc calc;
  ASSERT_TRUE(
      BlockText::Read("CULVERTASSESSMENTCALC\nCULVERTASSESSMENTNAME \"Bridge 12\"\n"
                      "CULVERTCONDITION\nAPRON 3\nENDCULVERTCONDITION\n"
                      "SOMETHINGNEW 5\nENDCULVERTASSESSMENTCALC\n",
                      calc));
  EXPECT_EQ(calc.GetName(), "Bridge 12");
  EXPECT_EQ(calc.m_data.m_condition.m_apron, 3);
  EXPECT_EQ(calc.m_data.m_photos.GetCount(), 6);
  EXPECT_EQ(calc.m_data.m_culvertInfo.m_waterPresent, 2);
  EXPECT_EQ(calc.m_data.m_replacementProfile.m_name, "Standard (read-only)");
}

TEST_F(CulvertAssessmentCalcTest, BlockWithoutItsEndIsIncomplete) {
  ECulvertAssessmentCalc calc;
  EXPECT_FALSE(BlockText::Read("CULVERTASSESSMENTCALC\nCULVERTASSESSMENTNAME \"Cut\"\n", calc));
  // A failed read does not roll back: values read before the text ran out stay in the calculator.
  EXPECT_EQ(calc.GetName(), "Cut");
}

TEST_F(CulvertAssessmentCalcTest, NameBeforeTheFirstPhotoMakesTheProjectIncomplete) {
  const TestSupport::MessageCollector messages;
  // The NAME card stands inside PHOTOS before any PHOTO has opened, so there is no photograph for
  // it to name. The read returns false, yet the assessment is still added to the project.
  EXPECT_FALSE(
      ReadProject("CULVERTASSESSMENTCALC\nCULVERTASSESSMENTNAME \"Odd photos\"\n"
                  "PHOTOS\nNAME \"Inlet\"\nPHOTO\nPATH \"\"\nENDPHOTO\nENDPHOTOS\n"
                  "FURTHERINFO\nIMMINENTCOLLAPSE 2\nENDFURTHERINFO\nENDCULVERTASSESSMENTCALC\n"));
  ASSERT_EQ(EKorvaneProject::GetNumCalcs(), 1);
  ECulvertAssessmentCalc* calc = Assessment(0);
  ASSERT_NE(calc, nullptr);
  // The block is read to its end: the groups after the photographs are not lost.
  EXPECT_EQ(calc->m_data.m_furtherInfo.m_imminentCollapse, 2);
  // A PHOTOS group that is present but empty removes the six initial photographs, whereas a block
  // without the group keeps them.
  EXPECT_TRUE(ReadProject("CULVERTASSESSMENTCALC\nPHOTOS\nENDPHOTOS\nENDCULVERTASSESSMENTCALC\n"));
  EXPECT_EQ(Assessment(1)->m_data.m_photos.GetCount(), 0);
}

TEST_F(CulvertAssessmentCalcTest, SavedReplacementProfileSurvivesAnotherDefault) {
  UseProfile("Districts", {"Small pipes", "District 4", "District 7"}, {30, 42, 54}, 0);
  ECulvertAssessmentCalc calc;
  // Only the index is set here. The name on the card is looked up from it in the profile in use,
  // which gives "District 7".
  calc.m_data.m_replacementProfileIndex = 2;
  const std::string block = Written(calc);
  EXPECT_NE(block.find("REPLACEMENTPROFILEINDEX 2\nREPLACEMENTPROFILENAME \"District 7\"\n"),
            std::string::npos);
  // The same profile with another default, and the entries moved: the name wins.
  const TestSupport::MessageCollector messages;
  // "District 7" moves from index 2 to index 0. Following the saved index 2 would pick "District
  // 4" with 42 in; following the name gives index 0 and 54 in.
  UseProfile("Districts moved", {"District 7", "Small pipes", "District 4"}, {54, 30, 42}, 2);
  ECulvertAssessmentCalc read;
  ASSERT_TRUE(BlockText::Read(block, read));
  EXPECT_EQ(read.m_data.m_replacementProfileIndex, 0);
  EXPECT_EQ(read.m_data.m_replacementProfile.m_maxSmallPipeSize, 54);
  // A name found at another index is not worth a warning.
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(CulvertAssessmentCalcTest, UnknownReplacementProfileFallsBackWithOneWarning) {
  UseProfile("Districts", {"Small pipes", "District 4"}, {30, 42}, 1);
  const TestSupport::MessageCollector messages;
  ECulvertAssessmentCalc read;
  ASSERT_TRUE(
      BlockText::Read("CULVERTASSESSMENTCALC\nCULVERTASSESSMENTNAME \"Bridge 12\"\n"
                      "REPLACEMENTPROFILEINDEX 0\nREPLACEMENTPROFILENAME \"Renamed\"\n"
                      "ENDCULVERTASSESSMENTCALC\n",
                      read));
  // The saved index 0 exists in this list but is not used, since the name "Renamed" matches no
  // entry. The default, index 1, is taken instead.
  EXPECT_EQ(read.m_data.m_replacementProfileIndex, 1);
  EXPECT_EQ(read.m_data.m_replacementProfile.m_name, "District 4");
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The culvert replacement profile \"Renamed\" of \"Bridge 12\" is not in the current "
            "profile; the default replacement profile is used.");
  // An older block without the cards takes the default without a word.
  ECulvertAssessmentCalc older;
  ASSERT_TRUE(BlockText::Read("CULVERTASSESSMENTCALC\nENDCULVERTASSESSMENTCALC\n", older));
  EXPECT_EQ(older.m_data.m_replacementProfileIndex, 1);
  // The count is still the one from the first read, so the second added no message.
  EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(CulvertAssessmentCalcTest, IndexOutsideTheListIsReplacedInComputeAndCard) {
  UseProfile("Three", {"A", "B", "C"}, {30, 42, 54}, 0);
  ECulvertAssessmentCalc calc;
  // Index 2 is valid among three entries and falls outside the list once the two-entry profile is
  // selected.
  calc.m_data.m_replacementProfileIndex = 2;
  UseProfile("Two", {"D", "E"}, {60, 66}, 1);
  // Writing takes the calculator as const, so the card must show the default entry "E" without a
  // computation having run first.
  EXPECT_NE(Written(calc).find("REPLACEMENTPROFILEINDEX 1\nREPLACEMENTPROFILENAME \"E\"\n"),
            std::string::npos);
  // Compute stores the replacement index in the data and refreshes the copied thresholds: index 1,
  // 66 in.
  calc.Compute();
  EXPECT_EQ(calc.m_data.m_replacementProfileIndex, 1);
  EXPECT_EQ(calc.m_data.m_replacementProfile.m_maxSmallPipeSize, 66);
  // A default outside the list too gives entry 0; no entries at all the standard thresholds.
  UseProfile("Bad default", {"F"}, {72}, 5);
  // Index 3 and the default 5 both lie outside a list of one, so neither can be used.
  calc.m_data.m_replacementProfileIndex = 3;
  calc.Compute();
  EXPECT_EQ(calc.m_data.m_replacementProfileIndex, 0);
  EXPECT_EQ(calc.m_data.m_replacementProfile.m_maxSmallPipeSize, 72);
  // With no entries the index still becomes 0, although nothing stands there, and the thresholds
  // are the standard values checked below.
  UseProfile("Empty", {}, {}, 0);
  calc.Compute();
  EXPECT_EQ(calc.m_data.m_replacementProfileIndex, 0);
  EXPECT_EQ(calc.m_data.m_replacementProfile.m_maxSmallPipeSize, 36);
  EXPECT_DOUBLE_EQ(calc.m_data.m_replacementProfile.m_maxShallowCover, 4.0);
  EXPECT_EQ(calc.m_data.m_replacementProfile.m_minManEntry, 48);
  EXPECT_DOUBLE_EQ(calc.m_data.m_replacementProfile.m_maxExcavationDepth, 20.0);
}

// A threshold outside its range (read so from a profile file) is named and nothing is
// walked: no recommendation stands on it.
TEST_F(CulvertAssessmentCalcTest, AThresholdOutsideItsRangeIsRefusedNamingIt) {
  // UseProfile raises the manned-entry size to 5000 as well, to keep it from lying below the small
  // pipe size. Still exactly one message is expected, naming the small pipe size.
  UseProfile("Wide", {"A"}, {5000}, 0);
  ECulvertAssessmentCalc calc;
  TestSupport::MessageCollector messages;
  EXPECT_FALSE(calc.Compute());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Maximum small pipe size must be from 0 to 1000 in.");
  EXPECT_FALSE(calc.m_data.m_results.areComplete());
  // The results equal a newly constructed set, so no step or message is left in them.
  EXPECT_EQ(calc.m_data.m_results, culvert_assessment::ECulvertAssessmentResults());
  UseProfile("Usual", {"B"}, {72}, 0);
  // With 72 in, inside the range, the same calculator computes again and fills its results;
  // whether they are complete is not checked here.
  calc.Compute();
  EXPECT_FALSE(calc.m_data.m_results == culvert_assessment::ECulvertAssessmentResults());
}

TEST_F(CulvertAssessmentCalcTest, ComputeShowsTheWaitCursorAndReturnsCompleteness) {
  std::vector<bool> busy;
  // The hook holds a reference to the local vector, so it has to be removed before the test ends.
  BusyCursor::SetBusyHook([&](bool on) { busy.push_back(on); });
  ECulvertAssessmentCalc calc;
  const bool complete = calc.Compute();
  BusyCursor::SetBusyHook({});
  // One on and one off, in that order: the cursor is released and is not switched again in
  // between.
  EXPECT_EQ(busy, std::vector<bool>({true, false}));
  EXPECT_EQ(complete, calc.m_data.m_results.areComplete());
  // The copy keeps the first results for comparison, since the next call computes into the same
  // calculator. A repeated computation must give equal results rather than add to the earlier
  // ones.
  const ECulvertAssessmentCalc copy = calc;
  EXPECT_EQ(calc.ComputeResults(true), complete);
  EXPECT_EQ(calc.m_data.m_results, copy.m_data.m_results);
  const std::unique_ptr<ZovCalcs::EZovCalcs> clone = calc.Clone();
  // A clone keeps the identifier of its source instead of getting a new one.
  EXPECT_EQ(clone->GetGuid(), calc.GetGuid());
}

TEST_F(CulvertAssessmentCalcTest, OlderProjectOpensComputesAndSavesWithItsPhotoCopied) {
  // The steps of a batch open, compute and save, on a project copied to a private folder.
  const TestSupport::TempDir folder;
  // The folder has to exist before the photograph can be written into it. The file holds plain
  // text, which is enough because the test only compares its contents.
  ASSERT_EQ(::mkdir(folder.File("site").c_str(), 0700), 0);
  TestSupport::WriteWholeFile(folder.File("site/inlet.jpg"), "inlet photograph");
  const std::string project = folder.File("AlderCreek.kvn");
  // Saving overwrites the project file, so the test works on a copy and leaves the test data
  // unchanged.
  TestSupport::WriteWholeFile(
      project, TestSupport::ReadWholeFile(TestSupport::TestDataPath("assessment/AlderCreek.kvn")));
  const TestSupport::MessageCollector messages;
  ASSERT_TRUE(EKorvaneProject::OpenFile(project));
  ECulvertAssessmentCalc* calc = Assessment(0);
  ASSERT_NE(calc, nullptr);
  // The photograph is found in the folder of the project, although the fixture has made another
  // folder the working one.
  EXPECT_EQ(calc->m_data.m_photos.GetPhotos()[0].m_path, folder.File("site/inlet.jpg"));
  EXPECT_EQ(calc->m_data.m_assessmentNotes,
            "Long. joint @ invert & joints need repair.\nScour hole @ inlet.");
  calc->Compute();
  ASSERT_TRUE(EKorvaneProject::SaveFile(project));
  EXPECT_TRUE(messages.Messages().empty());
  // Saving copies the photograph into a folder named after the project, and the PATH card then
  // refers to that copy relative to the project file.
  EXPECT_EQ(TestSupport::ReadWholeFile(folder.File("AlderCreek_Images/inlet.jpg")),
            "inlet photograph");
  const std::string saved = TestSupport::ReadWholeFile(project);
  EXPECT_NE(saved.find("PATH                 \"AlderCreek_Images/inlet.jpg\""), std::string::npos);
  EXPECT_NE(saved.find("CULVERTASSESSMENTNAME \"Alder Creek culvert\"\n"
                       "REPLACEMENTPROFILEINDEX 0\n"
                       "REPLACEMENTPROFILENAME \"Standard (read-only)\"\n"),
            std::string::npos);
  EXPECT_NE(saved.find("RISE                 108.000000"), std::string::npos);
}

}  // namespace
