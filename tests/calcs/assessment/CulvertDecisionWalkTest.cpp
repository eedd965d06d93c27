// The walk of the culvert assessment's decision flowchart: one row per example path, each
// checked step by step (text, answer, type, notes) with the flags, the message, the
// further-information items asked and the completeness of the results.
#include "calcs/assessment/CulvertDecisionWalk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calcs/assessment/AssessmentReferenceCases.h"
#include "calcs/assessment/CulvertAssessmentCalc.h"
#include "calcs/assessment/CulvertPageNotes.h"
#include "calcs/assessment/CulvertRepairMatrices.h"
#include "tests/calcs/assessment/AssessmentFixture.h"

using namespace culvert_assessment;

namespace {

using Notes = std::vector<std::string>;
using Steps = std::vector<ECulvertDecisionStep>;

// Shorthand for the expected note texts. Pages and entries count from one: N(8, 4) is the last of
// page 8's four notes.
std::string N(int page, int entry) {
  return PageNote(page, entry);
}
// An expected question step. The answer is compared as text, so it must be spelled as the walk
// records it: Yes, No or Unknown. Notes default to none, which is itself checked, because the note
// lists are compared whole.
ECulvertDecisionStep Q(const std::string& text, const std::string& answer, Notes notes = {}) {
  return {text, answer, std::move(notes), kQuestion};
}
// An expected step that only reports progress. Its answer is empty because nothing was asked.
ECulvertDecisionStep I(const std::string& text, Notes notes = {}) {
  return {text, "", std::move(notes), kIntermediateResult};
}
// An expected outcome step. It need not be the last one: the bracing advice for a collapsing
// culvert and the Level 2 recommendation of page 1 are both followed by more steps.
ECulvertDecisionStep R(const std::string& text, Notes notes = {}) {
  return {text, "", std::move(notes), kResult};
}
// Steps first to last (exclusive; 0 or less counts back from the end) of a path.
Steps Slice(const Steps& steps, int first, int last) {
  // For the fifteen steps of PoorBarrelPrefix, a last of -1 gives end 14 and drops the type step,
  // and a last of 0 keeps everything from first on. Nothing is checked, so first must not exceed
  // the end that results.
  const int end = last <= 0 ? static_cast<int>(steps.size()) + last : last;
  return Steps(steps.begin() + first, steps.begin() + end);
}
// The left operand is taken by value and extended, so shared constants such as
// kNoAppurtenanceAnalysis stay unchanged. A bare brace list cannot be an operand of +, which is
// why the rows spell out Steps{...}.
Steps operator+(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The six flags in order: level 1, level 2, liner, replacement, man-entry, complete.
struct Flags {
  // The first five say which matrices the walk calls for, and the last whether it reached an end.
  // They are independent: replacement is already set when the replacement chart is entered, so a
  // walk that then stops at an open question has replacement true and complete false.
  bool level1, level2, liner, replacement, manEntry, complete;
};

// One path through the flowchart: how to fill the record, and what the results must then hold. The
// name also becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct WalkCase {
  const char* name;
  // Runs on the data of a newly made calc, so a row sets just the fields in which its path differs
  // from the defaults.
  std::function<void(ECulvertAssessmentData&)> record;
  Steps steps;
  Flags flags;
  // Empty for a walk that completes. For one that stops, it says which answer or code kept it from
  // going on.
  std::string message;
  // Numbers of the further-information items the walk needed, in ascending order, including the
  // one it stopped at. For example, 1 is the collapse question, 4 access for lining and 12 the
  // embankment repair. An item that serves two questions is listed once.
  std::vector<int> asked;
};

const std::string kA2Message =
    "Need to know if simple maintenance will allow access. See Further Info.";
// Shared by two rows that reach the lining question by different ways: a small pipe on page 1 and
// a deformed metal pipe on its material chart.
const std::string kLiningMessage =
    "Need to know if access is available for lining. See Further Info.";
// The same heading is recorded whether page 1 or a material chart sends the walk to replacement.
// Only the notes beside it tell the two apart.
const char* kReplacement = "Proceeding to Replacement";
// Both replacement outcomes, open-trench and trenchless, carry all four notes of page 8.
const Notes kPage8Notes = {N(8, 1), N(8, 2), N(8, 3), N(8, 4)};

// Every barrel rating Good: the appurtenance ratings stay Not Applicable.
void GoodBarrel(ECulvertAssessmentData& d) {
  ECulvertCondition& c = d.m_condition;
  // The value 5 is Good. The eight ratings have to be set because a barrel left at Not Applicable
  // throughout sums up as Unknown, and the walk would then turn off at its first question.
  c.m_invertDeterioration = c.m_jointSeam = c.m_corrosionChemical = c.m_crossSectionDeform = 5;
  c.m_cracking = c.m_linerWall = c.m_mortarMasonry = c.m_rotMarineBorers = 5;
}

// A Poor barrel of 60 in under 10 ft of cover, the collapse question answered No: page 1
// goes on to the material charts.
void PoorBarrel60(ECulvertAssessmentData& d, int material) {
  // The barrel is still Good after this call. It becomes Poor only when the caller lowers a
  // rating, and which rating that is decides the question of the material chart that answers Yes.
  GoodBarrel(d);
  d.m_culvertInfo.m_material = material;
  // A rise of 60 in is above both default size limits, 36 in for a small pipe and 48 in for manned
  // entry, so those questions answer No.
  d.m_culvertInfo.m_rise = 60.0;
  d.m_culvertInfo.m_upstreamCover = d.m_culvertInfo.m_downstreamCover = 10.0;
  // Any barrel rated Poor or Critical is asked about collapse, which is why item 1 appears among
  // the asked items of the rows built on this record.
  d.m_furtherInfo.m_imminentCollapse = kNo;
}

Steps PoorBarrelPrefix(const std::string& typeStep) {
  // These fifteen steps are also cut up by position: 0 to 7 end with the question on open bottoms
  // and permits, 8 is the pipe rise, 9 the Critical rating and 14 the type. A step added or
  // removed here shifts the Slice calls that use them. Callers that cut the type step off pass an
  // empty text for it.
  return {Q("Condition rating Unknown?", "No"),
          Q("Culvert barrel rated Poor or Critical?", "Yes"),
          Q("Is culvert in imminent danger of collapse", "No"),
          Q("Observed performance problems requiring Level 2 actions?", "No"),
          Q("Observed performance problems requiring Level 1 fixes?", "No"),
          Q("Culvert barrel rated Good or Fair?", "No"),
          I("Culvert barrel rated Poor or Critical"),
          Q("Open-bottom or possibly fish passage/AOP/historic/cultural/other special "
            "environmental permitting issues?",
            "No"),
          Q("Pipe Rise <= 36 inches.", "No"),
          Q("Barrel rated Critical?", "No"),
          Q("Frequent overtopping known?", "No", {"As indicated by client"}),
          I("Repair"),
          I("Continuing Decision Process per Type", {N(1, 3)}),
          I("Continuing to material specific Decision Process..."),
          I(typeStep)};
}

// A Good barrel with Poor or Critical appurtenances: page 1 hands over to page 7.
Steps AppurtenancePrefix() {
  // The collapse question is absent because it follows only a Poor or Critical barrel. The last
  // step answers No since the walk has not sent the barrel to replacement.
  return {Q("Condition rating Unknown?", "No"),
          Q("Culvert barrel rated Poor or Critical?", "No"),
          Q("Observed performance problems requiring Level 2 actions?", "No"),
          Q("Observed performance problems requiring Level 1 fixes?", "No"),
          Q("Culvert barrel rated Good or Fair?", "Yes"),
          Q("Appurtenances Rated Poor or Critical?", "Yes"),
          I("Proceeding to Appurtenances"),
          I("Checking Appurtenances..."),
          I("Poor or Critical Rating Found: Analyzing Appurtenances..."),
          Q("Culvert barrel to be replaced?", "No")};
}

// The tail of a walk whose barrel is accepted or repaired while its appurtenances are neither Poor
// nor Critical. Walks that end in a replacement or at the plastic chart's own Level 2 result do
// not have it.
const Steps kNoAppurtenanceAnalysis = {I("Checking Appurtenances..."),
                                       I("No Appurtenance Analysis Required")};

// A Critical invert in a pipe of `rise` in under `cover` ft at both ends, not in danger of
// collapse, whose project lines no other culvert.
void CriticalUnlinedPipe(ECulvertAssessmentData& d, double rise, double cover) {
  // The other ratings stay Not Applicable and are passed over, so this single Critical one sets
  // the barrel's summary.
  d.m_condition.m_invertDeterioration = kCritical;
  d.m_culvertInfo.m_rise = rise;
  d.m_culvertInfo.m_upstreamCover = d.m_culvertInfo.m_downstreamCover = cover;
  d.m_furtherInfo.m_imminentCollapse = kNo;
  // For a small pipe, this No leads on to the question about cover and headwalls; a Yes would go
  // straight to access for lining.
  d.m_furtherInfo.m_otherLiningInProject = kNo;
}

// A Poor concrete deformation sends a 60 in pipe straight to the replacement chart.
void ToReplacementChart(ECulvertAssessmentData& d) {
  // The helper sets a Good barrel, so it has to run before the deformation is lowered. The
  // concrete chart treats Poor and Critical deformation alike, whereas the metal chart asks about
  // them separately and lets a Poor one go on to lining.
  PoorBarrel60(d, kConcrete);
  d.m_condition.m_crossSectionDeform = kPoor;
}
Steps ReplacementPrefix() {
  // Seventeen steps: the fifteen of the page 1 path plus the concrete chart's deformation question
  // and the heading of the replacement chart.
  return PoorBarrelPrefix("Type is Concrete/RCP") +
         Steps{Q("Cross-section deformation Poor or Critical?", "Yes"),
               I(kReplacement, {N(2, 1), N(2, 2), N(2, 8)})};
}

// A small pipe (other culverts of the project lined, access for lining) that its
// deformation sends to replacement, with trenchless access; covers in ft and rise in in
// give an excavation depth within the default 20 ft.
void ShallowReplacement(ECulvertAssessmentData& d, double upstreamCover, double downstreamCover,
                        double rise, int laneClosure) {
  // Must come first, because it sets a rise of 60 in and covers of 10 ft, which the lines below
  // replace with the case's own values.
  ToReplacementChart(d);
  // The excavation depth is the larger cover plus the rise. Covers of 3 and 2 ft over a 24 in pipe
  // give 3 + 2 = 5 ft, and 19 ft over a 12 in pipe gives exactly 20 ft, which still counts as
  // within the limit.
  d.m_culvertInfo.m_upstreamCover = upstreamCover;
  d.m_culvertInfo.m_downstreamCover = downstreamCover;
  d.m_culvertInfo.m_rise = rise;
  // With a rise of 36 in or less, the walk asks these two questions before it reaches the material
  // chart; without the answers it would stop on page 1.
  d.m_furtherInfo.m_otherLiningInProject = kYes;
  d.m_furtherInfo.m_liningAccessAvailable = kYes;
  d.m_furtherInfo.m_embankmentRequiresRepair = kNo;
  d.m_furtherInfo.m_accessAvailableTrenchless = kYes;
  d.m_furtherInfo.m_tempLaneCloseAllowed = laneClosure;
}
Steps ShallowReplacementSteps(const std::string& laneAnswer, const std::string& result) {
  // Steps 0 to 7 are common to large and small pipes. The three small-pipe steps then take the
  // place of the large pipe's rise question, and the path rejoins at index 9, the question whether
  // the barrel is Critical. Five steps of the replacement chart close it. There the lane answer
  // decides: Yes leads to an open trench, No to trenchless replacement.
  return Slice(PoorBarrelPrefix(""), 0, 8) +
         Steps{Q("Pipe Rise <= 36 inches.", "Yes"),
               Q("Other culverts within project to be repaired by lining?", "Yes"),
               Q("Access available for repair by lining?", "Yes")} +
         Slice(ReplacementPrefix(), 9, 0) +
         Steps{Q("Embankment damage requires surface excavation and repair?", "No"),
               Q("Access and workspace available for trenchless replacement?", "Yes"),
               Q("Excavation depth 20 ft or less to bottom of pipe?", "Yes"),
               Q("Will the client allow temporary road or lane closures?", laneAnswer),
               R(result, kPage8Notes)};
}

// The steps that PoorHeadwall's record gives on page 7 up to the repair of the end structures. The
// walk then goes on to the apron, so the rows add their own ending.
const Steps kPoorHeadwallToLocalRepair = {
    Q("Scour Protection Rated Critical?", "No"),
    Q("Scour Protection Rated Poor?", "No"),
    Q("Headwall, wingwalls, flared end section or pipe ends Poor or Critical?", "Yes"),
    Q("Scour or undermining?", "No"),
    Q("Cracking/spalling or section loss led to Poor or Critical rating?", "Yes"),
    Q("Most of appurtenance affected?", "No"),
    R("Local Repair of Appurtenance", {N(7, 1), N(7, 4)})};

void PoorHeadwall(ECulvertAssessmentData& d) {
  GoodBarrel(d);
  // Poor end structures under a Good barrel are what bring the walk to page 7 at all; with no such
  // rating it would end in no action.
  d.m_condition.m_headwallWingwall = kPoor;
  // A Good rating makes both scour protection questions answer No. A Critical one would end the
  // walk before the headwall is looked at.
  d.m_condition.m_scourProtection = kGood;
  // These three answers choose the shortest repair path: no voids to fill, damage from cracking or
  // section loss, and less than most of the structure affected.
  d.m_furtherInfo.m_scourOrUndermining = kNo;
  d.m_furtherInfo.m_crackingSpalling = kYes;
  d.m_furtherInfo.m_mostAppurtenanceCracking = kNo;
}

// Joins the shared fixture with a row of the table. WithParamInterface is used rather than
// TestWithParam because the fixture already brings in the test base class, which must not be
// inherited twice.
class DecisionWalkTest : public TestSupport::AssessmentFixture,
                         public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DecisionWalkTest, RecordsThePath) {
  const WalkCase& c = GetParam();
  ECulvertAssessmentCalc calc;
  c.record(calc.m_data);
  const bool complete = calc.Compute();
  // A reference into the calc's own data, so it shows whatever the latest Compute left there.
  const ECulvertAssessmentResults& results = calc.m_data.m_results;
  // Stops the test on a different length, because the loop below indexes both lists with the same
  // counter and would otherwise run past the shorter one.
  ASSERT_EQ(results.m_steps.size(), c.steps.size());
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    // The index printed on a failure counts from 0, as the positions given to Slice do.
    EXPECT_EQ(results.m_steps[i].m_text, c.steps[i].m_text) << "step " << i;
    EXPECT_EQ(results.m_steps[i].m_answer, c.steps[i].m_answer) << "step " << i;
    EXPECT_EQ(results.m_steps[i].m_type, c.steps[i].m_type) << "step " << i;
    EXPECT_EQ(results.m_steps[i].m_notes, c.steps[i].m_notes) << "step " << i;
  }
  EXPECT_EQ(results.m_level1Matrix, c.flags.level1);
  EXPECT_EQ(results.m_level2Matrix, c.flags.level2);
  EXPECT_EQ(results.m_linerMatrix, c.flags.liner);
  EXPECT_EQ(results.m_replacementMatrix, c.flags.replacement);
  EXPECT_EQ(results.m_manEntryMatrix, c.flags.manEntry);
  // Completeness is checked twice: as the results tell it and as Compute returned it. The two must
  // agree.
  EXPECT_EQ(results.areComplete(), c.flags.complete);
  EXPECT_EQ(complete, c.flags.complete);
  EXPECT_EQ(results.m_message, c.message);
  EXPECT_EQ(results.GetFurtherInfoAsked(), c.asked);
  // A second walk over the same record gives the same results.
  const ECulvertAssessmentResults first = results;
  EXPECT_EQ(calc.Compute(), complete);
  EXPECT_EQ(calc.m_data.m_results, first);
}

