// The check of the project reader's fuzz target on an input one edit away from a clean seed,
// read without a problem: its save must carry the edit as it stands. A save that joined the
// digits on either side of a dropped NUL (a flow of 100 saved as 10) or lost a card breaks it;
// a value as either file holds it, in any form that reads as the same number, keeps it. The
// GUIDs that a read gives analyses without a GUID card are masked before saves are compared.
#include "fuzz/OneByteDamage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/CalculatorRegistry.h"
#include "core/KorvaneProject.h"
#include "core/ProjectReadReport.h"
#include "tests/common/EmptyProject.h"
#include "tests/common/TestSupport.h"

namespace {

const std::string kSeed =
    "KORVANEPROJECT\n"
    "NOTES                \"Ditch at 12+50\"\n"
    "FLOW                 100.000000\n"
    "WIDTH                4.000000\n"
    "LONGSLOPE            0.020000\n"
    "ENDOFFILE";

std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
  std::string replaced = text;
  return replaced.replace(replaced.find(from), from.size(), to);
}

struct SavedEdit {
  const char* name;
  std::string mutant;  // the seed with one byte edited
  std::string save;    // what the read of the mutant saved
  bool carried;
};

std::ostream& operator<<(std::ostream& out, const SavedEdit& edit) {
  return out << edit.name;
}

class CarriesTheEditTest : public ::testing::TestWithParam<SavedEdit> {};

TEST_P(CarriesTheEditTest, HoldsOnlyForTheEditAsItStands) {
  const SavedEdit& edit = GetParam();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(edit.mutant.data());
  const std::size_t at = one_byte_damage::OneEditAt(kSeed, bytes, edit.mutant.size());
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(one_byte_damage::CarriesTheEdit(kSeed, edit.mutant, at, kSeed, edit.save),
            edit.carried);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, CarriesTheEditTest,
    ::testing::Values(
        SavedEdit{"NulJoinedTheDigits", Replaced(kSeed, "100.", std::string("10") + '\0' + "."),
                  Replaced(kSeed, "100.000000", "10.000000"), false},
        SavedEdit{"ValueChangedOnSave", Replaced(kSeed, "100.", "900."),
                  Replaced(kSeed, "100.000000", "90.000000"), false},
        SavedEdit{"CardLostWithAJoinedLine", Replaced(kSeed, "000\nWIDTH", "000 WIDTH"),
                  Replaced(kSeed, "WIDTH                4.000000\n", ""), false},
        SavedEdit{"EditLostAndTheCardBeforeTakingIt", Replaced(kSeed, "0.02", "0.03"),
                  Replaced(kSeed, "4.000000", "0.030000"), false},
        SavedEdit{"DigitCarried", Replaced(kSeed, "100.", "900."),
                  Replaced(kSeed, "100.000000", "900.000000"), true},
        SavedEdit{"DigitInsertedCarriedInAnotherForm", Replaced(kSeed, "100.", "1007."),
                  Replaced(kSeed, "100.000000", "1007"), true},
        SavedEdit{"KeywordCaseSavedAsTheSeed", Replaced(kSeed, "FLOW", "fLOW"), kSeed, true},
        SavedEdit{"QuoteInATextSavedAsTwoApostrophes", Replaced(kSeed, "at 12", "at\"12"),
                  Replaced(kSeed, "at 12", "at''12"), true},
        SavedEdit{"ByteAbove7FSavedAsUtf8",
                  Replaced(kSeed, "at 12",
                           "at\xe9"
                           "12"),
                  Replaced(kSeed, "at 12",
                           "at\xc3\xa9"
                           "12"),
                  true}),
    [](const ::testing::TestParamInfo<SavedEdit>& info) { return info.param.name; });

// Cards side by side that hold the same value, as a seed holds them by the dozen: a period's
// time and its computed flag, a period's intensities, a series' view flags.
const std::string kNeighbours =
    "KORVANEPROJECT\n"
    "\tInterval\n"
    "TC                   0\n"
    "COMPUTED             0\n"
    "MIN5                 0.000000\n"
    "MIN10                0.000000\n"
    "MIN15                0.000000\n"
    "MIN30                0.000000\n"
    "MIN60                0.000000\n"
    "VIEWONLY             0\n"
    "VIEWXONLY            0\n"
    "VIEWYONLY            0\n"
    "ENDOFFILE";

struct NeighbourEdit {
  const char* name;
  std::string edited;    // the card line as the mutant holds it (one byte changed)
  std::string savedAs;   // the line of the save that differs from the seed's save
  std::string seedSave;  // the seed's save (the seed itself unless a card is renamed)
  bool carried;
};

std::ostream& operator<<(std::ostream& out, const NeighbourEdit& edit) {
  return out << edit.name;
}

