// The report dialog and the Create Report command. The command asks for the report's
// file first; the dialog then picks the analyses (in project order), the document
// format and whether the profile data is appended, and OK writes the report and opens
// it in the viewer. Writing a report never changes the project.
#pragma once

#include <string>
#include <vector>

#include "core/ZovCalcs.h"
#include "report/ReportEngine.h"
#include "tavikutil/DialogTavik.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Report {

class CDlgReportGenerator : public CDialogTavik {
  Q_OBJECT
 public:
  // Control ids.
  static constexpr int kAnalysisListId = 1084;
  static constexpr int kFormatId = 1069;
  static constexpr int kFileNameId = 1000;
  static constexpr int kBrowseId = 1099;
  static constexpr int kIncludeProfileId = 1125;

  // The dialog for the report file chosen before it opens.
  explicit CDlgReportGenerator(const std::string& fullPath, QWidget* parent = nullptr);

  const std::string& GetFullPath() const { return m_fullPath; }
  ReportFormat GetFormat() const { return m_format; }

 protected:
  void OnInitDialog() override;
  // Writes the report of the selected analyses; stays open only when none is selected.
  void accept() override;

 private:
  void OnBrowse();
  void OnSelChangeFormat(int index);
  // The analyses of the selected rows, in project order.
  std::vector<const ZovCalcs::EZovCalcs*> SelectedAnalyses() const;

  QListWidget* m_analysisList;
  QComboBox* m_formatBox;
  QLineEdit* m_fileNameBox;
  QPushButton* m_browseButton;
  QCheckBox* m_profileCheck;
  ReportFormat m_format = ReportFormat::kRtf;
  std::string m_fullPath;
};

// The save-file dialog of the report's file, proposing the path (a name alone proposes
// it in the dialog's folder), offering the filter; empty when it was cancelled.
std::string ChooseReportFile(QWidget* parent, const std::string& proposedPath,
                             const QString& filter);

// The Create Report command: the report's file, then the report dialog.
void RunReportGenerator(QWidget* parent);

}  // namespace Report
