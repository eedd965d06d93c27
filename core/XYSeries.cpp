#include "core/XYSeries.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace XYSeries {
namespace {

// Codes of the x/y series keyword table, in its order.
enum XYSeriesCode : unsigned {
  kSeriesName,
  kNote,
  kXName,
  kYName,
  kXUnits,
  kYUnits,
  kXConvert,
  kYConvert,
  kIncremental,
  kEnableIncremental,
  kEnableYMustIncrease,
  kAutoToIncremental,
  kAutoFromIncremental,
  kMin,
  kMax,
  kEnableMin,
  kEnableMax,
  kEnableX,
  kEnableSizing,
  kViewNameOnly,
  kViewOnly,
  kViewXOnly,
  kViewYOnly,
  kConvertUnits,
  kForceConvertUnits,
  kForceNoConvertUnits,
  kXPrecision,
  kYPrecision,
  kExtraSizeInArrays,
  kXSeries,
  kYSeries,
  kNameVec,
  kNameVecEntry,
  kEndXYSeries,
};
static_assert(kEndXYSeries + 1 == KeywordTables::kXYSeriesKeywordOtherCode,
              "the codes follow the x/y series keyword table");

// The largest count of points or names taken from a file. Not a limit of the format:
// a bound far above the editor's default maximum of 900 points, so that a damaged
// count can never size a vector to exhaust memory.
constexpr int kMaxCountRead = 1000000;

// Seconds per minute: hydrograph times are in minutes, flows per second.
constexpr double kSecondsPerMinute = 60.0;

bool IsSaneCount(int count) {
  return count >= 0 && count <= kMaxCountRead;
}

std::size_t ToSize(long long value) {
  return static_cast<std::size_t>(std::max(value, 0LL));
}

int ToInt(std::size_t size) {
  return static_cast<int>(size);
}

bool IsInside(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

// Reading outside the values is a caller's fault: refused loudly rather than read
// from outside the vector.
double ValueAt(const std::vector<double>& values, int index) {
  if (!IsInside(index, values.size())) {
    throw std::out_of_range("x/y series index outside its values");
  }
  return values[static_cast<std::size_t>(index)];
}

bool AnyAboveZero(const std::vector<double>& values, std::size_t first) {
  return std::any_of(values.begin() + std::min(first, values.size()), values.end(),
                     [](double value) { return value > 0.0; });
}

// Cumulative values to increments in place; entry 0 stays.
void ToDifferences(std::vector<double>& values) {
  for (std::size_t i = values.size(); i-- > 1;) {
    values[i] -= values[i - 1];
  }
}

// Increments to cumulative values in place.
void ToRunningSums(std::vector<double>& values) {
  for (std::size_t i = 1; i < values.size(); ++i) {
    values[i] += values[i - 1];
  }
}

int CopyIntoSameLength(std::vector<double>& target, const std::vector<double>& source) {
  if (target.size() == source.size()) {
    target = source;
  }
  return ToInt(source.size());
}

// The keyword, three blanks and the number: these cards have never been padded.
bool WriteUnpaddedIntCard(const char* keyword, int value, std::FILE* out) {
  return KeywordCards::WriteTextLine(std::string(keyword) + "   " + TextHelpers::IntToText(value),
                                     out);
}

// How reading the value lines of a series card ended.
enum class ValueLines { kComplete, kStoppedAtCard, kEndOfFile };

// Reads the value lines announced by an XSERIES or YSERIES card into the values, one
// number per line (a line that is not one number is noted and gives the number it begins
// with, or 0). A count that is negative or not sane is noted and the lines that follow are
// read all the same, so that a damaged count never drops the stored values. A line holding
// one of the block's keywords ends the values early, so that a count larger than the lines
// that follow cannot swallow the cards after it: that card is left in the card argument, and
// the count named on its own line.
// The values hold what was read.
ValueLines ReadValueLines(std::FILE* in, KeywordCards::Card& card, std::vector<double>& values) {
  int count = KeywordCards::CardInt(card);
  const bool sane = IsSaneCount(count);
  if (!sane) {
    KeywordCards::ReportCardProblem(KeywordCards::CountOutOfBoundsLinesReadProblem(
        card.keyword, card.firstWord, kMaxCountRead, "value lines"));
    count = kMaxCountRead;
  }
  const std::string keyword = card.keyword;
  KeywordCards::CardReadReport* report = KeywordCards::CardReadReport::Scope::Current();
  const int countLine = report != nullptr ? report->Line() : 0;
  std::vector<double> read;
  ValueLines result = ValueLines::kComplete;
  for (int i = 0; i < count; ++i) {
    if (!KeywordCards::ReadCard(in, card)) {
      result = ValueLines::kEndOfFile;
      break;
    }
    if (KeywordTables::MapXYSeriesKeyword(card.keyword) !=
        KeywordTables::kXYSeriesKeywordOtherCode) {
      result = ValueLines::kStoppedAtCard;
      break;
    }
    read.push_back(KeywordCards::CardRealOf(
        keyword, card.value.empty() ? card.keyword : card.keyword + " " + card.value));
  }
  // A save counts the values read: a count above them would not be written back.
  if (result == ValueLines::kStoppedAtCard && sane && report != nullptr) {
    report->AddOnLine(countLine,
                      KeywordCards::FewerValueLinesProblem(keyword, count, ToInt(read.size())));
  }
  values = std::move(read);
  return result;
}

template <typename Card, std::size_t N>
const Card* FindCard(const Card (&cards)[N], unsigned code) {
  const auto found =
      std::find_if(cards, cards + N, [code](const Card& card) { return card.code == code; });
  return found == cards + N ? nullptr : found;
}

}  // namespace

const EXYSeries::FieldCard<std::string> EXYSeries::kTextCards[] = {
    {kSeriesName, "SERIESNAME", &EXYSeries::m_name},
    {kNote, "NOTE", &EXYSeries::m_note},
    {kXName, "XNAME", &EXYSeries::m_xName},
    {kYName, "YNAME", &EXYSeries::m_yName},
    {kXUnits, "XUNITS", &EXYSeries::m_xUnits},
    {kYUnits, "YUNITS", &EXYSeries::m_yUnits},
    {kXConvert, "XCONVERT", &EXYSeries::m_xConvert},
    {kYConvert, "YCONVERT", &EXYSeries::m_yConvert},
};

// The two convert-on-OK flags are read through their coupled setters, never from here.
const EXYSeries::FieldCard<bool> EXYSeries::kIncrementalFlagCards[] = {
    {kIncremental, "INCREMENTAL", &EXYSeries::m_incremental},
    {kEnableIncremental, "ENABLEINCREMENTAL", &EXYSeries::m_enableIncremental},
    {kAutoToIncremental, "AUTOTOINCREMENTAL", &EXYSeries::m_autoToIncremental},
    {kAutoFromIncremental, "AUTOFROMINCREMENTAL", &EXYSeries::m_autoFromIncremental},
};

// The flags read through their coupled setters, each of which clears its partner: the
// incremental conversions, and the forcing flags.
const EXYSeries::FieldCard<bool> EXYSeries::kExclusiveFlags[kExclusiveFlagCount] = {
    {kAutoToIncremental, "AUTOTOINCREMENTAL", &EXYSeries::m_autoToIncremental},
    {kAutoFromIncremental, "AUTOFROMINCREMENTAL", &EXYSeries::m_autoFromIncremental},
    {kForceConvertUnits, "FORCECONVERTUNITS", &EXYSeries::m_forceConvertUnits},
    {kForceNoConvertUnits, "FORCENOCONVERTUNITS", &EXYSeries::m_forceNoConvertUnits},
};

// The two forcing flags are read through their coupled setters, never from here.
const EXYSeries::FieldCard<bool> EXYSeries::kOptionFlagCards[] = {
    {kEnableSizing, "ENABLESIZING", &EXYSeries::m_enableSizing},
    {kEnableMin, "ENABLEMIN", &EXYSeries::m_enableMin},
    {kEnableMax, "ENABLEMAX", &EXYSeries::m_enableMax},
    {kEnableYMustIncrease, "ENABLEYMUSTINCREASE", &EXYSeries::m_enableYMustIncrease},
    {kEnableX, "ENABLEX", &EXYSeries::m_enableX},
    {kViewNameOnly, "VIEWNAMEONLY", &EXYSeries::m_viewNameOnly},
    {kViewOnly, "VIEWONLY", &EXYSeries::m_viewOnly},
    {kViewXOnly, "VIEWXONLY", &EXYSeries::m_viewXOnly},
    {kViewYOnly, "VIEWYONLY", &EXYSeries::m_viewYOnly},
    {kConvertUnits, "CONVERTUNITS", &EXYSeries::m_convertUnits},
    {kForceConvertUnits, "FORCECONVERTUNITS", &EXYSeries::m_forceConvertUnits},
    {kForceNoConvertUnits, "FORCENOCONVERTUNITS", &EXYSeries::m_forceNoConvertUnits},
};

EXYSeries& EXYSeries::operator=(const EXYSeries& other) {
  if (this == &other) {
    return *this;
  }
  m_name = other.m_name;
  m_note = other.m_note;
  m_xName = other.m_xName;
  m_yName = other.m_yName;
  m_xUnits = other.m_xUnits;
  m_yUnits = other.m_yUnits;
  m_xConvert = other.m_xConvert;
  m_yConvert = other.m_yConvert;
  m_incremental = other.m_incremental;
  m_enableIncremental = other.m_enableIncremental;
  m_min = other.m_min;
  m_max = other.m_max;
  m_enableSizing = other.m_enableSizing;
  m_enableMin = other.m_enableMin;
  m_enableMax = other.m_enableMax;
  m_enableYMustIncrease = other.m_enableYMustIncrease;
  m_enableX = other.m_enableX;
  m_namesColumn = other.m_namesColumn;
  m_viewOnly = other.m_viewOnly;
  m_shownAtPrecision = other.m_shownAtPrecision;
  m_viewXOnly = other.m_viewXOnly;
  m_viewYOnly = other.m_viewYOnly;
  m_viewNameOnly = other.m_viewNameOnly;
  m_logX = other.m_logX;
  m_convertUnits = other.m_convertUnits;
  m_forceConvertUnits = other.m_forceConvertUnits;
  m_forceNoConvertUnits = other.m_forceNoConvertUnits;
  m_plotButton = other.m_plotButton;
  m_xPrecision = other.m_xPrecision;
  m_yPrecision = other.m_yPrecision;
  m_extraSize = other.m_extraSize;
  m_blankNearZero = other.m_blankNearZero;
  m_countLabel = other.m_countLabel;

  // Sized with the source's extra size, so that every copied entry exists here; an
  // entry the source lacks (x without x values, names read short) keeps this value.
  const int count = other.GetNumPoints();
  SetNumPoints(count);
  const std::size_t copied =
      count > 0 ? ToSize(static_cast<long long>(count) + other.m_extraSize) : 0;
  for (std::size_t i = 0; i < copied; ++i) {
    if (i < other.m_x.size()) {
      m_x[i] = other.m_x[i];
    }
    m_y[i] = other.m_y[i];
    if (other.m_namesColumn && i < other.m_names.size()) {
      m_names[i] = other.m_names[i];
    }
  }
  return *this;
}

int EXYSeries::GetNumPoints() const {
  const std::size_t length = m_enableX ? std::min(m_x.size(), m_y.size()) : m_y.size();
  return std::max(ToInt(length) - m_extraSize, 0);
}

void EXYSeries::SetNumPoints(int count) {
  const std::size_t length = ToSize(static_cast<long long>(count) + m_extraSize);
  m_names.resize(length);
  m_x.resize(length, 0.0);
  m_y.resize(length, 0.0);
}

int EXYSeries::GetXSize() const {
  return ToInt(m_x.size());
}

int EXYSeries::GetYSize() const {
  return ToInt(m_y.size());
}

int EXYSeries::GetNameCount() const {
  return ToInt(m_names.size());
}

void EXYSeries::SetMin(const int& minimum) {
  if (GetNumPoints() < minimum) {
    SetNumPoints(minimum);
  }
  m_min = minimum;
}

void EXYSeries::SetExtraSize(int extraSize) {
  m_extraSize = std::max(extraSize, 0);
}

double EXYSeries::GetXValue(int index) const {
  return ValueAt(m_x, index);
}

double EXYSeries::GetYValue(int index) const {
  return ValueAt(m_y, index);
}

void EXYSeries::SetXValue(int index, const double& value) {
  if (IsInside(index, m_x.size())) {
    m_x[ToSize(index)] = value;
  }
}

void EXYSeries::SetYValue(int index, const double& value) {
  if (IsInside(index, m_y.size())) {
    m_y[ToSize(index)] = value;
  }
}

int EXYSeries::GetXValues(std::vector<double>& values) const {
  return CopyIntoSameLength(values, m_x);
}

int EXYSeries::GetYValues(std::vector<double>& values) const {
  return CopyIntoSameLength(values, m_y);
}

void EXYSeries::SetXValues(const std::vector<double>& values) {
  if (values.size() != m_x.size()) {
    SetNumPoints(ToInt(values.size()));
  }
  std::copy(values.begin(), values.end(), m_x.begin());
}

void EXYSeries::SetYValues(const std::vector<double>& values) {
  if (values.size() != m_y.size()) {
    SetNumPoints(ToInt(values.size()));
  }
  std::copy(values.begin(), values.end(), m_y.begin());
}

void EXYSeries::AddPoint(const double& x, const double& y, const std::string& name) {
  m_x.push_back(x);
  m_y.push_back(y);
  m_names.push_back(name);
}

void EXYSeries::Clear() {
  m_names.clear();
  m_x.clear();
  m_y.clear();
}

void EXYSeries::SetNameEntry(int index, const std::string& name) {
  if (IsInside(index, m_y.size()) && IsInside(index, m_names.size())) {
    m_names[ToSize(index)] = name;
  }
}

int EXYSeries::GetNameEntryLength(int index) const {
  return IsInside(index, m_names.size()) ? ToInt(m_names[ToSize(index)].size()) : 0;
}

int EXYSeries::GetNameEntry(int index, std::string& name) const {
  return IsInside(index, m_names.size()) ? CopyStringSameLength(name, m_names[ToSize(index)]) : 0;
}

int EXYSeries::CopyStringSameLength(std::string& target, const std::string& source) {
  if (target.size() != source.size()) {
    return 0;
  }
  target.assign(source);
  return ToInt(source.size());
}

int EXYSeries::GetNameLength() const {
  return ToInt(m_name.size());
}

int EXYSeries::GetName(std::string& name) const {
  return CopyStringSameLength(name, m_name);
}

int EXYSeries::GetNoteLength() const {
  return ToInt(m_note.size());
}

int EXYSeries::GetNote(std::string& note) const {
  return CopyStringSameLength(note, m_note);
}

int EXYSeries::GetXNameLength() const {
  return ToInt(m_xName.size());
}

int EXYSeries::GetXName(std::string& xName) const {
  return CopyStringSameLength(xName, m_xName);
}

int EXYSeries::GetYNameLength() const {
  return ToInt(m_yName.size());
}

int EXYSeries::GetYName(std::string& yName) const {
  return CopyStringSameLength(yName, m_yName);
}

int EXYSeries::GetXUnitsLength() const {
  return ToInt(m_xUnits.size());
}

int EXYSeries::GetXUnits(std::string& xUnits) const {
  return CopyStringSameLength(xUnits, m_xUnits);
}

int EXYSeries::GetYUnitsLength() const {
  return ToInt(m_yUnits.size());
}

int EXYSeries::GetYUnits(std::string& yUnits) const {
  return CopyStringSameLength(yUnits, m_yUnits);
}

int EXYSeries::GetXConvertLength() const {
  return ToInt(m_xConvert.size());
}

int EXYSeries::GetXConvert(std::string& xConvert) const {
  return CopyStringSameLength(xConvert, m_xConvert);
}

int EXYSeries::GetYConvertLength() const {
  return ToInt(m_yConvert.size());
}

int EXYSeries::GetYConvert(std::string& yConvert) const {
  return CopyStringSameLength(yConvert, m_yConvert);
}

int EXYSeries::GetCountLabelLength() const {
  return ToInt(m_countLabel.size());
}

int EXYSeries::GetCountLabel(std::string& countLabel) const {
  return CopyStringSameLength(countLabel, m_countLabel);
}

void EXYSeries::SetAutoToIncremental(const bool& convert) {
  m_autoToIncremental = convert;
  if (convert) {
    m_autoFromIncremental = false;
  }
}

void EXYSeries::SetAutoFromIncremental(const bool& convert) {
  m_autoFromIncremental = convert;
  if (convert) {
    m_autoToIncremental = false;
  }
}

void EXYSeries::SetForceConvertUnits(const bool& force) {
  m_forceConvertUnits = force;
  if (force) {
    m_forceNoConvertUnits = false;
  }
}

void EXYSeries::SetForceNoConvertUnits(const bool& force) {
  m_forceNoConvertUnits = force;
  if (force) {
    m_forceConvertUnits = false;
  }
}

bool EXYSeries::IsDefined() const {
  if (m_enableX) {
    return AnyAboveZero(m_x, 1) || AnyAboveZero(m_y, 1);
  }
  return AnyAboveZero(m_y, 0);
}

// Each vector over its own length, so that x and y of different lengths (read from a
// file) are converted whole and never indexed past their end.
bool EXYSeries::ToIncremental() {
  if (!m_enableIncremental || m_incremental) {
    return false;
  }
  ToDifferences(m_x);
  ToDifferences(m_y);
  m_incremental = true;
  return true;
}

bool EXYSeries::FromIncremental() {
  if (!m_enableIncremental || !m_incremental) {
    return false;
  }
  ToRunningSums(m_x);
  ToRunningSums(m_y);
  m_incremental = false;
  return true;
}

// Peak and volume of a hydrograph by the trapezoidal rule.
//   x (min), y (a rate per second, e.g. cfs)
//   -> peakX (min), peakY (y units), volume (y units x s, e.g. ft3)
// Only points that have both values count: without x values the x vector may be short.
bool EXYSeries::GetPeakAndVolume(double& peakX, double& peakY, double& volume) const {
  peakX = 0.0;
  peakY = 0.0;
  volume = 0.0;
  const std::size_t count = std::min(ToSize(GetNumPoints()), m_x.size());
  if (count == 0) {
    return false;
  }
  peakX = m_x[0];
  peakY = m_y[0];
  for (std::size_t i = 1; i < count; ++i) {
    const double previousY = m_y[i - 1];
    const double y = m_y[i];
    if (y > peakY) {
      peakY = y;
      peakX = m_x[i];
    }
    // Trapezoid: mean rate over the step times the step in seconds.
    volume += (previousY + (y - previousY) * 0.5) * (m_x[i] - m_x[i - 1]) * kSecondsPerMinute;
  }
  return true;
}

bool EXYSeries::WriteToFile(std::FILE* out) const {
  bool ok = true;
  if (m_projectSeries) {
    ok = KeywordCards::WriteTextLine("PROJECTXYSERIES", out) && ok;
  }
  for (const auto& card : kTextCards) {
    ok = KeywordCards::WriteStringCard(card.keyword, this->*card.field, out) && ok;
  }
  for (const auto& card : kIncrementalFlagCards) {
    ok = KeywordCards::WriteBoolCard(card.keyword, this->*card.field, out) && ok;
  }
  ok = KeywordCards::WriteIntCard("MIN", m_min, out) && ok;
  ok = KeywordCards::WriteIntCard("MAX", m_max, out) && ok;
  for (const auto& card : kOptionFlagCards) {
    ok = KeywordCards::WriteBoolCard(card.keyword, this->*card.field, out) && ok;
  }
  ok = WriteUnpaddedIntCard("XYSERIESXPRECISION", m_xPrecision, out) && ok;
  ok = WriteUnpaddedIntCard("XYSERIESYPRECISION", m_yPrecision, out) && ok;
  ok = WriteUnpaddedIntCard("EXTRASIZEINARRAYS", m_extraSize, out) && ok;
  for (const auto& [keyword, values] : {std::pair{"XSERIES", &m_x}, std::pair{"YSERIES", &m_y}}) {
    ok = KeywordCards::WriteIntCard(keyword, ToInt(values->size()), out) && ok;
    for (const double value : *values) {
      ok = KeywordCards::WriteTextLine(TextHelpers::FormatCardReal(value), out) && ok;
    }
  }
  ok = KeywordCards::WriteIntCard("NameVec", ToInt(m_names.size()), out) && ok;
  for (const std::string& name : m_names) {
    ok = KeywordCards::WriteStringCard("NameVecEntry", name, out) && ok;
  }
  return KeywordCards::WriteTextLine("ENDXYSERIES", out) && ok;
}

namespace {

// Notes a card of the series joined to a quoted value by a lost line end.
void NoteJoinedCard(const KeywordCards::Card& card) {
  KeywordCards::NoteJoinedQuotedCard(card, [](const std::string& keyword) {
    return KeywordTables::MapXYSeriesKeyword(keyword) != KeywordTables::kXYSeriesKeywordOtherCode;
  });
}

}  // namespace

bool EXYSeries::ReadFromFile(std::FILE* in) {
  // Of two flags of which one alone can be set, the one read last is kept: which of them this
  // series read set.
  ExclusiveFlagSet exclusiveReadSet{};
  // NameVecEntry cards fill the names in turn, up to the count of the last NameVec.
  std::size_t nextNameEntry = 0;
  std::size_t nameVecCount = 0;
  KeywordCards::UnknownCards unknown;
  // Every card but the name entries and unknown ones stands once in a series.
  KeywordCards::OnceCards once;
  KeywordCards::Card card;
  bool haveCard = KeywordCards::ReadCard(in, card);
  while (haveCard) {
    const unsigned code = KeywordTables::MapXYSeriesKeyword(card.keyword);
    if (code == kEndXYSeries) {
      KeywordCards::NoteTextAfterKeyword(card);
      // A save writes one entry per name: fewer mean that a damaged entry took in the next.
      if (nextNameEntry < nameVecCount) {
        KeywordCards::ReportCardProblem(
            "The card NameVec counts " + TextHelpers::IntToText(static_cast<int>(nameVecCount)) +
            " names, but only " + TextHelpers::IntToText(static_cast<int>(nextNameEntry)) +
            " NameVecEntry cards stand before the series' end; the names missing were not read.");
      }
      return true;
    }
    if (code != kNameVecEntry && code != KeywordTables::kXYSeriesKeywordOtherCode) {
      once.See(card.keyword);
    }
    if (code == kXSeries || code == kYSeries) {
      const ValueLines result = ReadValueLines(in, card, code == kXSeries ? m_x : m_y);
      if (result == ValueLines::kEndOfFile) {
        return false;
      }
      if (result == ValueLines::kStoppedAtCard) {
        continue;
      }
    } else if (code == kNameVec) {
      const int count = KeywordCards::CardInt(card);
      if (IsSaneCount(count)) {
        nameVecCount = ToSize(count);
        m_names.resize(nameVecCount, " ");
      } else {
        KeywordCards::ReportCardProblem(KeywordCards::ValueNotUsedProblem(
            card.keyword, card.firstWord, "outside 0 to " + TextHelpers::IntToText(kMaxCountRead)));
      }
    } else if (code == kNameVecEntry) {
      NoteJoinedCard(card);
      const std::string name = KeywordCards::CardLongText(card, in);
      if (nextNameEntry < std::min(nameVecCount, m_names.size())) {
        m_names[nextNameEntry] = name;
      } else {
        KeywordCards::ReportCardProblem("The card " + card.keyword +
                                        " holds a name beyond the count of NameVec; it was not "
                                        "read and will not be saved.");
      }
      ++nextNameEntry;
    } else if (code == KeywordTables::kXYSeriesKeywordOtherCode) {
      // Saves of earlier versions wrote the project series' opening line twice.
      const bool ownOpening =
          m_projectSeries && TextHelpers::EqualsNoCase(card.keyword, "PROJECTXYSERIES");
      if (!card.keyword.empty() && !ownOpening) {
        // A damaged card, or a damaged end card: the cards after it are read on as the
        // series'.
        unknown.Add(card.keyword);
      }
    } else {
      const ExclusiveFlagSet before = ExclusiveFlagValues();
      ReadCardValue(code, card, in);
      NoteClearedFlags(before, code, card.keyword, exclusiveReadSet);
    }
    haveCard = KeywordCards::ReadCard(in, card);
  }
  return false;
}

EXYSeries::ExclusiveFlagSet EXYSeries::ExclusiveFlagValues() const {
  ExclusiveFlagSet values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = this->*kExclusiveFlags[i].field;
  }
  return values;
}

