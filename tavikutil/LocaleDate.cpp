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
  result.value = days >= 0 ? days + fraction : days - fraction;
  result.valid = true;
  return result;
}

std::string FormatLocaleDate(const OleDate::Date& value, int flags) {
  const QDateTime dateTime = DateTimeFromOle(value);
  if (!dateTime.isValid()) {
    return std::string();
  }
  const QLocale locale = QLocale::system();
  QString text;
  if (flags & kLocaleDate) {
    QString picture = locale.dateFormat(QLocale::ShortFormat);
    if (picture.contains(QLatin1String("yy")) && !picture.contains(QLatin1String("yyyy"))) {
      picture.replace(picture.indexOf(QLatin1String("yy")), 2, QStringLiteral("yyyy"));
    }
    text = locale.toString(dateTime.date(), picture);
  }
  if (flags & kLocaleTime) {
    // The short format without a time zone; seconds added after the minutes when wanted.
    QString picture = locale.timeFormat(QLocale::ShortFormat);
    if (flags & kLocaleNoSeconds) {
      picture.remove(QRegularExpression(QStringLiteral("[:.]?s+")));
    } else if (!picture.contains(QLatin1String("ss"))) {
      picture.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    }
    text += QLatin1Char(' ') + locale.toString(dateTime.time(), picture);
  }
  return text.toStdString();
}
