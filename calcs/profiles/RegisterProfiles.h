// The criteria profiles' one registration: the project's profile store handed to the
// core, called from RegisterCalculatorTypes().
#pragma once

void RegisterProfiles();
