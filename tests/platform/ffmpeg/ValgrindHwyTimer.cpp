// Preloaded only for the run under valgrind. libavcodec brings libjxl and with
// it libhwy, whose load-time set-up measures its timer with RDTSCP; on a
// processor that hides RDTSCP from CPUID (virtual machines often do) valgrind
// refuses that instruction and stops the run before any test. This stand-in
// answers for the measurement; nothing of ours reads it.

#include <cstdint>

namespace hwy::platform {

__attribute__((visibility("default"))) uint64_t TimerResolution() { return 1; }

}  // namespace hwy::platform
