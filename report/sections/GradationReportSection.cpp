#include "report/sections/GradationReportSection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calcs/gradation/DigitalGradationCalc.h"
#include "calcs/gradation/GradationResults.h"
#include "calcs/gradation/PhotoInputs.h"
#include "calcs/profiles/ProfileDatabase.h"
#include "core/CardTable.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"
#include "report/ReportGenerator.h"
#include "report/ReportSections.h"

namespace Report {

namespace {

using WolmanCountCalcs::EWolmanCountCalcs;
using WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs;
namespace Counts = WolmanCountCalcs::ParticleCountCalcs;

// A riprap count's open top bin is stored from this size on (in).
constexpr double kOpenBinSize = 100000.0;
constexpr int kTableY = 45;

// In place of the particles of a photograph that has none.
constexpr const char* kNotComputed = "This photograph is not computed: it has no particles yet.";

class GradationWriter {
 public:
  GradationWriter(EReportGenerator& report, EWolmanCountCalcs& analysis)
      : m_report(report), m_engine(report.Engine()), m_analysis(analysis) {}

  void Write();

 private:
  void Heading(const std::string& text) {
    m_engine.RestoreEngineState(m_report.GetStates().heading);
    m_report.WriteParagraph(text);
  }
  void Body() { m_engine.RestoreEngineState(m_report.GetStates().body); }
  std::string Size(double inches, int decimals = Counts::kShownSizeDecimals,
                   ValueKind kind = ValueKind::kResult) const {
    return NumberText(m_report.Shown(inches, "in", "mm"), decimals, kind);
  }
  // The declared sizes' lines, each left out when its size was not determined.
  template <typename List>
  void SizeLines(const List& results, const EParticleCountCalcs& gradation) {
    for (const Counts::GradationResult* result : results) {
      if (Counts::IsDetermined(*result, gradation)) {
        m_report.WriteParagraph(EReportGenerator::ResultText(
            KeywordCards::ReportLine(*result, gradation, m_report.IsSI())));
      }
    }
  }
  std::string SizeTitle(const std::string& name) const {
    return name + " " + m_report.Unit(kSmallLengthUnit);
  }

  void WriteGradation(std::size_t index);
  void WriteRiprapClass(const EParticleCountCalcs& count);
  // The heading and the table of a class's range.
  void WriteRangeTable(const std::string& heading, const XYSeries::EXYSeries& range);
  // noSizes: why the gradation has no sizes, said once in their place; empty when it has.
  void WriteParticleCount(const EParticleCountCalcs& count, int photoSet,
                          const std::string& noSizes);
  // The set's correction factor and what it does.
  void WriteSizeWeighting(const DigitalGradationCalcs::EDigitalGradationMainCalc& photos);
  void WritePhotographSettings(DigitalGradationCalcs::EDigitalGradationMainCalc& photos);
  // A photograph's setting under the indent: its label, its value with the decimals it has
  // in the report's units (a whole number as it is) and its unit's word, when it has one.
  void WriteSetting(const std::string& indent, const DigitalGradationCalcs::PhotoInput& input,
                    const DigitalGradationCalcs::EDigitalGradationCalc& photo);
  // The doubts of the set's photographs, as its dialog lists them.
  static std::vector<std::string> PhotoDoubts(
      DigitalGradationCalcs::EDigitalGradationMainCalc& photos);
  void WriteBins(const EParticleCountCalcs& source);
  void WriteMeasurements(std::size_t index);
  // A transect's entered sizes print as its grid shows them, a photograph's at fixed decimals.
  void WriteParticleTable(const XYSeries::EXYSeries& particles, ValueKind kind);

