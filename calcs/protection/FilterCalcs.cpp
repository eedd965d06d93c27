/*
 * Joins the items of a filter design in two ways: by pointer (m_base), which the calculations
 * follow, and by number (m_index, m_baseId), which a file and a copy rely on. LinkLayers turns
 * numbers into pointers after a read or a copy and before each check; StoreBaseIds turns pointers
 * back into numbers. Once layers have been added, removed or reordered and their links set,
 * RenumberItems and then StoreBaseIds have to run before the next check, copy or save, or the old
 * numbers decide the links.
 */
#include "calcs/protection/FilterCalcs.h"

#include <utility>

#include "core/BusyCursor.h"
#include "core/CardReadReport.h"
#include "core/CardTable.h"

namespace RiprapCalcs::FilterCalcs {

namespace {

// The type selects the cast, so GetType must name the item's real class. Copying through that
// class keeps fields such as a geotextile's opening size, which a copy of the base class would
// drop.
std::unique_ptr<EFilterBaseCalcs> CopyItem(const EFilterBaseCalcs& item) {
  std::unique_ptr<EFilterBaseCalcs> copy;
  if (item.GetType() == EFilterBaseCalcs::GEOTEXTILE) {
    copy = std::make_unique<EGeotextileCalcs>(static_cast<const EGeotextileCalcs&>(item));
  } else {
    copy = std::make_unique<EGranularCalcs>(static_cast<const EGranularCalcs&>(item));
  }
  // The copied link still points into the source set; LinkLayers finds the new one from the base
  // id.
  copy->m_base = nullptr;
  return copy;
}

// The soil's and the riprap's items bear their set's names: another name read is named as
// replaced, since a save writes the set's.
void NameFixedItem(EFilterBaseCalcs& item, const std::string& name) {
  const std::string read = item.GetName();
  // Taken and reset in one step, so that a later call cannot report the same card again.
  const int line = std::exchange(item.m_nameLine, 0);
  item.SetName(name);
  if (read != name && line > 0) {
    KeywordCards::ReportOnLine(line, "The card NAME holds \"" + read +
                                         "\": this item is always named \"" + name +
                                         "\", which replaces it.");
  }
}

}  // namespace

// An empty set starts numbered as RenumberItems would leave it: riprap 0 resting on soil 1. The
// riprap's link points at a member of this same object, so a memberwise copy would leave it on the
// source's soil.
EFilterCalcs::EFilterCalcs() {
  m_soil.SetName("Soil");
  m_soil.m_isSoil = true;
  m_soil.m_index = 1;
  m_riprap.SetName("Riprap");
  m_riprap.m_isRiprap = true;
  m_riprap.m_index = 0;
  m_riprap.m_baseId = 1;
  m_riprap.m_base = &m_soil;
}

EFilterCalcs::EFilterCalcs(const EFilterCalcs& other) {
  CopyFrom(other);
}

EFilterCalcs& EFilterCalcs::operator=(const EFilterCalcs& other) {
  // CopyFrom clears the layers before it reads the other set's, so copying a set onto itself would
  // lose them.
  if (this != &other) {
    CopyFrom(other);
  }
  return *this;
}

// Layers keep their order and numbers. Links changed in the source without StoreBaseIds are not
// carried over, since the copy is linked from the base ids.
void EFilterCalcs::CopyFrom(const EFilterCalcs& other) {
  m_soil = other.m_soil;
  m_riprap = other.m_riprap;
  m_soil.m_base = nullptr;
  m_riprap.m_base = nullptr;
  m_layers.clear();
  for (const auto& layer : other.m_layers) {
    m_layers.push_back(CopyItem(*layer));
  }
  m_selectedRiprapClass = other.m_selectedRiprapClass;
  LinkLayers();
}

// The reference stays valid while the list grows, because the list holds pointers to the layers.
// Number and base link are left to the caller or the reader.
EFilterBaseCalcs& EFilterCalcs::AddLayer(int type) {
  if (type == EFilterBaseCalcs::GEOTEXTILE) {
    m_layers.push_back(std::make_unique<EGeotextileCalcs>());
  } else {
    m_layers.push_back(std::make_unique<EGranularCalcs>());
  }
  return *m_layers.back();
}

// Layers come before the soil, and the first in the list wins if two share a number. The riprap is
// never found, as nothing rests on it.
EFilterBaseCalcs* EFilterCalcs::FindLayer(int index) {
  for (const auto& layer : m_layers) {
    if (layer->m_index == index) {
      return layer.get();
    }
  }
  return m_soil.m_index == index ? &m_soil : nullptr;
}

// With no layers the riprap rests on the soil whatever its base id says. An id that finds no item
// leaves the link as it was, which is null after a copy.
void EFilterCalcs::LinkLayers() {
  if (m_layers.empty()) {
    m_riprap.m_base = &m_soil;
  } else if (EFilterBaseCalcs* base = FindLayer(m_riprap.m_baseId)) {
    m_riprap.m_base = base;
  }
  for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
    int k = (*layer)->m_baseId;
    EFilterBaseCalcs* base = nullptr;
    for (const auto& candidate : m_layers) {
      if (candidate->m_index != k) {
        continue;
      }
      if (candidate.get() == layer->get()) {
        // An item never rests on itself: the next number is meant.
        ++k;
        continue;
      }
      base = candidate.get();
      break;
    }
    if (base == nullptr && m_soil.m_index == k) {
      base = &m_soil;
    }
    (*layer)->m_baseId = k;
    if (base != nullptr) {
      (*layer)->m_base = base;
    }
  }
}

