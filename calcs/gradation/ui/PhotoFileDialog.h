// The file dialog in which the user picks a photograph of rock or sediment.
#pragma once

#include <string>

class QWidget;

namespace DigitalGradationCalcs {

// An existing image file (jpg, jpeg, png, tif, tiff or bmp, in either letter case, or
// any file); empty when the dialog was cancelled, or when the file chosen cannot be read
// as a photograph, which a message then names with the reason.
std::string ChoosePhotoFile(QWidget* parent);

}  // namespace DigitalGradationCalcs
