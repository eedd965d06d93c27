#include "calcs/hydrology/DischargeCalc.h"

#include "core/KeywordTables.h"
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

bool EDischargeCalc::Validate() const {
  return true;
}

bool EDischargeCalc::RefuseInput(const std::string& message) const {
  ZovCalcs::ShowMessageBox(message + m_name,
                           ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconWarning);
  return false;
}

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