// One row per example path of the flowchart.
std::vector<WalkCase> WalkCases() {
  // The first row leaves the record untouched. Its ratings are all Not Applicable, which counts as
  // Unknown, and the answer about maintenance is not given, so the walk stops at its second
  // question.
  return {
      WalkCase{"AllNotApplicable",
               [](ECulvertAssessmentData&) {},
               {Q("Condition rating Unknown?", "Yes"),
                Q("Will simple maintenance allow access?", "Unknown")},
               {false, false, false, false, false, false},
               kA2Message,
               {0}},
      WalkCase{
          "UnknownAmongGoodNeedsSpecialAccess",
          [](ECulvertAssessmentData& d) {
            GoodBarrel(d);
            // A single Unknown (1) is lower than the Good ratings (5) and so becomes the barrel's
            // summary, which turns the walk off before any question about the barrel's condition.
            d.m_condition.m_cracking = kRatingUnknown;
            d.m_furtherInfo.m_simpleMaintenanceAllowAccess = kNo;
          },
          {Q("Condition rating Unknown?", "Yes"), Q("Will simple maintenance allow access?", "No"),
           R("Special access equipment or personnel needed.", {N(1, 6)})},
          {false, false, false, false, false, true},
          "",
          {0}},
      WalkCase{
          "AllGoodNoProblems",
          GoodBarrel,
          {Q("Condition rating Unknown?", "No"), Q("Culvert barrel rated Poor or Critical?", "No"),
           Q("Observed performance problems requiring Level 2 "
             "actions?",
             "No"),
           Q("Observed performance problems requiring Level 1 "
             "fixes?",
             "No"),
           Q("Culvert barrel rated Good or Fair?", "Yes"),
           Q("Appurtenances Rated Poor or Critical?", "No"),
           R("No Action or Recommend Follow-up Assessments")},
          {false, false, false, false, false, true},
          "",
          {}},
      WalkCase{"Critical24InConcreteToReplacement",
               [](ECulvertAssessmentData& d) {
                 // A rise of 24 in is within 36 in and a cover of 2 ft within 4 ft, so the outcome
                 // of the cover question rests on the two ends set below.
                 CriticalUnlinedPipe(d, 24.0, 2.0);
                 // Neither end has a headwall, so the cover question answers Yes and page 1 sends
                 // the pipe to replacement without a material chart. The embankment question is
                 // left open, and the walk stops there with the replacement flag already set.
                 d.m_culvertInfo.m_upstreamAppurtenance = kProjecting;
                 d.m_culvertInfo.m_downstreamAppurtenance = kProjecting;
               },
               Slice(PoorBarrelPrefix(""), 0, 8) +
                   Steps{Q("Pipe Rise <= 36 inches.", "Yes"),
                         Q("Other culverts within project to be repaired by "
                           "lining?",
                           "No"),
                         Q("Cover <= 4 feet and no headwalls?", "Yes"),
                         I(kReplacement, {N(1, 1), N(1, 2), N(1, 3), N(1, 7)}),
                         Q("Embankment damage requires surface excavation "
                           "and repair?",
                           "Unknown")},
               {false, false, false, true, false, false},
               "Need to know if the embankment damage requires "
               "surface excavation and repair. "
               "See Further Info.",
               {1, 2, 12}},
      WalkCase{"Critical24InConcreteWithDownstreamHeadwall",
               [](ECulvertAssessmentData& d) {
                 CriticalUnlinedPipe(d, 24.0, 2.0);
                 d.m_culvertInfo.m_upstreamAppurtenance = kProjecting;
                 // One headwall is enough to turn the cover question to No. The rest of the record
                 // equals the row before, but the walk now asks about access for lining.
                 d.m_culvertInfo.m_downstreamAppurtenance = kHeadwall;
               },
               Slice(PoorBarrelPrefix(""), 0, 8) +
                   Steps{Q("Pipe Rise <= 36 inches.", "Yes"),
                         Q("Other culverts within project to be repaired "
                           "by lining?",
                           "No"),
                         Q("Cover <= 4 feet and no headwalls?", "No"),
                         Q("Access available for repair by lining?", "Unknown")},
               {false, false, false, false, false, false},
               kLiningMessage,
               {1, 2, 4}},
      WalkCase{
          "GoodBarrelWithLevel1AndLevel2Problems",
          [](ECulvertAssessmentData& d) {
            GoodBarrel(d);
            d.m_culvertInfo.m_rise = 60.0;
            // The Level 1 flag follows from this observation alone. The Level 2 answer is Yes, so
            // the walk goes on without asking the Level 1 question, yet both flags stand at the
            // end.
            d.m_performance.m_lv1OutletScour = true;
            d.m_performance.m_lv2Headcut = true;
          },
          Steps{Q("Condition rating Unknown?", "No"),
                Q("Culvert barrel rated Poor or "
                  "Critical?",
                  "No"),
                Q("Observed performance problems "
                  "requiring Level 2 actions?",
                  "Yes"),
                R("Recommend Level 2 investigation", {N(1, 4)}), Q("Pipe Rise <= 36 inches.", "No"),
                Q("Barrel rated Critical?", "No"),
                Q("Frequent overtopping known?", "No", {"As indicated by client"}), I("Repair"),
                I("Continuing Decision Process per Type", {N(1, 3)}),
                I("Continuing to material specific "
                  "Decision Process..."),
                I("Type is Concrete/RCP"),
                Q("Cross-section deformation Poor or "
                  "Critical?",
                  "No"),
                Q("Cracking Poor or Critical?", "No"),
                Q("Chemical/corrosion Poor or Critical?", "No"),
                Q("Invert deterioration & abrasion Poor "
                  "or Critical?",
                  "No"),
                Q("Joints Poor or Critical?", "No"), R("Concrete/RCP Pipe Acceptable", {N(2, 7)})} +
              kNoAppurtenanceAnalysis,
          {true, true, false, false, false, true},
          "",
          {}},
      WalkCase{"ImminentCollapseAnsweredYes",
               [](ECulvertAssessmentData& d) {
                 PoorBarrel60(d, kConcrete);
                 // Gives the barrel its Poor rating and is the reason the concrete chart runs down
                 // to the invert question before it answers Yes.
                 d.m_condition.m_invertDeterioration = kPoor;
                 // A Yes adds the bracing advice but does not end the walk. It rejoins the usual
                 // path at the Level 2 question, index 3 of the prefix, and stops only where the
                 // extent of the damage is not known.
                 d.m_furtherInfo.m_imminentCollapse = kYes;
               },
               Steps{Q("Condition rating Unknown?", "No"),
                     Q("Culvert barrel rated Poor or Critical?", "Yes"),
                     Q("Is culvert in imminent danger of "
                       "collapse",
                       "Yes"),
                     R("Consider temporary structural bracing & "
                       "temporary road closure.  Consult "
                       "with culvert owner immediately.")} +
                   Slice(PoorBarrelPrefix("Type is Concrete/RCP"), 3, 0) +
                   Steps{Q("Cross-section deformation Poor or "
                           "Critical?",
                           "No"),
                         Q("Cracking Poor or Critical?", "No"),
                         Q("Chemical/corrosion Poor or "
                           "Critical?",
                           "No"),
                         Q("Invert deterioration & abrasion "
                           "Poor or Critical?",
                           "Yes"),
                         Q("Aggressive abrasion environment?", "No"), Q("Rise <= 48 inches?", "No"),
                         Q("Most of culvert barrel surface "
                           "affected by Poor/Critical "
                           "conditions?",
                           "Unknown")},
               {false, false, false, false, false, false},
               "Need to know if most of the barrel is rated "
               "Poor/Critical. See Further Info.",
               {1, 5}},
      WalkCase{"UnknownMaterialCode",
               [](ECulvertAssessmentData& d) {
                 // The materials have codes 0 to 4, so 7 belongs to no chart. The walk stops where
                 // the type step would stand, hence the prefix without its last step.
                 PoorBarrel60(d, 7);
                 // Without a Poor rating the barrel would stay Good, and the walk would end on
                 // page 1 before the material is looked at.
                 d.m_condition.m_jointSeam = kPoor;
               },
               Slice(PoorBarrelPrefix(""), 0, -1),
               {false, false, false, false, false, false},
               "The pipe material is not recognized. See "
               "Culvert Information.",
               {1}},
      WalkCase{"ConcretePoorDeformationToOpenTrench",
               [](ECulvertAssessmentData& d) {
                 ToReplacementChart(d);
                 // An embankment that has to be dug up anyway settles the method at once: neither
                 // trenchless access nor lane closure is asked, and item 12 is the last one
                 // listed.
                 d.m_furtherInfo.m_embankmentRequiresRepair = kYes;
               },
               ReplacementPrefix() + Steps{Q("Embankment damage requires surface "
                                             "excavation and repair?",
                                             "Yes"),
                                           R("Open-trench Replacement", kPage8Notes)},
               {false, false, false, true, false, true},
               "",
               {1, 12}},
      WalkCase{"MetalLinedAfterPoorDeformation",
               [](ECulvertAssessmentData& d) {
                 PoorBarrel60(d, kMetal);
                 // For metal, Poor is not yet Critical, so the pipe may be lined if there is
                 // access. The liner flag is set with that result.
                 d.m_condition.m_crossSectionDeform = kPoor;
                 d.m_furtherInfo.m_liningAccessAvailable = kYes;
               },
               PoorBarrelPrefix("Type is Metal") +
                   Steps{Q("Cross-section deformation Critical?", "No"),
                         Q("Cross-section deformation Poor?", "Yes"),
                         Q("Access available for repair by lining?", "Yes"),
                         R("Repair with Lining (see liner type "
                           "selection matrix)",
                           {N(3, 3), N(3, 6), N(3, 7)})} +
                   kNoAppurtenanceAnalysis,
               {false, false, true, false, false, true},
               "",
               {1, 4}},
      WalkCase{"MetalLiningAccessUnknown",
               [](ECulvertAssessmentData& d) {
                 // The same pipe as in the row before, but with access for lining not answered.
                 // The walk stops at that question and the liner flag stays false.
                 PoorBarrel60(d, kMetal);
                 d.m_condition.m_crossSectionDeform = kPoor;
               },
               PoorBarrelPrefix("Type is Metal") +
                   Steps{Q("Cross-section deformation Critical?", "No"),
                         Q("Cross-section deformation Poor?", "Yes"),
                         Q("Access available for repair by lining?", "Unknown")},
               {false, false, false, false, false, false},
               kLiningMessage,
               {1, 4}},
      WalkCase{
          "TimberManEntryRepair",
          [](ECulvertAssessmentData& d) {
            PoorBarrel60(d, kTimber);
            // Joints are the timber chart's way into repair here. At 60 in the rise is above the
            // 48 in limit, so the extent of the damage decides between the repairs.
            d.m_condition.m_jointSeam = kPoor;
            // Less than most of the barrel is affected, which leads to localized repair from
            // inside and sets the man-entry flag.
            d.m_furtherInfo.m_mostOfBarrelCrit = kNo;
          },
          PoorBarrelPrefix("Type is Timber") +
              Steps{Q("Joints and Seams Poor or Critical?", "Yes"), Q("Rise <= 48 inches?", "No"),
                    Q("Most of culvert barrel surface "
                      "affected by Poor/Critical conditions?",
                      "No"),
                    R("Localized Man-Entry Repair (see "
                      "man-entry selection matrix)",
                      {N(5, 4), N(5, 5), N(5, 6), N(5, 7)})} +
              kNoAppurtenanceAnalysis,
          {false, false, false, false, true, true},
          "",
          {1, 5}},
      WalkCase{"PlasticEndsAtItsOwnLevel2Result",
               [](ECulvertAssessmentData& d) {
                 PoorBarrel60(d, kPlastic);
                 d.m_condition.m_invertDeterioration = kPoor;
                 // This one observation counts twice: page 1 records its Level 2 recommendation
                 // and goes on, and the plastic chart, reached through the Poor invert, records
                 // its own and ends there. The appurtenances are not checked after it.
                 d.m_performance.m_lv2AggressiveAbrasion = true;
               },
               Steps{Q("Condition rating Unknown?", "No"),
                     Q("Culvert barrel rated Poor or Critical?", "Yes"),
                     Q("Is culvert in imminent danger of collapse", "No"),
                     Q("Observed performance problems requiring "
                       "Level 2 actions?",
                       "Yes"),
                     R("Recommend Level 2 investigation", {N(1, 4)}),
                     Q("Pipe Rise <= 36 inches.", "No"), Q("Barrel rated Critical?", "No"),
                     Q("Frequent overtopping known?", "No", {"As indicated by client"}),
                     I("Repair"), I("Continuing Decision Process per Type", {N(1, 3)}),
                     I("Continuing to material specific Decision "
                       "Process..."),
                     I("Type is Plastic"),
                     Q("Cross-section Deformation or Liner "
                       "Corrugation/Wall condition Critical?",
                       "No"),
                     Q("Cross-section Deformation or Liner "
                       "Corrugation/Wall condition Poor?",
                       "No"),
                     Q("Joints and Seams Poor or Critical?", "No"),
                     Q("Invert condition Poor or Critical?", "Yes"),
                     Q("Aggressive abrasion environment?", "Yes", {N(4, 3)}),
                     R("Recommend Level 2 investigation", {N(4, 3)})},
               {false, true, false, false, false, true},
               "",
               {1}},
      WalkCase{"ReplacementDepth5FeetAsksForLaneClosure",
               [](ECulvertAssessmentData& d) { ShallowReplacement(d, 3.0, 2.0, 24.0, kYes); },
               ShallowReplacementSteps("Yes", "Open-trench Replacement"),
               {false, false, false, true, false, true},
               "",
               {1, 2, 4, 12, 13, 15}},
      WalkCase{"ReplacementDepthExactly20Feet",
               [](ECulvertAssessmentData& d) { ShallowReplacement(d, 19.0, 19.0, 12.0, kNo); },
               ShallowReplacementSteps("No", "Trenchless Replacement"),
               {false, false, false, true, false, true},
               "",
               {1, 2, 4, 12, 13, 15}},
      WalkCase{"ReplacementAllNoToTrenchless",
               [](ECulvertAssessmentData& d) {
                 ToReplacementChart(d);
                 d.m_furtherInfo.m_embankmentRequiresRepair = kNo;
                 // Without access the depth question is left out. The walk records the advice to
                 // talk with the client and goes directly to lane closure, where No still leads to
                 // trenchless replacement.
                 d.m_furtherInfo.m_accessAvailableTrenchless = kNo;
                 d.m_furtherInfo.m_tempLaneCloseAllowed = kNo;
               },
               ReplacementPrefix() + Steps{Q("Embankment damage requires surface "
                                             "excavation and repair?",
                                             "No"),
                                           Q("Access and workspace available for "
                                             "trenchless replacement?",
                                             "No"),
                                           I("Discuss with client feasibility and "
                                             "costs of creating access at "
                                             "culvert ends for trenchless "
                                             "replacement."),
                                           Q("Will the client allow temporary road "
                                             "or lane closures?",
                                             "No"),
                                           R("Trenchless Replacement", kPage8Notes)},
               {false, false, false, true, false, true},
               "",
               {1, 12, 13, 15}},
      WalkCase{"ReplacementDeepWithOtherTrenchless",
               [](ECulvertAssessmentData& d) {
                 ToReplacementChart(d);
                 // The larger cover counts: 25 ft plus 60 in gives 30 ft, above the limit of 20
                 // ft. The downstream cover stays at 10 ft and has no effect.
                 d.m_culvertInfo.m_upstreamCover = 25.0;
                 d.m_furtherInfo.m_embankmentRequiresRepair = kNo;
                 d.m_furtherInfo.m_accessAvailableTrenchless = kYes;
                 // Asked only because the excavation is too deep. The Yes settles the method, so
                 // lane closure is not asked and item 15 is missing from the list.
                 d.m_furtherInfo.m_otherTrenchlessInProject = kYes;
               },
               ReplacementPrefix() + Steps{Q("Embankment damage requires surface "
                                             "excavation and repair?",
                                             "No"),
                                           Q("Access and workspace available for "
                                             "trenchless replacement?",
                                             "Yes"),
                                           Q("Excavation depth 20 ft or less to "
                                             "bottom of pipe?",
                                             "No"),
                                           Q("Other nearby culverts within project "
                                             "limits being replaced using "
                                             "trenchless approach?",
                                             "Yes"),
                                           R("Trenchless Replacement", kPage8Notes)},
               {false, false, false, true, false, true},
               "",
               {1, 12, 13, 14}},
      WalkCase{"ReplacementLaneClosureUnknown",
               [](ECulvertAssessmentData& d) {
                 // Lane closure is left unanswered. The walk has entered the replacement chart, so
                 // its flag is set although no method has been chosen.
                 ToReplacementChart(d);
                 d.m_furtherInfo.m_embankmentRequiresRepair = kNo;
                 d.m_furtherInfo.m_accessAvailableTrenchless = kNo;
               },
               ReplacementPrefix() + Steps{Q("Embankment damage requires "
                                             "surface excavation and repair?",
                                             "No"),
                                           Q("Access and workspace available "
                                             "for trenchless replacement?",
                                             "No"),
                                           I("Discuss with client feasibility "
                                             "and costs of creating access at "
                                             "culvert ends for trenchless "
                                             "replacement."),
                                           Q("Will the client allow temporary "
                                             "road or lane closures?",
                                             "Unknown")},
               {false, false, false, true, false, false},
               "Need to know if the client will allow lane "
               "closure. See Further Info.",
               {1, 12, 13, 15}},
      WalkCase{"CriticalScourProtectionWithSoilLoss",
               [](ECulvertAssessmentData& d) {
                 GoodBarrel(d);
                 // Critical scour protection is dealt with first and ends the walk with its
                 // replacement; the questions about headwalls and aprons are not reached.
                 d.m_condition.m_scourProtection = kCritical;
                 // The soil loss adds the repair of the embankment ahead of the result. It is the
                 // single item asked, since a Good barrel raises no collapse question.
                 d.m_furtherInfo.m_embankmentSoilLoss = kYes;
               },
               AppurtenancePrefix() + Steps{Q("Scour Protection Rated Critical?", "Yes"),
                                            Q("Embankment soil loss?", "Yes"),
                                            I("Repair soil embankment"),
                                            R("Replace Scour Protection System", {N(7, 4)})},
               {false, false, false, false, false, true},
               "",
               {6}},
      WalkCase{"PoorHeadwallWithoutApron",
               PoorHeadwall,
               AppurtenancePrefix() + kPoorHeadwallToLocalRepair +
                   Steps{I("Appurtenance decision-making complete")},
               {false, false, false, false, false, true},
               "",
               {7, 9, 11}},
      WalkCase{"PoorHeadwallAndPoorApron",
               [](ECulvertAssessmentData& d) {
                 PoorHeadwall(d);
                 // The apron is examined after the end structures have their result. It uses the
                 // same answers on scour and cracking, and its question on extent adds no item
                 // either, so the list stays 7, 9 and 11.
                 d.m_condition.m_apron = kPoor;
               },
               AppurtenancePrefix() + kPoorHeadwallToLocalRepair +
                   Steps{I("Apron Poor or Critical"), Q("Aggressive abrasion?", "No", {N(7, 2)}),
                         Q("Scour or undermining?", "No"),
                         Q("Cracking/spalling or section loss led "
                           "to Poor or Critical rating?",
                           "Yes"),
                         Q("Most of apron surface affected?", "No"),
                         R("Local Repair of Apron", {N(7, 1), N(7, 4)})},
               {false, false, false, false, false, true},
               "",
               {7, 9, 11}},
      WalkCase{"PoorApronAlone",
               [](ECulvertAssessmentData& d) {
                 GoodBarrel(d);
                 d.m_condition.m_apron = kPoor;
                 // A Yes adds the step on subsoil and voids, and the walk then still asks about
                 // cracking.
                 d.m_furtherInfo.m_scourOrUndermining = kYes;
                 // With cracking ruled out there is nothing to repair on the surface, so the
                 // extent is not asked and item 11 does not appear.
                 d.m_furtherInfo.m_crackingSpalling = kNo;
               },
               AppurtenancePrefix() +
                   Steps{Q("Scour Protection Rated Critical?", "No"),
                         Q("Scour Protection Rated Poor?", "No"),
                         Q("Headwall, wingwalls, flared end "
                           "section or pipe ends Poor or "
                           "Critical?",
                           "No"),
                         I("Apron Poor or Critical"), Q("Aggressive abrasion?", "No", {N(7, 2)}),
                         Q("Scour or undermining?", "Yes"), I("Repair subsoil and/or fill voids"),
                         Q("Cracking/spalling or section loss "
                           "led to Poor or Critical rating?",
                           "No"),
                         I("Appurtenance decision-making "
                           "complete")},
               {false, false, false, false, false, true},
               "",
               {7, 9}},
      WalkCase{"CrackingUnknownAtTheEndStructures",
               [](ECulvertAssessmentData& d) {
                 PoorHeadwall(d);
                 // Replaces the Yes that the helper set, so it has to follow that call. The walk
                 // stops at the question, before the extent of the damage.
                 d.m_furtherInfo.m_crackingSpalling = kAnswerUnknown;
               },
               AppurtenancePrefix() + Steps{Q("Scour Protection Rated Critical?", "No"),
                                            Q("Scour Protection Rated Poor?", "No"),
                                            Q("Headwall, wingwalls, flared end section "
                                              "or pipe ends Poor or "
                                              "Critical?",
                                              "Yes"),
                                            Q("Scour or undermining?", "No"),
                                            Q("Cracking/spalling or section loss led to "
                                              "Poor or Critical rating?",
                                              "Unknown")},
               {false, false, false, false, false, false},
               "Need to know if cracking/spalling or section loss "
               "led to Poor or Critical "
               "rating. See Further Info.",
               {7, 9}},
      WalkCase{"AnswerCodeOutOfRange",
               [](ECulvertAssessmentData& d) {
                 GoodBarrel(d);
                 d.m_condition.m_cracking = kRatingUnknown;
                 // The answer codes are 0 to 2, so 3 is neither Unknown, Yes nor No. The question
                 // is not recorded as a step, unlike one answered Unknown, but its item still
                 // counts as asked and the message quotes it.
                 d.m_furtherInfo.m_simpleMaintenanceAllowAccess = 3;
               },
               {Q("Condition rating Unknown?", "Yes")},
               {false, false, false, false, false, false},
               "The answer to \"Will simple maintenance allow "
               "access?\" is not recognized. See "
               "Further Info.",
               {0}},
  };
}

