#pragma once

#include <memory>

namespace lumora {

// The booth's process-wide instances: devices, their queues and threads, the
// network services and the models that watch them. Each is made on its first
// use and kept here, so that the booth ends them all, the last made first,
// while its application object still runs: a queue then drains on Qt's thread
// pool and event loop as they are, never on what a static destructor finds
// left of them. What a program does not end itself (a tool, a test, an exit
// at once) is left to the process's exit, never to a static destructor.
class SharedInstances {
 public:
  template <class T>
  static T& keep(std::unique_ptr<T> instance) {
    T& kept = *instance;
    add(std::shared_ptr<void>(std::move(instance)));
    return kept;
  }

  // Ends every instance kept so far, the last made first, on the calling
  // thread; one made while they end is ended too. After this the instances
  // are gone: only the program's exit follows.
  static void endAll();
  static int count();

 private:
  static void add(std::shared_ptr<void> instance);
};

}  // namespace lumora
