/*
 * Turns a chart model into indented JSON text and reads it back. The writer stores each of the
 * model's four maps as an object whose keys are property numbers in decimal. The reader first
 * checks the format name, version, chart type and the kind of all four sections, then fills a
 * local model section by section and checks its subset and point counts. The caller's model is
 * replaced only after all of that succeeds; otherwise the error text holds the first reason for
 * stopping.
 */
#include "tavikutil/PlotChartModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

#include "tavikutil/PlotProperties.h"

namespace {

const char kFormatName[] = "Korvane chart";
constexpr int kFormatVersion = 1;
// Bounds that keep a damaged file from asking for a drawing no chart could finish.
constexpr long long kMaxSubsets = 4096;
// 4096 subsets times this many points is about 4.1e10, so the product of two counts within their
// bounds fits a long long.
constexpr long long kMaxPoints = 10000000;
constexpr long long kMaxValues = 20000000;
// Integers above 2^53 do not survive a JSON number.
constexpr double kMaxExactInteger = 9007199254740992.0;

QString Key(int property) {
  return QString::number(property);
}

// Converting the number back must give the same text. "007" parses as 7 but is refused because
// Key(7) is "7", so two different keys can't stand for one property and overwrite each other.
bool ReadKey(const QString& key, int& property) {
  bool ok = false;
  property = key.toInt(&ok);
  return ok && Key(property) == key;
}

// Each member of the object, by property number; false at the first that fails.
template <typename Read>
bool ReadMembers(const QJsonObject& object, const char* section, std::string& error, Read read) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    int property = 0;
    // The key is checked first, so the callback sees only a valid property number. It reports just
    // success or failure; the message naming the entry and section is built here.
    if (!ReadKey(it.key(), property) || !read(property, it.value())) {
      error = std::string("a damaged entry \"") + it.key().toStdString() + "\" in " + section;
      return false;
    }
  }
  return true;
}

bool CountsCanBeDrawn(const PlotChartModel& model, std::string& error) {
  const auto number = [&model](int property) {
    // A count that isn't in the model reads as 0, so a model without counts passes.
    const auto found = model.numbers.find(property);
    return found == model.numbers.end() ? 0LL : found->second;
  };
  const long long subsets = number(PlotProperty::kSubsets);
  const long long points = number(PlotProperty::kPoints);
  // The single bounds come before the product, which is therefore computed only for values that
  // can't overflow. Both counts may be within bounds and still fail together: 4096 subsets of 5000
  // points make 20,480,000 values, above the limit of 20,000,000.
  if (subsets < 0 || subsets > kMaxSubsets || points < 0 || points > kMaxPoints ||
      subsets * points > kMaxValues) {
    error = "subset or point counts beyond what a chart can draw";
    return false;
  }
  return true;
}

}  // namespace

QByteArray WritePlotChartModel(const PlotChartModel& model) {
  QJsonObject numbers;
  for (const auto& [property, value] : model.numbers) {
    numbers.insert(Key(property), static_cast<double>(value));
  }
  QJsonObject strings;
  for (const auto& [property, text] : model.strings) {
    // The conversion takes the stored bytes as UTF-8, and toStdString gives UTF-8 back when
    // reading.
    strings.insert(Key(property), QString::fromStdString(text));
  }
  QJsonObject arrays;
  for (const auto& [property, bytes] : model.arrays) {
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<qsizetype>(bytes.size()));
    arrays.insert(Key(property), QString::fromLatin1(raw.toBase64()));
  }
  QJsonObject textArrays;
  for (const auto& [property, texts] : model.textArrays) {
    QJsonArray list;
    for (const std::string& text : texts) {
      list.append(QString::fromStdString(text));
    }
    textArrays.insert(Key(property), list);
  }
  QJsonObject root;
  root.insert("format", kFormatName);
  root.insert("version", kFormatVersion);
  root.insert("chartType", model.chartType);
  root.insert("numbers", numbers);
  root.insert("strings", strings);
  root.insert("arrays", arrays);
  root.insert("textArrays", textArrays);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool ReadPlotChartModel(const QByteArray& bytes, PlotChartModel& model, std::string& error) {
  QJsonParseError parse;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
  if (parse.error != QJsonParseError::NoError || !document.isObject()) {
    error = "it is not a Korvane chart file";
    return false;
  }
  const QJsonObject root = document.object();
  if (root.value("format").toString() != kFormatName) {
    error = "it is not a Korvane chart file";
    return false;
  }
  // A version that is missing or not an integer becomes -1 and so fails like an unknown one.
  if (root.value("version").toInt(-1) != kFormatVersion) {
    error = "it was written by another version of Korvane";
    return false;
  }
  const QJsonValue chartType = root.value("chartType");
  const double type = chartType.toDouble(-1.0);
  // 2.5 fails the floor test, and the upper bound keeps the later cast to int in range.
  if (!chartType.isDouble() || type != std::floor(type) || type < 0.0 || type > 1.0e6) {
    error = "a damaged chart type";
    return false;
  }
  // toObject() gives an empty object for a missing or wrongly typed value, so without this check a
  // lost section would read as one with no entries.
  for (const char* section : {"numbers", "strings", "arrays", "textArrays"}) {
    if (!root.value(section).isObject()) {
      error = std::string("a damaged section \"") + section + "\"";
      return false;
    }
  }
  PlotChartModel read;
  read.chartType = static_cast<int>(type);
  // The && chain stops at the first failing section, so a later one can't overwrite the error
  // text. The counts come last because they need the numbers already read.
  const bool ok =
      ReadMembers(root.value("numbers").toObject(), "numbers", error,
                  [&read](int property, const QJsonValue& value) {
                    const double number = value.toDouble();
                    // Fractions such as 3.5 are refused, not truncated, and the magnitude bound
                    // makes the cast to long long exact.
                    if (!value.isDouble() || number != std::floor(number) ||
                        std::fabs(number) > kMaxExactInteger) {
                      return false;
                    }
                    read.numbers[property] = static_cast<long long>(number);
                    return true;
                  }) &&
      ReadMembers(root.value("strings").toObject(), "strings", error,
                  [&read](int property, const QJsonValue& value) {
                    if (!value.isString()) {
                      return false;
                    }
                    read.strings[property] = value.toString().toStdString();
                    return true;
                  }) &&
      ReadMembers(root.value("arrays").toObject(), "arrays", error,
                  [&read](int property, const QJsonValue& value) {
                    if (!value.isString()) {
                      return false;
                    }
                    // Without the abort option the decoder skips invalid characters and returns
                    // whatever bytes remain, which would shift the array's items unnoticed.
                    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
                        value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok ||
                        decoded.decoded.isEmpty()) {
                      return false;
                    }
                    read.arrays[property].assign(decoded.decoded.begin(), decoded.decoded.end());
                    return true;
                  }) &&
      ReadMembers(root.value("textArrays").toObject(), "textArrays", error,
                  [&read](int property, const QJsonValue& value) {
                    if (!value.isArray()) {
                      return false;
                    }
                    // The entry is created before any text is read, so an empty list is kept as a
                    // property with no texts. If a later item fails, the partly filled list is
                    // dropped with the local model.
                    std::vector<std::string>& texts = read.textArrays[property];
                    for (const QJsonValue& text : value.toArray()) {
                      if (!text.isString()) {
                        return false;
                      }
                      texts.push_back(text.toString().toStdString());
                    }
                    return true;
                  }) &&
      CountsCanBeDrawn(read, error);
  if (!ok) {
    return false;
  }
  model = std::move(read);
  return true;
}
