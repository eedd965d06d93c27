#include "calcs/scour/ui/RegisterScourEditors.h"

// Empty until the area's first dialog or report section joins the program.
void RegisterScourEditors() {}