// The row's name replaces the running number in the test's name, so a failing path can be told
// from the report alone.
INSTANTIATE_TEST_SUITE_P(Paths, DecisionWalkTest, ::testing::ValuesIn(WalkCases()),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                           return info.param.name;
                         });

// Walks under thresholds other than the defaults. The steps quote the limits in their texts, so
// these tests look for single steps instead of comparing whole paths.
class DecisionWalkProfileTest : public TestSupport::AssessmentFixture {
 protected:
  // A profile whose only replacement profile has these thresholds becomes the one in use.
  static void UseThresholds(int smallPipe, double shallowCover, int manEntry, double depth) {
    Profiles::EProfile profile;
    profile.m_name = "Thresholds";
    // A new profile must already hold a replacement profile, since front() has no meaning on an
    // empty list. Sizes are in inches, cover and depth in feet.
    profile.m_replacementProfiles.front().m_name = "Custom";
    profile.m_replacementProfiles.front().m_maxSmallPipeSize = smallPipe;
    profile.m_replacementProfiles.front().m_maxShallowCover = shallowCover;
    profile.m_replacementProfiles.front().m_minManEntry = manEntry;
    profile.m_replacementProfiles.front().m_maxExcavationDepth = depth;
    ProfileDatabase::AddProfile(profile);
    // Relies on AddProfile appending: the new profile is the last one, at count minus one.
    // Selecting it has to come before the walk whose thresholds it should give.
    ProfileDatabase::SelectProfile(ProfileDatabase::GetProfileCount() - 1);
  }
  static std::vector<std::string> QuestionTexts(const ECulvertAssessmentResults& results) {
    std::vector<std::string> texts;
    for (const ECulvertDecisionStep& step : results.m_steps) {
      // Text and answer are joined by a blank, also when the answer is empty. A search for a step
      // that is not a question would therefore need a trailing blank.
      texts.push_back(step.m_text + " " + step.m_answer);
    }
    return texts;
  }
  // A Critical pipe without headwalls whose embankment needs no repair, with trenchless
  // access: the walk passes every replacement threshold.
  static ECulvertAssessmentResults TrenchlessWalk(double rise, double cover) {
    ECulvertAssessmentCalc calc;
    // The covers are equal at both ends, so either one gives the depth. The rise and cover should
    // not exceed their limits, or the walk leaves the small-pipe path and stops at another
    // question.
    CriticalUnlinedPipe(calc.m_data, rise, cover);
    calc.m_data.m_furtherInfo.m_embankmentRequiresRepair = kNo;
    calc.m_data.m_furtherInfo.m_accessAvailableTrenchless = kYes;
    // The returned value is not used: lane closure is left unanswered, so the walk is expected to
    // stop after the thresholds have been passed.
    calc.Compute();
    return calc.m_data.m_results;
  }
  static bool HasStep(const ECulvertAssessmentResults& results, const std::string& textAnswer) {
    const std::vector<std::string> texts = QuestionTexts(results);
    // Compares whole strings, so the limit, its unit and the answer must all match exactly.
    return std::find(texts.begin(), texts.end(), textAnswer) != texts.end();
  }
};

