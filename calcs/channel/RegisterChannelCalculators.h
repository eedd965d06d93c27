// The calculator kinds of channels, weirs, curb and gutter, inlets: the area's one registration of
// its factories, called from RegisterCalculatorTypes().
#pragma once

void RegisterChannelCalculators();
