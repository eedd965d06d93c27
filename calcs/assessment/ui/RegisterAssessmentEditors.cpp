#include "calcs/assessment/ui/RegisterAssessmentEditors.h"

// Empty until the area's first dialog or report section joins the program.
void RegisterAssessmentEditors() {}