// The line of the seed's save whose card the line names, or of the seed.
std::string CardLine(const std::string& text, const std::string& keyword) {
  const std::size_t at = text.find(keyword + " ");
  return text.substr(at, text.find('\n', at) - at);
}

class NeighbourTakingTheEditTest : public ::testing::TestWithParam<NeighbourEdit> {};

// The edit lost and a neighbour of the same value taking it is refused, whichever card was
// edited and whichever neighbour took it; a card renamed (read under an older name that no
// card of the save carries) and the edit carried pass.
TEST_P(NeighbourTakingTheEditTest, IsRefusedUnlessItIsTheEditedCard) {
  const NeighbourEdit& edit = GetParam();
  const std::string keyword = one_byte_damage::KeywordOf(edit.edited);
  const std::string mutant = Replaced(kNeighbours, CardLine(kNeighbours, keyword), edit.edited);
  const std::string seedSave = edit.seedSave.empty() ? kNeighbours : edit.seedSave;
  const std::string save = Replaced(
      seedSave, CardLine(seedSave, one_byte_damage::KeywordOf(edit.savedAs)), edit.savedAs);
  const std::size_t at = one_byte_damage::OneEditAt(
      kNeighbours, reinterpret_cast<const std::uint8_t*>(mutant.data()), mutant.size());
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(one_byte_damage::CarriesTheEdit(kNeighbours, mutant, at, seedSave, save), edit.carried);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, NeighbourTakingTheEditTest,
    ::testing::Values(NeighbourEdit{"TimeToItsComputedFlag", "TC                   1",
                                    "COMPUTED             1", "", false},
                      NeighbourEdit{"ComputedFlagToItsTime", "COMPUTED             1",
                                    "TC                   1", "", false},
                      NeighbourEdit{"FirstIntensityToTheNext", "MIN5                 2.000000",
                                    "MIN10                2.000000", "", false},
                      NeighbourEdit{"IntensityToTheNext", "MIN10                0.500000",
                                    "MIN15                0.500000", "", false},
                      NeighbourEdit{"IntensityToThePrevious", "MIN30                0.000700",
                                    "MIN15                0.000700", "", false},
                      NeighbourEdit{"IntensityToTheLast", "MIN30                9.000000",
                                    "MIN60                9.000000", "", false},
                      NeighbourEdit{"LastIntensityToThePrevious", "MIN60                0.000004",
                                    "MIN30                0.000004", "", false},
                      NeighbourEdit{"FlagToTheNext", "VIEWONLY             1",
                                    "VIEWXONLY            1", "", false},
                      NeighbourEdit{"FlagToThePrevious", "VIEWYONLY            1",
                                    "VIEWXONLY            1", "", false},
                      NeighbourEdit{"EditCarried", "MIN10                0.500000",
                                    "MIN10                0.500000", "", true},
                      NeighbourEdit{
                          "CardRenamedAndItsOldNameGone", "TC                   1",
                          "TIMEOFCONC           1",
                          Replaced(kNeighbours, "TC                   0", "TIMEOFCONC           0"),
                          true}),
    [](const ::testing::TestParamInfo<NeighbourEdit>& info) { return info.param.name; });

// A note of two lines whose line end became a byte above 0x7F (the line then read as
// Windows-1252): the save holds the note on one line, which loses no card, while a card
// joined to the note's last line is lost.
TEST(CarriesTheEditTest, NoteLinesJoinedLoseNoCard) {
  const std::string seed = Replaced(kSeed, "Ditch at 12+50", "Ditch at\n12+50");
  const std::string mutant = Replaced(seed, "at\n12",
                                      "at\xf0"
                                      "12");
  const std::size_t at = one_byte_damage::OneEditAt(
      seed, reinterpret_cast<const std::uint8_t*>(mutant.data()), mutant.size());
  ASSERT_NE(at, std::string::npos);
  EXPECT_TRUE(one_byte_damage::CarriesTheEdit(seed, mutant, at, seed,
                                              Replaced(seed, "at\n12",
                                                       "at\xc3\xb0"
                                                       "12")));
  const std::string flowJoined = Replaced(seed, "50\"\nFLOW", "50\" FLOW");
  const std::size_t flow = one_byte_damage::OneEditAt(
      seed, reinterpret_cast<const std::uint8_t*>(flowJoined.data()), flowJoined.size());
  ASSERT_NE(flow, std::string::npos);
  EXPECT_FALSE(one_byte_damage::CarriesTheEdit(
      seed, flowJoined, flow, seed, Replaced(seed, "FLOW                 100.000000\n", "")));
}

