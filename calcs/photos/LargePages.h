// Memory for the large buffers of a photo analysis on 2 MB pages where the system offers
// them: a full-size photograph touches about a gigabyte of fresh buffers, and faulting
// that in 4 KB at a time costs more than much of the work done in it.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace LargePages {

// Smaller blocks come from the ordinary heap. From here up blocks sit on large pages: one
// large page costs far less to clear than the faults of the small pages it replaces.
inline constexpr std::size_t kSmallestBlock = std::size_t{256} << 10;
// Blocks below this share large pages, in slots of kSlot, so that a small image does not
// hold a whole large page; from here up a block takes whole large pages.
inline constexpr std::size_t kSmallestWholeBlock = std::size_t{1} << 20;
// Small, so that an image wastes little of its page (a 640 x 480 grey image takes 320 KB,
// not 512 KB) and the images of a small photograph fit in fewer fresh pages.
inline constexpr std::size_t kSlot = std::size_t{64} << 10;

// Freed blocks are kept for reuse up to this many bytes in all: fresh pages cost their
// clearing, and the images of one analysis come in a few sizes over and over.
inline constexpr std::size_t kMostKept = std::size_t{512} << 20;

// A block of at least `bytes`, aligned to a large page (to a slot of one below
// kSmallestWholeBlock) and asked to be backed by large pages (a kept block of the same
// size when there is one); nullptr when the system refuses it. Release it with Free and
// the same size.
void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes);
// The bytes of the freed blocks kept for reuse.
std::size_t KeptBytes();

// Has every OpenCV image of kSmallestBlock or more allocated through Allocate from now on,
// in the whole process; smaller ones, and any Allocate refuses, as OpenCV allocates them.
// Called again, it does nothing.
void UseForImages();

// A standard allocator that takes blocks of kSmallestBlock or more from Allocate (and
// throws std::bad_alloc when it refuses, as the heap would), smaller ones from the heap.
template <class T>
struct Allocator {
  using value_type = T;

  Allocator() = default;
  template <class U>
  explicit Allocator(const Allocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kSmallestBlock) {
      return std::allocator<T>().allocate(n);
    }
    if (void* block = Allocate(bytes)) {
      return static_cast<T*>(block);
    }
    throw std::bad_alloc();
  }

  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kSmallestBlock) {
      std::allocator<T>().deallocate(p, n);
    } else {
      Free(p, bytes);
    }
  }

  friend bool operator==(const Allocator&, const Allocator&) { return true; }
  friend bool operator!=(const Allocator&, const Allocator&) { return false; }
};

template <class T>
using Buffer = std::vector<T, Allocator<T>>;

}  // namespace LargePages
