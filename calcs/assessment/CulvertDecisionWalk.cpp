/*
 * Walks a culvert assessment through a fixed decision flowchart and records the path as steps,
 * flags and a message in the assessment's results. Run does the triage, which can finish at once,
 * turn to the appurtenance checks, or pass through the small-culvert screen to replacement or to a
 * chart for the pipe material. The charts lead on to repair, replacement, a Level 2 recommendation
 * or the appurtenance checks. A finished walk sets m_complete; one that lacks an answer leaves a
 * message and returns without setting it. Steps and flags accumulate and are not cleared here, so
 * Run expects fresh results.
 */
#include "calcs/assessment/CulvertDecisionWalk.h"

#include <algorithm>

#include "calcs/assessment/CulvertPageNotes.h"
#include "core/TextHelpers.h"

namespace culvert_assessment {
namespace {

constexpr const char* kYesText = "Yes";
constexpr const char* kNoText = "No";
constexpr const char* kUnknownText = "Unknown";

// The missing-information messages shared by the material charts.
constexpr const char* kMostOfBarrelMessage =
    "Need to know if most of the barrel is rated Poor/Critical. See Further Info.";
// Item 4 is asked in the small-culvert screen and again in RepairTail, so both places share this
// message.
constexpr const char* kLiningAccessMessage =
    "Need to know if access is available for lining. See Further Info.";
// Item 7 is asked for the end structures and again for the apron, with this one message.
constexpr const char* kScourMessage =
    "Need to know if there is scour or undermining. See Further Info.";
constexpr const char* kCrackingMessage =
    "Need to know if cracking/spalling or section loss led to Poor or Critical rating. See "
    "Further Info.";
// The wording of item 9, which EndStructures and Apron both ask.
constexpr const char* kCrackingQuestion =
    "Cracking/spalling or section loss led to Poor or Critical rating?";
constexpr const char* kReplacementStep = "Proceeding to Replacement";
constexpr const char* kLevel2Result = "Recommend Level 2 investigation";
constexpr const char* kAbrasionQuestion = "Aggressive abrasion environment?";

}  // namespace

// All three references point into the same assessment object, which must therefore outlive the
// walk. The record is read through a const reference; writes go through m_results and through
// m_openTrench, which lives inside the further information rather than the results.
ECulvertDecisionWalk::ECulvertDecisionWalk(ECulvertAssessmentData& assessment)
    : m_record(assessment),
      m_results(assessment.m_results),
      m_openTrench(assessment.m_furtherInfo.m_openTrench) {}

void ECulvertDecisionWalk::Append(const std::string& text, const std::string& answer, int type,
                                  const Notes& notes) {
  // The initializer follows the field order of the step, with notes before type, which differs
  // from the parameter order of this function.
  m_results.m_steps.push_back(ECulvertDecisionStep{text, answer, notes, type});
}

// Evaluates nothing itself: the caller passes the finished condition, and the call records it and
// hands it back for branching. Since recording is a side effect, the order of Ask calls and any
// short-circuit around them decide which questions appear in the path.
bool ECulvertDecisionWalk::Ask(const std::string& text, bool yes, const Notes& notes) {
  Append(text, yes ? kYesText : kNoText, kQuestion, notes);
  return yes;
}

// Asks a question that the record cannot settle and that a person must answer on the
// further-information page. An item can come up twice in one walk (4, 7, 9 and 11 do), so it is
// listed once but gets a step at each asking, and both askings read the same stored answer. On
// kStop the message is already set, and the caller must return without calling End.
ECulvertDecisionWalk::Answer ECulvertDecisionWalk::AskFurtherInfo(int item, const std::string& text,
                                                                  const std::string& message) {
  // The item is recorded before its answer is read, so that the further-information page
  // offers the question that stopped the walk.
  if (!m_results.HasFurtherInfoAsked(item)) {
    m_results.m_furtherInfoAsked.push_back(item);
  }
  switch (m_record.m_furtherInfo.GetAnswer(item)) {
    case kYes:
      Append(text, kYesText, kQuestion, {});
      return Answer::kYes;
    case kNo:
      Append(text, kNoText, kQuestion, {});
      return Answer::kNo;
    case kAnswerUnknown:
      // The step is still recorded with the answer Unknown, so the path shows the question at
      // which the walk halted.
      m_results.m_message = message;
      Append(text, kUnknownText, kQuestion, {});
      return Answer::kStop;
    default:
      // A code outside the three known ones also stops the walk, but adds no step because there is
      // no answer text to show for it. The message quotes the question instead.
      m_results.m_message = "The answer to \"" + GetFurtherInfoQuestion(item) +
                            "\" is not recognized. See Further Info.";
      return Answer::kStop;
  }
}

void ECulvertDecisionWalk::Intermediate(const std::string& text, const Notes& notes) {
  Append(text, "", kIntermediateResult, notes);
}

// A result does not finish the walk. Several can appear in one path, for instance a temporary
// bracing advice followed by a lining repair, so a caller that wants to finish must also call End.
void ECulvertDecisionWalk::Result(const std::string& text, const Notes& notes) {
  Append(text, "", kResult, notes);
}

void ECulvertDecisionWalk::End() {
  // Marks the path as complete but does not leave the calling function; callers have to return
  // themselves or further steps would be appended after the end.
  m_results.m_complete = true;
}

// Page 1: triage (nodes A1 to A13).
void ECulvertDecisionWalk::Run() {
  const ECulvertCondition& condition = m_record.m_condition;
  const ECulvertPerformance& performance = m_record.m_performance;
  // The overall rating is Unknown when none of the thirteen ratings is known. A single usable
  // rating is enough to answer No here and carry on.
  if (Ask("Condition rating Unknown?", condition.GetOverallRating() == kRatingUnknown)) {
    const Answer access =
        AskFurtherInfo(0, "Will simple maintenance allow access?",
                       "Need to know if simple maintenance will allow access. See Further Info.");
    if (access == Answer::kYes) {
      Result("Request Maintenance Then Re-assess");
      End();
    } else if (access == Answer::kNo) {
      Result("Special access equipment or personnel needed.", {PageNote(1, 6)});
      End();
    }
    // Reached for all three answers. After kStop neither branch ran, so the walk returns
    // incomplete with the message set.
    return;
  }
  if (Ask("Culvert barrel rated Poor or Critical?",
          IsPoorOrCritical(condition.GetBarrelRating()))) {
    const Answer collapse = AskFurtherInfo(
        1, "Is culvert in imminent danger of collapse",
        "Need to know if culvert is in imminent danger of collapse. See Further Info.");
    if (collapse == Answer::kStop) {
      return;
    }
    // The collapse warning is added as a result without End: the walk goes on to find the lasting
    // remedy as well.
    if (collapse == Answer::kYes) {
      Result(
          "Consider temporary structural bracing & temporary road closure.  Consult with culvert "
          "owner immediately.");
    }
  }
  if (Ask("Observed performance problems requiring Level 2 actions?",
          performance.HasLevel2Problem())) {
    // Level 2 problems take priority: this branch returns before the Level 1 question is asked,
    // which is why RecommendLevel2ThenScreen looks at the Level 1 problems itself.
    m_results.m_level2Matrix = true;
    RecommendLevel2ThenScreen();
    return;
  }
  if (Ask("Observed performance problems requiring Level 1 fixes?",
          performance.HasLevel1Problem())) {
    // A Level 1 fix is recorded alongside the barrel decision and does not divert the walk.
    m_results.m_level1Matrix = true;
    Intermediate("Recommend performance fix and continue decision-making process for barrel",
                 {PageNote(1, 5)});
  }
  const int barrel = condition.GetBarrelRating();
  // Uses the eight barrel ratings alone, so poor appurtenances do not turn this answer to No; they
  // are asked about separately just below.
  if (Ask("Culvert barrel rated Good or Fair?", barrel == kFair || barrel == kGood)) {
    if (Ask("Appurtenances Rated Poor or Critical?",
            IsPoorOrCritical(condition.GetAppurtenanceRating()))) {
      Intermediate("Proceeding to Appurtenances");
      Appurtenances();
      return;
    }
    Result("No Action or Recommend Follow-up Assessments");
    End();
    return;
  }
  Intermediate("Culvert barrel rated Poor or Critical");
  const ECulvertInfo& info = m_record.m_culvertInfo;
  // An explicit Yes to one of the three fields is enough. Another value, an unknown one included,
  // counts as No here and does not stop the walk as AskFurtherInfo would.
  if (Ask("Open-bottom or possibly fish passage/AOP/historic/cultural/other special environmental "
          "permitting issues?",
          info.m_possibleAopFishPassage == kYes || info.m_possibleHistoricFeatures == kYes ||
              info.m_openBottom == kYes)) {
    RecommendLevel2ThenScreen();
    return;
  }
  ScreenSmallCulvert();
}

// A13: a Level 2 investigation that does not end the walk.
void ECulvertDecisionWalk::RecommendLevel2ThenScreen() {
  // Unlike RecommendLevel2AndEnd, this records the recommendation and then continues, so the path
  // can hold both a Level 2 result and a repair or replacement.
  Result(kLevel2Result, {PageNote(1, 4)});
  m_results.m_level2Matrix = true;
  // Needed for the route from the Level 2 question in Run, which skips the Level 1 question. On
  // the route from the permitting question the flag may already be set, and setting it again
  // changes nothing.
  if (m_record.m_performance.HasLevel1Problem()) {
    m_results.m_level1Matrix = true;
  }
  ScreenSmallCulvert();
}

// Page 1, nodes A14 to A22: the small-culvert replacement screen. Rise in in, covers in ft.
void ECulvertDecisionWalk::ScreenSmallCulvert() {
  // Three outcomes are possible: a stop, a replacement, or a hand-over to the material chart.
  // Pipes above the small size skip the lining and cover questions and start at the Critical
  // question.
  const ECulvertInfo& info = m_record.m_culvertInfo;
  const Profiles::EReplacementProfile& profile = m_record.m_replacementProfile;
  const Notes replacementNotes = {PageNote(1, 1), PageNote(1, 2), PageNote(1, 3), PageNote(1, 7)};
  // The limit is inclusive: with a limit of 36, a rise of 36 counts as small and 37 does not.
  if (Ask("Pipe Rise <= " + TextHelpers::IntToText(profile.m_maxSmallPipeSize) + " inches.",
          info.m_rise <= profile.m_maxSmallPipeSize)) {
    const Answer otherLining = AskFurtherInfo(
        2, "Other culverts within project to be repaired by lining?",
        "Need to know if other culverts within project are being repaired by lining. See Further "
        "Info.");
    if (otherLining == Answer::kStop) {
      return;
    }
    // The cover question is evaluated, and so recorded, only if no other culverts are to be lined.
    // Both ends must pass: with a limit of 4 ft, covers of 3 and 5 ft answer No, as does a
    // headwall at either end.
    if (otherLining == Answer::kNo &&
        Ask("Cover <= " + TextHelpers::DoubleToText(profile.m_maxShallowCover) +
                " feet and no headwalls?",
            info.m_upstreamCover <= profile.m_maxShallowCover &&
                info.m_downstreamCover <= profile.m_maxShallowCover &&
                !HasHeadwall(info.m_upstreamAppurtenance) &&
                !HasHeadwall(info.m_downstreamAppurtenance))) {
      ProceedToReplacement(replacementNotes);
      return;
    }
    // Reached when other culverts are being lined, or when the cover or a headwall rules out the
    // simple replacement. A Yes leaves the small-pipe block and continues with the checks that
    // larger pipes get too.
    const Answer access =
        AskFurtherInfo(4, "Access available for repair by lining?", kLiningAccessMessage);
    if (access == Answer::kStop) {
      return;
    }
    if (access == Answer::kNo) {
      ProceedToReplacement(replacementNotes);
      return;
    }
  }
  // The rating is the summary of the barrel. Critical alone does not force replacement; it takes
  // extensive embankment damage as well.
  if (Ask("Barrel rated Critical?", m_record.m_condition.GetBarrelRating() == kCritical)) {
    const Answer damage = AskFurtherInfo(
        3, "Extensive damage to embankment?",
        "Need to know if there is extensive damage to the embankment. See Further Info.");
    if (damage == Answer::kStop) {
      return;
    }
    if (damage == Answer::kYes) {
      ProceedToReplacement(replacementNotes);
      return;
    }
  }
  if (Ask("Frequent overtopping known?", m_record.m_performance.m_lv1FrequentOvertop,
          {"As indicated by client"})) {
    // Overtopping points to lack of capacity, so a repair at the same size is passed over even if
    // the barrel could be lined.
    Intermediate("Replace with larger size");
    ProceedToReplacement({PageNote(1, 3)});
    return;
  }
  Intermediate("Repair");
  Intermediate("Continuing Decision Process per Type", {PageNote(1, 3)});
  Intermediate("Continuing to material specific Decision Process...");
  // The screen can also be entered from the Level 2 branch with a barrel that is not Poor or
  // Critical, so a chart may still finish with an acceptable pipe.
  ChooseMaterialChart();
}

// A23 and A24, and the replacement steps of the material charts.
void ECulvertDecisionWalk::ProceedToReplacement(const Notes& notes) {
  // The notes belong to the step that announces the replacement and differ by caller; the method
  // chosen afterwards carries its own page 8 notes.
  Intermediate(kReplacementStep, notes);
  ReplacementMethod();
}

void ECulvertDecisionWalk::ChooseMaterialChart() {
  switch (m_record.m_culvertInfo.m_material) {
    case kConcrete:
      Intermediate("Type is Concrete/RCP");
      ConcreteChart();
      return;
    case kMetal:
      Intermediate("Type is Metal");
      MetalChart();
      return;
    case kPlastic:
      Intermediate("Type is Plastic");
      PlasticChart();
      return;
    case kTimber:
      Intermediate("Type is Timber");
      TimberChart();
      return;
    case kMasonry:
      Intermediate("Type is Masonry");
      MasonryChart();
      return;
    default:
      // Without a chart there is no way on, so the walk stops with a message and stays incomplete,
      // as it does for an unanswered question.
      m_results.m_message = "The pipe material is not recognized. See Culvert Information.";
      return;
  }
}

// Page 2, concrete or RCP (nodes B1 to B15).
void ECulvertDecisionWalk::ConcreteChart() {
  // The checks run in a fixed order and the first Poor or Critical rating picks the route; later
  // ratings are then not asked about. With both cracking and joints Poor, the path shows cracking
  // and no joint question.
  const ECulvertCondition& condition = m_record.m_condition;
  // The initializer is positional: lining, man-entry, then replacement notes, as declared in
  // MaterialNotes. Swapping rows would compile and attach the wrong notes to the results. The
  // other charts use the same layout.
  const MaterialNotes notes = {
      {PageNote(2, 3), PageNote(2, 7), PageNote(2, 8)},
      {PageNote(2, 3), PageNote(2, 5), PageNote(2, 6), PageNote(2, 7), PageNote(2, 8)},
      {PageNote(2, 1), PageNote(2, 2), PageNote(2, 8)}};
  if (Ask("Cross-section deformation Poor or Critical?",
          IsPoorOrCritical(condition.m_crossSectionDeform))) {
    ProceedToReplacement(notes.replacement);
    return;
  }
  if (Ask("Cracking Poor or Critical?", IsPoorOrCritical(condition.m_cracking))) {
    ConcreteRatedCritical(notes);
    return;
  }
  if (Ask("Chemical/corrosion Poor or Critical?",
          IsPoorOrCritical(condition.m_corrosionChemical))) {
    if (Ask("Aggressively corrosive environment?", m_record.m_performance.m_lv2AggressiveCorrosion,
            {PageNote(2, 4)})) {
      RecommendLevel2AndEnd();
      return;
    }
    ConcreteRatedCritical(notes);
    return;
  }
  if (Ask("Invert deterioration & abrasion Poor or Critical?",
          IsPoorOrCritical(condition.m_invertDeterioration))) {
    // An aggressive environment would go on attacking a repair, so the walk ends with an
    // investigation before a repair method is chosen.
    if (Ask(kAbrasionQuestion, m_record.m_performance.m_lv2AggressiveAbrasion)) {
      RecommendLevel2AndEnd();
      return;
    }
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  if (Ask("Joints Poor or Critical?", IsPoorOrCritical(condition.m_jointSeam))) {
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  Result("Concrete/RCP Pipe Acceptable", {PageNote(2, 7)});
  // An acceptable barrel does not finish the walk; the appurtenance checks do.
  Appurtenances();
}

// B3.
void ECulvertDecisionWalk::ConcreteRatedCritical(const MaterialNotes& notes) {
  // Tests the barrel summary and not the rating that led here, so a different barrel item can
  // decide between replacement and repair.
  if (Ask("Rated Critical?", m_record.m_condition.GetBarrelRating() == kCritical)) {
    ProceedToReplacement(notes.replacement);
    return;
  }
  RepairTail(TailEntry::kRiseQuestion, notes);
}

// Page 3, metal (nodes C1 to C14).
void ECulvertDecisionWalk::MetalChart() {
  const ECulvertCondition& condition = m_record.m_condition;
  const ECulvertPerformance& performance = m_record.m_performance;
  const MaterialNotes notes = {
      {PageNote(3, 3), PageNote(3, 6), PageNote(3, 7)},
      {PageNote(3, 2), PageNote(3, 3), PageNote(3, 5), PageNote(3, 6), PageNote(3, 7)},
      {PageNote(3, 1), PageNote(3, 7)}};
  // Critical and Poor deformation are split here, where concrete treats them alike: Critical means
  // replacement, while Poor can still be lined.
  if (Ask("Cross-section deformation Critical?", condition.m_crossSectionDeform == kCritical)) {
    ProceedToReplacement(notes.replacement);
    return;
  }
  if (Ask("Cross-section deformation Poor?", condition.m_crossSectionDeform == kPoor)) {
    // Enters the tail at the lining question, so a deformed metal barrel is never offered the
    // localized man-entry repair.
    RepairTail(TailEntry::kLiningAccess, notes);
    return;
  }
  if (Ask("Joints and Seams Poor or Critical?", IsPoorOrCritical(condition.m_jointSeam))) {
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  if (Ask("Corrosion above the invert Poor or Critical?",
          IsPoorOrCritical(condition.m_corrosionChemical))) {
    if (Ask("Aggressively corrosive environment?", performance.m_lv2AggressiveCorrosion,
            {PageNote(3, 4)})) {
      RecommendLevel2AndEnd();
      return;
    }
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  if (Ask("Invert condition Poor or Critical?",
          IsPoorOrCritical(condition.m_invertDeterioration))) {
    if (Ask(kAbrasionQuestion, performance.m_lv2AggressiveAbrasion, {PageNote(3, 4)})) {
      RecommendLevel2AndEnd();
      return;
    }
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  Result("CMP Pipe Acceptable", {PageNote(3, 7)});
  Appurtenances();
}

// Page 4, plastic (nodes D1 to D13).
void ECulvertDecisionWalk::PlasticChart() {
  const ECulvertCondition& condition = m_record.m_condition;
  const MaterialNotes notes = {
      {PageNote(4, 2), PageNote(4, 6), PageNote(4, 7)},
      {PageNote(4, 2), PageNote(4, 4), PageNote(4, 5), PageNote(4, 6), PageNote(4, 7)},
      {PageNote(4, 1), PageNote(4, 7)}};
  // Critical is tested across both ratings before Poor, so the worse one governs: Poor deformation
  // with a Critical liner wall leads to replacement.
  if (Ask("Cross-section Deformation or Liner Corrugation/Wall condition Critical?",
          condition.m_crossSectionDeform == kCritical || condition.m_linerWall == kCritical)) {
    ProceedToReplacement(notes.replacement);
    return;
  }
  if (Ask("Cross-section Deformation or Liner Corrugation/Wall condition Poor?",
          condition.m_crossSectionDeform == kPoor || condition.m_linerWall == kPoor)) {
    // As for metal, a Poor shape or wall skips the rise question and goes straight to access for
    // lining.
    RepairTail(TailEntry::kLiningAccess, notes);
    return;
  }
  if (Ask("Joints and Seams Poor or Critical?", IsPoorOrCritical(condition.m_jointSeam))) {
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  if (Ask("Invert condition Poor or Critical?",
          IsPoorOrCritical(condition.m_invertDeterioration))) {
    if (Ask(kAbrasionQuestion, m_record.m_performance.m_lv2AggressiveAbrasion, {PageNote(4, 3)})) {
      RecommendLevel2AndEnd({PageNote(4, 3)});
      return;
    }
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  Result("Plastic Pipe Acceptable", {PageNote(4, 7)});
  Appurtenances();
}

// Page 5, timber (nodes E1 to E11).
void ECulvertDecisionWalk::TimberChart() {
  const ECulvertCondition& condition = m_record.m_condition;
  const MaterialNotes notes = {{PageNote(5, 2), PageNote(5, 6), PageNote(5, 7)},
                               {PageNote(5, 4), PageNote(5, 5), PageNote(5, 6), PageNote(5, 7)},
                               {PageNote(5, 1), PageNote(5, 7)}};
  // The short-circuit matters to the recorded path: if the joints are Poor or Critical, the rot
  // question is neither evaluated nor listed. If they are not, both questions appear.
  if (Ask("Joints and Seams Poor or Critical?", IsPoorOrCritical(condition.m_jointSeam)) ||
      Ask("Rot and/or Marine borer deterioration Poor or Critical?",
          IsPoorOrCritical(condition.m_rotMarineBorers))) {
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  if (Ask("Invert condition Poor or Critical?",
          IsPoorOrCritical(condition.m_invertDeterioration))) {
    if (Ask(kAbrasionQuestion, m_record.m_performance.m_lv2AggressiveAbrasion, {PageNote(5, 3)})) {
      RecommendLevel2AndEnd();
      return;
    }
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  Result("Timber Culvert Acceptable", {PageNote(5, 7)});
  Appurtenances();
}

// Page 6, masonry (nodes F1 to F12).
void ECulvertDecisionWalk::MasonryChart() {
  const ECulvertCondition& condition = m_record.m_condition;
  const MaterialNotes notes = {
      {PageNote(6, 3), PageNote(6, 7), PageNote(6, 8)},
      {PageNote(6, 3), PageNote(6, 5), PageNote(6, 6), PageNote(6, 7), PageNote(6, 8)},
      {PageNote(6, 1), PageNote(6, 2), PageNote(6, 8)}};
  if (Ask("Cross-section deformation Poor or Critical?",
          IsPoorOrCritical(condition.m_crossSectionDeform))) {
    ProceedToReplacement(notes.replacement);
    return;
  }
  if (Ask("Mortar & Masonry Poor or Critical?", IsPoorOrCritical(condition.m_mortarMasonry))) {
    // Looks at the mortar rating itself, whereas the concrete chart asks the barrel summary at the
    // comparable point.
    if (Ask("Mortar & Masonry Critical?", condition.m_mortarMasonry == kCritical)) {
      ProceedToReplacement(notes.replacement);
      return;
    }
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  if (Ask("Invert deterioration & abrasion Poor or Critical?",
          IsPoorOrCritical(condition.m_invertDeterioration))) {
    if (Ask(kAbrasionQuestion, m_record.m_performance.m_lv2AggressiveAbrasion, {PageNote(6, 4)})) {
      RecommendLevel2AndEnd();
      return;
    }
    RepairTail(TailEntry::kRiseQuestion, notes);
    return;
  }
  Result("Masonry Culvert Acceptable", {PageNote(6, 8)});
  Appurtenances();
}

// The common tail of the material charts: rise against the minimum manned-entry size (in),
// the share of the barrel affected and the access for lining.
void ECulvertDecisionWalk::RepairTail(TailEntry entry, const MaterialNotes& notes) {
  // Entering at kLiningAccess skips this block, and with it the man-entry option.
  if (entry == TailEntry::kRiseQuestion) {
    const int minManEntry = m_record.m_replacementProfile.m_minManEntry;
    // A rise at or below the minimum is treated as too small to enter and goes on to lining. With
    // a minimum of 36 in, a rise of 36 goes to the lining question, while 48 is first asked how
    // much of the barrel is affected.
    if (!Ask("Rise <= " + TextHelpers::IntToText(minManEntry) + " inches?",
             m_record.m_culvertInfo.m_rise <= minManEntry)) {
      const Answer most =
          AskFurtherInfo(5, "Most of culvert barrel surface affected by Poor/Critical conditions?",
                         kMostOfBarrelMessage);
      if (most == Answer::kStop) {
        return;
      }
      // Local repair suits a barrel that is mostly sound. If most of the surface is affected,
      // control falls through to the lining question below.
      if (most == Answer::kNo) {
        Result("Localized Man-Entry Repair (see man-entry selection matrix)", notes.manEntry);
        m_results.m_manEntryMatrix = true;
        Appurtenances();
        return;
      }
    }
  }
  // If the small-culvert screen already asked item 4, its answer was Yes, since No led to
  // replacement there; the same answer is read again and the walk takes the lining branch. On
  // kStop neither branch runs and the walk stays incomplete.
  const Answer access =
      AskFurtherInfo(4, "Access available for repair by lining?", kLiningAccessMessage);
  if (access == Answer::kYes) {
    Result("Repair with Lining (see liner type selection matrix)", notes.lining);
    m_results.m_linerMatrix = true;
    Appurtenances();
  } else if (access == Answer::kNo) {
    ProceedToReplacement(notes.replacement);
  }
}

// S1 and D13.
void ECulvertDecisionWalk::RecommendLevel2AndEnd(const Notes& notes) {
  // Closes the walk, so the appurtenances are not examined on this route.
  Result(kLevel2Result, notes);
  m_results.m_level2Matrix = true;
  End();
}

// Page 7, appurtenances (nodes G1 to G29).
void ECulvertDecisionWalk::Appurtenances() {
  // Entered once the barrel needs no replacement: it is acceptable, lined or locally repaired.
  // Scour protection comes first, then the end structures, then the apron; replacing the scour
  // protection or an end structure ends the walk before the remaining parts.
  const ECulvertCondition& condition = m_record.m_condition;
  Intermediate("Checking Appurtenances...");
  // The summary covers all five appurtenance ratings, so passing here means none of them needs the
  // detailed questions below.
  if (!IsPoorOrCritical(condition.GetAppurtenanceRating())) {
    Intermediate("No Appurtenance Analysis Required");
    End();
    return;
  }
  Intermediate("Poor or Critical Rating Found: Analyzing Appurtenances...");
  // The answer is fixed because the replacement routes end in ReplacementMethod and do not come
  // here. The question is kept in the path as a step.
  Ask("Culvert barrel to be replaced?", false);
  if (Ask("Scour Protection Rated Critical?", condition.m_scourProtection == kCritical)) {
    const Answer soilLoss =
        AskFurtherInfo(6, "Embankment soil loss?",
                       "Need to know if there is embankment soil loss. See Further Info.");
    if (soilLoss == Answer::kStop) {
      return;
    }
    // Soil loss adds a repair step, but the protection is replaced whether the answer is Yes or
    // No.
    if (soilLoss == Answer::kYes) {
      Intermediate("Repair soil embankment");
    }
    ReplaceScourProtection();
    return;
  }
  if (Ask("Scour Protection Rated Poor?", condition.m_scourProtection == kPoor)) {
    const Answer most = AskFurtherInfo(
        10, "Most of scour protection area affected by Poor rating?",
        "Need to know if most of the scour protection area is affected by a Poor rating. See "
        "Further Info.");
    if (most == Answer::kStop) {
      return;
    }
    if (most == Answer::kYes) {
      ReplaceScourProtection();
      return;
    }
    // A local repair does not end the walk, so the end structures and the apron are still checked.
    Intermediate("Local Repair of Scour Protection", {PageNote(7, 4)});
  }
  // A false return means that EndStructures has already ended or stopped the walk, so nothing more
  // may be added.
  if (EndStructures()) {
    Apron();
  }
}

// G6.
void ECulvertDecisionWalk::ReplaceScourProtection() {
  // Both callers return right after this, leaving the end structures and the apron unexamined.
  Result("Replace Scour Protection System", {PageNote(7, 4)});
  End();
}

// G10 to G19: true when the walk goes on to the apron.
bool ECulvertDecisionWalk::EndStructures() {
  const ECulvertCondition& condition = m_record.m_condition;
  // One question covers three ratings, so the follow-up questions are asked once for the group and
  // not per structure.
  if (!Ask("Headwall, wingwalls, flared end section or pipe ends Poor or Critical?",
           IsPoorOrCritical(condition.m_headwallWingwall) ||
               IsPoorOrCritical(condition.m_flaredEndSection) ||
               IsPoorOrCritical(condition.m_pipeEnd))) {
    return true;
  }
  const Answer scour = AskFurtherInfo(7, "Scour or undermining?", kScourMessage);
  if (scour == Answer::kStop) {
    return false;
  }
  if (scour == Answer::kYes) {
    Intermediate("Repair backfill");
    const Answer rotated = AskFurtherInfo(
        8, "Appurtenance rotated or displaced?",
        "Need to know if the appurtenance is rotated or displaced. See Further Info.");
    if (rotated == Answer::kStop) {
      return false;
    }
    if (rotated == Answer::kYes) {
      Intermediate("Reposition appurtenance to original state if feasible");
    }
  }
  const Answer cracking = AskFurtherInfo(9, kCrackingQuestion, kCrackingMessage);
  if (cracking == Answer::kStop) {
    return false;
  }
  // Starts at Yes so that deformation or crushing leads straight to replacement without asking
  // item 11. Only damage from cracking, spalling or section loss can be answered with a local
  // repair.
  Answer most = Answer::kYes;
  if (cracking == Answer::kNo) {
    Intermediate("Deformation or crushing led to Poor or Critical rating");
  } else {
    most =
        AskFurtherInfo(11, "Most of appurtenance affected?",
                       "Need to know if most of the appurtenance is affected. See Further Info.");
    if (most == Answer::kStop) {
      return false;
    }
  }
  if (most == Answer::kYes) {
    Result("Replace Appurtenance", {PageNote(7, 3), PageNote(7, 4)});
    End();
    return false;
  }
  // No End here: returning true passes the walk to Apron, which brings it to its end or to a stop.
  Result("Local Repair of Appurtenance", {PageNote(7, 1), PageNote(7, 4)});
  return true;
}

// G20 to G29: only an apron rated Poor or Critical is examined.
void ECulvertDecisionWalk::Apron() {
  const int apron = m_record.m_condition.m_apron;
  if (IsPoorOrCritical(apron)) {
    Intermediate("Apron Poor or Critical");
    // Checked before the further-information items, so an aggressive environment ends the walk
    // without needing those answers.
    if (Ask("Aggressive abrasion?", m_record.m_performance.m_lv2AggressiveAbrasion,
            {PageNote(7, 2)})) {
      RecommendLevel2AndEnd({PageNote(7, 2)});
      return;
    }
    // Items 7, 9 and 11 may already have been answered for the end structures. The stored answers
    // then serve for the apron too and no new input is needed.
    const Answer scour = AskFurtherInfo(7, "Scour or undermining?", kScourMessage);
    if (scour == Answer::kStop) {
      return;
    }
    if (scour == Answer::kYes) {
      Intermediate("Repair subsoil and/or fill voids");
    }
    const Answer cracking = AskFurtherInfo(9, kCrackingQuestion, kCrackingMessage);
    if (cracking == Answer::kStop) {
      return;
    }
    if (cracking == Answer::kYes) {
      const Answer most = AskFurtherInfo(
          11, "Most of apron surface affected?",
          "Need to know if most of the apron surface is affected. See Further Info.");
      if (most == Answer::kYes) {
        Result("Replace Apron", {PageNote(7, 4)});
        End();
      } else if (most == Answer::kNo) {
        Result("Local Repair of Apron", {PageNote(7, 1), PageNote(7, 4)});
        End();
      }
      // Also reached when item 11 is unanswered. Returning here keeps the closing step and End
      // below from marking a stopped walk complete.
      return;
    }
  }
  Intermediate("Appurtenance decision-making complete");
  End();
}

// Page 8, replacement method (nodes H1 to H8). Covers and depth in ft, rise in in.
void ECulvertDecisionWalk::ReplacementMethod() {
  // Set before the first question, so the replacement matrix is flagged even when the walk stops
  // on a missing answer below.
  m_results.m_replacementMatrix = true;
  const Answer embankment = AskFurtherInfo(
      12, "Embankment damage requires surface excavation and repair?",
      "Need to know if the embankment damage requires surface excavation and repair. See Further "
      "Info.");
  if (embankment == Answer::kStop) {
    return;
  }
  if (embankment == Answer::kYes) {
    // Surface excavation is needed anyway, so the trenchless questions are skipped.
    Replace("Open-trench Replacement", true);
    return;
  }
  const Answer access = AskFurtherInfo(
      13, "Access and workspace available for trenchless replacement?",
      "Need to know if there is access and workspace available for trenchless replacement. See "
      "Further Info.");
  if (access == Answer::kStop) {
    return;
  }
  if (access == Answer::kNo) {
    // Lack of access does not settle the method: the advice is recorded and the client's stance on
    // closures decides below.
    Intermediate(
        "Discuss with client feasibility and costs of creating access at culvert ends for "
        "trenchless replacement.");
  } else {
    const ECulvertInfo& info = m_record.m_culvertInfo;
    const double maxDepth = m_record.m_replacementProfile.m_maxExcavationDepth;
    // Excavation to the bottom of the pipe: the deeper cover plus the rise.
    const double depth =
        std::max(info.m_upstreamCover, info.m_downstreamCover) + info.m_rise / 12.0;
    if (!Ask("Excavation depth " + TextHelpers::DoubleToText(maxDepth) +
                 " ft or less to bottom of pipe?",
             depth <= maxDepth)) {
      // Asked only for a pipe deeper than the limit. Other trenchless work nearby settles the
      // method at once; without it, the closure question decides.
      const Answer others = AskFurtherInfo(
          14,
          "Other nearby culverts within project limits being replaced using trenchless approach?",
          "Need to know if other culverts are being replaced with trenchless approach. See Further "
          "Info.");
      if (others == Answer::kStop) {
        return;
      }
      if (others == Answer::kYes) {
        Replace("Trenchless Replacement", false);
        return;
      }
    }
  }
  // Three routes meet here: no access for trenchless work, a depth within the limit, or a deeper
  // pipe without other trenchless work nearby. Closures allowed gives an open trench, and closures
  // refused gives trenchless.
  const Answer closure =
      AskFurtherInfo(15, "Will the client allow temporary road or lane closures?",
                     "Need to know if the client will allow lane closure. See Further Info.");
  if (closure != Answer::kStop) {
    Replace(closure == Answer::kYes ? "Open-trench Replacement" : "Trenchless Replacement",
            closure == Answer::kYes);
  }
}

// H7 and H8.
void ECulvertDecisionWalk::Replace(const std::string& text, bool openTrench) {
  // The text and the flag are passed separately and must agree, since nothing here checks one
  // against the other.
  Result(text, {PageNote(8, 1), PageNote(8, 2), PageNote(8, 3), PageNote(8, 4)});
  // The one place that writes this flag. A walk that does not get as far as a replacement method
  // leaves its earlier value in place.
  m_openTrench = openTrench;
  End();
}

}  // namespace culvert_assessment
