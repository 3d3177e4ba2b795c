/*
 * Converts between FFmpeg frames and 32-bit images, scaling on the way. Both directions pass
 * through a staging frame in RGB32, which is kept along with the scaling context and reused while
 * sizes and formats stay the same. These are shared by all calls, so one scaler must not be used
 * from two threads at once.
 */
#include "platform/ffmpeg/module/FrameScaler.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace lumora::media {

FrameScaler::FrameScaler() = default;

FrameScaler::~FrameScaler() {
  av_frame_free(&staging_);
  sws_freeContext(context_);
}

// The returned frame stays owned by the scaler and is valid until a call with another size.
AVFrame* FrameScaler::staging(QSize size) {
  if (staging_ && staging_->width == size.width() && staging_->height == size.height()) return staging_;
  av_frame_free(&staging_);
  staging_ = av_frame_alloc();
  if (!staging_) return nullptr;
  staging_->format = AV_PIX_FMT_RGB32;
  staging_->width = size.width();
  staging_->height = size.height();
  // Freeing also resets the pointer to null, so a failure returns null and the next call tries
  // again.
  if (av_frame_get_buffer(staging_, 0) < 0) av_frame_free(&staging_);
  return staging_;
}

bool FrameScaler::scale(const AVFrame* source, AVFrame* target) {
  // Returns the same context if nothing changed; otherwise it frees the old one, so the result
  // must replace the member.
  context_ = sws_getCachedContext(context_, source->width, source->height, AVPixelFormat(source->format),
                                  target->width, target->height, AVPixelFormat(target->format), SWS_BILINEAR, nullptr,
                                  nullptr, nullptr);
  if (!context_) return false;
  return sws_scale(context_, source->data, source->linesize, 0, source->height, target->data, target->linesize) > 0;
}

QImage FrameScaler::toImage(const AVFrame* frame, QSize size) {
  if (!frame || frame->width <= 0 || frame->height <= 0 || size.isEmpty()) return {};
  AVFrame* rgb = staging(size);
  if (!rgb || !scale(frame, rgb)) return {};
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const size_t rowBytes = size_t(size.width()) * 4;
  // Copied row by row because the frame's rows may be padded differently from the image's.
  for (int y = 0; y < size.height(); ++y)
    std::memcpy(image.scanLine(y), rgb->data[0] + qsizetype(y) * rgb->linesize[0], rowBytes);
  return image;
}

bool FrameScaler::fromImage(const QImage& image, AVFrame* target) {
  if (image.isNull() || !target) return false;
  const QImage source = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_RGB32);
  AVFrame* rgb = staging(source.size());
  if (!rgb) return false;
  const size_t rowBytes = size_t(source.width()) * 4;
  // Chroma is taken from pairs of pixels: for an odd width the last pair
  // reaches into the padding, which must hold the edge pixel again, not
  // whatever the buffer had there.
  const bool oddWidth = source.width() % 2 != 0 && size_t(rgb->linesize[0]) >= rowBytes + 4;
  for (int y = 0; y < source.height(); ++y) {
    uint8_t* row = rgb->data[0] + qsizetype(y) * rgb->linesize[0];
    std::memcpy(row, source.constScanLine(y), rowBytes);
    if (oddWidth) std::memcpy(row + rowBytes, row + rowBytes - 4, 4);
  }
  // An encoder may still hold the target's buffer from the previous frame; this gives it a buffer
  // of its own before it is overwritten.
  return av_frame_make_writable(target) >= 0 && scale(rgb, target);
}

}  // namespace lumora::media
