// The calculator kinds of culvert assessment: the area's one registration of its
// factories, called from RegisterCalculatorTypes().
#pragma once

void RegisterAssessmentCalculators();
