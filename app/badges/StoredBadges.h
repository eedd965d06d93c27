// The kinds' badges as the build drew them.
#pragma once

#include <QImage>

#include <cstddef>

// The badge of kBadgeLooks[look] at `size`, one of kBadgeSizes; a null image for any
// other. The image reads the stored pixels in place.
QImage StoredBadge(std::size_t look, int size);
