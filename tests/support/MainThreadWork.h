#pragma once

namespace lumora::test {

// Whether the main thread ran any work while one lives: a queued call a
// worker queue handed back, a signal from another thread, a socket that
// became readable. Timer ticks and a window's frame requests do not count,
// as an open screen's animations make them all the time.
class MainThreadWork {
 public:
  MainThreadWork();
  ~MainThreadWork();
  MainThreadWork(const MainThreadWork&) = delete;
  MainThreadWork& operator=(const MainThreadWork&) = delete;

  bool ran() const;

 private:
  int before_;
};

}  // namespace lumora::test