  EReportGenerator& m_report;
  EReportEngine& m_engine;
  EWolmanCountCalcs& m_analysis;
};

void GradationWriter::Write() {
  m_report.WriteHeading("\n\nWolman Count Analysis: " + m_analysis.GetName());
  m_report.WriteNotes(m_analysis.GetNotes());
  m_report.WriteHeading("Gradations and Riprap Classes:");
  bool anyImage = false;
  for (std::size_t i = 0; i < m_analysis.m_particleCounts.size(); ++i) {
    WriteGradation(i);
    anyImage =
        anyImage || m_analysis.m_particleCounts[i].m_gradationType == Counts::kImageGradation;
  }
  m_report.WriteHeading(anyImage ? "Individual Image Results:" : "Transects:");
  for (std::size_t i = 0; i < m_analysis.m_particleCounts.size(); ++i) {
    WriteMeasurements(i);
  }
}

void GradationWriter::WriteGradation(std::size_t index) {
  const EParticleCountCalcs& count = m_analysis.m_particleCounts[index];
  const int type = count.m_gradationType;
  if (type == Counts::kImageGradation) {
    Heading("Image Gradation Input Parameters");
  } else if (type == Counts::kStandardRiprap) {
    Heading("Riprap Class Input Parameters");
  } else {
    Heading("Gradation Input Parameters");
  }
  Body();
  m_report.WriteParagraph("Name: " + count.GetName());
  if (!count.ChoiceOutOfList().empty()) {
    m_report.WriteParagraph("Gradation Type: " + KeywordCards::UnknownCodeText(type));
  } else if (type == Counts::kStandardRiprap) {
    WriteRiprapClass(count);
  } else if (type == Counts::kParticleCount) {
    WriteParticleCount(count, -1, m_analysis.NoSizesReason(index));
  } else if (type == Counts::kImageGradation) {
    WriteParticleCount(count, m_analysis.FindImageGradationForCount(static_cast<unsigned>(index)),
                       m_analysis.NoSizesReason(index));
  }
  m_report.WriteParagraph("\n");
}

void GradationWriter::WriteRiprapClass(const EParticleCountCalcs& count) {
  m_report.WriteParagraph("Gradation Type: Standard Riprap");
  // The class the computation used, named by its own numeral.
  const Profiles::EProfile profile = ProfileDatabase::GetCurrentProfile();
  const int position = Counts::RiprapClassPosition(profile, count.m_riprapIndex);
  const std::string tag =
      position >= 0
          ? "Class " + profile.m_riprapClasses[static_cast<std::size_t>(position)].GetRomanNumeral()
          : std::string("User-Defined");
  m_report.WriteParagraph("Riprap: " + tag);
  m_report.WriteHeading("Riprap Class Result Parameters");
  m_engine.NewPage();
  WriteRangeTable(tag + "  Upper Range Gradation", count.m_upperRange);
  m_engine.NewPage();
  WriteRangeTable(tag + "  Lower Range Gradation", count.m_lowerRange);
  m_engine.NewPage();
  Body();
  SizeLines(Counts::kBandResults, count);
}

void GradationWriter::WriteRangeTable(const std::string& heading,
                                      const XYSeries::EXYSeries& range) {
  const KeptTogether table(m_engine);
  Heading(heading);
  m_report.BeginTable(kTableY,
                      {SizeTitle("Intermediate Dimension"), "Cumulative Percent Finer (%)"});
  const int points = std::min({range.GetNumPoints(), range.GetXSize(), range.GetYSize()});
  for (int i = 0; i < points; ++i) {
    m_engine.NewRow();
    m_engine.TextOutC(0, Size(range.GetXValue(i), range.GetXPrecision()));
    m_engine.TextOutC(1, NumberText(range.GetYValue(i), range.GetYPrecision()));
  }
  m_engine.EndTable();
}

// A particle count (photoSet -1) or an image gradation with its photo set; an image
// gradation whose set cannot be found says so and has no results.
void GradationWriter::WriteParticleCount(const EParticleCountCalcs& count, int photoSet,
                                         const std::string& noSizes) {
  const bool image = count.m_gradationType == Counts::kImageGradation;
  m_report.WriteParagraph(image ? "Gradation Type: Image Gradation" : "Gradation Type: Gradation");
  if (image && photoSet < 0) {
    m_report.WriteParagraph(noSizes);
    return;
  }
  DigitalGradationCalcs::EDigitalGradationMainCalc* photos =
      image ? &m_analysis.m_imageGradations[static_cast<std::size_t>(photoSet)] : nullptr;
  const EParticleCountCalcs source = image ? photos->GetParticleCount() : count;
  if (source.m_countType == Counts::kRiprapCount) {
    m_report.WriteParagraph("Gradation Count Type: Riprap Count");
  } else if (source.m_countType == Counts::kPebbleCount) {
    m_report.WriteParagraph("Gradation Count Type: Streambed Pebble Count");
  }
  if (image) {
    WriteSizeWeighting(*photos);
    WritePhotographSettings(*photos);
  }
  // A count refused, without stones, or of a set refused or without particles has no classes
  // and no sizes to print: why stands once in their place.
  if (!noSizes.empty()) {
    m_report.WriteWarnings({noSizes});
    return;
  }
  m_engine.NewPage();
  {
    const KeptTogether table(m_engine);
    Heading(image ? "Gradation Results" : "Particle Count Results");
    WriteBins(source);
  }
  m_engine.NewPage();
  m_report.WriteHeading("Gradation Result Parameters");
  // The combined gradation is as doubtful as the photographs it combines.
  if (image) {
    m_report.WriteWarnings(PhotoDoubts(*photos));
  }
  SizeLines(Counts::kCountResults, source);
}

std::vector<std::string> GradationWriter::PhotoDoubts(
    DigitalGradationCalcs::EDigitalGradationMainCalc& photos) {
  std::vector<std::string> doubts;
  for (int k = 0; k < photos.GetNumberOfGradations(); ++k) {
    // A photograph that is not set up is not in the combined gradation.
    if (!photos.GetGradation(k).IsSetUp()) {
      continue;
    }
    const std::string doubt = photos.PhotoDoubt(k);
    if (!doubt.empty()) {
      doubts.push_back("Photograph " + TextHelpers::IntToText(k + 1) + ": " + doubt);
    }
  }
  return doubts;
}

void GradationWriter::WriteSetting(const std::string& indent,
                                   const DigitalGradationCalcs::PhotoInput& input,
                                   const DigitalGradationCalcs::EDigitalGradationCalc& photo) {
  const KeywordCards::ShownQuantity line = KeywordCards::ReportLine(input, photo, m_report.IsSI());
  const std::string number = input.whole != nullptr ? TextHelpers::IntToText(photo.*input.whole)
                                                    : TextHelpers::DoubleToText(line.value);
  m_report.WriteParagraph(indent + line.label + ": " + number +
                          (line.unit.empty() ? "" : " " + line.unit));
}

void GradationWriter::WriteSizeWeighting(
    const DigitalGradationCalcs::EDigitalGradationMainCalc& photos) {
  const KeywordCards::ShownQuantity factor = KeywordCards::ReportLine(
      DigitalGradationCalcs::kCorrectionFactorInput, photos, m_report.IsSI());
  m_report.WriteParagraph(factor.label + ": " +
                          NumberText(factor.value, factor.decimals, ValueKind::kEntered) + " (" +
                          photos.SizeWeightingNote() + ")");
}

void GradationWriter::WritePhotographSettings(
    DigitalGradationCalcs::EDigitalGradationMainCalc& photos) {
  const int count = photos.GetNumberOfGradations();
  m_report.WriteParagraph("Number of Images: " + TextHelpers::IntToText(count));
  for (int k = 0; k < count; ++k) {
    const DigitalGradationCalcs::EDigitalGradationCalc& photo = photos.GetGradation(k);
    // A photograph's settings stand on one page.
    const KeptTogether settings(m_engine);
    m_report.WriteParagraph("Image Path: " + photos.GetPhotoFileName(k));
    using In = DigitalGradationCalcs::PhotoInputs;
    WriteSetting("\t", In::kScaleLength, photo);
    WriteSetting("\t", In::kMedianRadius, photo);
    WriteSetting("\t", In::kBallRadius, photo);
    m_report.WriteParagraph("\tAdvanced Controls:");
    m_report.WriteParagraph(photo.m_automatedThreshold ? "\t\tAutomate Threshold Selection"
                                                       : "\t\tManually Enter Threshold Value");
    WriteSetting("\t\t", In::kThreshold, photo);
    WriteSetting("\t\t", In::kIterations, photo);
    WriteSetting("\t\t", In::kResolution, photo);
    WriteSetting("\t\t", In::kFloodDepth, photo);
    const std::string doubt = photos.PhotoDoubt(k);
    if (!doubt.empty()) {
      m_report.WriteParagraph("\tWarning: " + doubt);
    }
  }
}

void GradationWriter::WriteBins(const EParticleCountCalcs& source) {
  m_report.BeginTable(kTableY, {SizeTitle("Particle Size"), "Particle count",
                                "Cumulative Particle count", "Cumulative Percent Finer (%)"});
  const std::size_t bins =
      std::min({source.m_categorySizes.size(), source.m_categoryCounts.size(),
                source.m_cumulativeCounts.size(), source.m_fractionFiner.size()});
  for (std::size_t i = 0; i < bins; ++i) {
    const double size = source.m_categorySizes[i];
    m_engine.NewRow();
    m_engine.TextOutC(0, size >= kOpenBinSize ? std::string("Larger") : Size(size));
    m_engine.TextOutC(1, TextHelpers::IntToText(source.m_categoryCounts[i]));
    m_engine.TextOutC(2, TextHelpers::IntToText(source.m_cumulativeCounts[i]));
    m_engine.TextOutC(3,
                      NumberText(source.m_fractionFiner[i] * 100.0, Counts::kShownPercentDecimals));
  }
  m_engine.EndTable();
}

void GradationWriter::WriteMeasurements(std::size_t index) {
  const EParticleCountCalcs& count = m_analysis.m_particleCounts[index];
  if (count.m_gradationType == Counts::kParticleCount) {
    const std::string title = "Transects from Gradation: " + count.GetName();
    if (count.m_transects.empty()) {
      Heading(title);
      Body();
      m_report.WriteParagraph("No transects were entered.");
      return;
    }
    for (std::size_t k = 0; k < count.m_transects.size(); ++k) {
      // Each transect starts a page; the title stands on the first one's, never alone at the
      // foot of the page before.
      m_engine.NewPage();
      const KeptTogether table(m_engine);
      if (k == 0) {
        Heading(title);
        Body();
      }
      Heading("Transect " + TextHelpers::IntToText(static_cast<int>(k) + 1));
      if (count.m_transects[k].GetNumPoints() == 0) {
        Body();
        m_report.WriteParagraph("No stones were entered in this transect.");
        continue;
      }
      WriteParticleTable(count.m_transects[k], ValueKind::kEntered);
    }
    return;
  }
  if (count.m_gradationType != Counts::kImageGradation) {
    return;
  }
  const int photoSet = m_analysis.FindImageGradationForCount(static_cast<unsigned>(index));
  if (photoSet < 0) {
    return;
  }
  DigitalGradationCalcs::EDigitalGradationMainCalc& photos =
      m_analysis.m_imageGradations[static_cast<std::size_t>(photoSet)];
  for (int k = 0; k < photos.GetNumberOfGradations(); ++k) {
    const DigitalGradationCalcs::EDigitalGradationCalc& photo = photos.GetGradation(k);
    const XYSeries::EXYSeries particles = photo.GetGradationCurve();
    // In place of a table: sizes held without a scale are no sizes of the photograph (as its
    // dialog row says), and one browsed but never computed has no particles.
    const std::string noTable =
        !photo.IsSetUp() ? std::string("This photograph is ") + DigitalGradationCalcs::kNotSetUpText
        : particles.GetNumPoints() == 0 ? std::string(kNotComputed)
                                        : std::string();
    // A table starts a page; the two lines said in its place stand under what came before.
    if (noTable.empty()) {
      m_engine.NewPage();
    }
    const KeptTogether table(m_engine);
    // Every title in the body state, not in the state of the table before it.
    Body();
    m_report.WriteParagraph("Results from Image: " + photos.GetPhotoFileName(k));
    if (!noTable.empty()) {
      m_report.WriteWarnings({noTable});
      continue;
    }
    if (const std::string doubt = photos.PhotoDoubt(k); !doubt.empty()) {
      m_report.WriteWarnings({doubt});
    }
    WriteParticleTable(particles, ValueKind::kResult);
  }
}

void GradationWriter::WriteParticleTable(const XYSeries::EXYSeries& particles, ValueKind kind) {
  m_report.BeginTable(kTableY, {"Number", SizeTitle("Intermediate Dimension")});
  for (int j = 0; j < std::min(particles.GetNumPoints(), particles.GetYSize()); ++j) {
    m_engine.NewRow();
    m_engine.TextOutC(0, TextHelpers::IntToText(j + 1));
    m_engine.TextOutC(1, Size(particles.GetYValue(j), particles.GetYPrecision(), kind));
  }
  m_engine.EndTable();
}

}  // namespace

void WriteGradationReport(EReportGenerator& report, const EWolmanCountCalcs& source) {
  EWolmanCountCalcs analysis = source;
  analysis.ComputeAll(false, true);
  GradationWriter(report, analysis).Write();
}

void RegisterGradationReportSection() {
  RegisterSectionWriter(ZovCalcs::WOLMANCOUNT,
                        WriteSectionOf<EWolmanCountCalcs, WriteGradationReport>);
}

}  // namespace Report