void EXYSeries::NoteClearedFlags(const ExclusiveFlagSet& before, unsigned code,
                                 const std::string& keyword, ExclusiveFlagSet& readSet) const {
  for (std::size_t i = 0; i < readSet.size(); ++i) {
    const FieldCard<bool>& flag = kExclusiveFlags[i];
    if (flag.code == code) {
      readSet[i] = this->*flag.field;
    } else if (readSet[i] && before[i] && !(this->*flag.field)) {
      readSet[i] = false;
      KeywordCards::ReportCardProblem("The card " + keyword + " clears " + flag.keyword +
                                      ", which was read set before it: only one of the two can "
                                      "be set.");
    }
  }
}

void EXYSeries::ReadCardValue(unsigned code, KeywordCards::Card& card, std::FILE* in) {
  switch (code) {
    case kAutoToIncremental:
      SetAutoToIncremental(KeywordCards::CardFlag(card));
      return;
    case kAutoFromIncremental:
      SetAutoFromIncremental(KeywordCards::CardFlag(card));
      return;
    case kForceConvertUnits:
      SetForceConvertUnits(KeywordCards::CardFlag(card));
      return;
    case kForceNoConvertUnits:
      SetForceNoConvertUnits(KeywordCards::CardFlag(card));
      return;
    case kMin:
      // MIN grows the series, so it is held to the same bound as a count.
      if (const int minimum = KeywordCards::CardInt(card); minimum <= kMaxCountRead) {
        SetMin(minimum);
      } else {
        KeywordCards::ReportCardProblem(KeywordCards::ValueNotUsedProblem(
            card.keyword, card.firstWord, "above " + TextHelpers::IntToText(kMaxCountRead)));
      }
      return;
    case kMax:
      m_max = KeywordCards::CardInt(card);
      return;
    case kXPrecision:
      m_xPrecision = KeywordCards::CardInt(card);
      return;
    case kYPrecision:
      m_yPrecision = KeywordCards::CardInt(card);
      return;
    case kExtraSizeInArrays:
      // Written for older readers and not read as an input: a value other than the series'
      // own, which a save writes instead, is named. Read so that a card joined to it by a
      // lost line end is named too.
      if (const int extra = KeywordCards::CardInt(card); extra != m_extraSize) {
        KeywordCards::ReportCardProblem("The card EXTRASIZEINARRAYS holds " +
                                        TextHelpers::IntToText(extra) +
                                        ", which the series does not take: it keeps " +
                                        TextHelpers::IntToText(m_extraSize) + ".");
      }
      return;
    default:
      break;
  }
  if (const auto* text = FindCard(kTextCards, code)) {
    NoteJoinedCard(card);
    this->*text->field = KeywordCards::CardLongText(card, in);
  } else if (const auto* incremental = FindCard(kIncrementalFlagCards, code)) {
    this->*incremental->field = KeywordCards::CardFlag(card);
  } else if (const auto* option = FindCard(kOptionFlagCards, code)) {
    this->*option->field = KeywordCards::CardFlag(card);
  }
}

}  // namespace XYSeries
