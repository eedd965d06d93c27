/*
 * Builds the report dialog, fills it from the project and, on OK, hands the chosen analyses to
 * WriteReport. RunReportGenerator asks for the file before the dialog exists, so the dialog starts
 * with a path, which Browse can replace later. List rows stand for project indices: OnInitDialog
 * fills them in that order and SelectedAnalyses turns them back into analyses. The format and full
 * path live in members, while the file name box shows only the path's last part.
 */
#include "report/ui/ReportGeneratorDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "core/BusyCursor.h"
#include "core/KorvaneProject.h"
#include "core/MessageReporter.h"
#include "kit/DialogButtons.h"
#include "kit/DocumentViewer.h"
#include "kit/ProjectFileDialogs.h"
#include "report/ReportGenerator.h"
#include "tavikutil/ControlId.h"

namespace Report {

namespace {

using KorvaneProject::EKorvaneProject;

const QString kFileDialogTitle = QStringLiteral("Hydraulic Report Filename and Directory");

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.c_str());
}

std::string FileNamePart(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// The filter of the "..." dialog for the chosen format.
QString FormatFilter(ReportFormat format) {
  return format == ReportFormat::kPdf ? QStringLiteral("Portable Document Format (*.pdf *.PDF)")
                                      : QStringLiteral("Rich Text Format (*.rtf *.RTF)");
}

}  // namespace

