/*
 * Checks how PhotoReader turns encoded photographs into 8-bit three-channel images, mostly by
 * comparing the pixels with those OpenCV decodes from the same bytes. Pictures are computed by
 * TestPicture and encoded in memory, or built byte by byte for TIFF orientation, then read through
 * Decode or from a file in a temporary folder. The other tests cover damaged, oversized, missing
 * and foreign input, which must give an empty image, and the wording of the reasons.
 */
#include "calcs/photos/PhotoReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "tests/common/TestSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Smooth gradients with a fine pattern over them, so that chroma subsampling, the DCT
// and PNG filters all have work to do. Odd sizes leave partial blocks at the edges.
cv::Mat TestPicture(int rows, int cols, int depth, int channels) {
  cv::Mat picture(rows, cols, CV_MAKETYPE(depth, channels));
  const double top = depth == CV_16U ? 65535.0 : 255.0;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      for (int channel = 0; channel < channels; ++channel) {
        // The divisor exceeds the numerator for up to four channels, so ramp stays below 1: in a
        // 29 x 43 picture with four channels the last sample gives (84 + 840) / (87 + 860), about
        // 0.98. With ripple at most 16/17, value stays below top and the casts below cannot
        // overflow.
        const double ramp = (row * 3.0 + col * (channel + 1) * 5.0) / (rows * 3.0 + cols * 20.0);
        const double ripple = ((row * 7 + col * 13 + channel * 31) % 17) / 17.0;
        const double value = top * (0.8 * ramp + 0.2 * ripple);
        if (depth == CV_16U) {
          picture.ptr<std::uint16_t>(row)[col * channels + channel] =
              static_cast<std::uint16_t>(value);
        } else {
          picture.ptr<std::uint8_t>(row)[col * channels + channel] =
              static_cast<std::uint8_t>(value);
        }
      }
    }
  }
  return picture;
}

Bytes Encode(const std::string& extension, const cv::Mat& picture,
             const std::vector<int>& parameters) {
  Bytes bytes;
  // A failed encoding is recorded but does not stop the test, since GoogleTest's ASSERT macros
  // need a function that returns void.
  EXPECT_TRUE(cv::imencode(extension, picture, bytes, parameters));
  return bytes;
}

cv::Mat Decode(const Bytes& bytes) {
  return PhotoReader::DecodePhoto(bytes.data(), bytes.size());
}

void ExpectSamePixels(const cv::Mat& expected, const cv::Mat& actual, int tolerance = 0) {
  // With an empty expected image there would be no reference to compare with. A failed ASSERT here
  // leaves only this helper, and the calling test goes on.
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(actual.type(), CV_8UC3);
  ASSERT_EQ(actual.size(), expected.size());
  EXPECT_LE(cv::norm(expected, actual, cv::NORM_INF), tolerance);
}

// An APP1 segment holding a TIFF header whose first directory has an orientation entry,
// in the byte order given ("II" little-endian, "MM" big-endian).
Bytes ExifSegment(int orientation, bool littleEndian) {
  // Appends the low bytes of value in the order chosen: 0x0112 in two bytes becomes 12 01
  // little-endian and 01 12 big-endian.
  auto put = [&](Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      const int shift = littleEndian ? 8 * i : 8 * (bytes - 1 - i);
      out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  };
  Bytes tiff = {littleEndian ? std::uint8_t{'I'} : std::uint8_t{'M'},
                littleEndian ? std::uint8_t{'I'} : std::uint8_t{'M'}};
  put(tiff, 42, 2);
  put(tiff, 8, 4);
  put(tiff, 1, 2);       // one entry
  put(tiff, 0x0112, 2);  // orientation
  put(tiff, 3, 2);       // SHORT
  put(tiff, 1, 4);       // one value
  // The value field has 4 bytes and a SHORT takes the first 2 in either byte order, so the padding
  // follows. Writing the orientation as one 4-byte number would put it in the wrong half for
  // big-endian.
  put(tiff, static_cast<std::uint32_t>(orientation), 2);
  put(tiff, 0, 2);
  put(tiff, 0, 4);  // no next directory
  Bytes segment = {0xFF, 0xE1};
  // The length counts its own 2 bytes, the 6 of the Exif mark and the 26 of TIFF data, 34 in all,
  // but not the marker FF E1. JPEG stores it high byte first, whatever the order inside the TIFF
  // data, so it does not go through put.
  const std::size_t length = 2 + 6 + tiff.size();
  segment.push_back(static_cast<std::uint8_t>(length >> 8));
  segment.push_back(static_cast<std::uint8_t>(length & 0xFF));
  segment.insert(segment.end(), {'E', 'x', 'i', 'f', 0, 0});
  segment.insert(segment.end(), tiff.begin(), tiff.end());
  return segment;
}

