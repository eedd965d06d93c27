// The blocks of the channel area's kinds: values that do not print in six decimals survive
// a save, and a damaged card is noted and read as stored files expect, never silently
// replacing what the file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "calcs/channel/ChannelCalcs.h"
#include "calcs/channel/CurbCalcs.h"
#include "calcs/channel/DitchInletCalcs.h"
#include "calcs/channel/NoSlopeInletCalc.h"
#include "calcs/channel/WeirCalcs.h"
#include "core/CardReadReport.h"
#include "core/KeywordCards.h"
#include "core/TextHelpers.h"
#include "tests/calcs/channel/BlockTestSupport.h"

using ChannelBlockTest::Body;
using ChannelBlockTest::ReadBlock;
using ChannelBlockTest::Written;
using ChannelCalcs::EChannelCalcs;
using CurbCalcs::ECurbCalcs;
using DitchInletCalcs::EDitchInletCalcs;
using NoSlopeCalc::ENoSlopeCalc;
using WeirCalcs::EWeirCalcs;
using ZovCalcs::EZovCalcs;

namespace {

// The words of each line of the text.
std::vector<std::vector<std::string>> WordsByLine(const std::string& text) {
  // An empty line still gets its own empty list, so an index into the result is also the line's
  // number in the text. The save test pairs lines by that index.
  std::vector<std::vector<std::string>> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    std::istringstream words(line);
    lines.emplace_back();
    for (std::string word; words >> word;) {
      lines.back().push_back(word);
    }
  }
  return lines;
}

// A channel of every card: a cross section, so that its point lines are written too.
EChannelCalcs CrossSection() {
  EChannelCalcs channel;
  channel.SetChannelType(ChannelCalcs::CROSS_SECTION);
  channel.GetCrossSection().ResizeLists(4);
  return channel;
}

// Each call of make gives a new calculator, so no value read in one pass can carry over and hide a
// card that the next pass fails to read.
struct Kind {
  const char* name;
  std::function<std::unique_ptr<EZovCalcs>()> make;
  std::set<std::string> notRead;  // cards written, never read (results computed again)
};

