#include "app/KioskWindow.h"

#include <QQuickWindow>
#include <QScreen>

namespace lumora {

// Changing flags on a shown window recreates it on some platforms: set them once.
QuickKioskWindow::QuickKioskWindow(QQuickWindow& window) : window_(window) {
  window_.setFlags(window_.flags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void QuickKioskWindow::enterFullScreen() {
  // Without a window manager nobody resizes a full-screen window: it would
  // keep its last size in a corner of the screen.
  if (QScreen* screen = window_.screen()) window_.setGeometry(screen->geometry());
  window_.showFullScreen();
  window_.raise();
  window_.requestActivate();
}

void QuickKioskWindow::onFullScreenExit(std::function<void()> handler) {
  QObject::connect(&window_, &QWindow::windowStateChanged, &window_,
                   [handler = std::move(handler), wasFullScreen = true](Qt::WindowState state) mutable {
                     const bool isFullScreen = state == Qt::WindowFullScreen;
                     if (wasFullScreen && !isFullScreen) handler();
                     wasFullScreen = isFullScreen;
                   });
}

}  // namespace lumora
