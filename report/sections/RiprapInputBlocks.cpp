/*
 * Prints the inputs of a riprap analysis, one block for each structure type. WriteRiprapInputs
 * makes a RiprapLines of the entered kind over the caller's report, loads it with notes on values
 * taken from a channel or weir, and then switches to the block of the structure in use. The blocks
 * pass declared inputs to Input, which brings the label, unit and decimals and looks up the note
 * by the declaration's address, so the notes have to be loaded before a block runs. Computed
 * values that stand among the inputs go through ResultLine, which looks up no note.
 */
#include "report/sections/RiprapInputBlocks.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "calcs/protection/RiprapBendResults.h"
#include "calcs/protection/RiprapResults.h"
#include "calcs/protection/RiprapStructureResults.h"
#include "calcs/protection/RiprapTakenValues.h"
#include "core/ShownQuantity.h"
#include "core/TextHelpers.h"
#include "report/sections/RiprapReportLines.h"
#include "report/sections/RiprapReportTexts.h"

namespace Report {

namespace {

using namespace RiprapCalcs;
namespace Texts = RiprapTexts;

// The shape, with the stability and blanket coefficients that go with it.
void WriteShape(RiprapLines& lines, const ERiprapBaseCalcs& structure) {
  // Takes the base class, so the one function serves revetments and spurs alike; WriteBend calls
  // it right after the depth line.
  lines.Selector(Texts::kShapes, structure.GetStabilityType());
  lines.Input(kStabilityCoeffInput, structure);
  lines.Paragraph(Texts::kStabilityCoeffNote);
  lines.Input(kThicknessCoeffInput, structure);
}

// Revetments and spurs share one block; the spur prints its own depth and velocity
// coefficient, the revetment its local depth and protection location.
template <typename Bend>
void WriteBend(RiprapLines& lines, const Bend& bend) {
  // Fixed at compile time. With if constexpr the branch not taken is never instantiated, so each
  // branch may use members that the other class lacks. An ordinary if would have to compile both
  // for both classes.
  constexpr bool spur = std::is_same_v<Bend, ERiprapSpur>;
  lines.Selector(Texts::kChannelTypes, bend.GetChannelType());
  if constexpr (spur) {
    lines.Input(kSpurDepthInput, bend);
  } else {
    lines.Input(kLocalDepthInput, bend);
  }
  WriteShape(lines, bend);
  if constexpr (spur) {
    lines.Input(kVelocityCoeffInput, bend);
  }
  // The declaration is chosen by class. A note is matched by the declaration's address, so the one
  // printed here must be the same object that the note was given for.
  lines.Input(kChannelVelocityInput<Bend>, bend);
  if constexpr (spur) {
    lines.Paragraph(Texts::kSpurVelocityNote);
  }
  // The radius that stands for a straight channel is said, not printed as a number.
  if (bend.GetBendRadius() >= ERiprapRevetment::kStraightRadius) {
    // Only the label is taken from the declaration, so the line is named like the numeric one but
    // ends in words. The test above includes the limit itself and any larger radius.
    lines.Paragraph(KeywordCards::ReportLine(kBendRadiusInput<Bend>, lines.IsSI()).label + ": " +
                    Texts::kStraightReachText);
  } else {
    lines.Input(kBendRadiusInput<Bend>, bend);
  }
  lines.Input(kSurfaceWidthInput<Bend>, bend);
  lines.Input(kBankAngleInput<Bend>, bend);
  lines.Paragraph(Texts::kBankAngleNote);
  // Computed from the bank angle entered above, hence a result line amid the inputs.
  lines.ResultLine(kBankAngleDegreesResult<Bend>, bend);
  lines.Paragraph(Texts::kBankAngleDegreesNote);
  if constexpr (!spur) {
    lines.Selector(Texts::kProtectionLocations, bend.GetProtectionLocation());
  }
  lines.Input(kSpecificGravityInput, bend);
  lines.Input(kSafetyFactorInput, bend);
}

void WritePier(RiprapLines& lines, const ERiprapPier& pier) {
  lines.Selector(Texts::kPierVelocityTypes, pier.GetVelocityType());
  // A local velocity at the pier stands alone; any other velocity type prints the bridge velocity
  // together with the factor that adjusts it.
  if (pier.GetVelocityType() == ERiprapPier::LOCAL_VELOCITY) {
    lines.Input(kPierVelocityInput, pier);
  } else {
    lines.Input(kBridgeVelocityInput, pier);
    lines.Input(kVelocityAdjustmentInput, pier);
  }
  lines.Selector(Texts::kPierShapes, pier.GetPierShape());
  lines.Input(kPierWidthInput, pier);
  lines.Input(kScourDepthInput, pier);
  lines.Input(kBedFormDepthInput, pier);
  lines.Input(kEnteredExtentInput, pier);
  lines.Input(kSpecificGravityInput, pier);
}

void WriteAbutment(RiprapLines& lines, const ERiprapAbutment& abutment) {
  lines.Selector(Texts::kAbutmentStructures, abutment.GetStructure());
  // The abutment type has a meaning only for this structure choice, so for the others the line is
  // left out; all the lines below print for every choice.
  if (abutment.GetStructure() == ERiprapAbutment::ABUTMENT) {
    lines.Selector(Texts::kAbutmentTypes, abutment.GetAbutmentType());
  }
  lines.Input(kSetBackLengthInput, abutment);
  lines.Paragraph(Texts::kSetBackNote);
  lines.Input(kMainChannelDepthInput, abutment);
  lines.Input(kToeDepthInput, abutment);
  lines.Paragraph(Texts::kDischargeNote);
  lines.Input(kAbutmentDischargeInput, abutment);
  lines.Input(kOverbankDischargeInput, abutment);
  lines.Input(kBridgeAreaInput, abutment);
  lines.Input(kSetBackAreaInput, abutment);
  lines.Input(kMaxVelocityInput, abutment);
  lines.Input(kSpecificGravityInput, abutment);
}

void WriteEmbankment(RiprapLines& lines, const ERiprapEmbankment& embankment) {
  lines.Paragraph(Texts::kDischargeNote);
  lines.Input(kEmbankmentDischargeInput, embankment);
  lines.Input(kEmbankmentSlopeInput, embankment);
  lines.Input(kOvertopLengthInput, embankment);
  lines.Input(kCrestCoeffInput, embankment);
  // The coefficient is computed, not entered, so it prints as a result between the entered values.
  lines.ResultLine(kSizingCoefficientResult, embankment);
  lines.Input(kUniformityInput, embankment);
  lines.Paragraph(Texts::kUniformityNote);
  lines.Input(kPorosityInput, embankment);
  lines.Input(kAngleOfReposeInput, embankment);
  lines.Input(kSpecificGravityInput, embankment);
}

void WriteCulvertApron(RiprapLines& lines, const ERiprapCulvertApron& apron) {
  // The list sets both which inputs print and their order, so a change to it changes this block
  // without an edit here.
  lines.Inputs(kCulvertApronInputs, apron);
  lines.Paragraph(Texts::kTailwaterNote);
  // The flow regime is asked of the apron itself, so this line follows what the structure holds
  // when the report is written.
  lines.Paragraph(apron.IsSupercritical() ? Texts::kSupercritical : Texts::kSubcritical);
}

void WriteBottomlessCulvert(RiprapLines& lines, const ERiprapBottomlessCulvert& culvert) {
  lines.Selector(Texts::kDesignCurves, culvert.GetDesignCurve());
  lines.Inputs(kBottomlessCulvertInputs, culvert);
}

// The design wave's inputs and results, printed whether it was computed or entered.
void WriteWave(RiprapLines& lines, const WaveCalcs::EWave& wave) {
  lines.Heading(Texts::kWaveInputs);
  lines.Paragraph(Texts::kCalculateWave);
  lines.Paragraph(Texts::kWaveSourceNote);
  lines.Inputs(WaveCalcs::kWindInputs, wave);
  lines.Input(WaveCalcs::kStillWaterDepthInput, wave);
  // This object is of the result kind by default, while the one passed in prints entered values;
  // both write to the same report, so their lines can alternate freely.
  RiprapLines results(lines.Report());
  results.Heading(Texts::kWaveResults);
  // Without valid wind or wave input the numbers held would not be results, so a warning takes
  // their place. Only the wave block stops here; the caller goes on to the slope's inputs.
  if (!wave.CheckInput()) {
    results.Report().WriteWarnings({Texts::kWaveResultsMissing});
    return;
  }
  using Results = DesignWaveResults;
  // These five follow each other without remarks, so a loop over their addresses is enough; the
  // heights after them each need a note of their own directly below.
  for (const WaveResult* result :
       {&Results::kWindVelocityCoeff, &Results::kDragCoeff, &Results::kFrictionVelocity,
        &Results::kDimensionlessFetch, &Results::kDimensionlessHeight}) {
    results.ResultLine(*result, wave);
  }
  results.ResultLine(Results::kHeight10, wave);
  results.Paragraph(Texts::kHeight10Note);
  results.ResultLine(Results::kHeight5, wave);
  results.Paragraph(Texts::kHeight5Note);
  results.ResultLine(Results::kHeight1, wave);
  results.Paragraph(Texts::kHeight1Note);
  results.ResultLine(Results::kDimensionlessPeriod, wave);
  // An entered wave's height and period print as entered values, as its dialog shows them.
  if (wave.IsCalculated()) {
    results.ResultLine(Results::kSignificantHeight, wave);
  } else {
    lines.Input(WaveCalcs::kSignificantHeightInput, wave);
  }
  results.Paragraph(Texts::kSignificantHeightNote);
  // Same choice as for the height: a computed period goes through the result object, an entered
  // one through the object of entered values.
  if (wave.IsCalculated()) {
    results.ResultLine(Results::kPeriod, wave);
  } else {
    lines.Input(WaveCalcs::kPeriodInput, wave);
  }
}

void WriteWaveAttack(RiprapLines& lines, const ERiprapWaveAttack& attack) {
  WriteWave(lines, attack.Wave());
  // The slope's own inputs start a page of their own.
  lines.HeadingState();
  lines.Engine().NewPage();
  lines.Paragraph(Texts::kWaveAttackInputs);
  // Needed before the inputs, which would otherwise print in the heading state.
  lines.BodyState();
  lines.Input(kSlopeInclinationInput, attack);
  lines.Input(kFreeboardInput, attack);
  lines.ResultLine(WaveAttackResults::kArmorRoughness, attack);
  lines.Input(kSpecificGravityInput, attack);
  lines.Paragraph(Texts::kCoastalGravityNote);
  lines.Input(kWaterSpecificGravityInput, attack);
  lines.Paragraph(Texts::kWaterSpecificGravityNote);
  if (attack.GetMethod() == ERiprapWaveAttack::HUDSON) {
    lines.Paragraph(Texts::kHudsonSelected);
    // The design height belongs to the wave, so the wave is the owner passed, not the wave attack
    // structure.
    lines.Input(WaveCalcs::kDesignHeightInput, attack.Wave());
    lines.Paragraph(std::string(Texts::kDesignWaveHeightNote) + ": " +
                    WaveCalcs::TenPercentWaveText(attack.Wave(), lines.IsSI()));
    lines.ResultLine(WaveAttackResults::kHudsonCoeff, attack);
  } else if (attack.GetMethod() != ERiprapWaveAttack::PILARCZYK) {
    // A method code outside the two known ones is named by its number and prints no coefficients,
    // since neither method's values would apply. The last branch is therefore reached by Pilarczyk
    // alone.
    lines.Paragraph("Method: " + KeywordCards::UnknownCodeText(attack.GetMethod()));
  } else {
    lines.Paragraph(Texts::kPilarczykSelected);
    lines.ResultLine(WaveAttackResults::kPilarczykCoeff, attack);
    lines.ResultLine(WaveAttackResults::kStabilityUpgrade, attack);
    lines.Input(kStabilityFactorInput, attack);
  }
}

void WriteCheckDamsDrop(RiprapLines& lines, ERiprapCheckDamsDrop& structure) {
  lines.Selector(Texts::kCheckDamsTypes, structure.GetSelType());
  // Any type other than a check dam is printed as a check drop, including a code outside the list,
  // which the selector line above then shows as unknown.
  if (structure.GetSelType() == ERiprapCheckDamsDrop::CHECK_DAM) {
    lines.Inputs(kCheckDamInputs, structure.CheckDams());
  } else {
    lines.Inputs(kCheckDropInputs, structure.CheckDrop());
  }
}

// The spur's orientation and top width stand among its inputs, as in the dialog.
void WriteBendway(RiprapLines& lines, ERiprapBendwaySpursWeirs& bendway) {
  lines.Selector(Texts::kBendwayTypes, bendway.GetSelType());
  if (bendway.GetSelType() == ERiprapBendwaySpursWeirs::WEIRS) {
    lines.Inputs(kBendwayWeirInputs, bendway.Weirs());
    // Weirs are finished with their list; every other type goes on to the spur lines below.
    return;
  }
  const EBendwaySpurs& spurs = bendway.Spurs();
  lines.Input(kBendwaySpurWidthInput, spurs);
  lines.Input(kBendwaySpurExpansionAngleInput, spurs);
  lines.ResultLine(BendwaySpurResults::kOrientation, spurs);
  lines.Input(kBendwaySpurPermeabilityInput, spurs);
  lines.Input(kBendwaySpurBankHeightInput, spurs);
  lines.ResultLine(BendwaySpurResults::kTopWidth, spurs);
}

}  // namespace

void WriteRiprapInputs(RiprapLines& body, ERiprapCalcs& riprap) {
  // The caller's object supplies the report and the unit system; the kind and the notes belong to
  // this one, so the caller's later result lines stay unaffected.
  RiprapLines lines(body.Report(), ValueKind::kEntered);
  // An input taken from the channel or the weir says beside its value what that source now
  // gives, where it gives another value.
  std::vector<std::pair<const void*, std::string>> takenNotes;
  for (const TakenValueDifference& difference : TakenValueDifferences(riprap)) {
    // Keyed by the address of the input's declaration, the same pointer that Input passes when it
    // looks for a note.
    takenNotes.emplace_back(difference.value->declaration, TakenValueNote(difference, body.IsSI()));
  }
  lines.NoteBeside(std::move(takenNotes));
  switch (riprap.GetStructureType()) {
    case ERiprapCalcs::REVETMENT:
      WriteBend(lines, riprap.Revetment());
      break;
    case ERiprapCalcs::PIER:
      WritePier(lines, riprap.Pier());
      break;
    case ERiprapCalcs::ABUTMENT:
      WriteAbutment(lines, riprap.Abutment());
      break;
    case ERiprapCalcs::SPUR:
      WriteBend(lines, riprap.Spur());
      break;
    case ERiprapCalcs::EMBANKMENT:
      WriteEmbankment(lines, riprap.Embankment());
      break;
    case ERiprapCalcs::CULVERT_APRON:
      WriteCulvertApron(lines, riprap.CulvertApron());
      break;
    case ERiprapCalcs::BOTTOMLESS_CULVERT:
      WriteBottomlessCulvert(lines, riprap.BottomlessCulvert());
      break;
    case ERiprapCalcs::WAVE_ATTACK:
      WriteWaveAttack(lines, riprap.WaveAttack());
      break;
    case ERiprapCalcs::CHECK_DAMS_DROP:
      WriteCheckDamsDrop(lines, riprap.CheckDamsDrop());
      break;
    case ERiprapCalcs::BENDWAY:
      WriteBendway(lines, riprap.Bendway());
      break;
    // An unknown structure type prints no inputs, and the notes gathered above go unused.
    default:
      break;
  }
}

}  // namespace Report
