// Draws the kinds' badges and writes their pixels as a C++ source, for the program to
// store:  badge_source_tool OUTPUT.cpp  (run on the offscreen platform)
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/badges/KindBadges.h"

namespace {

// True when the letters were drawn: a badge is its colour, darker at the edge, and white
// only where a letter is. A machine without fonts would draw none.
bool HasLetters(const QImage& badge) {
  for (int y = 0; y < badge.height(); ++y) {
    for (int x = 0; x < badge.width(); ++x) {
      const QRgb pixel = badge.pixel(x, y);
      if (qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  const std::string source = argv[1];
  QGuiApplication application(argc, argv);
  std::ofstream out(source);
  out << "// Written by the build: the kinds' badges, premultiplied ARGB, each look at each\n"
         "// size in turn.\n#include <cstdint>\n\n"
         "extern const std::uint32_t kStoredBadgePixels[];\n\n"
         "const std::uint32_t kStoredBadgePixels[] = {";
  int written = 0;
  for (const BadgeLook& look : kBadgeLooks) {
    for (const int size : kBadgeSizes) {
      const QImage badge = PaintBadge(look, size);
      if (!HasLetters(badge)) {
        std::fprintf(stderr, "The letters of the badge \"%s\" were not drawn: no font?\n",
                     look.letters);
        return 1;
      }
      for (int y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(badge.constScanLine(y));
        for (int x = 0; x < size; ++x) {
          char word[16];
          std::snprintf(word, sizeof word, " 0x%08x,", static_cast<unsigned>(row[x]));
          out << (written++ % 8 == 0 ? "\n   " : "") << word;
        }
      }
    }
  }
  out << "\n};\n";
  out.close();
  if (out.fail()) {
    std::fprintf(stderr, "The source %s could not be written.\n", source.c_str());
    return 1;
  }
  return 0;
}
