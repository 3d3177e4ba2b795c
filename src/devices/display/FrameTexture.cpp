#include "devices/display/FrameTexture.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSysInfo>

namespace lumora {

namespace {

// Blue, green, red, alpha in memory: QImage's RGB32 on a little-endian
// machine. Desktop OpenGL takes it as it stands.
constexpr GLenum bgra = 0x80E1;

// The pixel storage the window's renderer relies on, put back as it was after
// a frame is written.
class UnpackState {
 public:
  UnpackState(QOpenGLFunctions& gl, bool hasRowLength) : gl_(gl), hasRowLength_(hasRowLength) {
    gl_.glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding_);
    gl_.glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_);
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (!hasRowLength_) return;
    gl_.glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength_);
    gl_.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  ~UnpackState() {
    gl_.glBindTexture(GL_TEXTURE_2D, GLuint(binding_));
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, alignment_);
    if (hasRowLength_) gl_.glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength_);
  }
  UnpackState(const UnpackState&) = delete;
  UnpackState& operator=(const UnpackState&) = delete;

 private:
  QOpenGLFunctions& gl_;
  bool hasRowLength_;
  GLint binding_ = 0;
  GLint alignment_ = 4;
  GLint rowLength_ = 0;
};

// OpenGL ES 2 has no row length to set or read.
bool hasRowLength(const QOpenGLContext& context) {
  return !context.isOpenGLES() || context.format().majorVersion() >= 3;
}

}  // namespace

FrameTexture::~FrameTexture() {
  release();
}

std::optional<FrameTexture::Layout> FrameTexture::layoutOf(const QImage& frame, bool isOpenGLES) {
  Layout layout;
  switch (frame.format()) {
    case QImage::Format_RGB32:
      if (isOpenGLES || QSysInfo::ByteOrder != QSysInfo::LittleEndian) return std::nullopt;
      layout = {bgra, 4};
      break;
    case QImage::Format_RGBX8888:
      layout = {GL_RGBA, 4};
      break;
    case QImage::Format_RGB888:
      layout = {GL_RGB, 3};
      break;
    default:
      return std::nullopt;
  }
  // Rows packed as OpenGL reads them by default: four-byte aligned, nothing after.
  const qsizetype packed = (qsizetype(frame.width()) * layout.bytesPerPixel + 3) / 4 * 4;
  if (frame.bytesPerLine() != packed) return std::nullopt;
  return layout;
}

QSGTexture* FrameTexture::show(QQuickWindow& window, const QImage& frame) {
  QSGRendererInterface* renderer = window.rendererInterface();
  if (!renderer || renderer->graphicsApi() != QSGRendererInterface::OpenGL) return nullptr;
  auto* context =
      static_cast<QOpenGLContext*>(renderer->getResource(&window, QSGRendererInterface::OpenGLContextResource));
  if (!context || context != QOpenGLContext::currentContext()) return nullptr;
  const std::optional<Layout> layout = layoutOf(frame, context->isOpenGLES());
  if (!layout) return nullptr;
  if (context != context_ || frame.size() != size_ || *layout != layout_) allocate(window, frame.size(), *layout);
  QOpenGLFunctions& gl = *context->functions();
  const UnpackState state(gl, hasRowLength(*context));
  gl.glBindTexture(GL_TEXTURE_2D, id_);
  gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame.width(), frame.height(), layout->format, GL_UNSIGNED_BYTE,
                     frame.constBits());
  return texture_.get();
}

void FrameTexture::allocate(QQuickWindow& window, QSize size, Layout layout) {
  release();
  context_ = QOpenGLContext::currentContext();
  size_ = size;
  layout_ = layout;
  QOpenGLFunctions& gl = *context_->functions();
  const UnpackState state(gl, hasRowLength(*context_));
  gl.glGenTextures(1, &id_);
  gl.glBindTexture(GL_TEXTURE_2D, id_);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Without a size of its own, the texture is kept in the frames' layout
  // (Mesa keeps one asked as eight bits a channel in red-first order, and
  // reorders every pixel of every frame written in blue-first order); OpenGL
  // ES 2 takes no other.
  const GLint internalFormat = layout.format == GL_RGB ? GL_RGB : GL_RGBA;
  gl.glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size.width(), size.height(), 0, layout.format, GL_UNSIGNED_BYTE,
                  nullptr);
  // Opaque: a camera frame has no transparency, and the window draws it unblended.
  texture_.reset(QNativeInterface::QSGOpenGLTexture::fromNative(id_, &window, size));
}

void FrameTexture::release() {
  texture_.reset();
  // A texture of a context already gone went with it; one of a context not
  // current here cannot be deleted from here and goes with its context.
  if (id_ && context_ && context_ == QOpenGLContext::currentContext()) context_->functions()->glDeleteTextures(1, &id_);
  id_ = 0;
  context_ = nullptr;
  size_ = {};
}

}  // namespace lumora
