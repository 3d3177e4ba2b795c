#include "core/HeapTuning.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// A block taken, written and freed, as a frame's buffers are.
void useAndFree(std::size_t bytes, void** heapTopWhileHeld) {
  auto* block = static_cast<char*>(std::malloc(bytes));
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, bytes);
  *heapTopWhileHeld = sbrk(0);
  std::free(block);
}

// The graphics driver takes and frees a few hundred KiB at every frame: the
// main heap keeps them, so its top stays where it is and the system does not
// clear those pages again at every frame.
TEST(HeapTuningTest, BlocksTakenAtEveryFrameStayWithTheHeap) {
  HeapTuning::keepLargeBlocksMapped();
  void* held = nullptr;
  useAndFree(192 * 1024, &held);
  for (int frame = 0; frame < 20; ++frame) {
    useAndFree(192 * 1024, &held);
    EXPECT_EQ(sbrk(0), held) << "frame " << frame << ": the heap gave the block's pages back";
  }
}

// A picture of several megabytes is mapped on its own and given back as soon
// as it is freed, however large the pictures freed before it.
TEST(HeapTuningTest, LargeBlocksAreMappedAndGivenBack) {
  HeapTuning::keepLargeBlocksMapped();
  for (std::size_t bytes : {std::size_t(512) * 1024, std::size_t(24) * 1024 * 1024, std::size_t(4) * 1024 * 1024}) {
    SCOPED_TRACE(bytes);
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* top = sbrk(0);
    auto* block = static_cast<char*>(std::malloc(bytes));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, bytes);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + bytes) << "mapped on its own";
    EXPECT_EQ(sbrk(0), top) << "not taken from the heap";
    std::free(block);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "given back once freed";
  }
}

}  // namespace
}  // namespace lumora