TEST(OneEditAtTest, FindsOneByteReplacedInsertedOrDeleted) {
  const auto at = [](const std::string& input) {
    return one_byte_damage::OneEditAt(kSeed, reinterpret_cast<const std::uint8_t*>(input.data()),
                                      input.size());
  };
  const std::size_t flow = kSeed.find("100.");
  EXPECT_EQ(at(Replaced(kSeed, "100.", "170.")), flow + 1);
  // An insertion or a deletion in a run of alike bytes is found at the run's end.
  EXPECT_EQ(at(Replaced(kSeed, "100.", "1000.")), flow + 3);
  EXPECT_EQ(at(Replaced(kSeed, "100.", "10.")), flow + 2);
  EXPECT_EQ(at(kSeed), std::string::npos);
  EXPECT_EQ(at(Replaced(kSeed, "100.", "177.")), std::string::npos);
  EXPECT_EQ(at(Replaced(kSeed, "100.", "1.")), std::string::npos);
}

// A GUID of the save that the text holds stays; one it does not hold (given at the read to an
// analysis without a GUID card) is masked, wherever it stands.
TEST(WithoutNewGuidsTest, MasksTheGuidsTheTextDoesNotHold) {
  const std::string text = "CHANNELGUID 5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35d\n";
  const std::string save =
      "CHANNELGUID 5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35d\n"
      "CURBGUID    0123abcd-4567-89ab-CDEF-0123456789ab\n"
      "x{00000000-0000-0000-0000-000000000000}5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35\n";
  EXPECT_EQ(one_byte_damage::WithoutNewGuids(save, text),
            "CHANNELGUID 5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35d\n"
            "CURBGUID    (new guid)\n"
            "x{(new guid)}5a0f3c9e-8b21-4e77-a6d4-c2e91b07f35\n");
}

// A GUID card read in other letters' case names the same GUID, which the save writes in
// its own case: it is no new GUID.
TEST(WithoutNewGuidsTest, KeepsAGuidTheTextHoldsInOtherLetterCase) {
  const std::string text = "WEIRGUID c4e2a9d0-6f1b-4b37-8e5a-2D9F03C1A7E4\n";
  const std::string save = "WEIRGUID c4e2a9d0-6f1b-4b37-8e5a-2d9f03c1a7e4\n";
  EXPECT_EQ(one_byte_damage::WithoutNewGuids(save, text), save);
}

std::string ReadAndSaved(const std::string& text) {
  TestSupport::ResetProject();
  const TestSupport::MessageCollector quiet;
  const TestSupport::ScratchFile in(text);
  EXPECT_TRUE(KorvaneProject::EKorvaneProject::Read(in.get()));
  EXPECT_FALSE(KorvaneProject::EKorvaneProject::WasReadWithProblems());
  const std::string saved = TestSupport::WrittenProject();
  TestSupport::ResetProject();
  return saved;
}

// The project reader's fuzz target compares a seed whose analyses get new GUIDs at each read
// (the rational method's time segments' channel and curb have no GUID card) with the GUIDs
// masked: its saves then agree, a mutant's save that carries its edit passes, and one that
// changed another value than the read of the mutant does not.
TEST(WithoutNewGuidsTest, LetsASeedWithoutGuidCardsBeCompared) {
  const std::string seed =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("fuzz/project_reader/rational.kvn"));
  const std::string first = ReadAndSaved(seed);
  const std::string second = ReadAndSaved(seed);
  ASSERT_NE(first, second);
  const std::string seedSave = one_byte_damage::WithoutNewGuids(first, seed);
  EXPECT_EQ(one_byte_damage::WithoutNewGuids(second, seed), seedSave);

  const std::string mutant =
      Replaced(seed, "AREA                 12.5", "AREA                 19.5");
  const std::size_t at = one_byte_damage::OneEditAt(
      seed, reinterpret_cast<const std::uint8_t*>(mutant.data()), mutant.size());
  const std::string save = one_byte_damage::WithoutNewGuids(ReadAndSaved(mutant), mutant);
  EXPECT_TRUE(one_byte_damage::CarriesTheEdit(seed, mutant, at, seedSave, save));
  const std::string otherValue =
      Replaced(save, "CONSTANT             0.45", "CONSTANT             0.46");
  EXPECT_FALSE(one_byte_damage::CarriesTheEdit(seed, mutant, at, seedSave, otherValue, save));
}

