// Reading the rows of an analysis's results table in tests.
#pragma once

#include <string>
#include <vector>

#include "core/ResultRow.h"

namespace ResultRowSupport {

inline std::vector<std::string> Parameters(const std::vector<ZovCalcs::EResultRow>& rows) {
  std::vector<std::string> parameters;
  for (const ZovCalcs::EResultRow& row : rows) {
    parameters.push_back(row.parameter);
  }
  return parameters;
}

// The row of the parameter; null when there is none.
inline const ZovCalcs::EResultRow* Find(const std::vector<ZovCalcs::EResultRow>& rows,
                                        const std::string& parameter) {
  for (const ZovCalcs::EResultRow& row : rows) {
    if (row.parameter == parameter) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace ResultRowSupport
