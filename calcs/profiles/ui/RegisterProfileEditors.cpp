#include "calcs/profiles/ui/RegisterProfileEditors.h"

// Empty until the area's first dialog or report section joins the program.
void RegisterProfileEditors() {}
