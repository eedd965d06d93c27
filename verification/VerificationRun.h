// The verification run: every suite compiled into the program, with the CxxTest
// text output on standard output.
#pragma once

// Runs all suites; 0 when every assertion held and every listed suite ran.
int RunVerification();
