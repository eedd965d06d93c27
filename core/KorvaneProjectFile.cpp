// Moving the project between memory and its keyword file.
#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>

#include "core/AtomicFile.h"
#include "core/CalculatorRegistry.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"
#include "core/FileSystem.h"
#include "core/ImageFiles.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/KorvaneProject.h"
#include "core/KorvaneProjectState.h"
#include "core/MessageReporter.h"
#include "core/PlaceholderCalc.h"
#include "core/ProfileStore.h"
#include "core/ProjectFileLayout.h"
#include "core/ProjectReadReport.h"
#include "core/TextHelpers.h"

namespace KorvaneProject {

using ZovCalcs::EZovCalcs;
using ZovCalcs::ShowMessageBox;
namespace MessageBox = ZovCalcs::MessageBox;

namespace {

// Codes of the top-level keywords.
enum ProjectCode : unsigned {
  kProjectCode = 0,
  kUnitsCode = 1,
  kNumCalcsCode = 2,
  kTitleCode = 3,
  kDesignerCode = 4,
  kNotesCode = 5,
  kDateCode = 6,
  kEndOfFileCode = 8,
  kDatabaseCode = 22,
  kProfileCode = 23,
  kProjectSeriesCode = 25,
};

const char kBlankLines[] = "\n\n\n\n";

std::string DateCardValue(const OleDate::Date& date) {
  OleDate::CalendarDay day;
  if (!OleDate::ToCalendarDay(date, day)) {
    return "-1 -1 -1";
  }
  return TextHelpers::IntToText(day.month) + " " + TextHelpers::IntToText(day.day) + " " +
         TextHelpers::IntToText(day.year);
}

// "month day year"; missing or non-numeric words give an invalid date.
OleDate::Date DateFromCardValue(const std::string& value) {
  std::vector<std::string> words;
  TextHelpers::SplitString(value, words, TextHelpers::kWhiteSpace, false);
  words.resize(3);
  return OleDate::FromCalendarDay(TextHelpers::ParseLeadingInt(words[0]),
                                  TextHelpers::ParseLeadingInt(words[1]),
                                  TextHelpers::ParseLeadingInt(words[2]));
}

// The value when the word is a whole number and nothing else.
std::optional<int> WholeNumber(const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  if (word.empty() || result.ec != std::errc() || result.ptr != end) {
    return std::nullopt;
  }
  return value;
}

// Whether a DATE card's value is a calendar day as "month day year", or "-1 -1 -1" for a
// project without a date.
bool IsDateCardValue(const std::string& value) {
  std::vector<std::string> words;
  TextHelpers::SplitString(value, words, TextHelpers::kWhiteSpace, false);
  std::vector<int> numbers;
  for (const std::string& word : words) {
    const std::optional<int> number = WholeNumber(word);
    if (!number) {
      return false;
    }
    numbers.push_back(*number);
  }
  return numbers == std::vector<int>{-1, -1, -1} ||
         (numbers.size() == 3 &&
          OleDate::FromCalendarDay(numbers[0], numbers[1], numbers[2]).valid);
}

std::string NotACountOfAnalysesProblem(const std::string& value) {
  std::string quoted = "\"";
  quoted += KeywordCards::DamagedTextExcerpt(value);
  quoted += '"';
  return "The card NUMCALCS holds " + quoted +
         ", which is not a count of analyses; the analyses were counted as read.";
}

std::string GuidAlreadyReadProblem(const std::string& guid, const std::string& firstName) {
  return "The GUID " + guid + " is already that of the analysis \"" + firstName +
         "\": this analysis was given a new one, and a link by that GUID takes \"" + firstName +
         "\".";
}

// A stream over the text's bytes from begin to end; the text outlives it.
std::FILE* OpenPart(std::string& text, std::size_t begin, std::size_t end) {
  return fmemopen(text.data() + begin, end - begin, "r");
}

// The lines of the text before an offset, counted from the last offset asked for (either
// way), since the parts are read nearly in the order of the file.
class LineCounter {
 public:
  explicit LineCounter(const std::string& text) : m_text(text) {}
  int LinesBefore(std::size_t offset) {
    offset = std::min(offset, m_text.size());
    const auto from = m_text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, m_offset));
    const auto to = m_text.begin() + static_cast<std::ptrdiff_t>(std::max(offset, m_offset));
    const auto between = static_cast<int>(std::count(from, to, '\n'));
    m_lines += offset < m_offset ? -between : between;
    m_offset = offset;
    return m_lines;
  }
  // The line (from 1) that holds the offset.
  int LineAt(std::size_t offset) { return LinesBefore(offset) + 1; }