// A card read under an older name is saved under its current one: the seed's save shows
// which, so the mutant's save carries the edit under that name, and under no other value.
TEST(CardReadUnderAnOlderNameTest, CarriesTheEditUnderItsCurrentName) {
  const std::string seed = TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/ditch_inlet_local_block.kvn"));
  ASSERT_NE(seed.find("DITCH_DISTANCE_TO_BLOCK 1.500000"), std::string::npos);
  const std::string seedSave = one_byte_damage::WithoutNewGuids(ReadAndSaved(seed), seed);
  const std::string mutant =
      Replaced(seed, "DITCH_DISTANCE_TO_BLOCK 1.5", "DITCH_DISTANCE_TO_BLOCK 2.5");
  const std::size_t at = one_byte_damage::OneEditAt(
      seed, reinterpret_cast<const std::uint8_t*>(mutant.data()), mutant.size());
  const std::string save = one_byte_damage::WithoutNewGuids(ReadAndSaved(mutant), mutant);
  ASSERT_NE(save.find("DITCH_INLET_DISTANCE_TO_BLOCK 2.5"), std::string::npos);
  EXPECT_TRUE(one_byte_damage::CarriesTheEdit(seed, mutant, at, seedSave, save));
  EXPECT_FALSE(one_byte_damage::CarriesTheEdit(
      seed, mutant, at, seedSave,
      Replaced(save, "DITCH_INLET_DISTANCE_TO_BLOCK 2.5", "DITCH_INLET_DISTANCE_TO_BLOCK 3.5")));
  EXPECT_FALSE(one_byte_damage::CarriesTheEdit(
      seed, mutant, at, seedSave,
      Replaced(save, "DITCH_INLET_DISTANCE_TO_BLOCK 2.5", "DITCH_INLET_CURB_OPENING 2.5")));
  // The edit lost and the card after it taking the edited value: a value changed, not a card
  // renamed, since the seed's save holds that card there with another value.
  const std::string editMoved = Replaced(
      Replaced(save, "DITCH_INLET_DISTANCE_TO_BLOCK 2.5", "DITCH_INLET_DISTANCE_TO_BLOCK 1.5"),
      "DITCH_INLET_GRATE_WIDTH 2.0", "DITCH_INLET_GRATE_WIDTH 2.5");
  EXPECT_FALSE(one_byte_damage::CarriesTheEdit(seed, mutant, at, seedSave, editMoved));
}

// A valid value whose read brings other cards (a soil class its coefficients, a lining's
// position of a project channel that channel's GUID card) is carried with them, as the read of
// the seed with that card alone changed gives them; a value changed beside them is refused.
struct BroughtEdit {
  const char* name;
  std::string after;   // the edited card is the first after this text
  std::string intact;  // the card line as the seed holds it
  std::string edited;  // one byte changed
  std::string other;   // a card line of the edited block that the save must keep
};

std::ostream& operator<<(std::ostream& out, const BroughtEdit& edit) {
  return out << edit.name;
}

class CardsBroughtByAValidValueTest : public ::testing::TestWithParam<BroughtEdit> {};

TEST_P(CardsBroughtByAValidValueTest, AreCarriedWithTheEdit) {
  const BroughtEdit& edit = GetParam();
  const std::string seed = TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/lining_recp_gabion.kvn"));
  const std::string seedSave = one_byte_damage::WithoutNewGuids(ReadAndSaved(seed), seed);
  std::string mutant = seed;
  const std::size_t card = mutant.find(edit.intact, mutant.find(edit.after));
  ASSERT_NE(card, std::string::npos);
  mutant.replace(card, edit.intact.size(), edit.edited);
  const std::size_t at = one_byte_damage::OneEditAt(
      seed, reinterpret_cast<const std::uint8_t*>(mutant.data()), mutant.size());
  ASSERT_NE(at, std::string::npos);
  const std::string save = one_byte_damage::WithoutNewGuids(ReadAndSaved(mutant), mutant);
  ASSERT_NE(save, seedSave);
  // The value brings cards besides its own.
  const auto [prefix, suffix] =
      one_byte_damage::CommonEndsOf(one_byte_damage::Lines(seedSave), one_byte_damage::Lines(save));
  EXPECT_GE(one_byte_damage::Lines(save).size() - prefix - suffix, 2U);
  EXPECT_TRUE(one_byte_damage::CarriesTheEdit(seed, mutant, at, seedSave, save));
  const std::size_t other = save.find(edit.other, save.find(edit.after));
  ASSERT_NE(other, std::string::npos);
  std::string changed = save;
  changed.replace(other + edit.other.size() - 1, 1, "9");
  EXPECT_FALSE(one_byte_damage::CarriesTheEdit(seed, mutant, at, seedSave, changed, save));
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, CardsBroughtByAValidValueTest,
    ::testing::Values(BroughtEdit{"SoilClassBringsItsCoefficients", "\tRECPLINING",
                                  "SOILCLASS            3", "SOILCLASS            4",
                                  "\tMANNINGRANGE         1"},
                      BroughtEdit{"ChannelPositionBringsItsGuidCard",
                                  "LININGNAME           \"Grass swale\"", "SELCHANNEL           0",
                                  "SELCHANNEL           2", "SELMETHOD            0"}),
    [](const ::testing::TestParamInfo<BroughtEdit>& info) { return info.param.name; });

// One valid edit of a seed of the project reader's target: the card line that the seed holds
// first after a text, with one byte changed.
struct SeedEdit {
  const char* name;
  const char* seed;    // the file among the target's seeds
  std::string after;   // the edited card is the first after this text
  std::string intact;  // the card line as the seed holds it
  std::string edited;  // one byte changed
};

