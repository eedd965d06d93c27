#include "calcs/scour/ScourResultNotes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A depth or velocity beyond every real channel is named at the two decimals its row and its
// line show, converted by hand in SI (1 ft = 0.3048 m): 1234.5678 ft = 376.2963 m.
struct NoteCase {
  const char* name;
  double depth;     // ft, or 0
  double velocity;  // ft/s, or 0
  bool si;
  const char* note;
};

const NoteCase kNoteCases[] = {
    {"DeepUS", 12345.678, 0.0, false,
     "Scour Depth of 12345.68 ft lies beyond every real channel, none of which is deeper than "
     "1000 ft: check the inputs"},
    {"DeepSI", 1234.5678, 0.0, true,
     "Scour Depth of 376.30 m lies beyond every real channel, none of which is deeper than "
     "304.8 m: check the inputs"},
    {"FastUS", 0.0, 123.456, false,
     "Fall Velocity of 123.46 ft/s lies beyond every real channel, none of which runs faster "
     "than 100 ft/s: check the inputs"},
};

class ScourResultNote : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ScourResultNote, NamesTheValueAsItsRowShowsIt) {
  const NoteCase& c = GetParam();
  const std::vector<std::string> notes = BridgeScour::BeyondEveryChannelNotes(
      {{"Scour Depth", c.depth}}, {{"Fall Velocity", c.velocity}}, c.si);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], c.note);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScourResultNote, ::testing::ValuesIn(kNoteCases),
                         [](const ::testing::TestParamInfo<NoteCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
