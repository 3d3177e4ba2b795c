#include "core/HeapTuning.h"

#include <malloc.h>

namespace lumora {

namespace {
constexpr int largeBlockBytes = 256 * 1024;
constexpr int keptTopBytes = 2 * 1024 * 1024;
}  // namespace

void HeapTuning::keepLargeBlocksMapped() {
  // Setting the threshold also stops glibc from raising it by itself, and its
  // trimming threshold with it, which would stay at 128 KiB.
  mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, keptTopBytes);
}

void HeapTuning::releaseFreedMemory() {
  malloc_trim(0);
}

}  // namespace lumora
