// Draws the quick reference photograph and writes its file as a C++ source of bytes, for
// the program to store:  stored_photo_source_tool OUTPUT.cpp
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "verification/ReferenceGrainPhotos.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  const std::string source = argv[1];
  const GrainPhotos::ReferencePhoto photo = GrainPhotos::QuickReferencePhoto();
  // The photograph goes beside the source, named as the verification run names it.
  const std::string photoPath =
      (std::filesystem::path(source).parent_path() / photo.fileName).string();
  if (!GrainPhotos::WriteReferencePhoto(photo, photoPath)) {
    std::fprintf(stderr, "The reference photograph %s could not be written.\n", photoPath.c_str());
    return 1;
  }
  std::ifstream in(photoPath, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
  std::ofstream out(source);
  out << "// Written by the build: the quick reference photograph's file, " << photo.fileName
      << ".\n#include <cstddef>\n\nnamespace GrainPhotos {\n\n"
      << "extern const unsigned char kQuickReferencePhotoFile[];\n"
      << "extern const std::size_t kQuickReferencePhotoFileSize;\n\n"
      << "const unsigned char kQuickReferencePhotoFile[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out << (i % 20 == 0 ? "\n   " : "") << ' ' << static_cast<unsigned>(bytes[i]) << ',';
  }
  out << "\n};\nconst std::size_t kQuickReferencePhotoFileSize = " << bytes.size()
      << ";\n\n}  // namespace GrainPhotos\n";
  out.close();
  if (bytes.empty() || out.fail()) {
    std::fprintf(stderr, "The source %s could not be written.\n", source.c_str());
    return 1;
  }
  return 0;
}
