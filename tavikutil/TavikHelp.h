// The help manual, a PDF beside the program, opened at the named destination that
// belongs to the dialog from which help was asked.
#pragma once

#include <string>
#include <vector>

#include "tavikutil/StdStr.h"

// The help topic of a dialog template id; 0 for ids without one.
int HelpTopicForDialog(int templateId);

// The named destination of a topic; empty outside 0 to 53 (and for topic 1).
qzn::CStdStr<char> HelpTopicDestination(int topic);

// The manual's path: the application path followed by the manual's file name.
qzn::CStdStr<char> xgGetHelpFileName();

// The PDF viewers looked for on the PATH, in order of preference.
extern const char* const kPdfViewers[3];

// The viewer for the document: the first of kPdfViewers found on the PATH. When the
// document or every viewer is missing, the user is told what is missing and false is
// returned.
bool FindPdfViewer(const std::string& document, std::string& viewer);

// The arguments that open the document at the destination with that viewer (a viewer
// that takes no destination gets the document alone).
std::vector<std::string> PdfViewerArguments(const std::string& viewer, const std::string& document,
                                            const std::string& destination);

// Opens the manual at the topic; topic -1 opens it as a whole and gives true whatever
// happened. False when no viewer could be found or started (the user has been told).
bool OpenHelpAtTopic(int topic);

// Opens the manual as a whole with the desktop's PDF handler; false after telling the
// user that it could not be opened.
bool OpenHelpManual();
