// The reference photographs of the verification run as the program stores them: drawn
// once when the program is built, so that the run writes the file instead of drawing and
// compressing it again each time.
#pragma once

#include "verification/ReferenceGrainPhotos.h"

namespace GrainPhotos {

// The quick reference photograph with its stored file.
ReferencePhoto StoredQuickReferencePhoto();

}  // namespace GrainPhotos
