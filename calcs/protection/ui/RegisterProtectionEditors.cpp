#include "calcs/protection/ui/RegisterProtectionEditors.h"

// Empty until the area's first dialog or report section joins the program.
void RegisterProtectionEditors() {}
