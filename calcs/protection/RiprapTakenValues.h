// The inputs of a riprap structure that take their values from the analysis's channel (the
// embankment's from its weir, its discharge from either). A value is taken into an empty
// input, or into every one by the transfer button, and then stays as taken; where it
// differs from what its source, a channel or weir analysis of the project, now gives, or
// the source no longer gives one (it fails, its shape lacks the quantity, it was deleted),
// the dialog, the report and a batch run say so, each in the same words.
#pragma once

#include <string>
#include <vector>

#include "calcs/protection/RiprapCalcs.h"
#include "calcs/protection/RiprapStructureValues.h"
#include "core/DisplayUnit.h"

namespace RiprapCalcs {

enum class TakenSource { kChannel, kWeir };

// What the channel and the weir give, U.S. customary units; a source that gives nothing
// (none chosen, or its compute fails) is not given.
struct SourceValues {
  // Whether a project channel (weir) is the source, or was until it was deleted: only a
  // value taken from another analysis is compared with what its source gives.
  bool channelFromProject = false;
  bool weirFromProject = false;
  // Why the project channel (weir) no longer gives anything: it was deleted, or its position
  // names none; empty otherwise.
  std::string channelGone;
  std::string weirGone;
  bool channelGiven = false;
  // Whether the channel's shape has a bottom width, a pipe diameter: the fields of another
  // shape hold what an earlier shape left.
  bool hasBottomWidth = false;
  bool hasPipeDiameter = false;
  double flow = 0.0;
  double depth = 0.0;
  double velocity = 0.0;
  double topWidth = 0.0;
  double area = 0.0;
  double bottomWidth = 0.0;
  double pipeDiameter = 0.0;
  bool weirGiven = false;
  // Whether the weir has a crest length: a V-notch gives neither a length nor a coefficient
  // of the embankment's equation.
  bool weirHasCrest = false;
  double weirFlow = 0.0;
  double weirLength = 0.0;
  double weirCoeff = 0.0;
};

// A taken input that differs from what its source now gives, or whose source no longer
// gives a value for it (its compute fails, its shape lacks the quantity, it was deleted).
struct TakenValueDifference {
  std::string caption;  // as the dialog's row names it: "Local Depth of Flow"
  // The structure value that the input's grid row edits, by which the dialog finds the row.
  const StructureValue* value;
  DisplayUnit unit;
  TakenSource source;
  double taken;        // what the input holds
  double given;        // what the source now gives; 0 when it gives none
  bool noLongerGiven;  // the source gives no value for the input
  // Why, where the source says more than that it gives none: "a V-notch has no crest".
  std::string reason = std::string();
};

// The text of the transfer button of each source.
inline constexpr const char* kChannelTransferText = "Transfer Values From Channel Calculator";
inline constexpr const char* kWeirTransferText = "Transfer Values From Weir Calculator";

// The values handed down to the chosen structure as they stand (after the analysis's last
// transfer): what the dialog takes.
SourceValues HandedSourceValues(const ERiprapCalcs& riprap);
// What the analysis's project channel and weir give now, computed on copies, quietly; the
// own channel and weir give nothing here.
SourceValues PresentSourceValues(const ERiprapCalcs& riprap);

// Takes the source's values into the chosen structure's inputs of that source: into every
// one (overwrite) or only into inputs of 0 or less, and only values that the source gives
// (above 0, of its present shape), recording each as taken. The embankment's discharge
// remembers the source it was taken from; a transfer (overwrite) leaves a deleted source
// behind. True when one was taken.
bool TakeSourceValues(ERiprapCalcs& riprap, const SourceValues& values, TakenSource source,
                      bool overwrite);

// Takes what the chosen structure takes of its sources, into every input (overwrite: the
// channel's transfer button) or into the empty ones: the embankment its weir's values (its
// channel's flow only by the transfer button), the culvert apron its channel's with the flow
// type following the channel whenever a value is taken, the others their channel's.
void TakeChannelValues(ERiprapCalcs& riprap, bool overwrite);
// What the dialog does as it opens, and a batch run and the report before they compute, so
// that the three agree: the channel and the weir handed down afresh from the analysis's
// sources, then their values taken into the empty inputs.
void TakeSourcesAsOpened(ERiprapCalcs& riprap);

// An input of a structure that takes a source's value.
struct TakenInputDeclaration {
  int type;                     // the structure's
  const StructureValue* value;  // the value its grid row edits
  TakenSource source;
  std::string record;  // the card that records whether its value was taken
};
// Every one, in the order of the structures' grids (the embankment's discharge once for each
// source).
std::vector<TakenInputDeclaration> TakenInputDeclarations();

// The cards by which a structure records whether the value of each input that takes a
// source's value was taken or typed, each once, in the structures' order.
std::vector<std::string> TakenRecordCards();

// The value was typed into the chosen structure's input: where the input takes a source's
// value, the structure records that this one was typed.
void ValueTyped(ERiprapCalcs& riprap, const StructureValue& value);

// The chosen structure's inputs, as its choices use them, that hold a value other than
// what their project source now gives, or whose project source no longer gives one; none
// while an input is empty or holds a value that was typed (as the structure records it; in
// a file that does not say, one it held before anything was entered), or its source is the
// analysis's own or none.
std::vector<TakenValueDifference> TakenValueDifferences(const ERiprapCalcs& riprap);

// "the channel now gives 1.846 ft; Transfer Values From Channel Calculator takes it", the
// value as the input's row shows it, in SI units when si is set; "the channel no longer gives
// a value", with its reason where there is one.
std::string TakenValueNote(const TakenValueDifference& difference, bool si);
// The message that names every difference, in the project's units; empty when there is
// none.
std::string TakenValuesMessage(const std::vector<TakenValueDifference>& differences);

}  // namespace RiprapCalcs
