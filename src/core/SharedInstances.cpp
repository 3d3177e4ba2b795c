#include "core/SharedInstances.h"

#include <mutex>
#include <vector>

namespace lumora {

namespace {

struct Kept {
  std::mutex mutex;
  std::vector<std::shared_ptr<void>> instances;

  // The last made first, each outside the lock: an instance's end may reach
  // an older one, or make one more.
  void endAll() {
    for (;;) {
      std::shared_ptr<void> last;
      {
        const std::lock_guard lock(mutex);
        if (instances.empty()) return;
        last = std::move(instances.back());
        instances.pop_back();
      }
      last.reset();
    }
  }
};

// Never ended by the program's statics: a program that exits without ending
// its instances (a test, a relaunch that ends the process at once) leaves
// their threads to the exit rather than wait for them in a static destructor.
Kept& kept() {
  static Kept* const instances = new Kept;
  return *instances;
}

}  // namespace

void SharedInstances::add(std::shared_ptr<void> instance) {
  Kept& all = kept();
  const std::lock_guard lock(all.mutex);
  all.instances.push_back(std::move(instance));
}

void SharedInstances::endAll() {
  kept().endAll();
}

int SharedInstances::count() {
  Kept& all = kept();
  const std::lock_guard lock(all.mutex);
  return static_cast<int>(all.instances.size());
}

}  // namespace lumora