const Kind kKinds[] = {
    {"Channel", [] { return std::make_unique<EChannelCalcs>(CrossSection()); }, {}},
    {"Weir", [] { return std::make_unique<EWeirCalcs>(); }, {}},
    {"Curb", [] { return std::make_unique<ECurbCalcs>(); }, {"COMPUTEDSPREADWIDTH"}},
    {"NoSlopeInlet", [] { return std::make_unique<ENoSlopeCalc>(); }, {}},
    {"DitchInlet",
     [] {
       // The inlet's own channel is made a cross section as well, so the nested channel block
       // brings its point lines into the test.
       auto inlet = std::make_unique<EDitchInletCalcs>();
       inlet->OwnChannel() = CrossSection();
       return inlet;
     },
     {}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Kind;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name;
}

class ChannelAreaBlockTest : public ::testing::TestWithParam<Kind> {};

// Every real of the block (the point lines' three included) given random values of random
// magnitudes, 1e-12 to 1e9 and negative too, with all their digits: read and written
// again, each gives back its value to within 1e-9 relative, the stored format's promise.
TEST_P(ChannelAreaBlockTest, RealsSurviveASave) {
  // Matches only words with digits on both sides of a decimal point. Whole numbers, such as counts
  // and choice codes, do not match and keep their value, so the block keeps its structure.
  static const std::regex fixedReal(R"(-?[0-9]+\.[0-9]+)");
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(43);
  // The exponent is rounded down before use, giving -12 to 8, and the mantissa lies from 1 up to
  // 10. An exponent of 5.7 and a mantissa of 2.5 make 2.5e5; the largest values stay just under
  // 1e9.
  std::uniform_real_distribution<double> exponent(-12.0, 9.0);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  const std::string body = Body(Written(*GetParam().make()));
  int values = 0;
  for (int pass = 0; pass < 20; ++pass) {
    // The sign holds for a whole pass: even passes give positive values, odd ones negative.
    const double sign = pass % 2 == 0 ? 1.0 : -1.0;
    // The values given, by line: the word's place and the value.
    std::vector<std::vector<std::pair<std::size_t, double>>> given;
    std::string text;
    for (std::vector<std::string> words : WordsByLine(body)) {
      given.emplace_back();
      // A line with a quote holds text, in which a word may look like a real; the whole line is
      // left as it was written.
      const bool quoted = std::any_of(words.begin(), words.end(), [](const std::string& word) {
        return word.find('"') != std::string::npos;
      });
      // Word 0 is the keyword and is never replaced. On an empty line the loop does not run, so
      // words[0] is not touched there.
      for (std::size_t w = 1; !quoted && w < words.size(); ++w) {
        if (std::regex_match(words[w], fixedReal) && GetParam().notRead.count(words[0]) == 0) {
          char buffer[32];
          // 17 significant digits are enough to give back any double exactly, so a loss found
          // later comes from reading or writing the block and not from this text. The longest such
          // text, about 24 characters, fits the buffer.
          std::snprintf(buffer, sizeof buffer, "%.17g",
                        sign * mantissa(random) * std::pow(10.0, std::floor(exponent(random))));
          words[w] = buffer;
          // The expected value is parsed from the text by the same function that later parses the
          // written word, so both sides of the comparison go through the same conversion.
          given.back().emplace_back(w, TextHelpers::ParseLeadingDouble(buffer));
        }
      }
      for (const std::string& word : words) {
        text += word + " ";
      }
      // Written for empty lines too, which keeps the line count of the text equal to that of
      // given.
      text += "\n";
    }
    const std::unique_ptr<EZovCalcs> read = GetParam().make();
    ASSERT_TRUE(ReadBlock(text, *read));
    const std::vector<std::vector<std::string>> written = WordsByLine(Body(Written(*read)));
    // Line i of the written block is compared with line i of the given one, so the counts must
    // agree before any indexing.
    ASSERT_EQ(written.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
      const std::vector<std::string>& back = written[i];
      for (const auto& [w, expected] : given[i]) {
        ASSERT_LT(w, back.size()) << back.front();
        // The bound scales with the value: 2.5e5 may be off by 2.5e-4, but 1e-12 only by 1e-21.
        // With a fixed bound of 1e-9, a small value written as 0 would pass.
        EXPECT_LE(std::fabs(TextHelpers::ParseLeadingDouble(back[w]) - expected),
                  1e-9 * std::fabs(expected))
            << back.front() << " " << back[w] << " for " << expected;
        // Counts the comparisons made, so that the test cannot pass when the pattern matches
        // nothing. Twenty passes with at least four reals each give the minimum of 80.
        ++values;
      }
    }
  }
  // Every kind has four reals at least.
  EXPECT_GE(values, 20 * 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChannelAreaBlockTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return std::string(info.param.name);
                         });

// The cast to a reference throws std::bad_cast when the calculator is of another kind, so a case
// that pairs the wrong reading with its block fails instead of reading a wrong object.
template <typename Calc>
const Calc& As(const EZovCalcs& calc) {
  return dynamic_cast<const Calc&>(calc);
}

// Returns the base pointer for every Calc, so that each instance has the one function type that
// the case tables store as a plain pointer.
template <typename Calc>
std::unique_ptr<EZovCalcs> Make() {
  return std::make_unique<Calc>();
}

using Reading = std::function<double(const EZovCalcs&)>;

// Holds its texts as bare pointers, so they must outlive the registered cases: literals do, and
// the problem texts are strings at namespace scope. Both readings return double, so one test body
// can compare dimensions and choice codes alike.
struct DamageCase {
  const char* name;
  std::unique_ptr<EZovCalcs> (*make)();
  const char* block;  // after the opening keyword
  const char* problem;
  Reading damaged;  // what the damaged card reads as
  double damagedValue;
  Reading kept;  // a sound card after it
  double keptValue;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

class ChannelAreaDamageTest : public ::testing::TestWithParam<DamageCase> {};

// A value that is not a number reads as 0, a choice outside its list as the first choice
// (the inlets' locations and types keep the code as read, refused when computing), and a
// point count outside its bounds keeps the points that follow; each is noted once,
// naming its card, and the cards after it are read.
TEST_P(ChannelAreaDamageTest, NotesTheCardAndReadsOn) {
  const DamageCase& c = GetParam();
  KeywordCards::CardReadReport report;
  const std::unique_ptr<EZovCalcs> calc = c.make();
  {
    // The inner block ends the scope right after the read, so the report is examined and the
    // getters are called outside it.
    const KeywordCards::CardReadReport::Scope scope(report);
    // A damaged card must not make the read itself fail: the result is true even though a problem
    // is noted.
    EXPECT_TRUE(ReadBlock(c.block, *calc));
  }
  // Compares the whole list, so a second note, or one on a sound card, fails as surely as a
  // missing one.
  EXPECT_EQ(report.Problems(), std::vector<std::string>{c.problem});
  // Exact comparison is sound here because the values used, such as 1.25, 1.75 and 2.5, have exact
  // binary forms.
  EXPECT_EQ(c.damaged(*calc), c.damagedValue);
  EXPECT_EQ(c.kept(*calc), c.keptValue);
}

// The value is all the text after the keyword, spaces included: "WIDTH ten feet" is reported as
// holding "ten feet".
std::string NotANumber(const std::string& card, const std::string& value) {
  return "The card " + card + " holds \"" + value + "\", which is not a number; 0 was used.";
}

// For the choices that keep their code: CALCTYPE 2 still reads as 2 after the note.
std::string KeptChoice(const std::string& card, const std::string& value) {
  return "The card " + card + " holds " + value +
         ", which is not one of its choices; it was kept as it stands.";
}

// For a choice that falls back instead of keeping its code: UNKNOWN -1 reads as 0.
std::string NotAChoice(const std::string& card, const std::string& value) {
  return "The card " + card + " holds " + value +
         ", which is not one of its choices; the first choice was used.";
}

// Reads the sound card that follows the damaged one. If reading stopped at the damage, or took the
// next line along with it, the value would not arrive.
const Reading kChannelDepth = [](const EZovCalcs& c) {
  return As<EChannelCalcs>(c).GetChannelDepth();
};
const Reading kCurbGrateWidth = [](const EZovCalcs& c) {
  return As<ECurbCalcs>(c).GetGrateWidth();
};
const Reading kInletGrateWidth = [](const EZovCalcs& c) {
  return As<EDitchInletCalcs>(c).GetGrateWidth();
};

// These are named strings and not temporaries because the cases keep only their c_str() pointers,
// which would dangle once a temporary was gone.
const std::string kWidthProblem = NotANumber("WIDTH", "ten feet");
const std::string kSolveForProblem = KeptChoice("CALCTYPE", "2");
// The nested channel's note reaches the same report as the inlet's own cards. The point line after
// the bad count is still read, so the case expects 1.5 as the first station.
const std::string kNestedCountProblem =
    "The count CROSSECTIONDATA -1 is outside 0 to 100000; the point lines that follow it were "
    "read.";
const std::string kWeirTypeProblem = KeptChoice("WEIRTYPE", "7");
const std::string kCurbLocationProblem = KeptChoice("LOCATION", "2");
const std::string kCurbUnknownProblem = NotAChoice("UNKNOWN", "-1");
const std::string kCurbInletProblem = KeptChoice("INLETTYPE", "5");
const std::string kCurbGrateProblem = KeptChoice("GRATETYPE", "8");
const std::string kRunoffProblem = NotANumber("RUNOFFC", "abc");
const std::string kInletLocationProblem = KeptChoice("DITCH_INLET_LOCATION", "2");
const std::string kInletGrateProblem = KeptChoice("DITCH_INLET_GRATETYPE", "-3");

// Each block starts after its opening keyword and runs to its closing one, with the damaged card
// before the sound card. The factor 1.0 turns a choice code into the double that a Reading
// returns.
INSTANTIATE_TEST_SUITE_P(
    Cards, ChannelAreaDamageTest,
    ::testing::Values(
        DamageCase{"ChannelWidthInWords", Make<EChannelCalcs>,
                   "WIDTH ten feet\nDEPTH 1.25\nENDCHANNELCALC\n", kWidthProblem.c_str(),
                   [](const EZovCalcs& c) { return As<EChannelCalcs>(c).GetChannelWidth(); }, 0.0,
                   kChannelDepth, 1.25},
        DamageCase{"ChannelSolveForOutsideItsList", Make<EChannelCalcs>,
                   "CALCTYPE 2\nDEPTH 1.25\nENDCHANNELCALC\n", kSolveForProblem.c_str(),
                   [](const EZovCalcs& c) { return c.GetSolveFor() * 1.0; }, 2.0, kChannelDepth,
                   1.25},
        DamageCase{"NestedChannelPointCount", Make<EDitchInletCalcs>,
                   "CHANNELCALC\nCHANNELTYPE 4\nCROSSECTIONDATA -1\n"
                   "STATION 1.5 STATIONELEV 2 STATIONMANNINGS 0.1\nENDCHANNELCALC\n"
                   "DITCH_INLET_GRATE_WIDTH 2.5\nEND_DITCH_INLET_CALC\n",
                   kNestedCountProblem.c_str(),
                   [](const EZovCalcs& c) {
                     // at() throws if the point line was dropped with its bad count, where plain
                     // indexing would read past the end of an empty list.
                     return As<EDitchInletCalcs>(c).OwnChannel().GetCrossSection().stations.at(0);
                   },
                   1.5, kInletGrateWidth, 2.5},
        // A weir type kept as read has no table coefficient: the stored 0 stays.
        DamageCase{"WeirTypeOutsideItsList", Make<EWeirCalcs>,
                   "COEFFICIENT 0\nWEIRTYPE 7\nWEIRLENGTH 3.5\nENDWEIRCALC\n",
                   kWeirTypeProblem.c_str(),
                   [](const EZovCalcs& c) { return As<EWeirCalcs>(c).GetCoeff(); }, 0.0,
                   [](const EZovCalcs& c) { return As<EWeirCalcs>(c).GetLength(); }, 3.5},
        DamageCase{"CurbLocationOutsideItsList", Make<ECurbCalcs>,
                   "LOCATION 2\nGRATEWIDTH 1.75\nENDCURBCALC\n", kCurbLocationProblem.c_str(),
                   [](const EZovCalcs& c) { return As<ECurbCalcs>(c).GetLocation() * 1.0; }, 2.0,
                   kCurbGrateWidth, 1.75},
        DamageCase{"CurbUnknownOutsideItsList", Make<ECurbCalcs>,
                   "UNKNOWN -1\nGRATEWIDTH 1.75\nENDCURBCALC\n", kCurbUnknownProblem.c_str(),
                   [](const EZovCalcs& c) { return As<ECurbCalcs>(c).GetUnknown() * 1.0; }, 0.0,
                   kCurbGrateWidth, 1.75},
        DamageCase{"CurbInletTypeOutsideItsList", Make<ECurbCalcs>,
                   "INLETTYPE 5\nGRATEWIDTH 1.75\nENDCURBCALC\n", kCurbInletProblem.c_str(),
                   [](const EZovCalcs& c) { return As<ECurbCalcs>(c).GetInletType() * 1.0; }, 5.0,
                   kCurbGrateWidth, 1.75},
        DamageCase{"CurbGrateTypeOutsideItsList", Make<ECurbCalcs>,
                   "GRATETYPE 8\nGRATEWIDTH 1.75\nENDCURBCALC\n", kCurbGrateProblem.c_str(),
                   [](const EZovCalcs& c) { return As<ECurbCalcs>(c).GetGrateType() * 1.0; }, 8.0,
                   kCurbGrateWidth, 1.75},
        DamageCase{"NoSlopeRunoffInWords", Make<ENoSlopeCalc>,
                   "\tRUNOFFC abc\n\tDECKWIDTH 34\nENDNOSLOPEINLETCALC\n", kRunoffProblem.c_str(),
                   [](const EZovCalcs& c) { return As<ENoSlopeCalc>(c).m_runoffC; }, 0.0,
                   [](const EZovCalcs& c) { return As<ENoSlopeCalc>(c).m_deckWidth; }, 34.0},
        DamageCase{"InletLocationOutsideItsList", Make<EDitchInletCalcs>,
                   "DITCH_INLET_LOCATION 2\nDITCH_INLET_GRATE_WIDTH 2.5\nEND_DITCH_INLET_CALC\n",
                   kInletLocationProblem.c_str(),
                   [](const EZovCalcs& c) { return As<EDitchInletCalcs>(c).GetLocation() * 1.0; },
                   2.0, kInletGrateWidth, 2.5},
        DamageCase{"InletGrateTypeOutsideItsList", Make<EDitchInletCalcs>,
                   "DITCH_INLET_GRATETYPE -3\nDITCH_INLET_GRATE_WIDTH 2.5\nEND_DITCH_INLET_CALC\n",
                   kInletGrateProblem.c_str(),
                   [](const EZovCalcs& c) { return As<EDitchInletCalcs>(c).GetGrateType() * 1.0; },
                   -3.0, kInletGrateWidth, 2.5}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The code is kept as text because it is put into the block, searched for in the written block and
// expected in the message, in the same form each time.
struct KeptCodeCase {
  const char* card;
  const char* code;
  std::unique_ptr<EZovCalcs> (*make)();
};

// The test accepts exactly one message, the one about the code, so the inlets are given a grate
// with a size before they are written; the size then travels in the block to the calculator that
// computes.
template <typename Inlet>
std::unique_ptr<EZovCalcs> MakeInlet() {
  auto inlet = std::make_unique<Inlet>();
  inlet->SetGrateWidth(2.0);
  inlet->SetGrateLength(3.0);
  return inlet;
}

class KeptCodeTest : public ::testing::TestWithParam<KeptCodeCase> {};

// A code outside its list is written back as read, and the analysis refuses to compute with
// a message that names the card and the code until a choice is picked.
TEST_P(KeptCodeTest, IsSavedAsReadAndRefusedWhenComputing) {
  const KeptCodeCase& c = GetParam();
  const std::unique_ptr<EZovCalcs> sound = c.make();
  // Starts from a block the calculator wrote itself, so the replaced card is the only difference
  // from a sound save.
  std::string body = Body(Written(*sound));
  // The newline in front ties the match to the start of a line, so LOCATION cannot match inside
  // DITCH_INLET_LOCATION. The card must therefore have a line before it in the body.
  const std::regex card("\n" + std::string(c.card) + " +[-0-9]+\n");
  std::smatch found;
  ASSERT_TRUE(std::regex_search(body, found, card)) << body;
  // Padded as the writer pads its keywords, since this same string is looked for in the saved
  // block. It carries both newlines because the match it replaces took them out; without them the
  // card would run into its neighbours.
  const std::string damaged = "\n" + KeywordCards::PadKeyword(c.card) + " " + c.code + "\n";
  body.replace(static_cast<std::size_t>(found.position(0)), found.length(0), damaged);
  const std::unique_ptr<EZovCalcs> read = c.make();
  ASSERT_TRUE(ReadBlock(body, *read));
  // Written before computing, so the text shows what reading alone left in the calculator.
  const std::string written = Written(*read);
  EXPECT_NE(written.find(damaged), std::string::npos) << written;
  // Must exist before Compute is called, so that the refusal lands in it.
  const TestSupport::MessageCollector messages;
  EXPECT_FALSE(read->Compute());
  // Stops the test when there is no message, since the next check reads the first one.
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "The card " + std::string(c.card) + " holds " + c.code +
                ", which is not one of its choices: please pick one in the dialog before "
                "computing.");
}

// Covers codes both above the list and below it, such as INLETTYPE -1. The curb and ditch inlets
// come from MakeInlet for their grate size; channels and weirs are used as constructed.
INSTANTIATE_TEST_SUITE_P(
    Cards, KeptCodeTest,
    ::testing::Values(KeptCodeCase{"CHANNELTYPE", "7", Make<EChannelCalcs>},
                      KeptCodeCase{"LINING", "15", Make<EChannelCalcs>},
                      KeptCodeCase{"CALCTYPE", "2", Make<EChannelCalcs>},
                      KeptCodeCase{"WEIRTYPE", "7", Make<EWeirCalcs>},
                      KeptCodeCase{"LOCATION", "2", MakeInlet<ECurbCalcs>},
                      KeptCodeCase{"INLETTYPE", "-1", MakeInlet<ECurbCalcs>},
                      KeptCodeCase{"GRATETYPE", "9", MakeInlet<ECurbCalcs>},
                      KeptCodeCase{"DITCH_INLET_LOCATION", "7", MakeInlet<EDitchInletCalcs>},
                      KeptCodeCase{"DITCH_INLET_GRATETYPE", "9", MakeInlet<EDitchInletCalcs>}),
    [](const ::testing::TestParamInfo<KeptCodeCase>& info) {
      // GoogleTest wants test names that are unique and made of letters and digits, so the
      // underscores go: DITCH_INLET_LOCATION becomes DITCHINLETLOCATION. As the card alone forms
      // the name, a second case for the same card would clash with the first.
      std::string name = info.param.card;
      name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
      return name;
    });

}  // namespace
