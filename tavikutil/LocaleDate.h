// Dates and times of grid cells in the user's own short formats.
#pragma once

#include <QDateTime>
#include <string>

#include "core/OleDate.h"

enum LocaleDateFlags : int { kLocaleDate = 1, kLocaleTime = 2, kLocaleNoSeconds = 4 };

// The date (flag 1) and, after a blank, the time (flag 2; without seconds with flag 4) in
// the user's short formats; empty for an invalid value. A two-digit year in the user's
// date format is widened to four digits.
std::string FormatLocaleDate(const OleDate::Date& value, int flags);
// The date and time of a text that FormatLocaleDate wrote (with or without the time or its
// seconds), else one in the user's short formats; an invalid date for any other text.
OleDate::Date ParseLocaleDate(const std::string& text);

// The date-time of a day count (days since 30 December 1899, time as the fraction), and back.
QDateTime DateTimeFromOle(const OleDate::Date& value);
OleDate::Date OleFromDateTime(const QDateTime& value);
