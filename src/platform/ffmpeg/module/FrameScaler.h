#pragma once

#include <QImage>
#include <QSize>

struct AVFrame;
struct SwsContext;

namespace lumora::media {

// Scales pictures between codec frames and images with libswscale.
// libswscale reads and writes whole SIMD blocks past the end of a row, so it
// only ever meets frames from av_frame_get_buffer (aligned and padded): an
// image's own buffer, sized to the pixel, is filled or read by copying rows.
// Not thread-safe: one thread drives a scaler.
class FrameScaler {
 public:
  FrameScaler();
  ~FrameScaler();
  FrameScaler(const FrameScaler&) = delete;
  FrameScaler& operator=(const FrameScaler&) = delete;

  // `frame` scaled to `size` as an RGB32 image; null when it cannot be.
  QImage toImage(const AVFrame* frame, QSize size);
  // `image` scaled into `target`, whose format, size and buffer are set; false when it cannot be.
  bool fromImage(const QImage& image, AVFrame* target);

 private:
  bool scale(const AVFrame* source, AVFrame* target);
  // A padded RGB32 frame of `size`, reused while the size stays.
  AVFrame* staging(QSize size);

  SwsContext* context_ = nullptr;
  AVFrame* staging_ = nullptr;
};

}  // namespace lumora::media
