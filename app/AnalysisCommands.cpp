/*
 * Keeps one table that ties analysis type ids to their command ids and texts, and finds a row by
 * type id. The search walks the same table that is handed out whole, so a new row is found without
 * a second change.
 */
#include "app/AnalysisCommands.h"

#include "app/CommandIds.h"
#include "core/ZovCalcs.h"

// The table is built on the first call and is const from then on, so references to it and pointers
// to its rows stay valid until the program ends.
const std::vector<AnalysisCommand>& AnalysisCommands() {
  using namespace CommandId;
  // Rows fill AnalysisCommand by position. The three numbers share one type and the four texts
  // another, so two swapped values would still compile: in the first row kNewChannel must come
  // before kChannelData, or adding and editing would change places. The ampersand marks the
  // mnemonic letter. Those of the newText column (C, L, W, G, R, D, I, S, H, U, B, Z) all differ,
  // so each picks one item in a menu that lists them together; a new row needs a free letter.
  static const std::vector<AnalysisCommand> commands = {
      {ZovCalcs::CHANNEL, kNewChannel, kChannelData, "New &Channel Analysis...",
       "Add Channel Analysis", "&Channel Data", "Add a channel analysis to the project"},
      {ZovCalcs::LINING, kNewLining, kLiningData, "New Channel &Lining Design Analysis...",
       "Add Channel Lining Design Analysis", "Channel &Lining Design Data",
       "Add a channel lining design to the project"},
      {ZovCalcs::WEIR, kNewWeir, kWeirData, "New &Weir Analysis...", "Add Weir Analysis",
       "&Weir Data", "Add a weir analysis to the project"},
      {ZovCalcs::CURB, kNewCurb, kCurbData, "New Curb and &Gutter Analysis...",
       "Add Curb and Gutter Analysis", "Curb and &Gutter Data",
       "Add a curb and gutter analysis to the project"},
      {ZovCalcs::RATIONAL, kNewRational, kRationalData, "New &Rational Method Analysis...",
       "Add Rational Method Analysis", "Rational &Method Data",
       "Add a rational method analysis to the project"},
      {ZovCalcs::DETENTION, kNewDetention, kDetentionData, "New &Detention Basin Analysis...",
       "Add Detention Basin Analysis", "Detention &Basin Data",
       "Add a detention basin analysis to the project"},
      {ZovCalcs::RIPRAP, kNewRiprap, kRiprapData, "New R&iprap Analysis...", "Add Riprap Analysis",
       "R&iprap Data", "Add a riprap analysis to the project"},
      {ZovCalcs::WOLMANCOUNT, kNewGradation, kGradationData,
       "New Rock/&Sediment Gradation Analysis...", "Add Rock/Sediment Gradation Analysis",
       "Rock/&Sediment Gradation", "Add a rock or sediment gradation to the project"},
      {ZovCalcs::DITCHINLET, kNewDitchInlet, kDitchInletData, "New Median/Ditc&h Drop-Inlet...",
       "Add Median/Ditch Drop-Inlet", "Median/Ditch Drop-&Inlet",
       "Add a median or ditch drop inlet to the project"},
      {ZovCalcs::CULVERTASSESSMENT, kNewCulvertAssessment, kCulvertAssessmentData,
       "New C&ulvert Assessment...", "Add Culvert Assessment", "Culvert A&ssessment",
       "Add a culvert assessment to the project"},
      {ZovCalcs::BRIDGESCOUR, kNewBridgeScour, kBridgeScourData, "New &Bridge Scour Assessment...",
       "Add Bridge Scour Assessment", "&Bridge Scour Assessment...",
       "Add a bridge scour assessment to the project"},
      {ZovCalcs::NOSLOPE, kNewNoSlopeInlet, kNoSlopeInletData,
       "New Hori&zontal Grade Inlet Analysis", "Add Horizontal Grade Inlet Analysis",
       "Hori&zontal Grade Inlet", "Add a horizontal-grade inlet analysis to the project"},
  };
  return commands;
}

// The result points into the shared table: the caller may keep it but must not delete it. No type
// id has two rows, so the first match is the only one.
const AnalysisCommand* FindAnalysisCommand(int typeId) {
  for (const AnalysisCommand& command : AnalysisCommands()) {
    if (command.typeId == typeId) {
      return &command;
    }
  }
  return nullptr;
}
