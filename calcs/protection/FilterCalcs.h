// The filter design of a riprap analysis: the base soil, the riprap on top and the
// granular and geotextile layers between them. Each item rests on another (its base);
// the set numbers the items, links them from the stored numbers, checks and computes
// them in a fixed order and keeps them in the FILTER block.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "calcs/protection/GeotextileCalcs.h"
#include "calcs/protection/GranularCalcs.h"

namespace RiprapCalcs::FilterCalcs {

class EFilterCalcs {
 public:
  EFilterCalcs();
  virtual ~EFilterCalcs() = default;
  // A copy builds new layers and links them from its own numbers, so that no link of
  // one set points into another.
  EFilterCalcs(const EFilterCalcs& other);
  EFilterCalcs& operator=(const EFilterCalcs& other);

  // Computes every item; the result is always false and no caller uses it.
  virtual bool ComputeData(const bool& quiet);
  bool Compute();
  // Links the items, then checks all of them; true only when every check passes.
  virtual bool CheckInput();

  // Resolves every base link from the base ids.
  void LinkLayers();
  // Numbers the items: riprap 0, the layers from the last to the first 1 ... n, the soil
  // n + 1.
  void RenumberItems();
  // Every item's base id becomes the number of the item it rests on.
  void StoreBaseIds();
  void SetWarned(bool warned);

  // The FILTER block; the reader starts after the FILTER line.
  bool WriteToFile(std::FILE* out) const;
  bool ReadFromFile(std::FILE* in);

  EGranularCalcs& Soil() { return m_soil; }
  const EGranularCalcs& Soil() const { return m_soil; }
  EGranularCalcs& Riprap() { return m_riprap; }
  const EGranularCalcs& Riprap() const { return m_riprap; }
  std::vector<std::unique_ptr<EFilterBaseCalcs>>& Layers() { return m_layers; }
  const std::vector<std::unique_ptr<EFilterBaseCalcs>>& Layers() const { return m_layers; }
  // Appends a layer (bottom of the list is the first) and returns it.
  EFilterBaseCalcs& AddLayer(int type);

  int m_selectedRiprapClass = 0;

 private:
  static const KeywordCards::CardTable<EFilterCalcs>& SetCards();
  void CopyFrom(const EFilterCalcs& other);
  // The item with the number among the layers, or the soil; null when none has it.
  EFilterBaseCalcs* FindLayer(int index);

  EGranularCalcs m_soil;
  EGranularCalcs m_riprap;
  std::vector<std::unique_ptr<EFilterBaseCalcs>> m_layers;
  // While the set is read: the layer count its FILTERSIZE card states (-1: none read) and the
  // card's line.
  int m_statedLayers = -1;
  int m_statedLayersLine = 0;
};

}  // namespace RiprapCalcs::FilterCalcs