std::ostream& operator<<(std::ostream& out, const SeedEdit& edit) {
  return out << edit.name;
}

// The report of a read of the text.
KorvaneProject::ProjectReadReport ReadReport(const std::string& text) {
  TestSupport::ResetProject();
  const TestSupport::MessageCollector quiet;
  const TestSupport::ScratchFile in(text);
  KorvaneProject::ProjectReadReport report;
  {
    const KorvaneProject::ProjectReadReport::Scope scope(report);
    EXPECT_TRUE(KorvaneProject::EKorvaneProject::Read(in.get()));
  }
  TestSupport::ResetProject();
  return report;
}

// The seed, the mutant, the offset of the edit, both saves (the GUIDs that each read gives
// masked) and whether the read of the mutant said nothing.
struct EditRead {
  std::string seed;
  std::string mutant;
  std::size_t at = std::string::npos;
  std::string seedSave;
  std::string save;
  bool readSaidNothing = false;  // of the mutant
};

EditRead ReadTheEdit(const SeedEdit& edit) {
  EditRead read;
  read.seed =
      TestSupport::ReadWholeFile(TestSupport::TestDataPath("fuzz/project_reader/") + edit.seed);
  read.mutant = read.seed;
  const std::size_t card = read.mutant.find(edit.intact, read.mutant.find(edit.after));
  if (card == std::string::npos) {
    ADD_FAILURE() << edit.intact << " not found after " << edit.after;
    return read;
  }
  read.mutant.replace(card, edit.intact.size(), edit.edited);
  read.at = one_byte_damage::OneEditAt(
      read.seed, reinterpret_cast<const std::uint8_t*>(read.mutant.data()), read.mutant.size());
  read.seedSave = one_byte_damage::WithoutNewGuids(ReadAndSaved(read.seed), read.seed);
  read.save = one_byte_damage::WithoutNewGuids(ReadAndSaved(read.mutant), read.mutant);
  read.readSaidNothing = ReadReport(read.mutant).Empty();
  return read;
}

// Valid edits whose read changes other cards of the analysis than the edited one (another
// series' unused x column renumbered, the fine soil following a filter soil's index), and a GUID
// digit saved in lower case: each passes the target's check as the target makes it.
class ValidSeedEditTest : public ::testing::TestWithParam<SeedEdit> {};

TEST_P(ValidSeedEditTest, PassesTheTargetsCheck) {
  const EditRead read = ReadTheEdit(GetParam());
  ASSERT_NE(read.at, std::string::npos);
  ASSERT_NE(read.save, read.seedSave);
  EXPECT_TRUE(one_byte_damage::HoldsTheEdit(read.seed, read.mutant, read.at, read.seedSave,
                                            read.save, read.readSaidNothing));
}

const SeedEdit kFilterIndexEdits[] = {
    {"BendwayFilterIndexTo0", "riprap_bendway.kvn", "FINESOIL             2",
     "INDEX                1", "INDEX                0"},
    {"BendwayFilterIndexTo2", "riprap_bendway.kvn", "FINESOIL             2",
     "INDEX                1", "INDEX                2"},
    {"CheckDamsFilterIndexTo0", "riprap_check_dams.kvn", "FINESOIL             2",
     "INDEX                1", "INDEX                0"},
    {"CheckDamsFilterIndexTo2", "riprap_check_dams.kvn", "FINESOIL             2",
     "INDEX                1", "INDEX                2"},
    {"EveryBlockFilterIndexTo0", "riprap_every_block.kvn", "FINESOIL             2",
     "INDEX                1", "INDEX                0"},
    {"EveryBlockFilterIndexTo2", "riprap_every_block.kvn", "FINESOIL             2",
     "INDEX                1", "INDEX                2"},
    {"FilterLayersIndexTo0", "riprap_filter_layers.kvn", "FINESOIL             1",
     "INDEX                1", "INDEX                0"},
    {"FilterLayersIndexTo2", "riprap_filter_layers.kvn", "FINESOIL             1",
     "INDEX                1", "INDEX                2"},
};

INSTANTIATE_TEST_SUITE_P(FilterSoils, ValidSeedEditTest, ::testing::ValuesIn(kFilterIndexEdits),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Seeds, ValidSeedEditTest,
    ::testing::Values(SeedEdit{"VolumeSeriesForcedToConvert", "detention.kvn", "\nXYVOL\n",
                               "FORCECONVERTUNITS    0", "FORCECONVERTUNITS    1"},
                      SeedEdit{"AreaSeriesForcedToConvert", "detention.kvn", "\nXYAREA\n",
                               "FORCECONVERTUNITS    0", "FORCECONVERTUNITS    1"},
                      SeedEdit{"ChannelGuidDigitInUpperCase", "cross_sections.kvn", "CHANNELGUID",
                               "5b1f0c7e", "5b1f0cDe"}),
    [](const auto& info) { return std::string(info.param.name); });

