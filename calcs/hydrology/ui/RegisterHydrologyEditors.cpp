#include "calcs/hydrology/ui/RegisterHydrologyEditors.h"

// Empty until the area's first dialog or report section joins the program.
void RegisterHydrologyEditors() {}
