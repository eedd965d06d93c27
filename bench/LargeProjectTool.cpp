// Writes a generated project of many analyses, for timing the program on it:
//   large_project_tool COUNT PATH
#include <cstdio>
#include <cstdlib>

#include "bench/LargeProject.h"
#include "core/CalculatorRegistry.h"

int main(int argc, char* argv[]) {
  if (argc != 3 || std::atoi(argv[1]) <= 0) {
    std::fprintf(stderr, "usage: large_project_tool COUNT PATH\n");
    return 2;
  }
  RegisterCalculatorTypes();
  if (!LargeProject::WriteProject(argv[2], std::atoi(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