TEST_F(DecisionWalkProfileTest, ThresholdTextsAndEqualValuesAnswerYes) {
  // The values differ from the defaults of 36 in, 4 ft, 48 in and 20 ft, so a limit taken from
  // anywhere but the selected profile would show in the texts.
  UseThresholds(30, 4.5, 60, 25.5);
  // Rise and covers at their thresholds: 30 in, 4.5 ft; no headwalls.
  const ECulvertAssessmentResults small = TrenchlessWalk(30.0, 4.5);
  EXPECT_TRUE(HasStep(small, "Pipe Rise <= 30 inches. Yes"));
  EXPECT_TRUE(HasStep(small, "Cover <= 4.5 feet and no headwalls? Yes"));
  // Depth 4.5 ft + 30 in = 7 ft.
  EXPECT_TRUE(HasStep(small, "Excavation depth 25.5 ft or less to bottom of pipe? Yes"));
  // A masonry rise equal to the minimum manned-entry size (60 in).
  ECulvertAssessmentCalc masonry;
  // Gives a rise of exactly 60 in, which under the default limit of 48 in would answer No. The
  // Poor mortar rating below is needed for the masonry chart to reach this question.
  PoorBarrel60(masonry.m_data, kMasonry);
  masonry.m_data.m_condition.m_mortarMasonry = kPoor;
  masonry.Compute();
  EXPECT_TRUE(HasStep(masonry.m_data.m_results, "Rise <= 60 inches? Yes"));
  // A pipe too small for manned entry can be repaired only by lining, so the walk moves to the
  // access question and stops there, as the record has no answer to it.
  EXPECT_TRUE(HasStep(masonry.m_data.m_results, "Access available for repair by lining? Unknown"));
}

