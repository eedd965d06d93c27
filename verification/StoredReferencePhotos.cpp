/*
 * Attaches the built-in file bytes to the quick photograph, which makes WriteReferencePhoto copy
 * them out; the view owns nothing and relies on the array's static lifetime.
 */
#include "verification/StoredReferencePhotos.h"

#include <cstddef>
#include <string_view>

namespace GrainPhotos {

// Written by the build (StoredPhotoSourceTool).
extern const unsigned char kQuickReferencePhotoFile[];
extern const std::size_t kQuickReferencePhotoFileSize;

ReferencePhoto StoredQuickReferencePhoto() {
  ReferencePhoto photo = QuickReferencePhoto();
  photo.storedFile = std::string_view(reinterpret_cast<const char*>(kQuickReferencePhotoFile),
                                      kQuickReferencePhotoFileSize);
  return photo;
}

}  // namespace GrainPhotos
