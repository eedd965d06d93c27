#include "report/sections/CulvertAssessmentReportSection.h"

#include <optional>
#include <string>
#include <vector>

#include "calcs/assessment/AssessmentInputs.h"
#include "calcs/assessment/CulvertAssessmentResults.h"
#include "calcs/assessment/CulvertCodes.h"
#include "calcs/assessment/CulvertPageNotes.h"
#include "core/ShownQuantity.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"
#include "report/sections/ProfileReportSection.h"
#include "report/sections/ReportPhotograph.h"

namespace Report {

namespace {

using culvert_assessment::ECulvertAssessmentCalc;
using culvert_assessment::ECulvertAssessmentData;
using culvert_assessment::ECulvertCondition;
using culvert_assessment::ECulvertDecisionStep;
using culvert_assessment::ECulvertPerformance;
using culvert_assessment::ECulvertPhotoList;

// The height below the top margin of the condition table, on the page after the field
// record; the performance table follows its heading under it, wherever it ends.
constexpr double kConditionTableY = 70;
constexpr int kTableRuleWidth = 1;
// The title rows only as high as their one-line titles.
constexpr double kTableTitleHeight = 0;

// A step's notes stand indented under it, a little more widely spaced.
constexpr double kNoteIndent = 65;
constexpr double kNoteLineSpacing = 1.05;

// Each photograph is drawn this wide (pixels) at this height, below its description and
// path.
constexpr double kPhotoWidth = 650;
constexpr double kPhotoY = 150;

// The line forms of the section, through the report's line writers; a label that ends in
// a blank prints two blanks before its value.
class AssessmentLines {
 public:
  explicit AssessmentLines(EReportGenerator& report) : m_report(report) {}

  void HeadingState() { m_report.Engine().RestoreEngineState(m_report.GetStates().heading); }
  void BodyState() { m_report.Engine().RestoreEngineState(m_report.GetStates().body); }
  void Heading(const std::string& text) { m_report.WriteHeading(text); }

  void Text(const std::string& label, const std::string& text) {
    m_report.WriteTextLine(label, text);
  }
  void Paragraph(const std::string& text) { m_report.WriteParagraph(text); }
  void Integer(const std::string& label, int value) {
    m_report.WriteIntLine(label, value, std::string());
  }
  // A declared number as entered: its label, its value in the report's units and its unit's
  // word; a whole number as it is.
  template <typename Owner>
  void Input(const KeywordCards::InputField<Owner>& input, const Owner& owner) {
    const KeywordCards::ShownQuantity line =
        KeywordCards::ReportLine(input, owner, m_report.IsSI());
    if (input.whole != nullptr) {
      Integer(line.label, owner.*input.whole);
      return;
    }
    Paragraph(line.label + " " + NumberText(line.value, line.decimals, ValueKind::kEntered) + " " +
              line.unit);
  }
  // The step's text, two blanks and its answer.
  void Step(const ECulvertDecisionStep& step) { Text(step.m_text, " " + step.m_answer); }
  // The step's notes, indented under it; the body state afterwards.
  void StepNotes(const ECulvertDecisionStep& step) {
    if (step.m_notes.empty()) {
      return;
    }
    EReportEngine& engine = m_report.Engine();
    engine.SetLeftIndent(kNoteIndent);
    engine.SetLineSpacing(kNoteLineSpacing);
    for (const std::string& note : step.m_notes) {
      Paragraph(culvert_assessment::PageNoteText(note));
    }
    BodyState();
  }