TEST_F(DecisionWalkProfileTest, DefaultThresholdTextsHaveNoDecimals) {
  // Both values lie on the default limits, 36 in and 4 ft, and the depth is 4 + 3 = 7 ft. The
  // limits must print as whole numbers, 4 and not 4.0.
  const ECulvertAssessmentResults pipe = TrenchlessWalk(36.0, 4.0);
  EXPECT_TRUE(HasStep(pipe, "Pipe Rise <= 36 inches. Yes"));
  EXPECT_TRUE(HasStep(pipe, "Cover <= 4 feet and no headwalls? Yes"));
  EXPECT_TRUE(HasStep(pipe, "Excavation depth 20 ft or less to bottom of pipe? Yes"));
  ECulvertAssessmentCalc timber;
  PoorBarrel60(timber.m_data, kTimber);
  timber.m_data.m_condition.m_jointSeam = kPoor;
  // Set after PoorBarrel60, which would otherwise put the rise back to 60 in. At 48 in it equals
  // the default limit for manned entry.
  timber.m_data.m_culvertInfo.m_rise = 48.0;
  timber.Compute();
  EXPECT_TRUE(HasStep(timber.m_data.m_results, "Rise <= 48 inches? Yes"));
}

// The step asks "Is culvert in imminent danger of collapse"; the message names the
// question as the further-information page shows it.
TEST_F(DecisionWalkProfileTest, AnUnknownAnswerCodeQuotesTheQuestionAsAsked) {
  culvert_assessment::ECulvertAssessmentCalc calc;
  culvert_assessment::FillReferenceCase1(calc.m_data);
  // Replaces the answer of the filled reference record with a code past No. It must come after the
  // fill to stay in force.
  calc.m_data.m_furtherInfo.m_imminentCollapse = 3;
  EXPECT_FALSE(calc.Compute());
  EXPECT_EQ(calc.m_data.m_results.m_message,
            "The answer to \"Is the culvert in imminent danger of collapse?\" is not recognized. "
            "See Further Info.");
}