// With two layers the last in the list becomes 1, the first 2 and the soil 3. Base ids still hold
// the old numbers until StoreBaseIds runs.
void EFilterCalcs::RenumberItems() {
  m_riprap.m_index = 0;
  int number = 1;
  for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
    (*layer)->m_index = number++;
  }
  m_soil.m_index = number;
}

// Reads through the links, so no item may still point at a layer that has been removed.
void EFilterCalcs::StoreBaseIds() {
  m_riprap.m_baseId = m_riprap.m_base != nullptr ? m_riprap.m_base->m_index : -1;
  for (const auto& layer : m_layers) {
    layer->m_baseId = layer->m_base != nullptr ? layer->m_base->m_index : -1;
  }
}

void EFilterCalcs::SetWarned(bool warned) {
  m_soil.m_warningShown = warned;
  m_riprap.m_warningShown = warned;
  for (const auto& layer : m_layers) {
    layer->m_warningShown = warned;
  }
}

bool EFilterCalcs::CheckInput() {
  LinkLayers();
  bool ok = m_soil.CheckInput();
  for (const auto& layer : m_layers) {
    // The check stands before ok so that it runs even after an earlier item has failed.
    ok = layer->CheckInput() && ok;
  }
  return m_riprap.CheckInput() && ok;
}

bool EFilterCalcs::ComputeData(const bool& quiet) {
  const BusyCursor::ScopedBusyCursor busy;
  // A geotextile can be computed several times in one run, in its own right and as a base; the
  // cleared flag lets its advice appear once per run.
  SetWarned(false);
  // Called for the links it resolves; its result is not used here.
  CheckInput();
  m_soil.ComputeData(quiet);
  for (const auto& layer : m_layers) {
    if (layer->GetType() == EFilterBaseCalcs::GRANULAR) {
      layer->ComputeData(quiet);
    }
  }
  // A geotextile on top of the layers is computed as well; the others are computed as
  // the base of the item above them.
  if (!m_layers.empty()) {
    m_layers.back()->ComputeData(quiet);
  }
  m_riprap.ComputeData(quiet);
  return false;
}

bool EFilterCalcs::Compute() {
  return ComputeData(false);
}

