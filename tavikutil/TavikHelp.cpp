/*
 * Opens the PDF manual, either at the section that belongs to a dialog or as a whole. For a
 * section, a dialog's template number becomes a topic number, the topic becomes a named
 * destination, and the destination is put on the command line of whichever viewer is installed.
 * Without a topic, the desktop's own handler opens the file. Both ways check the document first,
 * and failures are reported to the user here, so a caller need not show a message of its own.
 */
#include "tavikutil/TavikHelp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

#include "tavikutil/TavikMessage.h"
#include "tavikutil/TavikProcess.h"

namespace {

const char kManualFileName[] = "culvex.pdf";

// A topic number is an index into this table, so the order is fixed: inserting or removing an
// entry shifts the numbers returned by HelpTopicForDialog. Dialog 191, for example, gives 14,
// which is "3.3.1 Irregular Channel".
const char* const kDestinations[] = {
    "1. Introduction",
    "",
    "Differences from DOS Culvex",
    "Limitations",
    "Vena Contracta",
    "2. Building a Project",
    "Locate Project",
    "Culvert Crossing Data",
    "Run Analysis",
    "Report Generation",
    "3. Crossing Data",
    "General Data",
    "3.2 Roadway Data",
    "3.3 Tailwater Data",
    "3.3.1 Irregular Channel",
    "4. Culvert Data",
    "4.1 Culvert Data",
    "4.2 Site Data",
    "5. Analysis",
    "5.1 General",
    "5.2 Headwater Computations",
    "5.2.1 Inlet Control",
    "5.2.2 Outlet Control",
    "5.3 Tables and Plots",
    "6. Energy Dissipation",
    "6.1 Scour Hole Geometry",
    "6.2 Internal Energy Dissipators",
    "6.3 External Dissipators",
    "6.3.1 Drop Structures",
    "6.3.2 Stilling Basin",
    "6.3.3 Streambed Level Structures",
    "Discharge Data",
    "Embankment Toe Data",
    "Embedment Depth",
    "Inlet Configurations",
    "Inlet Depression",
    "Material",
    "Culvert Type",
    "Shapes",
    "Increased Resistance in Box Culverts",
    "Increased Resistance in Circular Culverts",
    "Tumbling Flow in Box Culverts",
    "Tumbling Flow in Circular Culverts",
    "Box Inlet Drop Structure",
    "Straight Drop Structure",
    "USBR Type IX Baffled Apron",
    "USBR Type III Stilling Basin",
    "USBR Type IV Stilling Basin",
    "Saint Anthony Falls (SAF Stilling Basin)",
    "Colorado State University (CSU) Rigid Boundary",
    "Riprap Basin and Apron",
    "Contra Costa Basin",
    "Hook Basin",
    "USBR Type VI Impact Basin",
};

constexpr int kTopicCount = sizeof(kDestinations) / sizeof(kDestinations[0]);

// Why the document cannot be read, in the words the manual's users know; empty when it
// can be read. The path follows so that the user sees what is missing.
std::string DocumentProblem(const std::string& document) {
  // The folder is tested before the file so that a wrong path and a missing document get different
  // messages. For "/opt/app/culvex.pdf" the folder is "/opt/app/"; a bare file name is looked up
  // in the current directory.
  const std::size_t slash = document.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : document.substr(0, slash + 1);
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return "The path to the Culvex Help PDF File Document is invalid.\n" + document;
  }
  if (stat(document.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return "The Culvex Help PDF File Document was not found.\n" + document;
  }
  if (access(document.c_str(), R_OK) != 0) {
    return "Access was denied to the Culvex Help PDF File Document.\n" + document;
  }
  return std::string();
}

}  // namespace

const char* const kPdfViewers[3] = {"evince", "okular", "xdg-open"};

// Dialogs without a topic of their own fall back to 0, the introduction.
int HelpTopicForDialog(int templateId) {
  switch (templateId) {
    case 150:
      return 7;
    case 151:
      return 8;
    case 191:
      return 14;
    case 211:
      return 9;
    case 244:
      return 24;
    default:
      return 0;
  }
}

qzn::CStdStr<char> HelpTopicDestination(int topic) {
  // The range check keeps an unknown topic, negative ones included, from reading outside the
  // table.
  return topic >= 0 && topic < kTopicCount ? kDestinations[topic] : "";
}

qzn::CStdStr<char> xgGetHelpFileName() {
  // No separator is added, so the application path has to end with one.
  return xgGetApplicationPath() + kManualFileName;
}

bool FindPdfViewer(const std::string& document, std::string& viewer) {
  const std::string problem = DocumentProblem(document);
  if (!problem.empty()) {
    xgShowMessage(problem);
    return false;
  }
  // The order is a preference: the first two can be sent to a destination, while xdg-open comes
  // last because it takes just the document.
  for (const char* name : kPdfViewers) {
    const QString found = QStandardPaths::findExecutable(QString::fromUtf8(name));
    if (!found.isEmpty()) {
      viewer = found.toStdString();
      return true;
    }
  }
  xgShowMessage(
      "There is no association for PDF files with an executable file.  Make sure that you "
      "have installed a PDF viewer (evince, okular or xdg-open).");
  return false;
}

std::vector<std::string> PdfViewerArguments(const std::string& viewer, const std::string& document,
                                            const std::string& destination) {
  // With no slash in the name, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name
  // is kept.
  const std::string name = viewer.substr(viewer.find_last_of('/') + 1);
  if (name == "evince") {
    return {"--named-dest=" + destination, document};
  }
  if (name == "okular") {
    return {document + "#" + destination};
  }
  return {document};
}

bool OpenHelpAtTopic(int topic) {
  if (topic == -1) {
    OpenHelpManual();
    return true;
  }
  const std::string document = xgGetHelpFileName();
  std::string viewer;
  // FindPdfViewer has already told the user why it failed, so no second message is shown.
  if (!FindPdfViewer(document, viewer)) {
    return false;
  }
  const std::vector<std::string> arguments =
      PdfViewerArguments(viewer, document, HelpTopicDestination(topic));
  // A result of 0 is taken as a failed launch.
  if (xgLaunchProcess(viewer, arguments, "/", 0, 1, nullptr) == 0) {
    xgShowMessage("Unable to launch " + viewer + ".");
    return false;
  }
  return true;
}

bool OpenHelpManual() {
  const std::string document = xgGetHelpFileName();
  // The check runs first, so the desktop is never asked to open an unreadable document; its
  // specific reason is dropped in favour of the one general message below.
  if (!DocumentProblem(document).empty() ||
      !QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromUtf8(document)))) {
    xgShowMessage("Unable to launch " + document +
                  ".  Make sure this document exists on your computer and that you have "
                  "installed a PDF viewer.");
    return false;
  }
  return true;
}
