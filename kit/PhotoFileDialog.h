// The file dialog in which the user picks a photograph: of rock or sediment for a photo
// gradation, of a culvert's site for its assessment.
#pragma once

#include <string>

class QWidget;

// An existing image file (jpg, jpeg, png, tif, tiff or bmp, in either letter case, or
// any file); empty when the dialog was cancelled, or when the file chosen cannot be read
// as a photograph, which a message then names with the reason.
std::string ChoosePhotoFile(QWidget* parent);
