/*
 * Gives the outflow structures their shared behaviour: the check of the inputs, the water depth
 * over an opening, and the reading and writing of a block. The methods here fix the order of the
 * steps and leave the details to virtual methods of the kinds. The kind's code picks the block
 * keywords, so a code outside the list is turned away before the table is indexed.
 */
#include "calcs/hydrology/DischargeCalc.h"

#include "core/KeywordTables.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"

namespace DischargeCalcs {
namespace {

struct BlockKeywords {
  const char* opening;
  const char* end;
};

// By kind, in code order.
constexpr BlockKeywords kBlocks[] = {
    {"KNOWN", "ENDKNOWNDISCHARGE"}, {"WEIR", "ENDWEIRDISCHARGE"}, {"OUTLET", "ENDOUTLET"},
    {"STANDPIPE", "ENDSTANDPIPE"},  {"RISER", "ENDRISER"},
};

bool IsKind(int dischargeType) {
  return dischargeType >= kKnownDischarge && dischargeType <= kRiser;
}

}  // namespace

std::string DischargeBlockKeyword(int dischargeType) {
  return IsKind(dischargeType) ? kBlocks[dischargeType].opening : std::string();
}

EDischargeCalc::EDischargeCalc(int dischargeType) : m_dischargeType(dischargeType) {}

// The first problem found is the one returned. The missing-input message takes the name directly
// because its text already ends ready for it; the other two need " Structure: " in between.
std::string EDischargeCalc::InputProblem() const {
  if (const std::string outOfList = ChoiceOutOfList(); !outOfList.empty()) {
    return outOfList + " Structure: " + m_name;
  }
  if (const std::string missing = MissingInput(); !missing.empty()) {
    return missing + m_name;
  }
  const bool si = KorvaneProject::EKorvaneProject::GetUnits();
  const std::string outOfRange = RangeProblem(si);
  return outOfRange.empty() ? outOfRange : outOfRange + " Structure: " + m_name;
}

bool EDischargeCalc::Validate() const {
  const std::string problem = InputProblem();
  if (!problem.empty()) {
    ZovCalcs::ShowMessageBox(problem,
                             ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  }
  return problem.empty();
}

std::string EDischargeCalc::MissingInput() const {
  return std::string();
}

// With the base at 100 ft and a crest 5 ft above it, water at 107 ft gives 107 - 5 - 100 = 2 ft.
// Below the crest the result is negative.
double EDischargeCalc::DepthOver(double elevation, double height) const {
  return elevation - height - m_baseElevation;
}

bool IsStructureKeyword(const std::string& keyword) {
  return KeywordTables::MapDischargeKeyword(keyword) != KeywordTables::kDischargeKeywordOtherCode;
}

bool EDischargeCalc::ReadFromFile(std::FILE* in) {
  StartBlock();
  return IsKind(m_dischargeType) && ReadCards(in, kBlocks[m_dischargeType].end);
}

bool EDischargeCalc::WriteToFile(std::FILE* out) const {
  return IsKind(m_dischargeType) &&
         WriteCards(out, kBlocks[m_dischargeType].opening, kBlocks[m_dischargeType].end);
}

}  // namespace DischargeCalcs
