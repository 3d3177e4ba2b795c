#include "core/HeapTuning.h"

#include <malloc.h>

namespace lumora {

namespace {
constexpr int largeBlockBytes = 256 * 1024;
}

void HeapTuning::keepLargeBlocksMapped() {
  // Setting the threshold also stops glibc from raising it by itself.
  mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
}

void HeapTuning::releaseFreedMemory() {
  malloc_trim(0);
}

}  // namespace lumora
