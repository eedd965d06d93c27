// The grate type as the inlet sections print it: "Grate Type: " and the grate's name in
// the report's unit system; the bare label for a type outside the list.
#pragma once

#include <string>

namespace Report {

std::string GrateTypeLine(int grateType, bool si);

}  // namespace Report
