// What the tests of the profile grids share: a grid's texts by row, its read-only cells,
// and records written out as their blocks for exact comparison.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcs/profiles/ReplacementProfile.h"
#include "tavikutil/GridCell.h"
#include "tavikutil/SpreadSheetTavik.h"
#include "tests/common/TestSupport.h"

namespace ProfileGridTest {

// The texts of the row's first `columns` cells.
inline std::vector<std::string> RowTexts(const CSpreadSheetTavik& grid, int row, int columns) {
  std::vector<std::string> texts;
  for (int column = 0; column < columns; ++column) {
    texts.push_back(grid.GetItemText(row, column));
  }
  return texts;
}

inline bool IsReadOnly(const CSpreadSheetTavik& grid, int row, int column) {
  return (grid.GetItemState(row, column) & GridState::kReadOnly) != 0;
}

// The record's block as its WriteToFile writes it.
template <typename Record>
std::string Written(const Record& record) {
  TestSupport::ScratchFile file;
  EXPECT_TRUE(record.WriteToFile(file.get()));
  return file.Contents();
}

// A replacement profile: sizes (in), cover and excavation depth (ft).
inline Profiles::EReplacementProfile ReplacementEntry(const std::string& name, int smallPipe,
                                                      double cover, int mannedEntry,
                                                      double excavation) {
  Profiles::EReplacementProfile entry;
  entry.m_name = name;
  entry.m_maxSmallPipeSize = smallPipe;
  entry.m_maxShallowCover = cover;
  entry.m_minManEntry = mannedEntry;
  entry.m_maxExcavationDepth = excavation;
  return entry;
}

}  // namespace ProfileGridTest