// The JPEG with the EXIF segment placed after its start-of-image marker.
Bytes WithExif(const Bytes& jpeg, int orientation, bool littleEndian) {
  const Bytes segment = ExifSegment(orientation, littleEndian);
  Bytes tagged(jpeg.begin(), jpeg.begin() + 2);
  tagged.insert(tagged.end(), segment.begin(), segment.end());
  tagged.insert(tagged.end(), jpeg.begin() + 2, jpeg.end());
  return tagged;
}

// One picture to encode and decode. The name becomes part of the test's name, so it must be
// unique; tolerance is the largest difference allowed in a channel value.
struct EncodedCase {
  const char* name;
  const char* extension;
  int depth;
  int channels;
  std::vector<int> parameters;
  // 16-bit samples: OpenCV rounds them to 8 bits, libtiff scales or takes the high byte.
  int tolerance = 0;
};

class PhotoReaderEncodedTest : public ::testing::TestWithParam<EncodedCase> {};

// Same decoder, same settings: JPEG pixels equal OpenCV's to the bit, as PNG's do.
TEST_P(PhotoReaderEncodedTest, DecodesAsOpenCvDoes) {
  const EncodedCase& param = GetParam();
  const Bytes bytes =
      Encode(param.extension, TestPicture(29, 43, param.depth, param.channels), param.parameters);
  ExpectSamePixels(cv::imdecode(bytes, cv::IMREAD_COLOR), Decode(bytes), param.tolerance);
}

// Only the 16-bit TIFF cases pass a tolerance, 1; the 16-bit PNG cases must still match exactly.
INSTANTIATE_TEST_SUITE_P(
    Formats, PhotoReaderEncodedTest,
    ::testing::Values(
        EncodedCase{"JpegColour", ".jpg", CV_8U, 3, {cv::IMWRITE_JPEG_QUALITY, 95}},
        EncodedCase{"JpegColourLowQuality", ".jpg", CV_8U, 3, {cv::IMWRITE_JPEG_QUALITY, 20}},
        EncodedCase{"JpegGrey", ".jpg", CV_8U, 1, {cv::IMWRITE_JPEG_QUALITY, 90}},
        EncodedCase{"JpegProgressive", ".jpg", CV_8U, 3, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}},
        EncodedCase{"JpegOptimised", ".jpg", CV_8U, 3, {cv::IMWRITE_JPEG_OPTIMIZE, 1}},
        EncodedCase{"PngColour", ".png", CV_8U, 3, {}},
        EncodedCase{"PngAlpha", ".png", CV_8U, 4, {}}, EncodedCase{"PngGrey", ".png", CV_8U, 1, {}},
        EncodedCase{"PngBilevel", ".png", CV_8U, 1, {cv::IMWRITE_PNG_BILEVEL, 1}},
        EncodedCase{"PngColour16", ".png", CV_16U, 3, {}},
        EncodedCase{"PngAlpha16", ".png", CV_16U, 4, {}},
        EncodedCase{"PngGrey16", ".png", CV_16U, 1, {}},
        EncodedCase{"TiffColour", ".tif", CV_8U, 3, {cv::IMWRITE_TIFF_COMPRESSION, 1}},
        EncodedCase{"TiffColourLzw", ".tif", CV_8U, 3, {cv::IMWRITE_TIFF_COMPRESSION, 5}},
        EncodedCase{"TiffColourDeflate", ".tif", CV_8U, 3, {cv::IMWRITE_TIFF_COMPRESSION, 32946}},
        EncodedCase{"TiffColourAdobeDeflate", ".tif", CV_8U, 3, {cv::IMWRITE_TIFF_COMPRESSION, 8}},
        EncodedCase{"TiffGrey", ".tif", CV_8U, 1, {cv::IMWRITE_TIFF_COMPRESSION, 1}},
        EncodedCase{"TiffGreyLzw", ".tif", CV_8U, 1, {cv::IMWRITE_TIFF_COMPRESSION, 5}},
        EncodedCase{"TiffColour16", ".tif", CV_16U, 3, {cv::IMWRITE_TIFF_COMPRESSION, 1}, 1},
        EncodedCase{"TiffColour16Lzw", ".tif", CV_16U, 3, {cv::IMWRITE_TIFF_COMPRESSION, 5}, 1},
        EncodedCase{
            "TiffGrey16Deflate", ".tif", CV_16U, 1, {cv::IMWRITE_TIFF_COMPRESSION, 32946}, 1},
        EncodedCase{"BmpGrey", ".bmp", CV_8U, 1, {}},
        EncodedCase{"BmpColour", ".bmp", CV_8U, 3, {}},
        EncodedCase{"BmpColour32", ".bmp", CV_8U, 4, {}}),
    [](const ::testing::TestParamInfo<EncodedCase>& info) { return info.param.name; });

