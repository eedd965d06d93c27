// Projects of many analyses for timing and for the shell's tests: the analyses of a set
// of test projects (every kind, with references between analyses) written over and
// over, each round with GUIDs of its own, so that a round's references find the
// round's own sources.
#pragma once

#include <string>

namespace LargeProject {

// The text of a project file of exactly `count` analyses. Reads the test projects
// through the registered calculator types, and leaves the open project empty.
std::string MakeProjectText(int count);

// Writes that text to the path; false when the file cannot be written.
bool WriteProject(const std::string& path, int count);

}  // namespace LargeProject