TEST_F(DecisionWalkProfileTest, EveryWalkStartsWithAnOpenTrench) {
  // One calc serves both walks: the test is about what the first leaves in the record and whether
  // it shows after the second.
  ECulvertAssessmentCalc calc;
  ToReplacementChart(calc.m_data);
  calc.m_data.m_furtherInfo.m_embankmentRequiresRepair = kNo;
  calc.m_data.m_furtherInfo.m_accessAvailableTrenchless = kNo;
  calc.m_data.m_furtherInfo.m_tempLaneCloseAllowed = kNo;
  EXPECT_TRUE(calc.Compute());
  // The method chosen is kept with the further information, among the user's answers, and not in
  // the results. Here the trenchless outcome has cleared it.
  EXPECT_FALSE(calc.m_data.m_furtherInfo.m_openTrench);
  // MarkedRows gives the rows of the replacement matrix that stand marked; row 6 has to be among
  // them after this walk and gone after the next.
  EXPECT_EQ(TestSupport::MarkedRows<ECulvertAssessmentMatrix_Replacement>(calc.m_data).count(6),
            1u);
  // The barrel is repaired: the walk ends at A10 and no replacement method stands.
  calc.m_data.m_condition.m_crossSectionDeform = kGood;
  EXPECT_TRUE(calc.Compute());
  EXPECT_EQ(calc.m_data.m_results.m_steps.back().m_text,
            "No Action or Recommend Follow-up Assessments");
  EXPECT_EQ(TestSupport::MarkedRows<ECulvertAssessmentMatrix_Replacement>(calc.m_data).count(6),
            0u);
}

