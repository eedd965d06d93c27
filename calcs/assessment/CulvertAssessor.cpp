#include "calcs/assessment/CulvertAssessor.h"

#include "calcs/assessment/CulvertRecordIO.h"
#include "core/KeywordTables.h"

namespace culvert_assessment {
namespace {

enum AssessorCode : unsigned {
  kNotesBy = 0,
  kDateTime = 1,
  kProject = 2,
  kMeasurementsBy = 3,
  kEndAssessor = 4,
};

constexpr const char* kInvalidDateText = "Invalid DateTime";

std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
         static_cast<char>('0' + value % 10);
}

}  // namespace

ECulvertAssessor::ECulvertAssessor() : m_dateTime(OleDate::Now()) {}

std::string ECulvertAssessor::GetDateText() const {
  static const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  OleDate::CalendarTime time;
  if (!OleDate::ToCalendarTime(m_dateTime, time)) {
    return kInvalidDateText;
  }
  return std::string(kWeekdays[time.weekday]) + ", " + kMonths[time.day.month - 1] + " " +
         TwoDigits(time.day.day) + ", " + std::to_string(time.day.year);
}

std::string ECulvertAssessor::GetTimeText() const {
  OleDate::CalendarTime time;
  if (!OleDate::ToCalendarTime(m_dateTime, time)) {
    return kInvalidDateText;
  }
  const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
  return std::to_string(hour12) + ":" + TwoDigits(time.minute) + (time.hour < 12 ? " AM" : " PM");
}

bool ECulvertAssessor::WriteToFile(std::FILE* out) const {
  bool ok = WriteGroupStart("ASSESSOR", out);
  ok = KeywordCards::WriteStringCard("NOTESBY", m_notesBy, out) && ok;
  ok = KeywordCards::WriteDoubleCard("DATETIME", m_dateTime.value, out) && ok;
  ok = KeywordCards::WriteStringCard("PROJECT", m_project, out) && ok;
  ok = KeywordCards::WriteStringCard("MEASUREMENTSBY", m_measurementsBy, out) && ok;
  ok = KeywordCards::WriteTextLine("ENDASSESSOR", out) && ok;
  return ok;
}

bool ECulvertAssessor::ReadFromFile(std::FILE* in) {
  return ReadRecordCards(in, KeywordTables::MapAssessorKeyword, kEndAssessor,
                         [&](unsigned code, KeywordCards::Card& card) {
                           switch (code) {
                             case kNotesBy:
                               m_notesBy = CardText(card, in);
                               break;
                             case kDateTime:
                               m_dateTime.value = CardReal(card);
                               break;
                             case kProject:
                               m_project = CardText(card, in);
                               break;
                             case kMeasurementsBy:
                               m_measurementsBy = CardText(card, in);
                               break;
                             default:
                               break;
                           }
                         });
}

}  // namespace culvert_assessment