 private:
  const std::string& m_text;
  std::size_t m_offset = 0;
  int m_lines = 0;
};

// Hands the reader a stream of the text's bytes from begin to end alone, so that it can
// never read past them, and notes the problems of its cards with their lines; false when
// the reader finds the part incomplete.
bool ReadPart(std::string& text, std::size_t begin, std::size_t end, LineCounter& lines,
              KeywordCards::CardReadReport& problems, const std::function<bool(std::FILE*)>& read) {
  std::FILE* in = OpenPart(text, begin, end);
  if (in == nullptr) {
    return false;
  }
  problems.SetLinesBefore(lines.LinesBefore(begin));
  bool complete = false;
  {
    const KeywordCards::CardReadReport::Scope scope(problems);
    complete = read(in);
  }
  std::fclose(in);
  return complete;
}

// A block of the project itself (its profile, profile database or series), whose begin line
// the stream has just read.
void ReadProjectPart(std::string& text, std::FILE* top, const std::string& keyword,
                     const std::string& name, LineCounter& lines, ProjectReadReport& report,
                     const std::function<bool(std::FILE*)>& read) {
  const auto begin = static_cast<std::size_t>(std::ftell(top));
  const ProjectFileLayout::BlockExtent extent =
      ProjectFileLayout::FindBlockEnd(text, begin, keyword);
  KeywordCards::CardReadReport problems;
  const bool complete = ReadPart(text, begin, extent.end, lines, problems, read) && extent.closed;
  if (!complete) {
    report.SetIncomplete();
  }
  report.AddPart(name, false, problems.ProblemsWithLines(), complete, problems.ChangedData());
  std::fseek(top, static_cast<long>(extent.end), SEEK_SET);
}

// What follows the end card on the lines after it (a project appended to the file, a block,
// stray text), named on its line among the header's problems.
void NoteTextAfterTheEnd(std::FILE* top, KeywordCards::CardReadReport& header, LineCounter& lines) {
  header.SetLinesBefore(lines.LinesBefore(static_cast<std::size_t>(std::ftell(top))));
  const KeywordCards::CardReadReport::Scope scope(header);
  KeywordCards::NoteTextAfterEnd("ENDOFFILE", top);
}

// The calculator of a block that opens with the keyword, with its kind's default name; a
// placeholder named after the keyword when no kind has it.
std::unique_ptr<EZovCalcs> MakeCalculator(const std::string& keyword) {
  const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorTypeByKeyword(keyword);
  std::unique_ptr<EZovCalcs> calc;
  if (entry == nullptr) {
    calc = std::make_unique<ZovCalcs::EPlaceholderCalc>();
    calc->SetName(TextHelpers::Abridged(keyword));
  } else {
    if (entry->factory) {
      calc = entry->factory();
    } else {
      calc = std::make_unique<ZovCalcs::EPlaceholderCalc>(entry->typeId, entry->blockKeyword,
                                                          entry->endKeyword);
    }
    calc->SetName(entry->defaultName);
  }
  return calc;
}

