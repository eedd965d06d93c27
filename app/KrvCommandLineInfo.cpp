/*
 * Sorts the program's arguments into switches and plain parameters, and reads from them what a
 * batch run needs. ParseCommandLine decides which kind an argument is and strips the switch
 * character, then ParseParam records it; flags only get turned on, so the order of the switches
 * does not matter. Once parsing is done, TakeBatchTokens reads the flags and parameters and sends
 * paths through AbsoluteCommandLinePath.
 */
#include "app/KrvCommandLineInfo.h"

#include <filesystem>
#include <system_error>

#include "core/TextHelpers.h"

namespace {

// Any switch that begins with this letter (in either case) saves without asking at close.
constexpr char kSaveSwitch[] = "S";

// The switches that start a mode of their own; the batch modes save without asking.
struct ModeSwitch {
  const char* name;
  bool CKrvCommandLineInfo::*mode;
  bool saves;
};
const ModeSwitch kModeSwitches[] = {
    {"open_dlg", &CKrvCommandLineInfo::m_batchOpenDialog, true},
    {"openrunsave", &CKrvCommandLineInfo::m_batchRunAll, true},
    {"Automation", &CKrvCommandLineInfo::m_automation, false},
};

}  // namespace

void CKrvCommandLineInfo::ParseCommandLine(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    const bool dashed = !argument.empty() && argument[0] == '-';
    const bool slashed =
        !argument.empty() && argument[0] == '/' && argument.find('/', 1) == std::string::npos;
    if (dashed || slashed) {
      ParseParam(argument.substr(1), true);
    } else {
      ParseParam(argument, false);
    }
  }
}

void CKrvCommandLineInfo::ParseParam(const std::string& parameter, bool isSwitch) {
  if (!isSwitch) {
    // m_parameters is tested as well, so that an empty first parameter still counts as the first:
    // after "" and "a", m_fileName stays empty.
    if (m_fileName.empty() && m_parameters.empty()) {
      m_fileName = parameter;
    }
    m_parameters.push_back(parameter);
    return;
  }
  // substr(0, 1) of an empty text is empty rather than an error, so a lone "-" passes through
  // harmlessly.
  if (TextHelpers::EqualsNoCase(parameter.substr(0, 1), kSaveSwitch)) {
    m_saveWithoutAsking = true;
  }
  for (const ModeSwitch& mode : kModeSwitches) {
    if (TextHelpers::EqualsNoCase(parameter, mode.name)) {
      this->*mode.mode = true;
      // The "or" keeps an S given earlier: "Automation" has saves false and must not clear it.
      m_saveWithoutAsking = m_saveWithoutAsking || mode.saves;
    }
  }
}

std::vector<std::string> CKrvCommandLineInfo::Switches() {
  std::vector<std::string> names = {kSaveSwitch};
  for (const ModeSwitch& mode : kModeSwitches) {
    names.emplace_back(mode.name);
  }
  return names;
}

bool CKrvCommandLineInfo::StartsInteractive() const {
  return !m_automation && !m_batchOpenDialog && !m_batchRunAll;
}

bool TakeBatchTokens(const CKrvCommandLineInfo& info, BatchTokens& tokens) {
  const std::vector<std::string>& parameters = info.m_parameters;
  if (info.m_batchOpenDialog && parameters.size() >= 3) {
    tokens.calcIndex = TextHelpers::ParseLeadingInt(parameters[0]);
    tokens.dialogKind = TextHelpers::ParseLeadingInt(parameters[1]);
    tokens.path = AbsoluteCommandLinePath(parameters[2]);
    return true;
  }
  if (info.m_batchRunAll && !parameters.empty()) {
    tokens.path = AbsoluteCommandLinePath(parameters.back());
    return true;
  }
  return false;
}

std::string AbsoluteCommandLinePath(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, error);
  if (path.empty() || error) {
    return path;
  }
  // Only the folder has to exist, so a file not yet written is accepted. If the folder cannot be
  // resolved, the plain absolute path is returned.
  const fs::path folder = fs::canonical(absolute.parent_path(), error);
  return error ? absolute.string() : (folder / absolute.filename()).string();
}
