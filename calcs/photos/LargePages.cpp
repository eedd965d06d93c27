#include "calcs/photos/LargePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <opencv2/core/mat.hpp>

namespace LargePages {
namespace {

constexpr std::size_t kPage = std::size_t{2} << 20;
// A kept block serves a request of at least this fraction of its length: images of a
// smaller photograph reuse those of a larger one without holding far more than they need.
constexpr std::size_t kMostWaste = 4;

std::size_t RoundedUp(std::size_t bytes) {
  return (bytes + kPage - 1) / kPage * kPage;
}

// The blocks in use with their mapped lengths (a reused block can be longer than its
// request), and the freed blocks kept for reuse, oldest first.
struct Blocks {
  std::mutex mutex;
  std::unordered_map<void*, std::size_t> used;
  std::vector<std::pair<void*, std::size_t>> kept;
  std::size_t keptBytes = 0;
};

Blocks& AllBlocks() {
  // Never destroyed: buffers held by other statics are freed at exit, in any order.
  static Blocks* const blocks = new Blocks;
  return *blocks;
}

// The shortest kept block that serves `length`, taken out of the kept ones; nullptr when
// none does.
void* TakeKept(Blocks& blocks, std::size_t length) {
  auto best = blocks.kept.end();
  for (auto it = blocks.kept.begin(); it != blocks.kept.end(); ++it) {
    if (it->second >= length && it->second <= kMostWaste * length &&
        (best == blocks.kept.end() || it->second < best->second)) {
      best = it;
    }
  }
  if (best == blocks.kept.end()) {
    return nullptr;
  }
  void* block = best->first;
  blocks.keptBytes -= best->second;
  blocks.used.emplace(block, best->second);
  blocks.kept.erase(best);
  return block;
}

// A fresh block of `length` (a whole number of large pages) on a large-page boundary.
void* Mapped(std::size_t length) {
  // One large page more than needed, so that an aligned block of `length` lies inside.
  void* mapped =
      mmap(nullptr, length + kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    return nullptr;
  }
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kPage - 1) / kPage * kPage;
  if (aligned > start) {
    munmap(mapped, aligned - start);
  }
  const std::uintptr_t end = start + length + kPage;
  if (end > aligned + length) {
    munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
  }
  void* block = reinterpret_cast<void*>(aligned);
  // Only advice: where large pages are off, the block works on small ones.
  madvise(block, length, MADV_HUGEPAGE);
  return block;
}

// Images of kSmallestBlock or more on large pages; everything else, and whatever the
// system refuses, goes to OpenCV's own allocator, which then also releases it.
class ImageAllocator final : public cv::MatAllocator {
 public:
  cv::UMatData* allocate(int dims, const int* sizes, int type, void* data0, size_t* step,
                         cv::AccessFlag flags, cv::UMatUsageFlags usage) const override {
    if (data0 == nullptr) {
      // The steps as OpenCV's own allocator sets them: rows packed without padding.
      std::size_t total = CV_ELEM_SIZE(type);
      for (int i = dims - 1; i >= 0; --i) {
        if (step != nullptr) {
          step[i] = total;
        }
        total *= static_cast<std::size_t>(sizes[i]);
      }
      if (total >= kSmallestBlock) {
        if (void* block = Allocate(total)) {
          auto* data = new cv::UMatData(this);
          data->data = data->origdata = static_cast<uchar*>(block);
          data->size = total;
          return data;
        }
      }
    }
    return Standard()->allocate(dims, sizes, type, data0, step, flags, usage);
  }

  bool allocate(cv::UMatData* data, cv::AccessFlag, cv::UMatUsageFlags) const override {
    return data != nullptr;
  }

  void deallocate(cv::UMatData* data) const override {
    if (data == nullptr) {
      return;
    }
    Free(data->origdata, data->size);
    delete data;
  }

 private:
  static cv::MatAllocator* Standard() { return cv::Mat::getStdAllocator(); }
};

}  // namespace

void* Allocate(std::size_t bytes) {
  const std::size_t length = RoundedUp(bytes);
  Blocks& blocks = AllBlocks();
  {
    const std::lock_guard<std::mutex> lock(blocks.mutex);
    if (void* block = TakeKept(blocks, length)) {
      return block;
    }
  }
  void* block = Mapped(length);
  if (block != nullptr) {
    const std::lock_guard<std::mutex> lock(blocks.mutex);
    blocks.used.emplace(block, length);
  }
  return block;
}

void Free(void* block, std::size_t bytes) {
  if (block == nullptr) {
    return;
  }
  Blocks& blocks = AllBlocks();
  const std::lock_guard<std::mutex> lock(blocks.mutex);
  std::size_t length = RoundedUp(bytes);
  const auto used = blocks.used.find(block);
  if (used != blocks.used.end()) {
    length = used->second;
    blocks.used.erase(used);
  }
  if (length > kMostKept) {
    munmap(block, length);
    return;
  }
  // The system may take a kept block's pages back when memory runs short (they then read
  // as zeros): whoever gets the block next writes it before reading it.
  madvise(block, length, MADV_FREE);
  blocks.kept.emplace_back(block, length);
  blocks.keptBytes += length;
  while (blocks.keptBytes > kMostKept) {
    munmap(blocks.kept.front().first, blocks.kept.front().second);
    blocks.keptBytes -= blocks.kept.front().second;
    blocks.kept.erase(blocks.kept.begin());
  }
}

std::size_t KeptBytes() {
  Blocks& blocks = AllBlocks();
  const std::lock_guard<std::mutex> lock(blocks.mutex);
  return blocks.keptBytes;
}

void UseForImages() {
  // Never destroyed, for the same reason: images in statics are released at exit.
  static const bool installed = [] {
    cv::Mat::setDefaultAllocator(new ImageAllocator);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace LargePages
