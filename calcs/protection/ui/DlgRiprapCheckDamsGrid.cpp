/*
 * Builds the grid page of a structure that is either a check dam or a drop with a stilling basin.
 * The selected type picks one list of declared inputs and the matching list of results, and the
 * other type's rows stay off the page. Two helpers pair single results with their notes while the
 * lists are walked.
 */
#include <string>

#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/RiprapWarnings.h"
#include "calcs/protection/ui/DeclaredInputRow.h"
#include "calcs/protection/ui/DlgRiprap.h"
#include "calcs/protection/ui/ParameterGridPage.h"
#include "calcs/protection/ui/RiprapGridUnits.h"
#include "report/sections/RiprapReportTexts.h"

using RiprapCalcs::ECheckDams;
using RiprapCalcs::ECheckDrop;
using RiprapCalcs::ERiprapCheckDamsDrop;

namespace RiprapDlg {

using namespace GridUnits;

namespace {

// The notes beside the check dam's results: where each is measured from.
std::string CheckDamNote(const RiprapCalcs::CheckDamResult& result) {
  // Results are recognised by address, not by content. The argument must be the declared object
  // itself: a copy would match neither test and get an empty note.
  if (&result == &RiprapCalcs::CheckDamResults::kScourDepth) {
    return Report::RiprapTexts::kOverfallScourNote;
  }
  if (&result == &RiprapCalcs::CheckDamResults::kHeadDrop) {
    return Report::RiprapTexts::kHeadDropNote;
  }
  return std::string();
}

// The notes beside the stilling basin's results: which way a level below the crest counts.
std::string CheckDropNote(const RiprapCalcs::CheckDropResult& result, const ECheckDrop& drop) {
  // These notes are worked out from the drop's current levels, so they are asked for again on each
  // fill, unlike the check dam's fixed texts.
  if (&result == &RiprapCalcs::CheckDropResults::kTailwaterBelowCrest) {
    return RiprapCalcs::CrestLevelWarning(drop.m_tailwaterBelowCrest, "tailwater");
  }
  if (&result == &RiprapCalcs::CheckDropResults::kCrestToFloor) {
    return RiprapCalcs::CrestLevelWarning(drop.m_crestToFloor, "basin floor");
  }
  return std::string();
}

}  // namespace

void CDlgRiprap::FillCheckDamsGrid(ParameterGridPage& page) {
  ERiprapCheckDamsDrop& structure = m_calc.CheckDamsDrop();
  AddChannelRows(page, structure, true);
  // Decides both the inputs above the results head and the results below it, so the two halves
  // describe the same type. A type other than CHECK_DAM takes the drop's rows.
  const bool checkDam = structure.GetSelType() == ERiprapCheckDamsDrop::CHECK_DAM;
  m_marks.checkDamsType =
      page.Code("  Select Structure Type", kCheckDamsTypes, structure.GetSelType(),
                "Check Dam method applies to h/Yd ratios of 1.0 and greater");
  const ECheckDams& dam = structure.CheckDams();
  const ECheckDrop& drop = structure.CheckDrop();
  if (checkDam) {
    AddDeclaredRows(page, RiprapCalcs::kCheckDamInputs, dam);
  } else {
    AddDeclaredRows(page, RiprapCalcs::kCheckDropInputs, drop);
  }
  if (!AddResultsHead(page, structure)) {
    return;
  }
  if (checkDam) {
    // The list holds pointers to the declared results, which keeps the address tests in
    // CheckDamNote valid.
    for (const RiprapCalcs::CheckDamResult* result : RiprapCalcs::kCheckDamResults) {
      page.ResultRow(*result, dam, CheckDamNote(*result));
    }
    return;
  }
  for (const RiprapCalcs::CheckDropResult* result : RiprapCalcs::kCheckDropResults) {
    page.ResultRow(*result, drop, CheckDropNote(*result, drop));
  }
}

}  // namespace RiprapDlg