const KeywordCards::CardTable<EFilterCalcs>& EFilterCalcs::SetCards() {
  using namespace KeywordCards;
  using Set = EFilterCalcs;
  static const CardTable<Set> table(
      CardLayout{},
      {KeywordAlone<Set>({"SOIL",
                          [](Set& set, Card&, std::FILE* in) {
                            set.m_soil.ReadGranular(in);
                            NameFixedItem(set.m_soil, "Soil");
                            set.m_soil.m_isSoil = true;
                            return true;
                          },
                          [](const Set& set, const CardLayout&, std::FILE* out) {
                            const bool ok = WriteText("\nSOIL\n", out);
                            return set.m_soil.WriteGranular(out) && ok;
                          }}),
       KeywordAlone<Set>({"RIPRAP",
                          [](Set& set, Card&, std::FILE* in) {
                            // A riprap resting on item 1 is stored as 0 and becomes 1 again below,
                            // so the increment has to follow the read.
                            set.m_riprap.ReadGranular(in);
                            // The file holds the riprap's base id less one.
                            ++set.m_riprap.m_baseId;
                            NameFixedItem(set.m_riprap, "Riprap");
                            // The FINESOIL card subtracts the one only for an item with this flag.
                            set.m_riprap.m_isRiprap = true;
                            return true;
                          },
                          [](const Set& set, const CardLayout&, std::FILE* out) {
                            const bool ok = WriteText("\nRIPRAP\n", out);
                            return set.m_riprap.WriteGranular(out) && ok;
                          }}),
       // The count is written for older readers; the layers are read one block at a time. A count
       // that the layers read do not make is named once the set is read.
       {"FILTERSIZE",
        [](Set& set, Card& card, std::FILE*) {
          set.m_statedLayers = CardInt(card);
          set.m_statedLayersLine = CurrentCardLine();
          return true;
        },
        [](const Set& set, const CardLayout&, std::FILE* out) {
          // This card writes the layers too, in list order, which is why the GEOTEXTILE and
          // GRANULAR cards below have no writer. Their readers append, so the order survives a
          // save and a read.
          bool ok = WriteIntCard("FILTERSIZE", static_cast<int>(set.m_layers.size()), out);
          for (const auto& layer : set.m_layers) {
            if (layer->GetType() == EFilterBaseCalcs::GEOTEXTILE) {
              ok = static_cast<const EGeotextileCalcs&>(*layer).WriteGeotextile(out) && ok;
            } else {
              ok = static_cast<const EGranularCalcs&>(*layer).WriteGranular(out) && ok;
            }
          }
          return ok;
        }},
       KeywordAlone(Repeatable<Set>({"GEOTEXTILE",
                                     [](Set& set, Card&, std::FILE* in) {
                                       static_cast<EGeotextileCalcs&>(
                                           set.AddLayer(EFilterBaseCalcs::GEOTEXTILE))
                                           .ReadGeotextile(in);
                                       return true;
                                     },
                                     nullptr})),
       KeywordAlone(Repeatable<Set>({"GRANULAR",
                                     [](Set& set, Card&, std::FILE* in) {
                                       static_cast<EGranularCalcs&>(
                                           set.AddLayer(EFilterBaseCalcs::GRANULAR))
                                           .ReadGranular(in);
                                       return true;
                                     },
                                     nullptr}))});
  return table;
}

// The FILTERBASE part stores base ids, not links, so StoreBaseIds must have run after the last
// change of a link.
bool EFilterCalcs::WriteToFile(std::FILE* out) const {
  bool ok = KeywordCards::WriteText("\nFILTER\n", out);
  ok = SetCards().Write(*this, out) && ok;
  return KeywordCards::WriteText("\nENDFILTER\n", out) && ok;
}

bool EFilterCalcs::ReadFromFile(std::FILE* in) {
  // Forgets the count of an earlier read, so that a block without FILTERSIZE is not compared.
  // Layers read are appended, so the set should hold none at the start, or they enter the count
  // below.
  m_statedLayers = -1;
  if (!SetCards().Read(*this, in, "ENDFILTER")) {
    return false;
  }
  LinkLayers();
  // A save writes the count of the layers read.
  const int read = static_cast<int>(m_layers.size());
  if (m_statedLayers >= 0 && m_statedLayers != read) {
    KeywordCards::ReportOnLine(m_statedLayersLine,
                               "The card FILTERSIZE holds " + std::to_string(m_statedLayers) +
                                   ", but the layers read number " + std::to_string(read) +
                                   ": a save writes " + std::to_string(read) + ".");
  }
  return true;
}

}  // namespace RiprapCalcs::FilterCalcs
