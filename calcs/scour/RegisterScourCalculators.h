// The calculator kinds of bridge scour: the area's one registration of its
// factories, called from RegisterCalculatorTypes().
#pragma once

void RegisterScourCalculators();
