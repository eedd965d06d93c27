// The static state of the open project, shared by the project's source files only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/KorvaneProject.h"
#include "core/ProjectCalcIndex.h"

namespace KorvaneProject {

// The project's own series. It is flagged as such from the start, so that its block
// is written the same way whether or not it was read from a file: a project written,
// read and written again gives the same bytes.
std::unique_ptr<XYSeries::EXYSeries> NewProjectSeries();

struct ProjectState {
  int currentIndex = -1;
  bool units = false;
  bool fileKnown = false;
  bool readWithProblems = false;
  std::vector<std::unique_ptr<ZovCalcs::EZovCalcs>> calcs;
  EProjectCalcIndex index;
  // List changes inside a ListChangeBatch tell the listener once, when the batch ends.
  int batchDepth = 0;
  bool batchChangedList = false;
  std::string name;
  std::string path;
  std::string previousPath;
  std::string notes;
  std::string designer;
  std::string title;
  OleDate::Date date = OleDate::Now();
  // Held by pointer: the series' assignment keeps some of the target's flags, so a
  // fresh series is a new object.
  std::unique_ptr<XYSeries::EXYSeries> series = NewProjectSeries();
  bool seriesBlockRead = false;
  bool pavrelProject = false;
  std::string mainWindowTitle = "Korvane";
  std::string savedText;
};

ProjectState& State();
ProjectListener& Listener();

}  // namespace KorvaneProject