struct OrientationCase {
  int orientation;
  bool littleEndian;
};

class PhotoReaderOrientationTest : public ::testing::TestWithParam<OrientationCase> {};

// Photographs are turned upright as OpenCV turns them.
TEST_P(PhotoReaderOrientationTest, TurnsAsOpenCvDoes) {
  const cv::Mat picture = TestPicture(24, 40, CV_8U, 3);
  const Bytes jpeg = WithExif(Encode(".jpg", picture, {cv::IMWRITE_JPEG_QUALITY, 95}),
                              GetParam().orientation, GetParam().littleEndian);
  const TestSupport::TempDir folder;
  const std::string path = folder.File("turned.jpg");
  TestSupport::WriteWholeFile(path, std::string(jpeg.begin(), jpeg.end()));
  const cv::Mat read = PhotoReader::ReadPhoto(path);
  // With IMREAD_COLOR, cv::imread applies the EXIF orientation itself, so it supplies the upright
  // reference.
  ExpectSamePixels(cv::imread(path, cv::IMREAD_COLOR), read);
  // Tags past 8 are not orientations: the photograph stays as stored.
  const bool quarterTurn = GetParam().orientation >= 5 && GetParam().orientation <= 8;
  EXPECT_EQ(read.rows, quarterTurn ? 40 : 24);
}

INSTANTIATE_TEST_SUITE_P(Tags, PhotoReaderOrientationTest,
                         ::testing::Values(OrientationCase{1, true}, OrientationCase{2, false},
                                           OrientationCase{3, true}, OrientationCase{4, false},
                                           OrientationCase{5, true}, OrientationCase{6, false},
                                           OrientationCase{6, true}, OrientationCase{7, false},
                                           OrientationCase{8, true}, OrientationCase{9, true}),
                         [](const ::testing::TestParamInfo<OrientationCase>& info) {
                           // Tag 6 is listed in both byte orders, so the order has to be in the
                           // name to keep test names unique.
                           return "Tag" + std::to_string(info.param.orientation) +
                                  (info.param.littleEndian ? "LittleEndian" : "BigEndian");
                         });

// Orientation 6 (camera turned a quarter clockwise): the stored top-left corner shows at
// the top right.
TEST(PhotoReaderTest, QuarterTurnPutsTopLeftAtTopRight) {
  cv::Mat picture(32, 48, CV_8UC3, cv::Scalar(0, 0, 0));
  picture(cv::Rect(0, 0, 16, 16)).setTo(cv::Scalar(255, 255, 255));
  const Bytes jpeg = WithExif(Encode(".jpg", picture, {cv::IMWRITE_JPEG_QUALITY, 100}), 6, true);
  const cv::Mat read = Decode(jpeg);
  ASSERT_EQ(read.size(), cv::Size(32, 48));
  // The turn sends stored (row, column) to (column, 31 - row), so stored (4, 4) in the white
  // square lands at (4, 27), while (4, 4) now shows the black stored at (27, 4). The limits 240
  // and 15 leave room for JPEG loss.
  EXPECT_GT(read.at<cv::Vec3b>(4, 27)[0], 240);
  EXPECT_LT(read.at<cv::Vec3b>(4, 4)[0], 15);
}

struct DamagedCase {
  const char* name;
  const char* extension;
  // Keeps the first bytes only, or (when negative) overwrites a stretch in the middle.
  int keep;
};

class PhotoReaderDamagedTest : public ::testing::TestWithParam<DamagedCase> {};

