// The calculator kinds of detention basins and the rational method: the area's one registration of
// its factories, called from RegisterCalculatorTypes().
#pragma once

void RegisterHydrologyCalculators();
