#pragma once

#include <thread>

namespace lumora {

// Loads the window system's OpenGL driver on a thread of its own while the
// booth builds its first screen. On X11 with GLX, loading Mesa's driver and
// the LLVM it compiles shaders with takes some 100 ms; Qt's first window would
// otherwise do it on the main thread, before anything shows.
//
// While the driver loads, the loader's lock is held: a thread started, a
// library opened or a per-thread object first made elsewhere waits for it. The
// caller starts the preload once what its first screen needs of those is done.
class GlDriverPreload {
 public:
  GlDriverPreload() = default;
  GlDriverPreload(const GlDriverPreload&) = delete;
  GlDriverPreload& operator=(const GlDriverPreload&) = delete;
  // Waits for a load under way.
  ~GlDriverPreload();

  // Starts the load when the application draws on X11 through GLX, the
  // platform's default; on any other platform, or once started, does nothing.
  void start();
  // Returns once the driver is loaded, at once when no load was started.
  void wait();

  // Whether Qt will draw this application's windows through GLX on X11.
  static bool drawsThroughGlx();

 private:
  std::thread loader_;
};

}  // namespace lumora
