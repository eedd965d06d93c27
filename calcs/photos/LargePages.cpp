#include "calcs/photos/LargePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "calcs/photos/ParallelLoops.h"

namespace LargePages {
namespace {

constexpr std::size_t kPage = std::size_t{2} << 20;
constexpr std::size_t kSmallPage = std::size_t{4} << 10;
constexpr std::size_t kSlotsPerPage = kPage / kSlot;
static_assert(kSlotsPerPage <= 32 && kPage % kSlot == 0 && kSmallestWholeBlock <= kPage);
// A kept block serves a request of at least this fraction of its length: images of a
// smaller photograph reuse those of a larger one without holding far more than they need,
// and a small image does not take the block that a larger one of the same analysis
// would otherwise reuse, leaving that one to fresh pages.
constexpr std::size_t kMostWaste = 2;

std::uintptr_t RoundedUp(std::uintptr_t value, std::uintptr_t unit) {
  return (value + unit - 1) / unit * unit;
}

// The length a request takes: whole slots below kSmallestWholeBlock, whole large pages
// from there up.
std::size_t Length(std::size_t bytes) {
  return RoundedUp(bytes, bytes < kSmallestWholeBlock ? kSlot : kPage);
}

// The slots [first, first + count) of a shared page as bits.
std::uint32_t SlotBits(std::size_t first, std::size_t count) {
  return static_cast<std::uint32_t>(((std::uint64_t{1} << count) - 1U) << first);
}

// The blocks in use with their lengths (a reused block can be longer than its request;
// a block shorter than a large page is slots of a shared page), the shared pages with
// their slots in use, and the freed blocks kept for reuse, oldest first.
struct Blocks {
  std::mutex mutex;
  std::unordered_map<void*, std::size_t> used;
  std::unordered_map<void*, std::uint32_t> sharedPages;
  std::vector<std::pair<void*, std::size_t>> kept;
  std::size_t keptBytes = 0;
};

Blocks& AllBlocks() {
  // Never destroyed: buffers held by other statics are freed at exit, in any order.
  static Blocks* const blocks = new Blocks;
  return *blocks;
}

// The shortest kept block that serves `length`, taken out of the kept ones, with its own
// length in `length`; nullptr when none does.
void* TakeKept(Blocks& blocks, std::size_t& length) {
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
  length = best->second;
  blocks.keptBytes -= length;
  blocks.kept.erase(best);
  return block;
}

// Touches every page of a fresh block, the large pages split over threads: the system
// clears each page at its first touch, which would otherwise happen page by page in
// whatever loop first writes the block, often on one thread.
void FaultIn(unsigned char* block, std::size_t length) {
  const int pages = static_cast<int>(length / kPage);
  ParallelLoops::For(cv::Range(0, pages), [block](const cv::Range& range) {
    // Every small page too, for where the system gives no large pages.
    for (std::size_t offset = static_cast<std::size_t>(range.start) * kPage;
         offset < static_cast<std::size_t>(range.end) * kPage; offset += kSmallPage) {
      *static_cast<volatile unsigned char*>(block + offset) = 0;
    }
  });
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
  const std::uintptr_t aligned = RoundedUp(start, kPage);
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
  FaultIn(static_cast<unsigned char*>(block), length);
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

// A block of whole large pages, at least `length` long: a kept one that serves it, else a
// fresh one; its own length in `length`.
void* WholeBlock(Blocks& blocks, std::size_t& length) {
  {
    const std::lock_guard<std::mutex> lock(blocks.mutex);
    if (void* block = TakeKept(blocks, length)) {
      return block;
    }
  }
  return Mapped(length);
}

// `length` bytes of free slots in a shared page, the first that has them; nullptr when
// none has. Called with the lock held.
void* TakeSlots(Blocks& blocks, std::size_t length) {
  const std::size_t count = length / kSlot;
  for (auto& [page, inUse] : blocks.sharedPages) {
    for (std::size_t first = 0; first + count <= kSlotsPerPage; ++first) {
      const std::uint32_t wanted = SlotBits(first, count);
      if ((inUse & wanted) == 0) {
        inUse |= wanted;
        return static_cast<unsigned char*>(page) + first * kSlot;
      }
    }
  }
  return nullptr;
}

}  // namespace

void* Allocate(std::size_t bytes) {
  std::size_t length = Length(bytes);
  Blocks& blocks = AllBlocks();
  if (length < kPage) {
    {
      const std::lock_guard<std::mutex> lock(blocks.mutex);
      if (void* block = TakeSlots(blocks, length)) {
        blocks.used.emplace(block, length);
        return block;
      }
    }
    std::size_t pageLength = kPage;
    void* page = WholeBlock(blocks, pageLength);
    if (page == nullptr) {
      return nullptr;
    }
    const std::lock_guard<std::mutex> lock(blocks.mutex);
    if (pageLength > kPage) {
      // A longer kept block: its first page is shared, the rest stays kept.
      blocks.kept.emplace_back(static_cast<unsigned char*>(page) + kPage, pageLength - kPage);
      blocks.keptBytes += pageLength - kPage;
    }
    blocks.sharedPages.emplace(page, SlotBits(0, length / kSlot));
    blocks.used.emplace(page, length);
    return page;
  }
  void* block = WholeBlock(blocks, length);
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
  std::size_t length = Length(bytes);
  const auto used = blocks.used.find(block);
  if (used != blocks.used.end()) {
    length = used->second;
    blocks.used.erase(used);
  }
  if (length < kPage) {
    // Slots of a shared page: the page is kept as a freed block once all its slots are.
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    void* page = reinterpret_cast<void*>(address / kPage * kPage);
    const auto shared = blocks.sharedPages.find(page);
    if (shared == blocks.sharedPages.end()) {
      return;
    }
    shared->second &= ~SlotBits(address % kPage / kSlot, length / kSlot);
    if (shared->second != 0) {
      return;
    }
    blocks.sharedPages.erase(shared);
    block = page;
    length = kPage;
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
