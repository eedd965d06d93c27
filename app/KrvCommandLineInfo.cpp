#include "app/KrvCommandLineInfo.h"

#include <filesystem>
#include <system_error>

#include "core/TextHelpers.h"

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
    if (m_fileName.empty() && m_parameters.empty()) {
      m_fileName = parameter;
    }
    m_parameters.push_back(parameter);
    return;
  }
  if (!parameter.empty() && (parameter[0] == 'S' || parameter[0] == 's')) {
    m_saveWithoutAsking = true;
  }
  if (TextHelpers::EqualsNoCase(parameter, "open_dlg")) {
    m_saveWithoutAsking = true;
    m_batchOpenDialog = true;
  } else if (TextHelpers::EqualsNoCase(parameter, "openrunsave")) {
    m_saveWithoutAsking = true;
    m_batchRunAll = true;
  } else if (TextHelpers::EqualsNoCase(parameter, "Automation")) {
    m_automation = true;
  }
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
  const fs::path folder = fs::canonical(absolute.parent_path(), error);
  return error ? absolute.string() : (folder / absolute.filename()).string();
}
