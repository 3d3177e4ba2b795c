#include "platform/display/GlDriverPreload.h"

#include <QGuiApplication>

#include <GL/glx.h>

namespace lumora {

GlDriverPreload::~GlDriverPreload() {
  wait();
}

bool GlDriverPreload::drawsThroughGlx() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
  if (!integration.isEmpty() && integration != "xcb_glx") return false;
  const QByteArray backend = qgetenv("QSG_RHI_BACKEND");
  return backend.isEmpty() || backend == "opengl" || backend == "gl";
}

void GlDriverPreload::start() {
  if (loader_.joinable() || !drawsThroughGlx()) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return;
  // Qt's own connection: Qt made Xlib thread-safe for its render thread, and
  // GLX sets each connection up once, so the window finds it ready. The first
  // GLX call on a connection loads the vendor library and the DRI driver.
  loader_ = std::thread([display] {
    const int attributes[] = {GLX_RENDER_TYPE, GLX_RGBA_BIT, 0};
    int count = 0;
    if (GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count)) XFree(configs);
  });
}

void GlDriverPreload::wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace lumora
