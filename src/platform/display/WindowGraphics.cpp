#include "platform/display/WindowGraphics.h"

#include <QByteArray>

namespace lumora {

void WindowGraphics::drawWithoutDepthBuffer() {
  // Qt's own switch: the window's configuration alone would leave the
  // window's buffer and the layers' with a depth buffer, cleared at every frame.
  qputenv("QSG_NO_DEPTH_BUFFER", "1");
}

}  // namespace lumora
