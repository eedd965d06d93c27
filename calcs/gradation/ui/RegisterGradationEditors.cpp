#include "calcs/gradation/ui/RegisterGradationEditors.h"

// Empty until the area's first dialog or report section joins the program.
void RegisterGradationEditors() {}
