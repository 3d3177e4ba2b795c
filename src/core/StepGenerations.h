#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <type_traits>

namespace lumora {

// The runs of a guest session's delayed steps. A callback wrapped here acts
// only while its owner lives and no newer run has begun, so one `advance()`
// drops every step still pending from a cancelled or finished run. Main
// thread only.
class StepGenerations {
 public:
  // Silences every callback at once, before the owner starts tearing down.
  void stop() { *alive_ = false; }
  // Starts a new run: whatever the previous runs left pending does nothing.
  void advance() { ++current_; }

  // Whether the owner still lives.
  std::function<bool()> isAlive() const {
    return [alive = std::weak_ptr<bool>(alive_)] {
      const auto lock = alive.lock();
      return lock && *lock;
    };
  }
  // Whether the owner still lives and the run current now is still current.
  std::function<bool()> isCurrent() const {
    return [alive = std::weak_ptr<bool>(alive_), run = current_, current = &current_] {
      const auto lock = alive.lock();
      return lock && *lock && run == *current;
    };
  }
  // `task`, made to do nothing once the owner is gone or a new run began.
  template <class... Args>
  std::function<void(Args...)> guard(std::type_identity_t<std::function<void(Args...)>> task) const {
    return [current = isCurrent(), task = std::move(task)](Args... args) {
      if (current()) task(args...);
    };
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  quint64 current_ = 0;
};

}  // namespace lumora
