// The size classes of a computed particle count as a table: each class's upper size
// bound, its count, the cumulative count and the cumulative percent finer, under a
// heading row of three-line titles.
#pragma once

#include "calcs/gradation/ParticleCountCalcs.h"
#include "kit/GridRowHelpers.h"

class CSpreadSheetTavik;

namespace WolmanCountDlg {

// Fills the whole grid from the count: sizes in mm when si is set, else in inches; the
// open top class (a bound of 100,000 in or more) reads "Larger". The class rows are
// read-only in the colour.
void FillParticleClassTable(CSpreadSheetTavik& grid,
                            const WolmanCountCalcs::ParticleCountCalcs::EParticleCountCalcs& count,
                            bool si, const GridColour& colour);

}  // namespace WolmanCountDlg
