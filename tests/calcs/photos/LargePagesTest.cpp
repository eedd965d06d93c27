#include "calcs/photos/LargePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

bool OnLargePageBoundary(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p) % kLargePage == 0;
}

std::uintptr_t PageOf(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p) / kLargePage;
}

TEST(LargePagesTest, BlocksAreAlignedAndWritableToTheirLastByte) {
  for (const std::size_t bytes : {LargePages::kSmallestWholeBlock,
                                  LargePages::kSmallestWholeBlock + 1, std::size_t{37} << 20}) {
    auto* block = static_cast<unsigned char*>(LargePages::Allocate(bytes));
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(OnLargePageBoundary(block));
    block[0] = 1;
    block[bytes - 1] = 2;
    EXPECT_EQ(block[0] + block[bytes - 1], 3);
    LargePages::Free(block, bytes);
  }
}

// Blocks below kSmallestWholeBlock take slots of a shared large page, each its own, and
// the page is kept for reuse only once all of them are freed.
TEST(LargePagesTest, SmallBlocksShareALargePage) {
  constexpr std::size_t kSlot = LargePages::kSlot;
  const std::size_t sizes[] = {LargePages::kSmallestBlock + 1, LargePages::kSmallestBlock + 1,
                               LargePages::kSmallestWholeBlock - 1, 6 * kSlot};
  std::vector<unsigned char*> blocks;
  for (const std::size_t bytes : sizes) {
    blocks.push_back(static_cast<unsigned char*>(LargePages::Allocate(bytes)));
    ASSERT_NE(blocks.back(), nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % kSlot, 0u);
    EXPECT_EQ(PageOf(blocks.back()), PageOf(blocks.front()));
  }
  // Five, five, sixteen and six slots fill the page without overlapping.
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::fill(blocks[i], blocks[i] + sizes[i], static_cast<unsigned char>(i + 1));
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i][0], i + 1);
    EXPECT_EQ(blocks[i][sizes[i] - 1], i + 1);
  }
  void* another = LargePages::Allocate(kSlot);
  EXPECT_NE(PageOf(another), PageOf(blocks.front()));

  const std::size_t kept = LargePages::KeptBytes();
  ASSERT_LT(kept + kLargePage, LargePages::kMostKept);
  LargePages::Free(blocks[0], sizes[0]);
  LargePages::Free(blocks[2], sizes[2]);
  LargePages::Free(blocks[3], sizes[3]);
  EXPECT_EQ(LargePages::KeptBytes(), kept);
  LargePages::Free(blocks[1], sizes[1]);
  EXPECT_EQ(LargePages::KeptBytes(), kept + kLargePage);
  LargePages::Free(another, kSlot);
}

// A freed block serves the next request it fits of at least half its length: a much
// smaller image would leave the next image of the block's own size to fresh pages. A
// block longer than asked for is freed whole.
TEST(LargePagesTest, FreedBlocksAreReusedForRequestsTheyFit) {
  constexpr std::size_t kMegabyte = std::size_t{1} << 20;
  void* first = LargePages::Allocate(23 * kMegabyte);
  ASSERT_NE(first, nullptr);
  LargePages::Free(first, 23 * kMegabyte);
  void* smaller = LargePages::Allocate(19 * kMegabyte);
  EXPECT_EQ(smaller, first);
  // Freed under its request's size, the block still goes back whole: it is too long for
  // a request of less than half its length and serves its full length again.
  LargePages::Free(smaller, 19 * kMegabyte);
  void* small = LargePages::Allocate(11 * kMegabyte);
  EXPECT_NE(small, first);
  LargePages::Free(small, 11 * kMegabyte);
  void* again = LargePages::Allocate(24 * kMegabyte);
  EXPECT_EQ(again, first);
  static_cast<unsigned char*>(again)[24 * kMegabyte - 1] = 1;
  LargePages::Free(again, 24 * kMegabyte);
}

TEST(LargePagesTest, KeptBlocksStayWithinTheirBound) {
  constexpr std::size_t kBlock = std::size_t{61} << 20;
  std::vector<void*> blocks;
  for (int i = 0; i < 12; ++i) {
    blocks.push_back(LargePages::Allocate(kBlock));
    ASSERT_NE(blocks.back(), nullptr);
  }
  for (void* block : blocks) {
    LargePages::Free(block, kBlock);
  }
  EXPECT_LE(LargePages::KeptBytes(), LargePages::kMostKept);
  EXPECT_GT(LargePages::KeptBytes(), LargePages::kMostKept - kBlock - (std::size_t{2} << 20));
}

// A buffer that grows from the heap onto large pages and shrinks back keeps its values.
TEST(LargePagesTest, BufferKeepsItsValuesAcrossTheThreshold) {
  LargePages::Buffer<std::uint32_t> buffer(1000);
  std::iota(buffer.begin(), buffer.end(), 7u);
  const std::size_t large = LargePages::kSmallestWholeBlock / sizeof(std::uint32_t) + 3;
  buffer.resize(large, 0u);
  EXPECT_TRUE(OnLargePageBoundary(buffer.data()));
  EXPECT_EQ(buffer[0], 7u);
  EXPECT_EQ(buffer[999], 1006u);
  EXPECT_EQ(buffer[large - 1], 0u);
  buffer.resize(10);
  buffer.shrink_to_fit();
  EXPECT_FALSE(OnLargePageBoundary(buffer.data()));
  EXPECT_EQ(buffer[9], 16u);
}

// Once images use large pages, large ones land on them and every kind of image still
// computes, copies and frees as before; the second call changes nothing.
TEST(LargePagesTest, ImagesOnLargePagesComputeAsBefore) {
  cv::Mat reference(1500, 2000, CV_32FC1);
  cv::randu(reference, 0.0f, 255.0f);
  cv::Mat expected;
  cv::GaussianBlur(reference, expected, cv::Size(5, 5), 1.5);

  LargePages::UseForImages();
  LargePages::UseForImages();
  const cv::Mat copy = reference.clone();
  EXPECT_TRUE(OnLargePageBoundary(copy.data));
  cv::Mat blurred;
  cv::GaussianBlur(copy, blurred, cv::Size(5, 5), 1.5);
  EXPECT_TRUE(OnLargePageBoundary(blurred.data));
  EXPECT_EQ(cv::norm(blurred, expected, cv::NORM_INF), 0.0);

  const cv::Mat small(10, 10, CV_8UC1, cv::Scalar(3));
  EXPECT_EQ(cv::sum(small.clone())[0], 300.0);
  float pixels[4] = {1.0f, 2.0f, 3.0f, 4.0f};
  const cv::Mat borrowed(2, 2, CV_32FC1, pixels);
  EXPECT_EQ(cv::sum(borrowed.clone())[0], 10.0);
  const cv::Mat region = copy(cv::Rect(100, 100, 50, 50));
  EXPECT_EQ(cv::norm(region, reference(cv::Rect(100, 100, 50, 50)), cv::NORM_INF), 0.0);
}

}  // namespace
