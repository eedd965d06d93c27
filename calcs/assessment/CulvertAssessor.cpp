/*
 * Keeps who assessed the culvert and when, and turns the stored day number into English date and
 * time texts. Both texts first convert the day number to calendar fields and fall back to the same
 * invalid text when that fails. The block is written and read through one static card table, so
 * both directions share its keywords.
 */
#include "calcs/assessment/CulvertAssessor.h"

#include "calcs/assessment/CulvertRecordIO.h"

namespace culvert_assessment {
namespace {

constexpr const char* kInvalidDateText = "Invalid DateTime";

std::string TwoDigits(int value) {
  // Keeps the last two decimal digits: 7 gives "07" and 123 would give "23". The value must not be
  // negative.
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
         static_cast<char>('0' + value % 10);
}

// The date and time is stored as its day number.
const KeywordCards::CardTable<ECulvertAssessor>& AssessorCards() {
  using namespace KeywordCards;
  using Assessor = ECulvertAssessor;
  static const CardTable<Assessor> table(
      CardLayout{}, {NotesCard("NOTESBY", &Assessor::m_notesBy),
                     {"DATETIME",
                      [](Assessor& assessor, Card& card, std::FILE*) {
                        assessor.m_dateTime.value = CardReal(card);
                        return true;
                      },
                      [](const Assessor& assessor, const CardLayout& layout, std::FILE* out) {
                        return WriteLaidOutCard(
                            layout, "DATETIME",
                            TextHelpers::FormatCardReal(assessor.m_dateTime.value), out);
                      }},
                     NotesCard("PROJECT", &Assessor::m_project),
                     NotesCard("MEASUREMENTSBY", &Assessor::m_measurementsBy)});
  return table;
}

}  // namespace

// The time of construction stands until a DATETIME card or a caller replaces it.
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
  // Weekdays count from 0 (Sunday) and index their table directly, while months count from 1:
  // month 3 takes entry 2, "March".
  return std::string(kWeekdays[time.weekday]) + ", " + kMonths[time.day.month - 1] + " " +
         TwoDigits(time.day.day) + ", " + std::to_string(time.day.year);
}

std::string ECulvertAssessor::GetTimeText() const {
  OleDate::CalendarTime time;
  if (!OleDate::ToCalendarTime(m_dateTime, time)) {
    return kInvalidDateText;
  }
  // Hours 0 and 12 both leave remainder 0 and must read 12: hour 0 is 12 AM, hour 12 is 12 PM and
  // hour 15 is 3 PM.
  const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
  return std::to_string(hour12) + ":" + TwoDigits(time.minute) + (time.hour < 12 ? " AM" : " PM");
}

bool ECulvertAssessor::WriteToFile(std::FILE* out) const {
  return WriteGroup(AssessorCards(), *this, "ASSESSOR", "ENDASSESSOR", out);
}

bool ECulvertAssessor::ReadFromFile(std::FILE* in) {
  return AssessorCards().Read(*this, in, "ENDASSESSOR");
}

}  // namespace culvert_assessment