// A photograph decoded in part is not handed on as if it were whole.
TEST_P(PhotoReaderDamagedTest, GivesAnEmptyImage) {
  Bytes bytes = Encode(GetParam().extension, TestPicture(64, 64, CV_8U, 3), {});
  if (GetParam().keep > 0) {
    // The value of keep has to be below the encoded length, because resize would otherwise pad
    // with zeros instead of cutting. A 64 x 64 colour BMP has 64 * 64 * 3 = 12288 bytes of pixels,
    // so 6000 loses about half.
    bytes.resize(static_cast<std::size_t>(GetParam().keep));
  } else {
    // Forty bytes from the middle are replaced by a fixed pattern in steps of 37 modulo 256, so a
    // failure can be repeated. The length is unchanged, so the reader must notice the content, not
    // a short file.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 40; ++i) {
      bytes[i] = static_cast<std::uint8_t>(i * 37);
    }
  }
  EXPECT_TRUE(Decode(bytes).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PhotoReaderDamagedTest,
    ::testing::Values(
        DamagedCase{"JpegSignatureOnly", ".jpg", 3}, DamagedCase{"JpegHeaderOnly", ".jpg", 400},
        DamagedCase{"JpegHalf", ".jpg", 1200}, DamagedCase{"JpegOverwritten", ".jpg", -1},
        DamagedCase{"PngSignatureOnly", ".png", 8}, DamagedCase{"PngHeaderOnly", ".png", 40},
        DamagedCase{"PngHalf", ".png", 3000}, DamagedCase{"PngOverwritten", ".png", -1},
        DamagedCase{"TiffHeaderOnly", ".tif", 8}, DamagedCase{"TiffHalf", ".tif", 3000},
        DamagedCase{"BmpHeaderOnly", ".bmp", 54}, DamagedCase{"BmpHalf", ".bmp", 6000}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST(PhotoReaderTest, RefusesAPhotographOverTheLimit) {
  for (const char* extension : {".jpg", ".png", ".tif", ".bmp"}) {
    const Bytes bytes = Encode(extension, TestPicture(30, 40, CV_8U, 3), {});
    // The limit counts pixels and is inclusive: 30 * 40 = 1200 pixels are refused at 1199 and read
    // at 1200.
    EXPECT_TRUE(PhotoReader::DecodePhoto(bytes.data(), bytes.size(), 30 * 40 - 1).empty());
    EXPECT_EQ(PhotoReader::DecodePhoto(bytes.data(), bytes.size(), 30 * 40).size(),
              cv::Size(40, 30));
  }
}

TEST(PhotoReaderTest, MissingEmptyOrForeignFilesGiveAnEmptyImage) {
  const TestSupport::TempDir folder;
  EXPECT_TRUE(PhotoReader::ReadPhoto(folder.File("missing.jpg")).empty());
  EXPECT_TRUE(PhotoReader::ReadPhoto(folder.Path()).empty());
  TestSupport::WriteWholeFile(folder.File("empty.png"), "");
  EXPECT_TRUE(PhotoReader::ReadPhoto(folder.File("empty.png")).empty());
  TestSupport::WriteWholeFile(folder.File("text.jpg"), "not a photograph");
  EXPECT_TRUE(PhotoReader::ReadPhoto(folder.File("text.jpg")).empty());
}

// A file that is not a photograph is named with the reason; one that is gets no message.
TEST(PhotoReaderTest, UnreadableFilesAreNamedWithTheReason) {
  const TestSupport::TempDir folder;
  const std::string text = folder.File("not_an_image.jpg");
  TestSupport::WriteWholeFile(text, "not a photograph");
  EXPECT_EQ(PhotoReader::UnreadablePhotoMessage(text),
            "\"" + text + "\" is not a JPEG, PNG, TIFF or BMP image.");
  const std::string missing = folder.File("missing.png");
  EXPECT_EQ(PhotoReader::UnreadablePhotoMessage(missing), "\"" + missing + "\" cannot be opened.");
  // A damaged photograph gives its decoder's own reason.
  Bytes png = Encode(".png", TestPicture(64, 64, CV_8U, 3), {});
  // Sixty bytes keep the PNG signature, so the file counts as a PNG and the failure comes from
  // decoding, not from the unknown format tested above.
  png.resize(60);
  const std::string damaged = folder.File("damaged.png");
  TestSupport::WriteWholeFile(damaged, std::string(png.begin(), png.end()));
  const std::string message = PhotoReader::UnreadablePhotoMessage(damaged);
  // With position 0, rfind can only match at the very start, so this checks the prefix and leaves
  // the decoder's own wording open.
  EXPECT_EQ(message.rfind("\"" + damaged + "\" cannot be read: ", 0), 0U) << message;
  const std::string good = folder.File("good.bmp");
  ASSERT_TRUE(cv::imwrite(good, TestPicture(8, 8, CV_8U, 3)));
  EXPECT_EQ(PhotoReader::UnreadablePhotoMessage(good), "");
}

// A grey TIFF of 2 rows of 3 pixels (1 to 6), uncompressed, with its orientation tag.
Bytes OrientedTiff(int orientation) {
  Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      tiff.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
  };
  // Entries are tag and value in ascending tag order, as TIFF requires. The zeros for 273 and 274
  // are replaced in the loop below by the pixel offset and the orientation.
  const std::uint32_t entries[][2] = {{256, 3}, {257, 2}, {258, 8}, {259, 1}, {262, 1},
                                      {273, 0}, {274, 0}, {277, 1}, {278, 2}, {279, 6}};
  // The pixels follow the 8-byte header, the 2-byte entry count, ten entries of 12 bytes and the
  // 4-byte link to a next directory: 8 + 2 + 120 + 4 = 134. A part added in between must be
  // counted here.
  const std::uint32_t pixelOffset = 8 + 2 + 12 * std::size(entries) + 4;
  put(std::size(entries), 2);
  for (const auto& entry : entries) {
    put(entry[0], 2);
    put(3, 2);  // SHORT
    put(1, 4);
    const std::uint32_t value = entry[0] == 273   ? pixelOffset
                                : entry[0] == 274 ? static_cast<std::uint32_t>(orientation)
                                                  : entry[1];
    // Written as 4 bytes although the type is SHORT: in little-endian order the low 2 bytes come
    // first, which is where a SHORT is read.
    put(value, 4);
  }
  put(0, 4);
  tiff.insert(tiff.end(), {1, 2, 3, 4, 5, 6});
  return tiff;
}

// A TIFF's orientation tag turns it upright, quarter turns included.
TEST(PhotoReaderTest, TiffOrientationTurnsItUpright) {
  const cv::Mat stored = (cv::Mat_<std::uint8_t>(2, 3) << 1, 2, 3, 4, 5, 6);
  // Orientation 6 turns clockwise, so the stored left column 1, 4 becomes the top row 4, 1;
  // orientation 8 turns the other way and puts the right column 3, 6 on top.
  const struct {
    int orientation;
    cv::Mat upright;
  } cases[] = {{1, stored.clone()},
               {3, (cv::Mat_<std::uint8_t>(2, 3) << 6, 5, 4, 3, 2, 1)},
               {6, (cv::Mat_<std::uint8_t>(3, 2) << 4, 1, 5, 2, 6, 3)},
               {8, (cv::Mat_<std::uint8_t>(3, 2) << 3, 6, 2, 5, 1, 4)}};
  for (const auto& expected : cases) {
    const Bytes tiff = OrientedTiff(expected.orientation);
    cv::Mat colour;
    // The reader gives three channels even for a grey file, so the expected grey values are
    // repeated in each.
    cv::merge(std::vector<cv::Mat>(3, expected.upright), colour);
    ExpectSamePixels(colour, Decode(tiff));
  }
}

// A BMP of a form that is not read says which forms are.
TEST(PhotoReaderTest, CompressedBmpIsRefusedWithTheFormsRead) {
  Bytes bmp = Encode(".bmp", TestPicture(8, 8, CV_8U, 3), {});
  // Byte 30 is the first of the compression field, 16 bytes into the header that follows the
  // 14-byte file header.
  bmp[30] = 1;  // run-length compressed
  std::string reason;
  // The limit of 1000 is well above the picture's 64 pixels, so its size cannot be the cause of
  // the refusal.
  EXPECT_TRUE(PhotoReader::DecodePhoto(bmp.data(), bmp.size(), 1000, reason).empty());
  EXPECT_EQ(reason, "cannot be read: only uncompressed 8-, 24- and 32-bit BMP images are read");
}

}  // namespace
