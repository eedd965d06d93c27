// The inputs a command waits for: the first needed one that is not entered yet, named as
// its field's label names it, and the note that says so beside the greyed command. The
// dialogs show the note; the reports print the same words.
#pragma once

#include <initializer_list>
#include <string>

namespace NeededInputs {

// An input a command needs: its name as its label shows it, its value, and whether the
// command needs it now.
struct NeededInput {
  const char* name;
  double value;
  bool needed = true;
};

// The name of the first needed input that is not above 0; empty when every one is.
std::string FirstMissingInput(std::initializer_list<NeededInput> inputs);

// "Waiting for: <input>"; empty for no input.
std::string WaitingForText(const std::string& input);

}  // namespace NeededInputs
