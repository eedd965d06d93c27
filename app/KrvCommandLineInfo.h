// The program's command line: a project path, the S switch (save without asking at
// close), the batch switches "open_dlg" and "openrunsave", and the verification switch
// "Automation". Switches begin with "-" or "/"; a "/" argument that holds a further
// "/" is a path, not a switch.
#pragma once

#include <string>
#include <vector>

class CKrvCommandLineInfo {
 public:
  // Every argument after the program name, in order.
  void ParseCommandLine(const std::vector<std::string>& arguments);
  // One argument: a switch without its leading character, or a plain parameter.
  void ParseParam(const std::string& parameter, bool isSwitch);
  // Whether the run starts the program for the user, with its main window: no batch
  // switch and no verification switch.
  bool StartsInteractive() const;
  // The switches the parser knows, as typed after "-" or "/" in any letter case: first the
  // save switch, of which the first letter is enough, then the mode switches.
  static std::vector<std::string> Switches();

  bool m_saveWithoutAsking = false;
  bool m_batchOpenDialog = false;
  bool m_batchRunAll = false;
  bool m_automation = false;
  // The first plain parameter.
  std::string m_fileName;
  // Every plain parameter in command-line order.
  std::vector<std::string> m_parameters;
};

// What the batch switches take from the plain parameters.
struct BatchTokens {
  int calcIndex = 0;
  int dialogKind = 0;
  std::string path;
};

// "open_dlg" takes the index, the dialog kind and the path from the first three
// parameters (integers read as the C library's atoi does); "openrunsave" takes the
// last parameter as the path, made absolute. False when "open_dlg" has fewer than three
// parameters or "openrunsave" has none.
bool TakeBatchTokens(const CKrvCommandLineInfo& info, BatchTokens& tokens);

// A project path given on the command line, made absolute against the working folder
// at once, so that the project, its photographs and the recent files never depend on
// where the program was started. The folder's links are resolved, the file's own link
// is kept (a save goes through it). Empty stays empty.
std::string AbsoluteCommandLinePath(const std::string& path);