// The name that the cards of a block of the kind give, read from its bytes from begin to
// end by the kind's own reader (nothing of that reading is kept); the kind's default name
// when this build cannot read the kind.
std::string NameInBlock(std::string& text, std::size_t begin, std::size_t end,
                        const ZovCalcs::CalculatorTypeEntry& kind, LineCounter& lines) {
  if (!kind.factory) {
    return kind.defaultName;
  }
  std::unique_ptr<EZovCalcs> calc = kind.factory();
  calc->SetName(kind.defaultName);
  KeywordCards::CardReadReport ignored;
  ReadPart(text, begin, end, lines, ignored,
           [&calc](std::FILE* in) { return calc->ReadFromFile(in); });
  return calc->GetName();
}

// What write puts into a stream, as text; false when write returns false or the stream
// fails (streamFailed then says the latter).
bool WriteToText(bool (*write)(std::FILE*), std::string& text, bool& streamFailed) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = ::open_memstream(&buffer, &size);
  if (out == nullptr) {
    streamFailed = true;
    return false;
  }
  const bool written = write(out);
  streamFailed = std::ferror(out) != 0;
  streamFailed = std::fclose(out) != 0 || streamFailed;
  text.assign(buffer, size);
  std::free(buffer);
  return written && !streamFailed;
}

// Writes the project to the path; on failure says why in `error`, or leaves it empty
// when a calculator refused to write its block (it has said so itself). The text is made
// once, for the file and for the window's record of what the file holds.
bool WriteProjectFile(const std::string& path, std::string& error) {
  std::string text;
  bool streamFailed = false;
  if (!WriteToText(&EKorvaneProject::Write, text, streamFailed)) {
    error = streamFailed ? "There is not enough memory to write the project." : "";
    return false;
  }
  const bool ok = AtomicFile::WriteFile(
      path,
      [&text](std::FILE* out) {
        return std::fwrite(text.data(), 1, text.size(), out) == text.size();
      },
      error);
  if (ok) {
    State().savedText = std::move(text);
  }
  return ok;
}

}  // namespace

bool EKorvaneProject::WriteHeader(std::FILE* out) {
  const ProjectState& state = State();
  bool ok = KeywordCards::WriteTextLine("KORVANEPROJECT", out);
  ok = KeywordCards::WriteCard("UNITS", state.units ? "1" : "0", out) && ok;
  ok = KeywordCards::WriteIntCard("NUMCALCS", GetNumCalcs(), out) && ok;
  ok = KeywordCards::WriteStringCard("TITLE", state.title, out) && ok;
  ok = KeywordCards::WriteStringCard("DESIGNER", state.designer, out) && ok;
  ok = KeywordCards::WriteCard("DATE", DateCardValue(state.date), out) && ok;
  ok = KeywordCards::WriteStringCard("NOTES", state.notes, out) && ok;
  return KeywordCards::WriteText("\n\n", out) && ok;
}

bool EKorvaneProject::Write(std::FILE* out) {
  ProfileStore::GetProfileStore().Init();
  CreateImagesFolder();
  return WriteBlocks(out);
}

std::string EKorvaneProject::ProjectText() {
  ProfileStore::GetProfileStore().Init();
  std::string text;
  bool streamFailed = false;
  WriteToText(&EKorvaneProject::WriteBlocks, text, streamFailed);
  return text;
}

const std::string& EKorvaneProject::SavedText() {
  return State().savedText;
}

bool EKorvaneProject::WriteBlocks(std::FILE* out) {
  bool ok = WriteHeader(out);
  ok = KeywordCards::WriteText(kBlankLines, out) && ok;
  ok = ProfileStore::GetProfileStore().WriteCurrentProfile(out) && ok;
  ok = KeywordCards::WriteText(kBlankLines, out) && ok;
  for (const auto& calc : State().calcs) {
    if (!calc->WriteToFile(out)) {
      // A failed write is reported with its cause by the save.
      if (!std::ferror(out)) {
        ShowMessageBox("Problem saving data.", MessageBox::kOk | MessageBox::kIconWarning, 0);
      }
      return false;
    }
  }
  // The series writes its block's opening line itself.
  if (ProjectSeries().GetNumPoints() > 0 || State().seriesBlockRead) {
    ok = ProjectSeries().WriteToFile(out) && ok;
  }
  ok = KeywordCards::WriteText("ENDOFFILE", out) && ok;
  return ok && !std::ferror(out);
}