// A photo set carries its gradation's count type: an edit of either card leaves the two apart,
// which the read names (so the target compares no save of it), whichever was edited.
TEST(PhotoCountTypeEditTest, IsNamedByTheRead) {
  const std::string seed = TestSupport::ReadWholeFile(
      TestSupport::TestDataPath("fuzz/project_reader/gradation_photos.kvn"));
  for (const char* after : {"GRADATIONNAME", "DIGIGRADGUID"}) {
    for (const char* edited : {"COUNTTYPE            0", "COUNTTYPE            2"}) {
      SCOPED_TRACE(std::string(after) + ": " + edited);
      std::string mutant = seed;
      const std::size_t card = mutant.find("COUNTTYPE            1", mutant.find(after));
      ASSERT_NE(card, std::string::npos);
      mutant.replace(card, std::string(edited).size(), edited);
      TestSupport::ResetProject();
      const TestSupport::MessageCollector quiet;
      const TestSupport::ScratchFile in(mutant);
      KorvaneProject::ProjectReadReport report;
      {
        const KorvaneProject::ProjectReadReport::Scope scope(report);
        EXPECT_TRUE(KorvaneProject::EKorvaneProject::Read(in.get()));
      }
      EXPECT_TRUE(report.ReadWithProblems());
      EXPECT_NE(report.Message("fuzz.kvn").find("COUNTTYPE"), std::string::npos)
          << report.Message("fuzz.kvn");
      TestSupport::ResetProject();
    }
  }
}

// A card whose value the read replaces by one that other cards give (a lining's coefficients
// by its soil class, a profile under the built-in name by the built-in profile): an edit of it
// is named on its line as a problem, so that no edit is lost without a word; an index that the
// name beside it renumbers, with the same profile kept, as a note.
struct DerivedCardEdit {
  SeedEdit edit;
  std::string named;  // what the read's message names, after "Line <n>: "
  // The line named is the nearest before the edit that holds this block keyword alone, or a
  // number of lines after the edit's; empty: the edit's.
  std::string block;
  int linesAfter = 0;
  // Whether the read replaced data (a problem) or kept what the edit means (a note).
  bool replaced = true;
};

std::ostream& operator<<(std::ostream& out, const DerivedCardEdit& derived) {
  return out << derived.edit.name;
}

class DerivedCardEditTest : public ::testing::TestWithParam<DerivedCardEdit> {};

