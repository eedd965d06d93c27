#include "report/sections/GrateTypeLines.h"

#include "calcs/channel/GrateTypes.h"
#include "core/CardTable.h"
#include "report/ReportGenerator.h"

namespace Report {

namespace {

// The U.S. names as reports have always printed them; the dialogs' list names end the
// tilt-bar spacings in "in.".
constexpr const char* kUSGrateNames[] = {"P - 1-7/8",
                                         "P - 1-7/8 - 4",
                                         "P - 1-1/8",
                                         "Curved vane",
                                         "45 degree tilt-bar w/2-1/4 in",
                                         "45 degree tilt-bar w/3-1/4 in",
                                         "30 degree tilt-bar",
                                         "Reticuline"};

}  // namespace

std::string GrateTypeLine(int grateType, bool si) {
  const std::string label = "Grate Type: ";
  const std::string usName = NameFromList(kUSGrateNames, grateType, std::string());
  if (usName.empty()) {
    return label + KeywordCards::UnknownCodeText(grateType);
  }
  return label + (si ? GrateTypes::GrateTypeNameSI(grateType) : usName);
}

}  // namespace Report