 private:
  EReportGenerator& m_report;
};

void WriteAssessor(AssessmentLines& lines, const culvert_assessment::ECulvertAssessor& assessor) {
  // Headed and labelled as the dialog's page of the assessors.
  lines.Heading("Investigators");
  lines.Text("Analysis by:", assessor.GetAnalysisBy());
  lines.Text("Field Assessment by:", assessor.GetFieldAssessmentBy());
  lines.Text("Date:", assessor.GetDateText());
  lines.Text("Time:", assessor.GetTimeText());
  lines.Text("Project:", assessor.GetProject());
}

void WriteSiteInfo(AssessmentLines& lines, const culvert_assessment::ECulvertSiteInfo& site) {
  lines.Heading("Site Information:");
  lines.Text("Facility Location:", site.GetFacilityLocation());
  lines.Text("Latitude:", site.GetLatitude());
  lines.Text("Longitude:", site.GetLongitude());
  lines.Text("Milepost:", site.GetMilepost());
  lines.Text("Project Station:", site.GetProjectStation());
  lines.Input(culvert_assessment::SiteInputs::kWaypoint, site);
  lines.Text("Named Waterway:", site.GetNamedWaterway());
  lines.Text("Direction of Flow:", site.GetDirectionOfFlow());
}

void WriteCulvertInfo(AssessmentLines& lines, const culvert_assessment::ECulvertInfo& info) {
  using namespace culvert_assessment;
  lines.Heading("Culvert Information:");
  using In = CulvertInputs;
  lines.Input(In::kBarrels, info);
  lines.Input(In::kBarrelLength, info);
  lines.Text("Barrel Slope:", info.GetBarrelSlopeText());
  lines.Input(In::kSkew, info);
  lines.Input(In::kUpstreamCover, info);
  lines.Input(In::kDownstreamCover, info);
  lines.Text("Barrel Shape:", GetBarrelShapeText(info.m_barrelShape));
  if (info.m_barrelShape == kCircular) {
    lines.Input(In::kDiameter, info);
  } else {
    lines.Input(In::kSpan, info);
    lines.Input(In::kRise, info);
  }
  lines.Text("Pipe Material:", GetPipeMaterialText(info.m_material));
  lines.Text("Upstream Appurtenance:", GetAppurtenanceText(info.m_upstreamAppurtenance));
  lines.Text("Downstream Appurtenance:", GetAppurtenanceText(info.m_downstreamAppurtenance));
  lines.Text("Flowing or Standing Water? ", GetYesNoUnknownText(info.m_waterPresent));
  lines.Input(In::kWaterDepth, info);
  lines.Input(In::kFlowVelocity, info);
  lines.Text("Possible AOP/fish passage? ", GetYesNoUnknownText(info.m_possibleAopFishPassage));
  lines.Text("Utilities Present? ", GetYesNoUnknownText(info.m_utilitiesPresent));
  lines.Text("List of Utilities:", info.m_utilitiesList);
  lines.Text("Possible Historic Features? ", GetYesNoUnknownText(info.m_possibleHistoricFeatures));
  lines.Text("Open Bottom? ", GetYesNoUnknownText(info.m_openBottom));
}

// A two-column table of texts and ratings, the second column centred.
void BeginTwoColumnTable(EReportGenerator& report, double y, const char* first,
                         const char* second) {
  report.BeginTable(y, kTableRuleWidth, kTableTitleHeight,
                    {{first, kAlignLeft}, {second, kAlignCenter}});
}

void WriteRow(EReportEngine& engine, const std::string& first, const std::string& second) {
  engine.NewRow();
  engine.TextOutC(0, first);
  engine.TextOutC(1, second);
}

void WriteConditionTable(EReportGenerator& report, const ECulvertCondition& condition) {
  EReportEngine& engine = report.Engine();
  BeginTwoColumnTable(report, kConditionTableY, "Category", "Rating");
  for (const culvert_assessment::ECulvertRatingName& row :
       culvert_assessment::GetConditionRatingNames()) {
    WriteRow(engine, row.reportName,
             culvert_assessment::GetConditionRatingText(condition.*row.rating));
  }
  WriteRow(engine, "Overall Rating",
           culvert_assessment::GetConditionRatingText(condition.GetOverallRating()));
  engine.EndTable();
}

void WritePerformanceTable(EReportGenerator& report, const ECulvertPerformance& performance) {
  EReportEngine& engine = report.Engine();
  report.WriteHeading("Culvert Performance");
  BeginTwoColumnTable(report, 0, "Performance Problem", "Has Problem");
  for (const culvert_assessment::ECulvertPerformanceRow& row :
       culvert_assessment::GetPerformanceRows()) {
    if (row.flag == nullptr) {
      engine.NewRow();
      engine.SetBold(true);
      engine.TextOutC(0, row.reportText);
      engine.SetBold(false);
      engine.TextOutC(1, std::string());
    } else {
      WriteRow(engine, row.reportText, culvert_assessment::GetYesNoText(performance.*row.flag));
    }
  }
  engine.EndTable();
}

// The assessment's notes under their heading; neither when there are none.
void WriteNotes(AssessmentLines& lines, const std::string& notes) {
  if (notes.find_first_not_of(" \t\r\n") == std::string::npos) {
    return;
  }
  lines.Heading("Notes");
  lines.Text(notes, std::string());
}

void WritePhotoLines(AssessmentLines& lines, const culvert_assessment::ECulvertPhoto& photo) {
  lines.Text("Description: ", photo.m_description);
  lines.Text("Path: ", photo.m_path);
}

// A photograph slot that names a file, with the file read for its page.
struct ListedPhoto {
  culvert_assessment::ECulvertPhoto photo;
  ReportPhotograph read;
};

// The slots that name a file (an empty slot prints nothing), each file read at the width
// and height a photograph is drawn with.
std::vector<ListedPhoto> ReadListedPhotos(EReportEngine& engine, const ECulvertPhotoList& list) {
  const double heightBelowPhotoY =
      engine.GetPageHeight() - engine.GetPageTopMargin() - engine.GetPageBottomMargin() - kPhotoY;
  const std::vector<culvert_assessment::ECulvertPhoto> photos = list.GetPhotos();
  std::vector<ListedPhoto> listed;
  for (std::size_t k = 0; k < photos.size(); ++k) {
    if (photos[k].m_path.empty()) {
      continue;
    }
    const std::string path = list.GetResolvedPath(static_cast<int>(k));
    listed.push_back({photos[k], ReadReportPhotograph(path, kPhotoWidth, heightBelowPhotoY)});
  }
  return listed;
}

// The listed photographs whose file cannot be read as an image: description, path and why.
// True when there was one.
bool WriteUnreadablePhotos(AssessmentLines& lines, const std::vector<ListedPhoto>& listed) {
  bool any = false;
  for (const ListedPhoto& entry : listed) {
    if (!entry.read.image) {
      WritePhotoLines(lines, entry.photo);
      lines.Paragraph("(photograph not readable: " + entry.read.problem + ")");
      lines.Text(std::string(), std::string());
      any = true;
    }
  }
  return any;
}

// The steps, or the recommendations only, each with its notes.
void WriteStepsWithNotes(AssessmentLines& lines, const std::vector<ECulvertDecisionStep>& steps,
                         bool recommendationsOnly) {
  for (const ECulvertDecisionStep& step : steps) {
    if (!recommendationsOnly || step.m_type == culvert_assessment::kResult) {
      lines.BodyState();
      lines.Step(step);
      lines.StepNotes(step);
    }
  }
}

// The photographs under their heading, each by its description and path, the files that
// cannot be read listed first; nothing, not even a page, when no slot names a file. Each
// photograph is drawn below its lines, on a page of its own, where the engine draws
// pictures.
void WritePhotographs(EReportGenerator& report, AssessmentLines& lines,
                      const ECulvertPhotoList& list) {
  EReportEngine& engine = report.Engine();
  const std::vector<ListedPhoto> listed = ReadListedPhotos(engine, list);
  if (listed.empty()) {
    return;
  }
  engine.NewPage();
  lines.Heading("Photos");
  engine.SetLeftIndent(0);
  // A photograph is drawn at a fixed height of its page: it starts a page unless it is
  // the first thing under the heading.
  bool pageUsed = WriteUnreadablePhotos(lines, listed);
  for (const ListedPhoto& entry : listed) {
    if (!entry.read.image) {
      continue;
    }
    if (pageUsed) {
      engine.NewPage();
    }
    WritePhotoLines(lines, entry.photo);
    engine.DrawImageXY(0, kPhotoY, *entry.read.image);
    pageUsed = true;
  }
}

// The recommendations with their notes, the notes, the whole decision path with its
// notes, and the photographs, in both formats.
void WriteResults(EReportGenerator& report, AssessmentLines& lines,
                  const ECulvertAssessmentData& data) {
  lines.Heading("Results");
  // Under the inputs that contradict each other, the walk's status as the results page says it.
  report.WriteWarnings(data.InputConflicts());
  if (data.m_results.areComplete()) {
    lines.Paragraph(culvert_assessment::kResultsCompleteText);
  } else {
    report.WriteWarnings(data.m_results.IncompleteWarnings());
  }
  WriteStepsWithNotes(lines, data.m_results.m_steps, true);
  WriteNotes(lines, data.m_assessmentNotes);
  report.Engine().NewPage();
  lines.Heading("Intermediate Results");
  WriteStepsWithNotes(lines, data.m_results.m_steps, false);
  WritePhotographs(report, lines, data.m_photos);
}

}  // namespace

void WriteCulvertAssessmentReport(EReportGenerator& report, const ECulvertAssessmentCalc& source) {
  ECulvertAssessmentCalc assessment = source;
  assessment.ComputeResults(true);
  const ECulvertAssessmentData& data = assessment.m_data;
  EReportEngine& engine = report.Engine();
  AssessmentLines lines(report);

  // The first analysis follows the project data on the report's first page.
  if (!report.StartsOnNewPage()) {
    engine.NewPage();
  }
  lines.HeadingState();
  lines.Text("\n\nCulvert Assessment:", assessment.GetName());
  lines.BodyState();
  WriteReplacementProfileReport(report, data.m_replacementProfileIndex);
  // Each group of the field record stands on one page.
  {
    const KeptTogether group(engine);
    WriteAssessor(lines, data.m_assessor);
  }
  {
    const KeptTogether group(engine);
    WriteSiteInfo(lines, data.m_siteInfo);
  }
  {
    const KeptTogether group(engine);
    WriteCulvertInfo(lines, data.m_culvertInfo);
  }

  engine.NewPage();
  lines.Heading("Culvert Condition");
  WriteConditionTable(report, data.m_condition);
  WritePerformanceTable(report, data.m_performance);

  engine.NewPage();
  WriteResults(report, lines, data);
}

void RegisterCulvertAssessmentReportSection() {
  RegisterSectionWriter(ZovCalcs::CULVERTASSESSMENT,
                        WriteSectionOf<ECulvertAssessmentCalc, WriteCulvertAssessmentReport>);
}

}  // namespace Report
