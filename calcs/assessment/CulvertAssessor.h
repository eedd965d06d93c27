// Who assessed the culvert and when (block ASSESSOR).
#pragma once

#include <cstdio>
#include <string>

#include "core/OleDate.h"

namespace culvert_assessment {

class ECulvertAssessor {
 public:
  // The local date and time now, to the second.
  ECulvertAssessor();

  std::string GetAnalysisBy() const { return m_notesBy; }
  std::string GetFieldAssessmentBy() const { return m_measurementsBy; }
  std::string GetProject() const { return m_project; }
  // "Friday, March 02, 2012" and "3:15 PM" (English names, the hour without a leading
  // zero, whatever the process locale); "Invalid DateTime" for a date outside the years
  // 100 to 9999 or an invalid one.
  std::string GetDateText() const;
  std::string GetTimeText() const;

  // The block ASSESSOR; false when a write failed.
  bool WriteToFile(std::FILE* out) const;
  // Reads from the line after ASSESSOR: true at ENDASSESSOR, false at the end of the
  // file (the cards read stay). DATETIME sets the day number only.
  bool ReadFromFile(std::FILE* in);

  OleDate::Date m_dateTime;
  std::string m_notesBy;
  std::string m_project;
  std::string m_measurementsBy;
};

}  // namespace culvert_assessment