// Only makes, numbers and lays out the widgets; OnInitDialog fills them.
CDlgReportGenerator::CDlgReportGenerator(const std::string& fullPath, QWidget* parent)
    : CDialogTavik(211, parent),
      m_analysisList(new QListWidget(this)),
      m_formatBox(new QComboBox(this)),
      m_fileNameBox(new QLineEdit(this)),
      m_browseButton(new QPushButton(QStringLiteral("..."), this)),
      m_profileCheck(new QCheckBox(QStringLiteral("Include Profile Data?"), this)),
      m_fullPath(fullPath) {
  setWindowTitle(QStringLiteral("Report Generator"));
  SetControlId(m_analysisList, kAnalysisListId);
  SetControlId(m_formatBox, kFormatId);
  SetControlId(m_fileNameBox, kFileNameId);
  SetControlId(m_browseButton, kBrowseId);
  SetControlId(m_profileCheck, kIncludeProfileId);
  m_analysisList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_fileNameBox->setReadOnly(true);
  // A fixed width of the three dots plus 16 pixels, so the button does not take a push button's
  // usual minimum width.
  m_browseButton->setFixedWidth(
      m_browseButton->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
  m_browseButton->setToolTip(QStringLiteral("Choose the report file"));

  auto* analyses = new QGroupBox(QStringLiteral("Choose Calculation(s) to Include"));
  auto* analysesLayout = new QVBoxLayout(analyses);
  analysesLayout->addWidget(m_analysisList);

  auto* format = new QGroupBox(QStringLiteral("Format"));
  auto* formatLayout = new QGridLayout(format);
  formatLayout->addWidget(new QLabel(QStringLiteral("File Format:")), 0, 0);
  formatLayout->addWidget(m_formatBox, 0, 1);
  formatLayout->addWidget(new QLabel(QStringLiteral("File Name:")), 1, 0);
  formatLayout->addWidget(m_fileNameBox, 1, 1);
  formatLayout->addWidget(m_browseButton, 1, 2);
  formatLayout->addWidget(m_profileCheck, 2, 0, 1, 3);
  formatLayout->setColumnStretch(1, 1);

  auto* content = new QWidget(this);
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->setContentsMargins(0, 0, 0, 0);
  // The stretch of 1 gives the list the spare height when the dialog grows.
  contentLayout->addWidget(analyses, 1);
  contentLayout->addWidget(format);
  LayOutWithOkCancel(this, content);
  resize(340, 400);

  connect(m_browseButton, &QPushButton::clicked, this, [this] { OnBrowse(); });
  // Connected before the box has items, so filling it in OnInitDialog already calls
  // OnSelChangeFormat.
  connect(m_formatBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { OnSelChangeFormat(index); });
}

void CDlgReportGenerator::OnInitDialog() {
  CDialogTavik::OnInitDialog();
  m_analysisList->clear();
  for (int i = 0; i < EKorvaneProject::GetNumCalcs(); ++i) {
    const ZovCalcs::EZovCalcs* analysis = EKorvaneProject::GetCalcAt(i);
    // A null analysis still gets an empty row. Skipping it would shift the rows after it, and
    // SelectedAnalyses would then fetch the wrong analyses.
    m_analysisList->addItem(analysis != nullptr ? FromUtf8(analysis->GetName()) : QString());
  }
  if (m_analysisList->count() > 0) {
    // The first analysis starts out selected, so OK works at once in a project that has any.
    m_analysisList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  }
  m_formatBox->clear();
  // The order of the items must follow the values of ReportFormat, because the index is cast from
  // and compared with them.
  m_formatBox->addItems({QStringLiteral("RTF"), QStringLiteral("PDF")});
  m_formatBox->setCurrentIndex(static_cast<int>(m_format));
  m_fileNameBox->setText(FromUtf8(FileNamePart(m_fullPath)));
  m_profileCheck->setChecked(false);
}

void CDlgReportGenerator::OnSelChangeFormat(int index) {
  // Any index but that of PDF means RTF, including the -1 that Qt sends when the box is emptied.
  m_format =
      index == static_cast<int>(ReportFormat::kPdf) ? ReportFormat::kPdf : ReportFormat::kRtf;
}

void CDlgReportGenerator::OnBrowse() {
  // The format chosen so far only sets the filter. An empty answer means cancelled and keeps the
  // earlier path.
  const std::string chosen = ChooseReportFile(this, m_fullPath, FormatFilter(m_format));
  if (!chosen.empty()) {
    m_fullPath = chosen;
  }
  m_fileNameBox->setText(FromUtf8(FileNamePart(m_fullPath)));
}

std::vector<const ZovCalcs::EZovCalcs*> CDlgReportGenerator::SelectedAnalyses() const {
  std::vector<const ZovCalcs::EZovCalcs*> analyses;
  // Walks the rows instead of asking for selectedItems(), whose order Qt does not promise, so that
  // the report follows the project.
  for (int row = 0; row < m_analysisList->count(); ++row) {
    if (m_analysisList->item(row)->isSelected()) {
      analyses.push_back(EKorvaneProject::GetCalcAt(row));
    }
  }
  return analyses;
}

void CDlgReportGenerator::accept() {
  const std::vector<const ZovCalcs::EZovCalcs*> analyses = SelectedAnalyses();
  if (analyses.empty()) {
    ZovCalcs::ShowMessageBox("You must select at least one analysis to include in the report",
                             ZovCalcs::MessageBox::kOk);
    return;
  }
  std::string written;
  bool ok = false;
  {
    // The inner block ends the busy cursor before the viewer opens.
    BusyCursor::ScopedBusyCursor busy;
    ok = WriteReport(analyses, m_format, m_fullPath, m_profileCheck->isChecked(), written);
  }
  if (ok) {
    // Opens the path WriteReport put in written, which is not assumed to equal m_fullPath.
    DocumentViewer::OpenDocument(written);
  }
  // Reached after a failed write too: the dialog closes then as well, just without opening the
  // viewer.
  CDialogTavik::accept();
}

std::string ChooseReportFile(QWidget* parent, const std::string& proposedPath,
                             const QString& filter) {
  QFileDialog dialog(parent, kFileDialogTitle);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile lets the user type the name of a file that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.selectFile(FromUtf8(proposedPath));
  return ChosenPath(dialog);
}

void RunReportGenerator(QWidget* parent) {
  // The proposed name has no extension and the filter takes all files, because the format is
  // chosen only later, in the dialog. Cancelling here ends the command.
  const std::string path =
      ChooseReportFile(parent, "HydraulicReport", QStringLiteral("All Files (*)"));
  if (path.empty()) {
    return;
  }
  CDlgReportGenerator dialog(path, parent);
  dialog.exec();
}

}  // namespace Report
