/*
 * Owns a basin's outflow structures and adds up their discharges into one curve over the basin's
 * elevations. Known-discharge structures can hold their own copy of those elevations, filled from
 * the shared series before the sum needs it. The card table reads and writes the whole set: its
 * CALCS card hands a run of lines to the structure reader, where each new structure reads its own
 * block. A current index marks the selected structure and is checked against the list when asked
 * for.
 */
#include "calcs/hydrology/DischargeData.h"

#include <algorithm>
#include <string>

#include "calcs/hydrology/HydrologyRanges.h"
#include "calcs/hydrology/KnownDischarge.h"
#include "calcs/hydrology/Outlet.h"
#include "calcs/hydrology/Riser.h"
#include "calcs/hydrology/StandPipe.h"
#include "calcs/hydrology/WeirDischargeCalcs.h"
#include "core/KeywordTables.h"
#include "core/TextHelpers.h"

namespace DischargeCalcs {
namespace {

// Codes of the discharge-data keyword table, in its order.
enum DischargeDataCode : unsigned {
  kCalcs,
  kDataBaseElev,
  kXYElev,
  kXYDischarge,
  kKnown,
  kWeir,
  kOutletBlock,
  kStandPipeBlock,
  kRiserBlock,
  kEndDischargeData,
};
// The codes count up from 0, so the last is 9 and the table's code for other keywords must be 10.
// A keyword added on one side only stops the build.
static_assert(kEndDischargeData + 1 == KeywordTables::kDischargeDataKeywordOtherCode,
              "the codes follow the discharge-data keyword table");

// A structure with its defaults for a block keyword's code; null for other codes.
std::unique_ptr<EDischargeCalc> MakeStructure(unsigned code) {
  switch (code) {
    case kKnown:
      return std::make_unique<EKnownDischarge>();
    case kWeir:
      return std::make_unique<EWeirDischargeCalcs>();
    case kOutletBlock:
      return std::make_unique<EOutlet>();
    case kStandPipeBlock:
      return std::make_unique<EStandPipe>();
    case kRiserBlock:
      return std::make_unique<ERiser>();
    default:
      return nullptr;
  }
}

EKnownDischarge* AsKnownDischarge(EDischargeCalc* calc) {
  return calc != nullptr && calc->m_dischargeType == kKnownDischarge
             ? dynamic_cast<EKnownDischarge*>(calc)
             : nullptr;
}

}  // namespace

EDischargeData::EDischargeData() {
  m_xyDischarge.SetName("Discharge");
  m_xyDischarge.SetXName("Number");
  m_xyDischarge.SetXUnits("ft");
  m_xyDischarge.SetXConvert("m");
  m_xyDischarge.SetYName("Discharge");
  m_xyDischarge.SetYUnits("cfs");
  m_xyDischarge.SetYConvert("cms");
  m_xyDischarge.SetIncremental(false);
  m_xyDischarge.SetMin(2);
  m_xyDischarge.SetEnableMin(true);
  m_xyDischarge.SetEnableMax(false);
  m_xyDischarge.SetEnableX(false);
}

// The list holds unique pointers and can't be copied member by member, so the assignment does the
// work, cloning each structure into a list that is still empty here.
EDischargeData::EDischargeData(const EDischargeData& other)
    : m_xyElevation(other.m_xyElevation), m_xyDischarge(other.m_xyDischarge) {
  *this = other;
}

EDischargeData& EDischargeData::operator=(const EDischargeData& other) {
  if (this == &other) {
    return *this;
  }
  m_xyElevation = other.m_xyElevation;
  m_xyDischarge = other.m_xyDischarge;
  m_baseElevation = other.m_baseElevation;
  // Clones keep the two sets independent. They go in through AppendCalc, so the last one becomes
  // current whatever the other set had selected.
  m_calcs.clear();
  for (const auto& calc : other.m_calcs) {
    AppendCalc(calc->Clone());
  }
  return *this;
}

int EDischargeData::GetDischargeType(int index) const {
  const EDischargeCalc* calc = GetCalc(index);
  return calc != nullptr ? calc->m_dischargeType : -1;
}

EDischargeCalc* EDischargeData::GetCalc(int index) const {
  return index >= 0 && index < GetNumCalcs() ? m_calcs[index].get() : nullptr;
}

int EDischargeData::GetCurrentIndex() {
  // RemoveCalc leaves the index alone, so a stale one is caught here: with the last of three
  // structures selected, a removal leaves index 2 in a list of two, and the selection becomes -1,
  // none.
  if (m_currentIndex >= GetNumCalcs()) {
    m_currentIndex = -1;
  }
  return m_currentIndex;
}

// An index of -1 clears the selection; one outside the list leaves it as it was.
void EDischargeData::SetCurrentIndex(int index) {
  if (index >= -1 && index < GetNumCalcs()) {
    m_currentIndex = index;
  }
}

EDischargeCalc* EDischargeData::GetCurrentCalc() {
  return GetCalc(GetCurrentIndex());
}

int EDischargeData::AppendCalc(std::unique_ptr<EDischargeCalc> calc) {
  m_calcs.push_back(std::move(calc));
  m_currentIndex = GetNumCalcs() - 1;
  return m_currentIndex;
}

int EDischargeData::AddStandPipe() {
  return AppendCalc(std::make_unique<EStandPipe>());
}

int EDischargeData::AddRiser() {
  return AppendCalc(std::make_unique<ERiser>());
}

// Later structures move down by one. If the first is current and is removed, index 0 then selects
// the structure that followed it.
void EDischargeData::RemoveCalc(int index) {
  if (index >= 0 && index < GetNumCalcs()) {
    m_calcs.erase(m_calcs.begin() + index);
  }
}

void EDischargeData::RemoveCurrentCalc() {
  if (m_currentIndex >= 0) {
    RemoveCalc(m_currentIndex);
  }
}

// Reaches only the structures already in the list; one appended later keeps the base elevation it
// came with until the next call.
void EDischargeData::SetBaseElevation(double baseElevation) {
  m_baseElevation = baseElevation;
  for (const auto& calc : m_calcs) {
    calc->m_baseElevation = baseElevation;
  }
}

// False when the index is outside the list or belongs to another kind. The elevations are the y
// values of the storage series and become the x values of the discharge table, which is first
// given the same number of points.
bool EDischargeData::CopyStorageElevations(int index) {
  EKnownDischarge* known = AsKnownDischarge(GetCalc(index));
  if (known == nullptr) {
    return false;
  }
  known->m_xyStorageElevation = m_xyElevation;
  known->m_numPoints = m_xyElevation.GetNumPoints();
  known->m_xyKnownDischarge.SetNumPoints(known->m_numPoints);
  for (int k = 0; k < known->m_numPoints; ++k) {
    known->m_xyKnownDischarge.SetXValue(k, m_xyElevation.GetYValue(k));
  }
  return true;
}

// Refreshes copies already taken, which ComputeDischargeCurve doesn't do, as it fills only
// undefined ones. A change of the basin's elevations therefore needs this call.
bool EDischargeData::UpdateStorageElevations() {
  for (int i = 0; i < GetNumCalcs(); ++i) {
    const EKnownDischarge* known = AsKnownDischarge(GetCalc(i));
    if (known != nullptr && known->m_useStorageElevations) {
      CopyStorageElevations(i);
    }
  }
  return true;
}

bool EDischargeData::SetupKnownDischarges() {
  for (const auto& calc : m_calcs) {
    EKnownDischarge* known = AsKnownDischarge(calc.get());
    if (known == nullptr) {
      continue;
    }
    XYSeries::EXYSeries& table = known->m_xyKnownDischarge;
    // The elevations keep the table's own "ft": the storage elevation series carries
    // no unit label, and taking its empty one would show them unconverted in SI and
    // drop the label from the file.
    if (known->m_useStorageElevations) {
      // The elevations come from the structure's own copy, not from m_xyElevation, so that copy
      // has to be current before this runs.
      const XYSeries::EXYSeries& storage = known->m_xyStorageElevation;
      std::vector<double> elevations(storage.GetYSize());
      storage.GetYValues(elevations);
      table.SetXValues(elevations);
    }
  }
  return true;
}

// Stops at the first structure that fails, so a single call shows one warning at most.
bool EDischargeData::Validate() const {
  for (const auto& calc : m_calcs) {
    if (!calc->Validate()) {
      return false;
    }
  }
  return true;
}

std::string EDischargeData::ChoiceOutOfList() const {
  for (const auto& calc : m_calcs) {
    if (std::string message = calc->ChoiceOutOfList(); !message.empty()) {
      return message;
    }
  }
  return std::string();
}

std::string EDischargeData::InputProblem() const {
  for (const auto& calc : m_calcs) {
    if (std::string problem = calc->InputProblem(); !problem.empty()) {
      return problem;
    }
  }
  return std::string();
}

// At each elevation E_i (ft) of the basin: Q_i = sum over the structures of their
// discharge at E_i (cfs), in list order.
bool EDischargeData::ComputeDischargeCurve(bool /*quiet*/) {
  m_xyDischarge.Clear();
  const int count = std::min(m_xyElevation.GetNumPoints(), m_xyElevation.GetYSize());
  for (int i = 0; i < count; ++i) {
    const double elevation = m_xyElevation.GetYValue(i);
    double discharge = 0.0;
    for (int s = 0; s < GetNumCalcs(); ++s) {
      const EKnownDischarge* known = AsKnownDischarge(GetCalc(s));
      if (known != nullptr && known->m_useStorageElevations &&
          !known->m_xyStorageElevation.IsDefined()) {
        CopyStorageElevations(s);
      }
      discharge += m_calcs[s]->GetDischarge(elevation);
    }
    // Points are matched by position: x is 0 throughout, and point i belongs to elevation i. Two
    // structures that give 3 and 4.5 cfs there make 7.5.
    m_xyDischarge.AddPoint(0.0, discharge, "");
  }
  return true;
}

const KeywordCards::CardTable<EDischargeData>& EDischargeData::Cards() {
  using namespace KeywordCards;
  using Data = EDischargeData;
  static const CardTable<Data> table = [] {
    std::vector<CardField<Data>> fields = {
        // The basin gives the set its base at every compute: the note says so.
        [] {
          CardField<Data> field = RealCard("BASEELEV", &Data::m_baseElevation);
          field.noteRange = [](const Data& data) {
            ValueRanges::NoteDerivedOutOfRange("BASEELEV", HydrologyRanges::kBaseElevation,
                                               data.m_baseElevation,
                                               "at the next compute the basin's base elevation");
          };
          return field;
        }(),
        // Each CALCS card announces the structures so far; the lines beyond those already
        // taken are a run of structure blocks.
        {"CALCS",
         [](Data& data, Card& card, std::FILE* in) {
           int count = 0;
           if (!CardCount(card, kMaxCardCount, count)) {
             return false;
           }
           if (count <= data.m_runLinesTaken) {
             return true;
           }
           // After CALCS 2, a later CALCS 5 takes 5 - 2 = 3 more lines, while a repeated CALCS 2
           // takes none.
           const int run = count - data.m_runLinesTaken;
           data.m_runLinesTaken = count;
           return data.ReadStructureRun(run, in);
         },
         [](const Data& data, const CardLayout& layout, std::FILE* out) {
           bool ok =
               WriteLaidOutCard(layout, "CALCS", TextHelpers::IntToText(data.GetNumCalcs()), out);
           for (const auto& calc : data.m_calcs) {
             // The write stands before the && so that one failure doesn't skip the structures
             // after it.
             ok = calc->WriteToFile(out) && ok;
           }
           return ok;
         }},
        ObjectCard("XYELEV", &Data::m_xyElevation, &XYSeries::EXYSeries::WriteToFile,
                   &XYSeries::EXYSeries::ReadFromFile),
        ObjectCard("XYDISCHARGE", &Data::m_xyDischarge, &XYSeries::EXYSeries::WriteToFile,
                   &XYSeries::EXYSeries::ReadFromFile),
        // The block holds nothing else.
        OtherCards<Data>([](Data&, Card&, std::FILE*) { return false; })};
    // A structure's keyword outside a run is passed over.
    for (int kind = kKnownDischarge; kind <= kRiser; ++kind) {
      fields.push_back(KeywordAlone(Repeatable<Data>(
          {DischargeBlockKeyword(kind), [](Data&, Card&, std::FILE*) { return true; }, nullptr})));
    }
    return CardTable<Data>(CardLayout{}, std::move(fields));
  }();
  return table;
}

bool EDischargeData::WriteToFile(std::FILE* out) const {
  return Cards().WriteBlock(*this, "", "DISCHARGE", "ENDDISCHARGEDATA", out);
}

bool EDischargeData::ReadFromFile(std::FILE* in) {
  // The count belongs to one reading. Left over from an earlier one, it would make a CALCS card
  // with the same number take no structures.
  m_runLinesTaken = 0;
  const bool complete = Cards().Read(*this, in, "ENDDISCHARGEDATA");
  Cards().NoteValuesOutOfRange(*this);
  return complete;
}

// Each line of the run that opens a structure block makes that structure, which reads
// its block and joins the list with what its reader found; other lines are used up, and a
// card among them is named.
bool EDischargeData::ReadStructureRun(int lines, std::FILE* in) {
  KeywordCards::Card card;
  // Only opening lines, blank lines and stray cards count towards the run; the lines inside a
  // block are used up by the structure's own reader.
  for (int taken = 0; taken < lines; ++taken) {
    if (!KeywordCards::ReadCard(in, card)) {
      return false;
    }
    std::unique_ptr<EDischargeCalc> calc =
        MakeStructure(KeywordTables::MapDischargeDataKeyword(card.keyword));
    if (calc != nullptr) {
      // The structure's keyword opens its block alone on its line.
      KeywordCards::NoteTextAfterKeyword(card);
      const bool complete = calc->ReadFromFile(in);
      // Joins the list before the result is tested, so an incomplete block still leaves its
      // structure there. The push bypasses AppendCalc, so reading doesn't move the selection.
      m_calcs.push_back(std::move(calc));
      if (!complete) {
        return false;
      }
    } else if (!card.keyword.empty()) {
      KeywordCards::ReportCardProblem(KeywordCards::UnknownCardProblem(card.keyword));
    }
  }
  return true;
}

}  // namespace DischargeCalcs