bool EKorvaneProject::CreateImagesFolder() {
  bool anyImages = false;
  for (const auto& calc : State().calcs) {
    anyImages = anyImages || calc->CheckIfImagesExist();
  }
  if (!anyImages) {
    return true;
  }
  const std::string& path = State().path;
  State().name = qzn_filesystem::Filename(path);
  return ImageFiles::CopyProjectImages(State().calcs, qzn_filesystem::Basename(path) + "_Images");
}

bool EKorvaneProject::ReadCalculatorBlock(std::unique_ptr<EZovCalcs> calc, std::FILE* in) {
  const int index = AppendWithUniqueName(std::move(calc));
  const bool complete = State().calcs[index]->ReadFromFile(in);
  State().index.Appended(State().calcs);
  return complete;
}

void EKorvaneProject::RelinkImagesFrom(int firstIndex) {
  ImageFiles::RelinkProjectImages(State().calcs, static_cast<std::size_t>(firstIndex));
}

void EKorvaneProject::GiveRepeatedGuidANewOne(int index, KeywordCards::CardReadReport& problems) {
  EZovCalcs& calc = *State().calcs[index];
  if (ZovCalcs::IsPlaceholderCalc(calc)) {
    return;
  }
  const int first = State().index.FindEarlierWithSameGuid(State().calcs, index);
  if (first < 0) {
    return;
  }
  const ZovCalcs::KorvaneGuid guid = calc.GetGuid();
  const std::string guidText = calc.GetGuidText();
  const int line = problems.LineOfLastCard([&guid](const std::string& word) {
    ZovCalcs::KorvaneGuid read;
    return ZovCalcs::StringToGuid(word, read) && read == guid;
  });
  problems.AddOnLine(line > 0 ? line : problems.Line(),
                     GuidAlreadyReadProblem(guidText, GetCalcAt(first)->GetName()));
  calc.SetGuid(ZovCalcs::CreateGuid());
  State().index.GuidChanged(State().calcs, index, guid);
}