TEST_P(DerivedCardEditTest, IsNamedOnItsLine) {
  const DerivedCardEdit& derived = GetParam();
  const EditRead read = ReadTheEdit(derived.edit);
  ASSERT_NE(read.at, std::string::npos);
  const KorvaneProject::ProjectReadReport report = ReadReport(read.mutant);
  EXPECT_EQ(report.ReadWithProblems(), derived.replaced);
  const std::size_t at =
      derived.block.empty() ? read.at : read.mutant.rfind("\n" + derived.block + "\n", read.at) + 1;
  const auto line =
      std::count(read.mutant.begin(), read.mutant.begin() + static_cast<std::ptrdiff_t>(at), '\n') +
      1 + derived.linesAfter;
  EXPECT_NE(report.Message("fuzz.kvn").find("Line " + std::to_string(line) + ": " + derived.named),
            std::string::npos)
      << report.Message("fuzz.kvn");
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, DerivedCardEditTest,
    ::testing::Values(
        DerivedCardEdit{
            {"VegetationCoefficient", "lining_two_linings.kvn", "\"Grass swale\"",
             "C2                   14.300000", "C2                   14.400000"},
            "The card C2 holds 14.400000, which no soil class gives: its class's 14.300000 ",
            ""},
        DerivedCardEdit{
            {"ProductCoefficient", "lining_two_linings.kvn", "\tRECPLINING",
             "C6                   0.000100", "C6                   0.000101"},
            "The card C6 holds 0.000101, which no soil class gives: its class's 0.000100 ",
            ""},
        DerivedCardEdit{{"StandardReplacementCover", "detention.kvn", "REPLACEMENTPROFILE",
                         "MAXSHALLOWCOVER      4.000000", "MAXSHALLOWCOVER      5.000000"},
                        "The replacement profile \"Standard (read-only)\" holds other thresholds "
                        "than the standard ones, which replace them: it is read-only.",
                        "REPLACEMENTPROFILE"},
        DerivedCardEdit{{"BuiltInProfileClassNumber", "detention.kvn", "RIPRAPCLASSNAME",
                         "RIPRAPCLASSNUMBER    1", "RIPRAPCLASSNUMBER    7"},
                        "The profile \"Osgard Profile (read-only)\" bears the built-in profile's "
                        "name and differs from it: the built-in profile replaces it.",
                        "PROFILE"},
        DerivedCardEdit{{"IncrementalConversionsBothSet", "rational_time.kvn", "XYSERIES",
                         "AUTOTOINCREMENTAL    0", "AUTOTOINCREMENTAL    1"},
                        "The card AUTOFROMINCREMENTAL clears AUTOTOINCREMENTAL, which was read set "
                        "before it: only one of the two can be set.",
                        "",
                        1},
        DerivedCardEdit{{"SeriesExtraSize", "rational_time.kvn", "XYSERIES",
                         "EXTRASIZEINARRAYS   0", "EXTRASIZEINARRAYS   5"},
                        "The card EXTRASIZEINARRAYS holds 5, which the series does not take: it "
                        "keeps 0.",
                        ""},
        DerivedCardEdit{{"FilterSoilName", "riprap_filter_layers.kvn", "\nSOIL\n",
                         "NAME                 Soil", "NAME                 Soim"},
                        "The card NAME holds \"Soim\": this item is always named \"Soil\", "
                        "which replaces it.",
                        ""},
        DerivedCardEdit{{"FilterLayerCount", "riprap_filter_layers.kvn", "\nFILTER\n",
                         "FILTERSIZE           1", "FILTERSIZE           2"},
                        "The card FILTERSIZE holds 2, but the layers read number 1: a save "
                        "writes 1.",
                        ""},
        DerivedCardEdit{{"FilterRiprapName", "riprap_filter_layers.kvn", "\nRIPRAP\n",
                         "NAME                 Riprap", "NAME                 Riprar"},
                        "The card NAME holds \"Riprar\": this item is always named \"Riprap\", "
                        "which replaces it.",
                        ""},
        DerivedCardEdit{
            {"AssessmentReplacementProfileIndex", "culvert_assessment_case1.kvn",
             "CULVERTASSESSMENTCALC", "REPLACEMENTPROFILEINDEX 0", "REPLACEMENTPROFILEINDEX 1"},
            "REPLACEMENTPROFILEINDEX 1 is not where the current profile holds the "
            "replacement profile \"Standard (read-only)\": the profile is kept, at its "
            "index there, 0.",
            "",
            0,
            false},
        DerivedCardEdit{
            {"AssessmentReplacementProfileName", "culvert_assessment_new.kvn",
             "CULVERTASSESSMENTCALC", "\"Standard (read-only)\"", "\"Standard (pead-only)\""},
            "REPLACEMENTPROFILENAME \"Standard (pead-only)\" names no replacement "
            "profile of the current profile; the default replacement profile "
            "replaces it.",
            ""}),
    [](const auto& info) { return std::string(info.param.edit.name); });

// A save that is not what the read of the seed with the edited card alone gives: the edit
// lost, or cards of another analysis changed or gone (those that a valid edit of the same card
// brings in its own analysis). The save of the read itself passes; each fault is refused, both
// against that save and as the target checks it, which has no save but the one it checks.
struct FaultySave {
  SeedEdit edit;
  std::string after;  // the fault is the first `from` after this text of the save
  std::string from;   // empty: the save is the seed's save
  std::string to;
};

std::ostream& operator<<(std::ostream& out, const FaultySave& fault) {
  return out << fault.edit.name;
}

class FaultySaveTest : public ::testing::TestWithParam<FaultySave> {};

TEST_P(FaultySaveTest, IsRefused) {
  const FaultySave& fault = GetParam();
  const EditRead read = ReadTheEdit(fault.edit);
  ASSERT_NE(read.at, std::string::npos);
  std::string faulty = read.seedSave;
  if (!fault.from.empty()) {
    faulty = read.save;
    const std::size_t at = faulty.find(fault.from, faulty.find(fault.after));
    ASSERT_NE(at, std::string::npos) << fault.from;
    faulty.replace(at, fault.from.size(), fault.to);
  }
  ASSERT_NE(faulty, read.save);
  EXPECT_TRUE(one_byte_damage::CarriesTheEdit(read.seed, read.mutant, read.at, read.seedSave,
                                              read.save, read.save));
  EXPECT_FALSE(one_byte_damage::CarriesTheEdit(read.seed, read.mutant, read.at, read.seedSave,
                                               faulty, read.save));
  // As the target checks it, with no reference but the save: a read that said nothing.
  EXPECT_FALSE(
      one_byte_damage::HoldsTheEdit(read.seed, read.mutant, read.at, read.seedSave, faulty, true));
}

const SeedEdit kSwaleSoilClass{"", "lining_two_linings.kvn", "\"Grass swale\"",
                               "SOILCLASS            3", "SOILCLASS            4"};
const SeedEdit kSwaleChannel{"", "lining_two_linings.kvn", "\"Grass swale\"",
                             "SELCHANNEL           0", "SELCHANNEL           2"};
