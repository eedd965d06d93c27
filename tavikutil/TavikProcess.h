// The application path that the program hands the library at start-up, and the
// starting of other programs (help viewer, map viewer). Programs are started with an
// argument list, never through a shell.
#pragma once

#include <string>
#include <vector>

// The program's own folder, ending with "/"; other files are found by appending names.
void xgSetApplicationPath(const char* folder);
const std::string& xgGetApplicationPath();

// Starts the program with the arguments, in the working folder when one is given (else
// in the current one). With minimise set the application's main window is minimised.
// With noWait the call returns at once; otherwise it waits for the program to end and
// stores its exit code (-1 for a program that crashed) when exitCode is given.
// Returns 1 when the program was started, 0 when it could not be (the exit code is
// then left as it was).
int xgLaunchProcess(const std::string& program, const std::vector<std::string>& arguments,
                    const char* workingFolder, int minimise, int noWait, int* exitCode);