bool EKorvaneProject::Read(std::FILE* in) {
  // The whole file is in memory: each block's reader is handed that block's bytes alone.
  std::string text;
  ProjectFileLayout::ReadRest(in, text);
  ProjectReadReport own;
  ProjectReadReport& report =
      ProjectReadReport::Scope::Current() != nullptr ? *ProjectReadReport::Scope::Current() : own;
  std::FILE* top = OpenPart(text, 0, text.size());
  if (top == nullptr) {
    report.SetIncomplete();
    return false;
  }
  std::fseek(top, static_cast<long>(ProjectFileLayout::TextStart(text)), SEEK_SET);
  // Photographs are relinked once the whole file is read, and only those of the
  // calculators it brought: the others belong to files read earlier.
  const int firstNew = GetNumCalcs();
  // The tree is rebuilt once, after the whole file, however many analyses it holds.
  ListChangeBatch batch;
  RefreshProjectTree();
  State().index.Invalidate();
  ProfileStore::GetProfileStore().Init();
  LineCounter lines(text);
  // One analysis from its own bytes: a block that ends before its end card, or whose reader
  // finds it incomplete, makes the read incomplete, and the analysis is named in the report.
  const auto readAnalysis = [&](std::size_t begin, const ProjectFileLayout::BlockExtent& extent,
                                std::unique_ptr<EZovCalcs> calc) {
    KeywordCards::CardReadReport problems;
    const int index = GetNumCalcs();
    const bool complete = ReadPart(text, begin, extent.end, lines, problems,
                                   [&calc](std::FILE* block) {
                                     return ReadCalculatorBlock(std::move(calc), block);
                                   }) &&
                          extent.closed;
    if (!complete) {
      report.SetIncomplete();
    }
    if (index < GetNumCalcs()) {
      GiveRepeatedGuidANewOne(index, problems);
      report.AddPart(GetCalcAt(index)->GetName(), true, problems.ProblemsWithLines(), complete,
                     problems.ChangedData());
    }
  };
  // Lines that open no known block: a block of a kind of another version (closed by its own
  // end card) is kept and named by its keyword; a damaged begin keyword keeps the whole span
  // up to the end keyword that closes it, nested analyses included, under the kind that end
  // keyword names; lines that nothing closes are kept up to the next known block or card.
  const auto readUnknownSpan = [&](std::size_t begin, std::size_t bodyStart,
                                   const std::string& keyword,
                                   const ProjectFileLayout::UnknownExtent& extent) {
    if (extent.ownEnd) {
      report.AddUnknownKeyword(TextHelpers::Abridged(keyword));
      readAnalysis(begin, {extent.end, true}, MakeCalculator(keyword));
      return;
    }
    ProjectReadReport::DamagedSpan span;
    span.firstLine = lines.LineAt(begin);
    span.lastLine = lines.LineAt(extent.end > begin ? extent.end - 1 : begin);
    span.keyword = keyword;
    span.typeId = extent.typeId;
    auto calc = std::make_unique<ZovCalcs::EPlaceholderCalc>(extent.typeId);
    if (const ZovCalcs::CalculatorTypeEntry* kind = ZovCalcs::FindCalculatorType(extent.typeId)) {
      span.name = NameInBlock(text, bodyStart, extent.end, *kind, lines);
      calc->SetName(span.name);
    } else {
      calc->SetName(TextHelpers::Abridged(keyword));
    }
    report.AddDamagedSpan(span);
    readAnalysis(begin, {extent.end, true}, std::move(calc));
  };
  std::size_t unknownSearchBudget = 4 * text.size();
  bool ended = false;
  KeywordCards::Card card;
  // The header's cards, each named with its own line.
  KeywordCards::CardReadReport header;
  // Each header card stands once in a project.
  KeywordCards::OnceCards headerCards;
  const auto onHeaderLine = [&](long lineStart, const std::function<void()>& read) {
    header.SetLinesBefore(lines.LineAt(static_cast<std::size_t>(lineStart)));
    const KeywordCards::CardReadReport::Scope scope(header);
    read();
  };
  const auto readHeaderCard = [&](long lineStart, const std::function<void()>& read) {
    onHeaderLine(lineStart, [&] {
      headerCards.See(card.keyword);
      KeywordCards::NoteJoinedQuotedCard(card, [](const std::string& keyword) {
        return KeywordTables::MapProjectKeyword(keyword) != KeywordTables::kProjectKeywordOtherCode;
      });
      read();
    });
  };
  // The file's first keyword, a block's begin keyword and the file's end stand alone on their
  // lines.
  const auto readKeywordAlone = [&](long lineStart) {
    onHeaderLine(lineStart, [&] { KeywordCards::NoteTextAfterKeyword(card); });
  };
  // Every line of the file is read in a report, so that damage that the line reader meets
  // (a NUL byte) is named wherever it stands.
  const auto readTopCard = [&](long lineStart) {
    header.SetLinesBefore(lines.LinesBefore(static_cast<std::size_t>(lineStart)));
    const KeywordCards::CardReadReport::Scope scope(header);
    return KeywordCards::ReadCard(top, card);
  };
  for (long lineStart = std::ftell(top); !ended && readTopCard(lineStart);
       lineStart = std::ftell(top)) {
    const auto bodyStart = static_cast<std::size_t>(std::ftell(top));
    const int code = KeywordTables::MapProjectKeyword(card.keyword);
    if (code == kProjectCode || code == kEndOfFileCode || code == kDatabaseCode ||
        code == kProfileCode || code == kProjectSeriesCode ||
        ZovCalcs::FindCalculatorTypeByKeyword(card.keyword) != nullptr) {
      readKeywordAlone(lineStart);
    }
    switch (code) {
      case kUnitsCode:
        readHeaderCard(lineStart, [&] {
          SetUnits(
              KeywordCards::NotedFlag(card, TextHelpers::ParseLeadingInt(card.firstWord) != 0));
        });
        break;
      case kNumCalcsCode:
        readHeaderCard(lineStart, [&] {
          // The whole value: a count followed by anything (a lost line end) is no count.
          if (std::optional<int> count = WholeNumber(card.value); count && *count >= 0) {
            report.SetStatedCount(*count);
          } else {
            KeywordCards::ReportCardProblem(NotACountOfAnalysesProblem(card.value));
          }
        });
        break;
      case kTitleCode:
        readHeaderCard(lineStart, [&] { SetTitle(KeywordCards::ReadQuotedCard(card, nullptr)); });
        break;
      case kDesignerCode:
        readHeaderCard(lineStart,
                       [&] { SetDesigner(KeywordCards::ReadQuotedCard(card, nullptr)); });
        break;
      case kNotesCode:
        readHeaderCard(lineStart, [&] { SetNotes(KeywordCards::ReadQuotedCard(card, top)); });
        break;
      case kDateCode:
        readHeaderCard(lineStart, [&] { SetDate(DateFromCardValue(card.value)); });
        if (!IsDateCardValue(card.value)) {
          report.AddPart(
              "The project's date", false,
              {"Line " + TextHelpers::IntToText(lines.LinesBefore(bodyStart)) +
               ": The card DATE holds \"" + KeywordCards::DamagedTextExcerpt(card.value) +
               "\", which is not a date; the project has no date."},
              true);
        }
        break;
      case kEndOfFileCode:
        ended = true;
        break;
      case kDatabaseCode:
        ReadProjectPart(
            text, top, card.keyword, "The project's profile database", lines, report,
            [](std::FILE* in) { return ProfileStore::GetProfileStore().ReadProjectDatabase(in); });
        break;
      case kProfileCode:
        ReadProjectPart(
            text, top, card.keyword, "The project's profile", lines, report,
            [](std::FILE* in) { return ProfileStore::GetProfileStore().ReadProjectProfile(in); });
        break;
      case kProjectSeriesCode:
        ReadProjectPart(text, top, card.keyword, "The project's x/y series", lines, report,
                        [](std::FILE* in) { return ProjectSeries().ReadFromFile(in); });
        State().seriesBlockRead = true;
        break;
      default:
        if (ZovCalcs::FindCalculatorTypeByKeyword(card.keyword) != nullptr) {
          const ProjectFileLayout::BlockExtent extent =
              ProjectFileLayout::FindBlockEnd(text, bodyStart, card.keyword);
          readAnalysis(bodyStart, extent, MakeCalculator(card.keyword));
          std::fseek(top, static_cast<long>(extent.end), SEEK_SET);
        } else if (ProjectFileLayout::IsUnknownBlockKeyword(card.keyword) && !card.value.empty()) {
          // A keyword with a value is a card, never a block's begin line: a damaged card of
          // the header.
          onHeaderLine(lineStart, [&] {
            KeywordCards::ReportCardProblem(KeywordCards::UnknownCardProblem(card.keyword));
          });
        } else if (ProjectFileLayout::IsUnknownBlockKeyword(card.keyword)) {
          const ProjectFileLayout::UnknownExtent extent = ProjectFileLayout::FindUnknownBlockEnd(
              text, bodyStart, card.keyword, unknownSearchBudget);
          readUnknownSpan(static_cast<std::size_t>(lineStart), bodyStart, card.keyword, extent);
          std::fseek(top, static_cast<long>(extent.end), SEEK_SET);
        }
        break;
    }
  }
  if (ended) {
    NoteTextAfterTheEnd(top, header, lines);
  }
  std::fclose(top);
  report.AddPart("The project's header", false, header.ProblemsWithLines(), true,
                 header.ChangedData());
  report.SetReadCount(GetNumCalcs() - firstNew);
  if (!ended) {
    report.SetIncomplete();
  }
  RelinkImagesFrom(firstNew);
  // The links of the analyses read are looked up now that every analysis is known: a link
  // that finds nothing is a problem of the analysis that holds it.
  State().index.Invalidate();
  for (int i = 0; i < GetNumCalcs(); ++i) {
    if (i < firstNew) {
      State().calcs[i]->ResolveProjectReferences();
      continue;
    }
    KeywordCards::CardReadReport problems;
    {
      const KeywordCards::CardReadReport::Scope scope(problems);
      State().calcs[i]->ResolveProjectReferences();
    }
    report.AddLinkProblems(GetCalcAt(i)->GetName(), problems.ProblemsWithLines(),
                           problems.ChangedData());
  }
  return report.IsComplete();
}

