// Moving the project between memory and its keyword file.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/AtomicFile.h"
#include "core/CalculatorRegistry.h"
#include "core/FileSystem.h"
#include "core/KeywordCards.h"
#include "core/KeywordTables.h"
#include "core/KorvaneProject.h"
#include "core/KorvaneProjectState.h"
#include "core/MessageReporter.h"
#include "core/PlaceholderCalc.h"
#include "core/ProfileStore.h"
#include "core/TextHelpers.h"

namespace KorvaneProject {

using ZovCalcs::EZovCalcs;
using ZovCalcs::ShowMessageBox;
namespace MessageBox = ZovCalcs::MessageBox;

namespace {

// Codes of the top-level keywords.
enum ProjectCode : unsigned {
  kUnitsCode = 1,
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

// Writes the project to the path; on failure says why in `error`, or leaves it empty
// when a calculator refused to write its block (it has said so itself).
bool WriteProjectFile(const std::string& path, std::string& error) {
  bool calculatorRefused = false;
  const bool ok = AtomicFile::WriteFile(
      path,
      [&calculatorRefused](std::FILE* out) {
        const bool written = EKorvaneProject::Write(out);
        calculatorRefused = !written && !std::ferror(out);
        return written;
      },
      error);
  if (calculatorRefused) {
    error.clear();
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
  if (ProjectSeries().GetNumPoints() > 0 || State().seriesBlockRead) {
    ok = KeywordCards::WriteTextLine("PROJECTXYSERIES", out) && ok;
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
  const std::string imagesFolderName = qzn_filesystem::Basename(path) + "_Images";
  const std::string imagesFolder = qzn_filesystem::Path(path, 0) + imagesFolderName;
  bool ok = true;
  if (::mkdir(imagesFolder.c_str(), 0777) != 0 && errno != EEXIST) {
    ShowMessageBox(
        "Cannot create the photographs folder " + imagesFolder + ": " + std::strerror(errno),
        MessageBox::kOk | MessageBox::kIconWarning, 0);
    ok = false;
  }
  for (const auto& calc : State().calcs) {
    ok = calc->CopyImages(imagesFolderName) && ok;
  }
  return ok;
}

bool EKorvaneProject::ReadCalculatorBlock(const std::string& keyword, std::FILE* in) {
  const ZovCalcs::CalculatorTypeEntry* entry = ZovCalcs::FindCalculatorTypeByKeyword(keyword);
  std::unique_ptr<EZovCalcs> calc;
  if (entry->factory) {
    calc = entry->factory();
  } else {
    calc = std::make_unique<ZovCalcs::EPlaceholderCalc>(entry->typeId, entry->blockKeyword,
                                                        entry->endKeyword);
  }
  calc->SetName(entry->defaultName);
  const int index = AppendWithUniqueName(std::move(calc));
  const bool complete = State().calcs[index]->ReadFromFile(in);
  State().index.Appended(State().calcs);
  return complete;
}

void EKorvaneProject::RelinkImagesFrom(int firstIndex) {
  const auto& calcs = State().calcs;
  bool anyImages = false;
  for (std::size_t i = firstIndex; i < calcs.size(); ++i) {
    anyImages = anyImages || calcs[i]->CheckIfImagesExist();
  }
  for (std::size_t i = firstIndex; anyImages && i < calcs.size(); ++i) {
    calcs[i]->RelinkImages();
  }
}

bool EKorvaneProject::Read(std::FILE* in) {
  // Photographs are relinked once the whole file is read, and only those of the
  // calculators it brought: the others belong to files read earlier.
  const int firstNew = GetNumCalcs();
  // The tree is rebuilt once, after the whole file, however many analyses it holds.
  ListChangeBatch batch;
  RefreshProjectTree();
  State().index.Invalidate();
  ProfileStore::GetProfileStore().Init();
  bool complete = true;
  KeywordCards::Card card;
  while (KeywordCards::ReadCard(in, card)) {
    switch (KeywordTables::MapProjectKeyword(card.keyword)) {
      case kUnitsCode:
        SetUnits(TextHelpers::ParseLeadingInt(card.firstWord) != 0);
        break;
      case kTitleCode:
        SetTitle(KeywordCards::ReadQuotedValue(card.value, in));
        break;
      case kDesignerCode:
        SetDesigner(KeywordCards::ReadQuotedValue(card.value, in));
        break;
      case kNotesCode:
        SetNotes(KeywordCards::ReadQuotedValue(card.value, in));
        break;
      case kDateCode:
        SetDate(DateFromCardValue(card.value));
        break;
      case kEndOfFileCode:
        RelinkImagesFrom(firstNew);
        ResolveProjectReferences();
        return complete;
      case kDatabaseCode:
        complete = ProfileStore::GetProfileStore().ReadProjectDatabase(in) && complete;
        break;
      case kProfileCode:
        complete = ProfileStore::GetProfileStore().ReadProjectProfile(in) && complete;
        break;
      case kProjectSeriesCode:
        complete = ProjectSeries().ReadFromFile(in) && complete;
        State().seriesBlockRead = true;
        break;
      default:
        if (ZovCalcs::FindCalculatorTypeByKeyword(card.keyword) != nullptr) {
          complete = ReadCalculatorBlock(card.keyword, in) && complete;
        }
        break;
    }
  }
  RelinkImagesFrom(firstNew);
  ResolveProjectReferences();
  return false;
}

bool EKorvaneProject::OpenFile(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "r");
  if (in == nullptr) {
    return false;
  }
  SetPath(path);
  SetName(qzn_filesystem::Filename(path));
  SetMainWindowTitle(GetName());
  // The mark is the opened file's own: only its blocks may set it again.
  State().pavrelProject = false;
  const bool complete = Read(in);
  std::fclose(in);
  if (!complete) {
    ShowMessageBox("The project file " + path +
                       " is incomplete: its end is missing or a block is cut short. What could be "
                       "read has been added to the project.",
                   MessageBox::kOk | MessageBox::kIconWarning, 0);
  }
  return complete;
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
  return true;
}

int EKorvaneProject::ClassifyFileExtension(const std::string& path) {
  return TextHelpers::ToLower(qzn_filesystem::Extension(path)) == "kvn" ? 1 : 0;
}

}  // namespace KorvaneProject