const std::string kCoefficients =
    "\tC1                   1.070000\n"
    "\tC2                   14.300000\n"
    "\tC3                   47.700000\n"
    "\tC4                   1.420000\n"
    "\tC5                   -0.610000\n"
    "\tC6                   0.000100\n";

SeedEdit Named(SeedEdit edit, const char* name) {
  edit.name = name;
  return edit;
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, FaultySaveTest,
    ::testing::Values(
        FaultySave{Named(kSwaleSoilClass, "SoilClassLost"), "", "", ""},
        FaultySave{Named(kSwaleSoilClass, "SoilClassLostItsCoefficientsTaken"), "\"Grass swale\"",
                   "SOILCLASS            4", "SOILCLASS            3"},
        FaultySave{Named(kSwaleSoilClass, "AnotherLiningsCoefficientChanged"),
                   "\"Riprap on the ditch\"", "C3                   47.700000",
                   "C3                   47.800000"},
        FaultySave{Named(kSwaleSoilClass, "AnotherLiningsCoefficientsGone"),
                   "\"Riprap on the ditch\"", kCoefficients, ""},
        FaultySave{Named(kSwaleChannel, "ChannelPositionLost"), "", "", ""},
        FaultySave{Named(kSwaleChannel, "AnotherAnalysisLinkGuidMoved"), "\"Riprap on the ditch\"",
                   "787ccf32-4e58-4beb-bdc4-c5f84047ae66", "10849dc9-cd9e-4059-8a93-2cf5595540f6"},
        FaultySave{
            SeedEdit{"AnotherChannelsPointsGone", "cross_sections.kvn", "\"Channel Analysis\"",
                     "CHANNELTYPE          4", "CHANNELTYPE          0"},
            "\"Surveyed ditch\"",
            "STATION    11.525000 STATIONELEV 1.542000 STATIONMANNINGS 0.024100\n", ""},
        FaultySave{SeedEdit{"DefaultValuedCardLost", "cross_sections.kvn", "\"Surveyed ditch\"",
                            "OVERRIDE             0", "OVERRIDE             1"},
                   "", "", ""},
        FaultySave{Named(kFilterIndexEdits[5], "FilterIndexLost"), "", "", ""},
        FaultySave{SeedEdit{"ForcedConversionLost", "detention.kvn", "\nXYAREA\n",
                            "FORCECONVERTUNITS    0", "FORCECONVERTUNITS    1"},
                   "", "", ""}),
    [](const auto& info) { return std::string(info.param.edit.name); });

// A seed of the project reader's target as the target takes it: the kinds of its analyses,
// and why it is not compared (read with a word, or saving otherwise at a second read with
// the GUIDs that each read gives masked); empty when it is.
struct SeedRead {
  std::set<int> kinds;
  std::string notCompared;
};

SeedRead ReadAsASeed(const std::string& text) {
  SeedRead seed;
  std::string saves[2];
  for (std::string& saved : saves) {
    TestSupport::ResetProject();
    const TestSupport::MessageCollector quiet;
    const TestSupport::ScratchFile in(text);
    KorvaneProject::ProjectReadReport report;
    {
      const KorvaneProject::ProjectReadReport::Scope scope(report);
      KorvaneProject::EKorvaneProject::Read(in.get());
    }
    for (int i = 0; i < KorvaneProject::EKorvaneProject::GetNumCalcs(); ++i) {
      seed.kinds.insert(KorvaneProject::EKorvaneProject::GetCalcType(i));
    }
    if (!report.Empty()) {
      seed.notCompared = report.Message("seed");
    }
    saved = one_byte_damage::WithoutNewGuids(TestSupport::WrittenProject(), text);
  }
  TestSupport::ResetProject();
  if (seed.notCompared.empty() && saves[0] != saves[1]) {
    seed.notCompared = TestSupport::FirstCardDifference(saves[0], saves[1], 0.0);
  }
  return seed;
}

// Every kind of the registry stands in a seed of the project reader's target that it
// compares: a kind in no such seed would never have its edits checked.
TEST(ProjectReaderSeedsTest, EveryKindHasACleanSeedThatIsCompared) {
  std::vector<SeedRead> seeds;
  for (const std::string& text :
       one_byte_damage::SeedTexts(TestSupport::TestDataPath("fuzz/project_reader").c_str())) {
    seeds.push_back(ReadAsASeed(text));
  }
  for (const int type : ZovCalcs::CalculatorTypeIds()) {
    const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorType(type);
    std::string why;
    bool compared = false;
    for (const SeedRead& seed : seeds) {
      if (seed.kinds.count(type) != 0) {
        compared = compared || seed.notCompared.empty();
        why += "\n" + seed.notCompared;
      }
    }
    EXPECT_TRUE(compared) << entry->defaultName << " (" << entry->blockKeyword
                          << "): no seed compared" << why;
  }
}

}  // namespace
