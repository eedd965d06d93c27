// The calculator kinds of rock and sediment gradation: the area's one registration of its
// factories, called from RegisterCalculatorTypes().
#pragma once

void RegisterGradationCalculators();
