// The commands that belong to each kind of analysis: adding one, and editing the
// current one, with their texts, in the order of the Calculators menu.
#pragma once

#include <vector>

struct AnalysisCommand {
  int typeId;
  int newCommand;        // adds an analysis of the kind
  int dataCommand;       // edits the current analysis of the kind
  const char* newText;   // the Calculators menu and the root's context menu
  const char* addText;   // the analyses' context menus
  const char* dataText;  // the first item of the kind's context menu
  const char* statusTip;
};

const std::vector<AnalysisCommand>& AnalysisCommands();
// The kind's commands; null for a type id that is no kind of the program.
const AnalysisCommand* FindAnalysisCommand(int typeId);