TEST(PageNotes, ListsTheirEntriesWithTheMendedWords) {
  // The outer list holds pages and the inner one the entries of a page, both from index 0, whereas
  // PageNote is called with numbers from one.
  const std::vector<std::vector<std::string>>& pages = GetPageNotes();
  std::vector<std::size_t> sizes;
  for (const std::vector<std::string>& page : pages) {
    sizes.push_back(page.size());
    for (const std::string& note : page) {
      // A note ends its own line. Calling back() also requires that no note is empty.
      EXPECT_EQ(note.back(), '\n');
    }
  }
  // Eight pages with their numbers of entries. The walk picks notes by position, so an entry added
  // or removed would shift the ones behind it.
  EXPECT_EQ(sizes, std::vector<std::size_t>({7, 8, 7, 7, 7, 8, 4, 4}));
  // The three escaped bytes are the UTF-8 form of an en dash, written so that the test does not
  // depend on the encoding of the source. The blank after them ends the last escape.
  EXPECT_NE(N(1, 3).find("Page 7 \xE2\x80\x93 Appurtenances"), std::string::npos);
  EXPECT_EQ(N(8, 4), "Replace appurtenances as needed.\n");
  EXPECT_NE(N(1, 7).find("4 feet or less of cover"), std::string::npos);
  // Looks across the end of a sentence, so a lost blank or full stop between the two words would
  // be noticed.
  EXPECT_NE(N(1, 7).find("guidelines. Specific"), std::string::npos);
  EXPECT_NE(N(3, 1).find("Critical in this aspect suggests that CMP is significantly misshapen"),
            std::string::npos);
  EXPECT_NE(N(8, 3).find("installing a shallower culvert"), std::string::npos);
  // Some entries are words run together, such as "manentry" and "orreplacement", so a lost hyphen
  // or blank is found as well as a wrong letter. The search is case-sensitive.
  for (const char* misspelt : {"recommnendations", "climing", "manentry", "supercedes",
                               "decisionmaking", "orreplacement", "mishapen", "appurtanances"}) {
    for (const std::vector<std::string>& page : pages) {
      for (const std::string& note : page) {
        // Prints the whole note on a failure, because the loops do not otherwise tell which page
        // or entry it came from.
        EXPECT_EQ(note.find(misspelt), std::string::npos) << note;
      }
    }
  }
}

}  // namespace
