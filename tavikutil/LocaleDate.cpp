/*
 * Converts between day counts with a time fraction, Qt date-times and text in the system's short
 * formats. Formatting and parsing build their patterns with the same helper, so that a text
 * written under one locale setting can be read back under that setting. An invalid value stays
 * invalid through the conversions and becomes an empty text when formatted.
 */
#include "tavikutil/LocaleDate.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr double kSecondsPerDay = 86400.0;

QDate OleEpoch() {
  return QDate(1899, 12, 30);
}

}  // namespace

QDateTime DateTimeFromOle(const OleDate::Date& value) {
  if (!value.valid || !std::isfinite(value.value)) {
    return QDateTime();
  }
  // The day count runs backwards before the epoch, the fraction always forwards.
  const double day = std::trunc(value.value);
  // For -1.25 the day is -1 and the fraction 0.25, which means 06:00 on 29 December 1899 and not
  // 18:00 on the 28th.
  const double fraction = std::fabs(value.value - day);
  const QDate date = OleEpoch().addDays(static_cast<qint64>(day));
  const QTime time = QTime(0, 0).addSecs(static_cast<int>(std::lround(fraction * kSecondsPerDay)));
  return QDateTime(date, time);
}

OleDate::Date OleFromDateTime(const QDateTime& value) {
  OleDate::Date result;
  if (!value.isValid()) {
    return result;
  }
  const double days = static_cast<double>(OleEpoch().daysTo(value.date()));
  const double fraction = value.time().msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay;
  // The inverse of the rule above: 06:00 on 29 December 1899 has days -1 and fraction 0.25, and
  // subtracting gives -1.25.
  result.value = days >= 0 ? days + fraction : days - fraction;
  result.valid = true;
  return result;
}

namespace {

// The picture of the date and the time that the flags ask for, in the user's short formats.
QString LocalePicture(const QLocale& locale, int flags) {
  QStringList parts;
  if (flags & kLocaleDate) {
    QString picture = locale.dateFormat(QLocale::ShortFormat);
    if (picture.contains(QLatin1String("yy")) && !picture.contains(QLatin1String("yyyy"))) {
      // A format dd/MM/yy becomes dd/MM/yyyy, which keeps the century in the text.
      picture.replace(picture.indexOf(QLatin1String("yy")), 2, QStringLiteral("yyyy"));
    }
    parts << picture;
  }
  if (flags & kLocaleTime) {
    // The short format without a time zone; seconds added after the minutes when wanted.
    QString picture = locale.timeFormat(QLocale::ShortFormat);
    if (flags & kLocaleNoSeconds) {
      // Takes the separator away with the seconds, so that HH:mm:ss leaves HH:mm without a
      // trailing colon.
      picture.remove(QRegularExpression(QStringLiteral("[:.]?s+")));
    } else if (!picture.contains(QLatin1String("ss"))) {
      picture.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    }
    parts << picture;
  }
  return parts.join(QLatin1Char(' '));
}

}  // namespace

std::string FormatLocaleDate(const OleDate::Date& value, int flags) {
  const QDateTime dateTime = DateTimeFromOle(value);
  if (!dateTime.isValid()) {
    return std::string();
  }
  const QLocale locale = QLocale::system();
  return locale.toString(dateTime, LocalePicture(locale, flags)).toStdString();
}

OleDate::Date ParseLocaleDate(const std::string& text) {
  const QLocale locale = QLocale::system();
  const QString given = QString::fromStdString(text).trimmed();
  // A picture has to match the whole text: one with seconds fails the first picture and is read by
  // the second, and a bare date falls through to the third.
  for (const int flags : {kLocaleDate | kLocaleTime | kLocaleNoSeconds, kLocaleDate | kLocaleTime,
                          static_cast<int>(kLocaleDate)}) {
    const QDateTime read = locale.toDateTime(given, LocalePicture(locale, flags));
    if (read.isValid()) {
      return OleFromDateTime(read);
    }
  }
  QDateTime read = locale.toDateTime(given, QLocale::ShortFormat);
  if (!read.isValid()) {
    // A date without a time counts as midnight. If this fails too, the invalid date-time makes
    // OleFromDateTime return its unset result.
    read = QDateTime(locale.toDate(given, QLocale::ShortFormat), QTime(0, 0));
  }
  return OleFromDateTime(read);
}
