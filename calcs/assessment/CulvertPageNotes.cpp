/*
 * Holds the guidance texts of the decision flowchart as one list per page and prepares them for
 * display. GetPageNotes owns the texts, PageNote picks one by page and entry number, both counted
 * from 1, and PageNoteText turns a stored note into what a reader sees. The stored form keeps its
 * key and line end, and the stripping works on a copy, so the shared lists stay as they are.
 * Nothing here links a note's key to its place in the list: lookup goes by position alone, and the
 * key is just the start of the text.
 */
#include "calcs/assessment/CulvertPageNotes.h"

namespace culvert_assessment {

// The position of a list is its page number less 1, and the position of a text in it is its entry
// number less 1. Inserting or removing a note therefore renumbers those after it, and callers that
// pass fixed numbers to PageNote would get other texts. The lists differ in length: pages 2 and 6
// have eight entries, pages 1, 3, 4 and 5 seven, pages 7 and 8 four.
const std::vector<std::vector<std::string>>& GetPageNotes() {
  // Neighbouring string literals join into one text, and a comma alone ends an entry. A comma lost
  // between two notes would still compile, but would merge them and move the later ones up by one.
  // The keys end in ':' on some notes and in '.' on others, and the last entry of page 8 has no
  // key at all; PageNoteText copes with all three forms. The static is built on the first call and
  // is const, so the references handed out keep pointing at the same texts.
  static const std::vector<std::vector<std::string>> kPageNotes = {
      {
          "Page1Note1: Culverts rated Critical with extensive roadway and embankment damage should "
          "generally be excavated and replaced.\n",
          "Page1Note2: Culverts with Poor or Critical barrel condition rating, rise less than or "
          "equal to 36 inches, cover less than or equal to 4 feet and no headwalls present will "
          "likely be replaced if lane or road closure is allowed by the client.\n",
          "Page1Note3: If a repair or replacement terminator is reached for culvert barrels in "
          "Poor or Critical condition, and there is a Poor or Critical appurtenance condition, "
          "proceed to Page 7 – Appurtenances after barrel actions have been determined.\n",
          "Page1Note4: Refer to Level 2 Disciplines matrix for further guidance on disciplines "
          "required for Level 2 investigation recommendations.\n",
          "Page1Note5: Refer to Level 1 Performance Fixes matrix for guidance on performance fix "
          "recommendations.\n",
          "Page1Note6: Based on the limited access conditions encountered, recommend the "
          "appropriate special access equipment and/or personnel required to complete the "
          "assessment, i.e. divers, pipe crawler, ROV or rope access/climbing techniques.\n",
          "Page1Note7: The recommendation to replace culverts less than 36 inches in rise, under 4 "
          "feet or less of cover, with no headwall and favorable traffic conditions is based on "
          "limited cost analysis and trench safety guidelines. Specific project conditions, such "
          "as the use of trenchless techniques on nearby culverts or availability of "
          "cost-effective lining technology, may counter this recommendation.\n",
      },
      {
          "Page2Note1: Condition rating Poor or Critical in cross-section deformation aspect "
          "suggests that concrete or RCP is experiencing structural failure and should be "
          "replaced.\n",
          "Page2Note2: Condition rating Critical in cracking or corrosion/ chemical suggests that "
          "the pipe has lost structural integrity and should be replaced.\n",
          "Page2Note3: If a repair with lining terminator is reached, proceed to liner type "
          "selection matrix. If a man-entry repair terminator is reached, trace flowchart steps "
          "for remaining deterioration modes with Poor or Critical condition ratings to ensure "
          "identification of all needed repairs.\n",
          "Page2Note4: In terms of aggressive deterioration, if the culvert condition deteriorated "
          "to Poor or Critical in 5 years or less, initiate a Level 2 investigation.\n",
          "Page2Note5: Man-entry repairs should include cleaning any exposed rebar and either "
          "re-covering it with concrete or grout patching or coating it with epoxy. Should also "
          "include grouting or otherwise mitigating any voids in the backfill around the culvert "
          "barrel.\n",
          "Page2Note6: The feasibility of man-entry repairs should be referenced against the "
          "culvert entry guide that is a part of the QMB culvert assessment procedure. If "
          "man-entry is not feasible, default to liner repair recommendation. Note that this guide "
          "is a generally recommended approach only, and in no part supersedes OSHA regulations "
          "concerning confined space entry as contained in 29 CFR 1910.146, nor does it preclude "
          "the exercise of sound judgement with regard to personal safety.\n",
          "Page2Note7: If a Repair with Lining or Localized Man-Entry Repair terminator is "
          "reached, proceed to Flowchart Page 7 Appurtenances to complete the decision-making "
          "process.\n",
          "Page2Note8: For culverts rated Poor with repair or replacement recommendations, "
          "follow-up assessments should be recommended at no more than one year intervals to "
          "monitor the deterioration until the repair/replacement is completed.\n",
      },
      {
          "Page3Note1: Condition rating Critical in this aspect suggests that CMP is significantly "
          "misshapen and has lost structural integrity. Shape distortion makes lining "
          "infeasible.\n",
          "Page3Note2: Man-entry repairs should include grouting or otherwise mitigating any voids "
          "in the backfill around the culvert barrel.\n",
          "Page3Note3: If a repair with lining terminator is reached, proceed to liner type "
          "selection matrix. If a man-entry repair terminator is reached, trace flowchart steps "
          "for remaining deterioration modes with Poor or Critical condition ratings to ensure "
          "identification of all needed repairs.\n",
          "Page3Note4: In terms of aggressive deterioration, if the culvert condition deteriorated "
          "to Poor or Critical in 5 years or less, initiate a Level 2 investigation.\n",
          "Page3Note5. The feasibility of man-entry repairs should be referenced against the "
          "culvert entry guide that is a part of the QMB culvert assessment procedure. If "
          "man-entry is not feasible, default to liner repair recommendation. Note that this guide "
          "is a generally recommended approach only, and in no part supersedes OSHA regulations "
          "concerning confined space entry as contained in 29 CFR 1910.146, nor do they preclude "
          "the exercise of sound judgement with regard to personal safety.\n",
          "Page3Note6. If a Repair with Lining or Localized Man-Entry Repair terminator is "
          "reached, proceed to Flowchart Page 7 Appurtenances to complete the decision-making "
          "process.\n",
          "Page3Note7. For culverts rated Poor with repair or replacement recommendations, "
          "follow-up assessments should be recommended at no more than one year intervals to "
          "monitor the deterioration until the repair/replacement is completed.\n",
      },
      {
          "Page4Note1: Condition rating Critical in cross-section deformation or liner/wall "
          "condition suggests that plastic pipe has lost its structural integrity and may be "
          "significantly misshapen, making repair by lining infeasible.\n",
          "Page4Note2: If a repair with lining terminator is reached, proceed to liner type "
          "selection matrix. If a man-entry repair terminator is reached, trace flowchart steps "
          "for remaining deterioration modes with Poor or Critical condition ratings to ensure "
          "identification of all needed repairs.\n",
          "Page4Note3: In terms of aggressive deterioration, if the culvert condition deteriorated "
          "to Poor or Critical in 5 years or less, initiate a Level 2 investigation.\n",
          "Page4Note4: Man-entry repairs should include grouting or otherwise mitigating any voids "
          "in the backfill around the culvert barrel.\n",
          "Page4Note5: The feasibility of man-entry repairs should be referenced against the "
          "culvert entry guide that is a part of the QMB culvert assessment procedure. If "
          "man-entry is not feasible, default to liner repair recommendation. Note that this guide "
          "is a generally recommended approach only, and in no part supersedes OSHA regulations "
          "concerning confined space entry as contained in 29 CFR 1910.146, nor do they preclude "
          "the exercise of sound judgement with regard to personal safety.\n",
          "Page4Note6: If a Repair with Lining or Localized Man-Entry Repair terminator is "
          "reached, proceed to Flowchart Page 7 Appurtenances to complete the decision-making "
          "process.\n",
          "Page4Note7: For culverts rated Poor with repair or replacement recommendations, "
          "follow-up assessments should be recommended at no more than one year intervals to "
          "monitor the deterioration until the repair/replacement is completed.\n",
      },
      {
          "Page5Note1: Culverts rated Critical with extensive roadway and embankment damage should "
          "generally be excavated and replaced.\n",
          "Page5Note2: If a repair with lining terminator is reached, proceed to liner type "
          "selection matrix. If a man-entry repair terminator is reached, trace flowchart steps "
          "for remaining deterioration modes with Poor or Critical condition ratings to ensure "
          "identification of all needed repairs.\n",
          "Page5Note3: In terms of aggressive deterioration, if the culvert condition deteriorated "
          "to Poor or Critical in 5 years or less, initiate a Level 2 investigation.\n",
          "Page5Note4: Man-entry repairs should include grouting or otherwise mitigating any voids "
          "in the backfill around the culvert barrel.\n",
          "Page5Note5. The feasibility of man-entry repairs should be referenced against the "
          "culvert entry guide that is a part of the QMB culvert assessment procedure. If "
          "man-entry is not feasible, default to liner repair recommendation. Note that this guide "
          "is a generally recommended approach only, and in no part supersedes OSHA regulations "
          "concerning confined space entry as contained in 29 CFR 1910.146, nor do they preclude "
          "the exercise of sound judgement with regard to personal safety.\n",
          "Page5Note6. If a Repair with Lining or Localized Man-Entry Repair terminator is "
          "reached, proceed to Flowchart Page 7 Appurtenances to complete the decision-making "
          "process.\n",
          "Page5Note7. For culverts rated Poor with repair or replacement recommendations, "
          "follow-up assessments should be recommended at no more than one year intervals to "
          "monitor the deterioration until the repair/replacement is completed.\n",
      },
      {
          "Page6Note1. Condition rating Poor or Critical in cross-section deformation aspect "
          "suggests that the masonry culvert has lost its structural integrity and should be "
          "replaced.\n",
          "Page6Note2. Condition rating Critical in mortar and masonry suggests that restoring the "
          "structural integrity through repair is likely infeasible and replacement is "
          "appropriate.\n",
          "Page6Note3: If a repair with lining terminator is reached, proceed to liner type "
          "selection matrix. If a man-entry repair terminator is reached, trace flowchart steps "
          "for remaining deterioration modes with Poor or Critical condition ratings to ensure "
          "identification of all needed repairs.\n",
          "Page6Note4: In terms of aggressive deterioration, if the culvert condition deteriorated "
          "to Poor or Critical in 5 years or less, initiate a Level 2 investigation.\n",
          "Page6Note5. Man-entry repairs should include cleaning any exposed rebar and either "
          "re-covering it with concrete or grout patching or coating it with epoxy. Should also "
          "include grouting or otherwise mitigating any voids in the backfill around the culvert "
          "barrel.\n",
          "Page6Note6. The feasibility of man-entry repairs should be referenced against the "
          "culvert entry guide that is a part of the QMB culvert assessment procedure. If "
          "man-entry is not feasible, default to liner repair recommendation. Note that this guide "
          "is a generally recommended approach only, and in no part supersedes OSHA regulations "
          "concerning confined space entry as contained in 29 CFR 1910.146, nor do they preclude "
          "the exercise of sound judgement with regard to personal safety.\n",
          "Page6Note7. If a Repair with Lining or Localized Man-Entry Repair terminator is "
          "reached, proceed to Flowchart Page 7 Appurtenances to complete the decision-making "
          "process.\n",
          "Page6Note8. For culverts rated Poor with repair or replacement recommendations, "
          "follow-up assessments should be recommended at no more than one year intervals to "
          "monitor the deterioration until the repair/replacement is completed.\n",
      },
      {
          "Page7Note1. Refer to concrete and RCP culvert repair techniques for repairing concrete "
          "and steel rebar deterioration, and timber culvert repair techniques for repairing "
          "timber deterioration.\n",
          "Page7Note2: In terms of aggressive abrasion, if the apron condition deteriorated to "
          "Poor or Critical in 5 years or less, initiate a Level 2 investigation.\n",
          "Page7Note3. If a replacement terminator is reached, proceed through the process for the "
          "remaining appurtenance components to ensure that all needed repairs are identified.\n",
          "Page7Note4. For appurtenances rated Poor with repair or replacement recommendations, "
          "follow-up assessments should be recommended at no more than one year intervals to "
          "monitor the deterioration until the repair/replacement is completed.\n",
      },
      {
          "Page8Note1. For culverts rated Poor with replacement recommendations, follow-up "
          "assessments should be recommended at no more than one year intervals to monitor the "
          "deterioration.\n",
          "Page8Note2. For small (less than 36 inch rise typically) ditch relief culverts under "
          "shallow cover, replacement may include plugging or removing the culvert and installing "
          "a surface slope drain.\n",
          "Page8Note3. For culverts under deep fill, replacement may include plugging the deep "
          "culvert and installing a shallower culvert.\n",
          "Replace appurtenances as needed.\n",
      },
  };
  return kPageNotes;
}

// Returns a reference into the shared lists, with the key and the line end still in place; pass it
// through PageNoteText before showing it. The reference stays valid for as long as the static
// lists exist, so a caller may keep it without copying the text. PageNote(2, 8) reads list 1, text
// 7, which is the note keyed Page2Note8, and PageNote(8, 4) gives the page's unkeyed last entry.
const std::string& PageNote(int page, int entry) {
  // at() checks both positions and throws std::out_of_range for a page or entry that does not
  // exist. This covers 0 as well: 0 - 1 is -1, which becomes a huge unsigned index and fails the
  // check. Plain [] would read outside the list instead.
  return GetPageNotes().at(page - 1).at(entry - 1);
}

// Works in two independent steps: find where the text begins behind an optional key, then find
// where it ends before the trailing line end and blanks. For "Page7Note2: In terms" the cursor
// stops after "Page" at 4, after the 7 at 5, after "Note" at 9 and after the 2 at 10, where the
// ':' stands; the text then starts at 12. A note without a complete key keeps its whole beginning,
// so "Replace appurtenances as needed." loses just its line end.
std::string PageNoteText(const std::string& note) {
  // The key: "Page", digits, "Note", digits, then ':' or '.' and blanks.
  std::size_t at = 0;
  // Matches a fixed word at the cursor and moves past it on success; on failure the cursor stays
  // put. Both lambdas capture the cursor by reference, which is how each one picks up where the
  // one before it stopped.
  const auto word = [&note, &at](const char* text) {
    const std::string expected(text);
    // When fewer characters are left than the word has, compare takes the shorter rest and finds
    // it unequal, so a short or empty note simply fails to match. compare throws if the position
    // lies beyond the end, but the cursor moves just over characters that were matched and so
    // cannot pass the size.
    if (note.compare(at, expected.size(), expected) != 0) {
      return false;
    }
    at += expected.size();
    return true;
  };
  // Takes a run of digits of any length, so a key such as Page10Note12 would match too. The
  // explicit comparison with '0' and '9' does not depend on the locale and also turns away the
  // bytes of non-ASCII characters, whether char is signed or not.
  const auto digits = [&note, &at] {
    const std::size_t start = at;
    while (at < note.size() && note[at] >= '0' && note[at] <= '9') {
      ++at;
    }
    // At least one digit is required; "PageNote1:" does not count as a key.
    return at > start;
  };
  // Stays 0 unless the whole key matches, even if the cursor has already moved. A text beginning
  // "Page 7 shows" gets past "Page", fails on the digits and is still returned from its first
  // letter.
  std::size_t start = 0;
  // The && chain must keep this order: each part starts where the last one left the cursor, and
  // the first failure stops the rest. The size test has to come before note[at] because a note may
  // end right after its digits.
  if (word("Page") && digits() && word("Note") && digits() && at < note.size() &&
      (note[at] == ':' || note[at] == '.')) {
    // Skips blanks but not line ends. If nothing but blanks follows the key, the result is npos,
    // which the steps below have to handle. A key followed directly by "\n" starts at that line
    // end, and the trimming then leaves an empty text.
    start = note.find_first_not_of(' ', at + 1);
  }
  std::size_t end = note.size();
  // Removes line ends and blanks from the back in whatever mixture they come; those inside the
  // text stay. The test against start comes first, so an empty note is not read at index -1 and
  // trimming cannot run back into the key. With start at npos the loop does not run at all.
  while (end > start && (note[end - 1] == '\n' || note[end - 1] == ' ')) {
    --end;
  }
  // npos must be caught before substr, which throws std::out_of_range for a start beyond the end
  // of the string.
  return start == std::string::npos ? std::string() : note.substr(start, end - start);
}

}  // namespace culvert_assessment
