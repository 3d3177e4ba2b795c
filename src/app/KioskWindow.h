#pragma once

#include <functional>

class QQuickWindow;

namespace lumora {

// The window the booth runs in, as the kiosk logic sees it.
class KioskWindow {
 public:
  virtual ~KioskWindow() = default;
  virtual void enterFullScreen() = 0;
  // Called whenever the window leaves full screen, announced or not.
  virtual void onFullScreenExit(std::function<void()> handler) = 0;
};

// A frameless full-screen Qt Quick window kept above other windows.
class QuickKioskWindow final : public KioskWindow {
 public:
  explicit QuickKioskWindow(QQuickWindow& window);
  void enterFullScreen() override;
  void onFullScreenExit(std::function<void()> handler) override;

 private:
  QQuickWindow& window_;
};

}  // namespace lumora
