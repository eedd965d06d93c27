// The calculator kinds of channel linings and riprap: the area's one registration of its
// factories, called from RegisterCalculatorTypes().
#pragma once

void RegisterProtectionCalculators();
