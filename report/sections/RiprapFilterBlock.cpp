/*
 * Prints a filter design as paragraphs and gradation tables, starting at the riprap, going down
 * through the filter layers and ending with the native soil. WriteRiprapFilter picks a writer by
 * each layer's type, and the writers share the helpers for sizes, conductivities, gradations and
 * verdicts. The verdicts are flags held by the layers; none is worked out here. The lines object
 * passed in serves for results, so entered sizes and soil values go through a second one of the
 * entered kind over the same report. WriteGradation ends on a fresh page, which is why the lines
 * around its calls stand in the order they do.
 */
#include "report/sections/RiprapFilterBlock.h"

#include <string>

#include "report/ReportGenerator.h"
#include "report/sections/RiprapReportLines.h"
#include "report/sections/RiprapReportTexts.h"

namespace Report {

namespace {

using namespace RiprapCalcs::FilterCalcs;
namespace Texts = RiprapTexts;

// The filter dialog's decimals of its fields.
constexpr int kSizeDecimals = 6;
constexpr int kConductivityDecimals = 9;
constexpr int kCoefficientDecimals = 4;
constexpr int kRatioDecimals = 3;
constexpr int kStrengthDecimals = 4;

// Grain sizes and the filter's limits are held in inches.
void Size(RiprapLines& lines, const std::string& label, double inches) {
  // Fine soils need the long form: the default three decimals would round 0.0029 in to 0.003.
  lines.Value(label, inches, kSmallLengthUnit, kSizeDecimals);
}

// An entered conductivity held in in/s, in cm/s in SI.
void Conductivity(RiprapLines& lines, double inchesPerSecond) {
  // Only the length part of the speed changes with the unit system, so the plain inch to
  // centimetre conversion is enough: 0.01 in/s shows as 0.0254 cm/s.
  const double shown = lines.Report().Shown(inchesPerSecond, "in", "cm");
  lines.Paragraph(Texts::kConductivity +
                  NumberText(shown, kConductivityDecimals, ValueKind::kEntered) +
                  (lines.IsSI() ? " cm/s" : " in/s"));
}

void NextFinerLayer(RiprapLines& lines, const EFilterBaseCalcs& layer) {
  // A layer that rests on nothing has a null base and gets no line.
  if (layer.m_base != nullptr) {
    lines.Paragraph(Texts::kNextFinerLayer + layer.m_base->GetName());
  }
}

// The layer's gradation curve on a page of its own, after its title.
void WriteGradation(RiprapLines& lines, const std::string& title, const EFilterBaseCalcs& layer) {
  EReportGenerator& report = lines.Report();
  EReportEngine& engine = lines.Engine();
  engine.NewPage();
  {
    // The inner braces end this object's life once the table is closed, before the next page is
    // started below.
    const KeptTogether table(engine);
    lines.HeadingState();
    lines.Paragraph(Texts::kGradationData + title);
    report.BeginTable(
        45, {Texts::kGrainSizeTitle + report.Unit(kSmallLengthUnit), Texts::kPercentFinerTitle});
    const XYSeries::EXYSeries curve = layer.GetGradationCurve();
    for (int i = 0; i < curve.GetNumPoints(); ++i) {
      engine.NewRow();
      // The grain size is held in inches and shown in millimetres in SI, so 0.5 in becomes 12.7
      // mm; the percent finer in the other column has no unit to convert.
      engine.TextOutC(
          0, NumberText(report.Shown(curve.GetXValue(i), "in", "mm"), curve.GetXPrecision()));
      engine.TextOutC(1, NumberText(curve.GetYValue(i), curve.GetYPrecision()));
    }
    engine.EndTable();
  }
  engine.NewPage();
  // Ends the heading state set for the title; without this the caller's next lines would still
  // print as headings.
  lines.BodyState();
}

void WriteThicknessNote(RiprapLines& lines) {
  lines.Paragraph(lines.IsSI() ? Texts::kThicknessNoteSI : Texts::kThicknessNoteUS);
}

// The granular retention test against the next finer layer.
void WriteRetention(RiprapLines& lines, const EGranularCalcs& layer) {
  // The limits and the verdict are stored in the upper layer of the pair, so the layer passed is
  // the one being tested, not its base.
  Size(lines, Texts::kMaxD50, layer.m_maxD50);
  lines.Number(Texts::kMaxA50, layer.m_maxA50, kCoefficientDecimals);
  lines.Paragraph(layer.m_retentionSuitable ? Texts::kD50Suitable : Texts::kD50NotSuitable);
}

// Takes the base class because geotextile and granular layers both carry this ratio and verdict.
// The riprap layer's writer does not call it.
void WritePermeability(RiprapLines& lines, const EFilterBaseCalcs& layer) {
  lines.Number(Texts::kConductivityRatio, layer.m_conductivityRatio, kRatioDecimals);
  lines.Paragraph(layer.m_permeabilitySuitable ? Texts::kConductivitySuitable
                                               : Texts::kConductivityNotSuitable);
}

void WriteRiprapLayer(RiprapLines& lines, const EGranularCalcs& riprap) {
  lines.Heading(Texts::kRiprapLayerInputs);
  lines.Paragraph(Texts::kRiprapLayer + riprap.GetName());
  NextFinerLayer(lines, riprap);
  // On a geotextile (or on nothing) the riprap's own sizes matter; on a granular layer
  // the retention test.
  const bool onGranular =
      riprap.m_base != nullptr && riprap.m_base->GetType() != EFilterBaseCalcs::GEOTEXTILE;
  // The table takes a page of its own, so the coefficient and the sizes below start the page after
  // it.
  WriteGradation(lines, Texts::kForRiprap, riprap);
  lines.Number(Texts::kUniformityCoeff, riprap.GetCu(), kCoefficientDecimals);
  if (!onGranular) {
    Size(lines, Texts::kD10, riprap.GetD10());
  }
  Size(lines, Texts::kD50, riprap.GetD50());
  if (!onGranular) {
    Size(lines, Texts::kD60, riprap.GetD60());
    // Over a geotextile the lines are Cu, D10, D50 and D60 and end here; over a granular layer
    // they are Cu and D50, followed by the thickness note and the retention test.
    return;
  }
  WriteThicknessNote(lines);
  WriteRetention(lines, riprap);
}

void WriteGeotextile(RiprapLines& lines, const EGeotextileCalcs& geotextile) {
  lines.Heading(Texts::kGeotextileInputs);
  lines.Paragraph(Texts::kGeotextile + geotextile.GetName());
  NextFinerLayer(lines, geotextile);
  // A conductivity of zero or less counts as not given and its line is left out, whereas WriteSoil
  // prints the soil's value whatever it is.
  if (geotextile.m_conductivity > 0.0) {
    Conductivity(lines, geotextile.m_conductivity);
  }
  // Writes to the same report as the other object, so lines still appear in call order; only the
  // number form differs.
  RiprapLines entered(lines.Report(), ValueKind::kEntered);
  Size(entered, Texts::kOpeningSize, geotextile.m_openingSize);
  lines.Selector(Texts::kFlowTypes, geotextile.m_flowType);
  // The sizes are those of the soil that the geotextile retains.
  lines.Heading(Texts::kGeotextileResults);
  lines.Number(Texts::kUniformityCoeff, geotextile.GetCu(), kCoefficientDecimals);
  Size(lines, Texts::kD30, geotextile.m_baseD30);
  Size(lines, Texts::kD50, geotextile.GetD50());
  Size(lines, Texts::kD90, geotextile.m_baseD90);
  Size(lines, Texts::kMaxO95, geotextile.m_maxO95);
  Size(lines, Texts::kMinO95, geotextile.m_minO95);
  lines.Paragraph(geotextile.m_retentionSuitable ? Texts::kOpeningSuitable
                                                 : Texts::kOpeningNotSuitable);
  WritePermeability(lines, geotextile);
}

void WriteGranular(RiprapLines& lines, const EGranularCalcs& granular) {
  lines.Heading(Texts::kGranularInputs);
  lines.Paragraph(Texts::kGranular + granular.GetName());
  NextFinerLayer(lines, granular);
  // Before the gradation's page: alone after it, the line would open the next page.
  if (granular.m_conductivity > 0.0) {
    Conductivity(lines, granular.m_conductivity);
  }
  WriteGradation(lines, Texts::kForLayer + granular.GetName(), granular);
  lines.Heading(Texts::kGranularResults);
  lines.Number(Texts::kUniformityCoeff, granular.GetCu(), kCoefficientDecimals);
  Size(lines, Texts::kD50, granular.GetD50());
  WriteThicknessNote(lines);
  WriteRetention(lines, granular);
  WritePermeability(lines, granular);
}

void WriteSoil(RiprapLines& lines, const EGranularCalcs& soil) {
  lines.Heading(Texts::kSoilInputs);
  lines.Paragraph(Texts::kSoilLayer + soil.GetName());
  WriteGradation(lines, Texts::kForSoil, soil);
  Conductivity(lines, soil.m_conductivity);
  RiprapLines entered(lines.Report(), ValueKind::kEntered);
  // The index is printed only when the soil defines one; otherwise the text says so, and no
  // leftover number appears.
  if (soil.m_definePI) {
    lines.Paragraph(Texts::kPIDefined);
    entered.Number(Texts::kPlasticityIndex, soil.m_plasticityIndex);
  } else {
    lines.Paragraph(Texts::kPINotDefined);
  }
  entered.Value(Texts::kShearStrength, soil.m_shearStrength, kShearUnit, kStrengthDecimals);
  lines.Paragraph(Texts::kShearStrengthNote);
  lines.Heading(Texts::kSoilResults);
  lines.Number(Texts::kUniformityCoeff, soil.GetCu(), kCoefficientDecimals);
  Size(lines, Texts::kD50, soil.GetD50());
}

}  // namespace

void WriteRiprapFilter(RiprapLines& lines, EFilterCalcs& filter) {
  const auto& layers = filter.Layers();
  // Returning before the heading keeps an empty design from leaving a bare title in the report.
  if (layers.empty()) {
    return;
  }
  lines.Heading(Texts::kRiprapFilter);
  lines.Paragraph(Texts::kFilterOrderNote);
  lines.Paragraph(std::string());
  lines.Paragraph(std::string());
  WriteRiprapLayer(lines, filter.Riprap());
  lines.Paragraph(std::string());
  // From the top of the riprap down to the soil.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    // The type code decides the cast, which is not checked at run time, so GetType must agree with
    // the layer's real class. A layer of any other type prints nothing but the two blank
    // paragraphs.
    if ((*layer)->GetType() == EFilterBaseCalcs::GEOTEXTILE) {
      WriteGeotextile(lines, static_cast<const EGeotextileCalcs&>(**layer));
    } else if ((*layer)->GetType() == EFilterBaseCalcs::GRANULAR) {
      WriteGranular(lines, static_cast<const EGranularCalcs&>(**layer));
    }
    lines.Paragraph(std::string());
    lines.Paragraph(std::string());
  }
  // The soil is held apart from the list of layers, so it is written once after the loop.
  WriteSoil(lines, filter.Soil());
}

}  // namespace Report