bool EKorvaneProject::OpenFile(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) {
    return false;
  }
  // A file that is not a project is refused before anything of the project changes.
  ProjectReadReport report;
  bool complete = false;
  {
    const ProjectReadReport::Scope scope(report);
    std::string head;
    if (ProjectFileLayout::ReadProjectHead(in, head)) {
      std::rewind(in);
      SetPath(path);
      SetName(qzn_filesystem::Filename(path));
      SetMainWindowTitle(GetName());
      // The mark is the opened file's own: only its blocks may set it again.
      State().pavrelProject = false;
      complete = Read(in);
    } else {
      report.SetNotAProject();
    }
  }
  std::fclose(in);
  State().readWithProblems = State().readWithProblems || report.ReadWithProblems();
  if (!report.Empty()) {
    ShowMessageBox(report.Message(path), MessageBox::kOk | MessageBox::kIconWarning, 0);
  }
  return complete;
}

bool EKorvaneProject::WasReadWithProblems() {
  return State().readWithProblems;
}

void EKorvaneProject::OpenFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (ClassifyFileExtension(path) == 1) {
      OpenFile(path);
    } else {
      ShowMessageBox("Error reading file: filetype not recognized " + path, MessageBox::kOk, 0);
    }
  }
}

bool EKorvaneProject::SaveFile(const std::string& path) {
  std::string error;
  if (WriteProjectFile(path, error)) {
    // The file now holds what was read: a later save replaces nothing more.
    State().readWithProblems = false;
    return true;
  }
  if (!error.empty()) {
    ShowMessageBox("Error writing file\n" + error, MessageBox::kOk | MessageBox::kIconWarning, 0);
  }
  return false;
}

bool EKorvaneProject::SaveAs(const std::string& path) {
  const std::string oldPath = GetPath();
  const std::string oldPreviousPath = GetPreviousPath();
  // The new path is set first: calculators find their photographs through the
  // previous path and copy them beside the new one. The old path stays the previous
  // path afterwards, so that a photograph that could not be copied is still found.
  SetPath(path);
  std::string error;
  if (!WriteProjectFile(path, error)) {
    State().path = oldPath;
    State().previousPath = oldPreviousPath;
    ShowMessageBox(
        error.empty() ? std::string("Error writing file!") : "Error writing file!\n" + error,
        MessageBox::kOk, 0);
    return false;
  }
  SetMainWindowTitle(path);
  SetName(qzn_filesystem::Filename(path));
  RefreshProjectTree();
  SetFileKnown(true);
  State().readWithProblems = false;
  return true;
}

int EKorvaneProject::ClassifyFileExtension(const std::string& path) {
  return TextHelpers::ToLower(qzn_filesystem::Extension(path)) == "kvn" ? 1 : 0;
}

}  // namespace KorvaneProject
