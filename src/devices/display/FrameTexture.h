#pragma once

#include <qopengl.h>
#include <QImage>
#include <QSize>

#include <memory>
#include <optional>

class QOpenGLContext;
class QQuickWindow;
class QSGTexture;

namespace lumora {

// One OpenGL texture that takes a camera's frames one after the other, each
// written over the last in place. A fresh texture at every frame costs the
// graphics driver an allocation and a clearing of several megabytes each
// time; the stream keeps its size, so one texture serves it.
// Lives on the window's render thread, where its OpenGL context is current.
class FrameTexture {
 public:
  FrameTexture() = default;
  FrameTexture(const FrameTexture&) = delete;
  FrameTexture& operator=(const FrameTexture&) = delete;
  ~FrameTexture();

  // The texture now holding `frame`, or null where it cannot be written in
  // place: a window drawn by other means than OpenGL, or a pixel layout
  // OpenGL does not take as it stands. The texture stays this object's.
  QSGTexture* show(QQuickWindow& window, const QImage& frame);

 private:
  struct Layout {
    GLenum format = 0;
    int bytesPerPixel = 0;
    friend bool operator==(const Layout&, const Layout&) = default;
  };
  static std::optional<Layout> layoutOf(const QImage& frame, bool isOpenGLES);
  void allocate(QQuickWindow& window, QSize size, Layout layout);
  void release();

  QOpenGLContext* context_ = nullptr;
  GLuint id_ = 0;
  QSize size_;
  Layout layout_;
  std::unique_ptr<QSGTexture> texture_;
};

}  // namespace lumora
