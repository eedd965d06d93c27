// A photograph shown in a modal window of its own, titled with its path, in the
// interface library's image window: at its natural size, with scroll bars where it is
// larger than the screen's available area.
#pragma once

#include <string>

class QWidget;

namespace DigitalGradationMainDlg {

// Reads the photograph at the path and shows it until the user closes the window; false
// (nothing shown) when it cannot be read.
bool ShowPhotoWindow(const std::string& path, QWidget* parent);

}  // namespace DigitalGradationMainDlg
