/*
 * Turns a list of analyses into one finished document and supplies the line and table writers that
 * the section writers call back on. CreateReport settles the file name, takes the unit system from
 * the project, opens the document, saves the formatting states, then hands each non-null analysis
 * to the writer registered for its type, with an optional profile at the end. Output goes through
 * one engine held by reference, whose current formatting is shared, so writers that change it
 * start from or return to a saved state. Values held in U.S. units are converted as they are
 * printed when the SI flag is set.
 */
#include "report/ReportGenerator.h"

#include "core/FileSystem.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "core/NumberFormat.h"
#include "core/TextHelpers.h"
#include "core/UnitConverter.h"
#include "report/PdfReportEngine.h"
#include "report/ReportSections.h"
#include "report/RtfReportEngine.h"

namespace Report {

namespace {

// The unit-label table: SI and U.S. customary label of each entry. Entry 14 pairs a
// millimetre label with a foot label, as the sections that use it expect.
struct UnitLabelPair {
  const char* si;
  const char* us;
};

// Rows are indexed by the UnitLabel enumerators, so their order must match that enum. kNoUnit
// gives the size and has no row itself; lookups have to stop below it.
constexpr UnitLabelPair kUnitLabels[kNoUnit] = {
    {"cms", "cfs"},
    {"m", "ft"},
    {"m/s", "ft/s"},
    {"N/m^2", "lb/ft^2"},
    {"m/m", "ft/ft"},
    {"m^2", "ft^2"},
    {"mm", "in"},
    {"mm/hr", "in/hr"},
    {"hectares", "acres"},
    {"m^3", "ac-ft"},
    {"N/m^3", "lb/ft^3"},
    {"cms/m", "cfs/ft"},
    {"kg", "lb"},
    {"\xC2\xBA"
     "C",
     "\xC2\xBA"
     "F"},
    {"mm", "ft"},
};

// Indexed by the result of DayOfWeek, so Sunday must stay first.
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// Day of the week of a Gregorian date, 0 Sunday to 6 Saturday (Sakamoto's method).
int DayOfWeek(int year, int month, int day) {
  // Tuesday, March 5, 2013 works out as 2013 + 503 - 20 + 5 + 2 + 5 = 2508, and 2508 % 7 = 2.
  static constexpr int kMonthOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the previous year, which puts a leap day at the end of the
  // counted year. January 1, 2024 uses 2023: 2023 + 505 - 20 + 5 + 0 + 1 = 2514, and 2514 % 7 = 1,
  // a Monday.
  if (month < 3) {
    --year;
  }
  return (year + year / 4 - year / 100 + year / 400 + kMonthOffsets[month - 1] + day) % 7;
}

std::string TwoDigits(int value) {
  const std::string text = TextHelpers::IntToText(value);
  return text.size() < 2 ? "0" + text : text;
}

const char* Extension(ReportFormat format) {
  return format == ReportFormat::kPdf ? "pdf" : "rtf";
}

}  // namespace

std::string UnitLabelText(int entry, bool si) {
  // The table has no row for kNoUnit, so this check also keeps that entry from reading past its
  // end.
  if (entry < 0 || entry >= kNoUnit) {
    return std::string();
  }
  return si ? kUnitLabels[entry].si : kUnitLabels[entry].us;
}

int UnitLabelEntry(const DisplayUnit& unit) {
  for (int entry = 0; entry < kNoUnit; ++entry) {
    // Both labels have to match, because one alone can be ambiguous: entries 6 and 14 share "mm"
    // in SI and differ in "in" against "ft". The std::string copies make this a comparison of
    // characters, not of pointers.
    if (kUnitLabels[entry].us == std::string(unit.usText) &&
        kUnitLabels[entry].si == std::string(unit.siText)) {
      return entry;
    }
  }
  return kNoUnit;
}

std::string FormatReportDate(const OleDate::Date& date) {
  OleDate::CalendarDay day;
  // The day is filled in by this call, and its month indexes two arrays below, so a failed
  // conversion must leave before then.
  if (!OleDate::ToCalendarDay(date, day)) {
    return "Invalid DateTime";
  }
  return std::string(kWeekdays[DayOfWeek(day.year, day.month, day.day)]) + ", " +
         kMonths[day.month - 1] + " " + TwoDigits(day.day) + ", " +
         TextHelpers::IntToText(day.year);
}

std::string NumberText(double value, int decimals, ValueKind kind) {
  constexpr int kDoubleDigits = 15;
  // Only an entered value may gain decimals; a result keeps the number requested, even if that
  // rounds a small value to zero.
  const int shown = kind == ValueKind::kEntered ? DecimalsShowingValue(value, decimals) : decimals;
  return FormatFloatText(value, shown, kDoubleDigits, 0);
}

std::string ValueText(double value, const std::string& unit, ValueKind kind) {
  return NumberText(value, 4, kind) + " " + unit;
}

std::string ReportFilePath(const std::string& path, ReportFormat format) {
  const std::string expected = Extension(format);
  // Only the path's own extension is lowered, so "a.PDF" is returned unchanged for a PDF report,
  // while "a.rtf" becomes "a.rtf.pdf" rather than having its extension replaced.
  if (TextHelpers::ToLower(qzn_filesystem::Extension(path)) == expected) {
    return path;
  }
  return path + "." + expected;
}

bool WriteReport(const std::vector<const ZovCalcs::EZovCalcs*>& analyses, ReportFormat format,
                 const std::string& path, bool includeProfile, std::string& resultPath) {
  if (format == ReportFormat::kPdf) {
    // The generator keeps a reference to the engine, so the engine is a named local that outlives
    // the temporary generator in the return statement.
    EPdfReportEngine engine;
    return EReportGenerator(engine).CreateReport(analyses, path, includeProfile, resultPath);
  }
  ERtfReportEngine engine;
  return EReportGenerator(engine).CreateReport(analyses, path, includeProfile, resultPath);
}

EReportGenerator::EReportGenerator(EReportEngine& engine) : m_engine(engine) {
  // m_si is still false here, so Unit gives U.S. labels until CreateReport reads the project's
  // system and fills the table again.
  FillUnitLabels();
}

const std::string& EReportGenerator::Unit(int entry) const {
  // An index out of range falls back to the kNoUnit slot, which stays empty. The returned
  // reference points into m_unitLabels, so it should not be kept across a refill.
  return m_unitLabels[entry >= 0 && entry < kUnitLabelCount ? entry : kNoUnit];
}

double EReportGenerator::Shown(double usValue, int entry) const {
  return Shown(usValue, UnitLabelText(entry, false), UnitLabelText(entry, true));
}

double EReportGenerator::Shown(double usValue, const std::string& usLabel,
                               const std::string& siLabel) const {
  return m_si ? UnitConverter::ConvertUnits(usLabel, siLabel, usValue) : usValue;
}

void EReportGenerator::FillUnitLabels() {
  // All 16 slots start empty and the loop fills 0 to 14, leaving slot 15 as the blank label that
  // Unit falls back on. The labels follow m_si, so this has to run again whenever that flag
  // changes.
  m_unitLabels.assign(kUnitLabelCount, std::string());
  for (int entry = 0; entry < kNoUnit; ++entry) {
    m_unitLabels[entry] = UnitLabelText(entry, m_si);
  }
}

void EReportGenerator::WriteTextLine(const std::string& label, const std::string& value) {
  m_engine.BeginPara();
  m_engine.TextOut(label + " " + value);
  m_engine.EndPara();
}

void EReportGenerator::WriteIntLine(const std::string& label, int value, const std::string& unit) {
  std::string text = label + " " + TextHelpers::IntToText(value) + " " + unit;
  // A count has no unit to convert and stays a whole number.
  if (m_si && !unit.empty()) {
    const std::string shownUnit = UnitConverter::OtherSystemUnits(unit);
    const double converted = UnitConverter::ConvertUnits(unit, shownUnit, value);
    // Replaces the whole-number text built above: a converted integer is seldom whole, so it gets
    // four decimals.
    text = label + " " + NumberText(converted, 4) + " " + shownUnit;
  }
  m_engine.BeginPara();
  m_engine.TextOut(text);
  m_engine.EndPara();
}

void EReportGenerator::WriteValueLine(const std::string& label, double value,
                                      const std::string& storedUnit, const std::string& shownUnit,
                                      int precision, ValueKind kind) {
  // Without SI the value is not converted, yet shownUnit is still what gets printed. Callers must
  // therefore pass a shownUnit that equals storedUnit in a U.S. report, as WriteConvertedValueLine
  // does.
  const double shown = m_si ? UnitConverter::ConvertUnits(storedUnit, shownUnit, value) : value;
  m_engine.BeginPara();
  m_engine.TextOut(label + " " + NumberText(shown, precision, kind) + " " + shownUnit);
  m_engine.EndPara();
}

void EReportGenerator::WriteConvertedValueLine(const std::string& label, double value,
                                               const std::string& unit, int precision,
                                               ValueKind kind) {
  const std::string shownUnit = m_si ? UnitConverter::OtherSystemUnits(unit) : unit;
  WriteValueLine(label, value, unit, shownUnit, precision, kind);
}

void EReportGenerator::WriteHeading(const std::string& text) {
  m_engine.RestoreEngineState(m_states.heading);
  // A title opening with a line feed goes out at once; other titles are held at level 0, one above
  // the sub-headings that WriteSubHeading holds at level 1.
  if (!text.empty() && text.front() == '\n') {
    WriteParagraph(text);
  } else {
    m_engine.HoldHeading(text, 0);
  }
  m_engine.RestoreEngineState(m_states.body);
}

void EReportGenerator::WriteSubHeading(const std::string& text) {
  m_engine.RestoreEngineState(m_states.heading);
  m_engine.HoldHeading(text, 1);
  m_engine.RestoreEngineState(m_states.body);
}

void EReportGenerator::WriteParagraph(const std::string& text) {
  m_engine.BeginPara();
  m_engine.TextOut(text);
  m_engine.EndPara();
}

void EReportGenerator::WriteLine(const std::string& text) {
  m_engine.Line({text});
}

void EReportGenerator::WriteLine(const std::string& first, const std::string& second) {
  m_engine.Line({first, second});
}

void EReportGenerator::WriteValue(const std::string& label, double usValue, int entry, int decimals,
                                  ValueKind kind) {
  // The label is joined to the number without a blank, so it must bring its own separator, unlike
  // in ResultText, which adds the colon itself.
  WriteLine(label + NumberText(Shown(usValue, entry), decimals, kind) + " " + Unit(entry));
}

std::string EReportGenerator::ResultText(const KeywordCards::ShownQuantity& line) {
  return line.label + ": " + KeywordCards::ResultNumber(line) +
         (line.unit.empty() ? "" : " " + line.unit);
}

void EReportGenerator::WriteNotes(const std::string& notes) {
  m_engine.RestoreEngineState(m_states.body);
  // The body state was saved with the heading flag off, so the second restore below clears this
  // flag again for the lines that follow.
  m_engine.SetHeading(true);
  WriteLine("Notes: " + notes);
  m_engine.RestoreEngineState(m_states.body);
}

void EReportGenerator::WriteWarnings(const std::vector<std::string>& texts) {
  if (texts.empty()) {
    return;
  }
  // Saves whatever state is current instead of assuming body, so a caller in the underlined or
  // bold state gets it back.
  const int state = m_engine.SaveEngineState();
  m_engine.SetTextColor(kWarningColor);
  for (const std::string& text : texts) {
    WriteLine(text);
  }
  m_engine.RestoreEngineState(state);
}

void EReportGenerator::OpenTable(double y, int penWidth, std::optional<double> titleHeight,
                                 int columns) {
  // The restore comes first because it would undo the settings after it. Font size 9 replaces the
  // 7 saved in this state, while a title height not given leaves the saved 50.
  m_engine.RestoreEngineState(m_states.smallCentred);
  m_engine.SetPenWidth(penWidth);
  m_engine.SetPenStyle(0);
  m_engine.SetPenColor(kBlack);
  m_engine.SetBrushColor(kWhite);
  m_engine.SetBold(false);
  m_engine.SetFontSize(9);
  if (titleHeight) {
    m_engine.SetTitleHeight(*titleHeight);
  }
  // With a text width of 500 and four columns, each column is 500 / 4 - 5 = 120 wide. The count
  // must not be zero, and m_textWidth must already have been set by CreateReport.
  m_engine.SetColumnWidth(m_textWidth / columns - 5);
  m_engine.BeginTable(0, y, columns);
}

void EReportGenerator::BeginTable(double y, const std::vector<std::string>& titles,
                                  std::size_t centredTitles) {
  const int columns = static_cast<int>(titles.size());
  OpenTable(y, 2, std::nullopt, columns);
  for (int column = 0; column < columns; ++column) {
    m_engine.SetColumnTitle(column, titles[column]);
    // With three titles and centredTitles 1, column 0 alone is centred; the default limit exceeds
    // any column index and centres them all.
    if (static_cast<std::size_t>(column) < centredTitles) {
      m_engine.SetColumnAlignment(column, kAlignCenter);
    }
  }
}

void EReportGenerator::BeginTable(double y, int penWidth, double titleHeight,
                                  const std::vector<TableColumn>& columns) {
  const int count = static_cast<int>(columns.size());
  OpenTable(y, penWidth, titleHeight, count);
  for (int column = 0; column < count; ++column) {
    m_engine.SetColumnTitle(column, columns[column].title);
    m_engine.SetColumnAlignment(column, columns[column].alignment);
  }
}

bool EReportGenerator::CheckReportFileName(const std::string& path, std::string& resultPath) const {
  // Assigned before the question is asked, so resultPath holds the full name even when the user
  // refuses the overwrite.
  resultPath = ReportFilePath(path, m_engine.GetFormat());
  if (qzn_filesystem::FileExists(resultPath)) {
    const int answer = ZovCalcs::ShowMessageBox(
        "The file " + resultPath + " already exists.  Do you want to overwrite this file?",
        ZovCalcs::MessageBox::kYesNo | ZovCalcs::MessageBox::kIconWarning);
    if (answer != ZovCalcs::MessageBox::kIdYes) {
      return false;
    }
  }
  return true;
}

void EReportGenerator::SetUpPage() {
  // A4, 0.75-inch margins, no header or footer.
  m_engine.SetPageSetup(PageSetup());
}

void EReportGenerator::WriteTitle() {
  m_engine.SetAlignment(kAlignCenter);
  m_engine.SetFontName("Arial");
  m_engine.SetFontSize(18);
  m_engine.SetBold(true);
  m_engine.SetTextColor(kBlack);
  // SaveStates sets neither this flag nor the font name before saving the heading state, so both
  // choices made here are still in force at that point.
  m_engine.SetHeading(true);
  m_engine.BeginPara();
  m_engine.TextOut("Hydraulic Analysis Report");
  m_engine.EndPara();
}

// The setters build on one another: a state is saved with whatever earlier calls left in force, so
// reordering these blocks changes the states. The heading state comes first, then the three body
// states, then the small centred one.
void EReportGenerator::SaveStates() {
  m_engine.SetAlignment(kAlignLeft);
  m_engine.SetBeforeSpace(20);
  m_engine.SetFontSize(12);
  m_engine.SetTextColor(kBlack);
  m_engine.SetBold(true);
  m_engine.SetUnderline(false);
  m_states.heading = m_engine.SaveEngineState();

  // Underline and bold are both set on each call, so neither leaks from one body state into the
  // next.
  const auto body = [this](bool underline, bool bold) {
    m_engine.SetHeading(false);
    m_engine.SetUnderline(underline);
    m_engine.SetFontSize(11);
    m_engine.SetLeftIndent(48);
    m_engine.SetBeforeSpace(8);
    m_engine.SetAlignment(kAlignLeft);
    m_engine.SetBold(bold);
    return m_engine.SaveEngineState();
  };
  m_states.body = body(false, false);
  m_states.underlinedBody = body(true, false);
  m_states.boldBody = body(false, true);

  m_engine.SetFontSize(7);
  // The last body state saved was the bold one, so bold has to be switched off here.
  m_engine.SetBold(false);
  m_engine.SetColumnWidth(60);
  m_engine.SetRowHeight(12);
  m_engine.SetTableTitle(true);
  m_engine.SetTitleHeight(50);
  m_engine.SetInternalMargin(1, 1, 1, 1);
  m_engine.SetImageStretch(false);
  m_engine.SetPenStyle(0);
  m_engine.SetPenWidth(2);
  m_engine.SetPenColor(kBlack);
  m_engine.SetBrushColor(kWhite);
  m_engine.SetAlignment(kAlignCenter);
  m_states.smallCentred = m_engine.SaveEngineState();
}

void EReportGenerator::WriteProjectData() {
  using KorvaneProject::EKorvaneProject;
  WriteHeading("Project Data");
  const std::string date = FormatReportDate(EKorvaneProject::GetDate());
  const std::string units =
      std::string("Project Units:  ") + (m_si ? "SI Units (Metric)" : "U.S. Customary Units");
  std::string notes = EKorvaneProject::GetNotes();
  // Trims a local copy, leaving the project's own notes as they were.
  TextHelpers::TrimRight(notes);
  WriteLine("Project Title: ", EKorvaneProject::GetTitle());
  WriteLine("Designer: ", EKorvaneProject::GetDesigner());
  WriteLine("Project Date: ", date);
  WriteLine(units);
  WriteLine("Notes: ", notes);
}

void EReportGenerator::WriteSection(const ZovCalcs::EZovCalcs& analysis) {
  const SectionWriter writer = FindSectionWriter(analysis.GetCalcType());
  // A type without a registered writer adds nothing, though CreateReport may already have begun a
  // page for it.
  if (writer != nullptr) {
    writer(*this, analysis);
  }
}

// Returns false so that a failing step can report the engine's message and leave with a single
// return statement.
bool EReportGenerator::Fail() const {
  ZovCalcs::ShowMessageBox(m_engine.GetErrorMessage(),
                           ZovCalcs::MessageBox::kOk | ZovCalcs::MessageBox::kIconError);
  return false;
}

bool EReportGenerator::CreateReport(const std::vector<const ZovCalcs::EZovCalcs*>& analyses,
                                    const std::string& path, bool includeProfile,
                                    std::string& resultPath) {
  // An empty list returns before the file check, so no question is asked and resultPath is left
  // untouched.
  if (analyses.empty() || !CheckReportFileName(path, resultPath)) {
    return false;
  }
  m_engine.SetFileName(resultPath);
  // The flag must be set before the labels are filled, since FillUnitLabels reads it.
  m_si = KorvaneProject::EKorvaneProject::GetUnits();
  FillUnitLabels();
  SetUpPage();
  m_engine.BeginDoc();
  if (m_engine.GetEngineStatus() != EngineStatus::kStarted) {
    return Fail();
  }
  WriteTitle();
  SaveStates();
  // Needed before the first section, because OpenTable divides this width among its columns.
  m_textWidth =
      m_engine.GetPageWidth() - m_engine.GetPageLeftMargin() - m_engine.GetPageRightMargin();
  for (std::size_t i = 0; i < analyses.size(); ++i) {
    m_startsOnNewPage = i > 0;
    if (m_startsOnNewPage) {
      m_engine.NewPage();
    } else {
      WriteProjectData();
    }
    if (analyses[i] != nullptr) {
      WriteSection(*analyses[i]);
    }
    // Discards headings under which nothing was written, so they do not turn up on the next
    // analysis's page.
    m_engine.DropHeldHeadings();
  }
  const ProfileWriter profile = FindProfileWriter();
  if (includeProfile && profile != nullptr) {
    m_engine.NewPage();
    m_startsOnNewPage = true;
    profile(*this);
    m_engine.DropHeldHeadings();
  }
  // The document can still fail at this last step, so success is reported only after it.
  if (!m_engine.EndDoc()) {
    return Fail();
  }
  return true;
}

}  // namespace Report
