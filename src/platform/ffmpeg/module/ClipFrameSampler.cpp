/*
 * Samples a clip at a steady rate and returns the pictures as upright images. sampleClip() decodes
 * the video in order and always holds the latest picture in `shown`; when the next one arrives,
 * the sample times before it are filled from the held one. FrameConverter turns a held picture
 * into an image, and only when a sample needs it. Reading stops as soon as the wanted number of
 * samples is reached, and a file that cannot be opened or decoded gives an empty list.
 */
#include "platform/ffmpeg/module/AvMedia.h"

#include "platform/ffmpeg/module/AvError.h"
#include "platform/ffmpeg/module/AvHandles.h"
#include "platform/ffmpeg/module/AvInput.h"
#include "platform/ffmpeg/module/FrameScaler.h"

#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>

namespace lumora::media {

namespace {

// Cuts, scales and turns decoded pictures into upright images that fit the
// requested square, with one resampling each.
class FrameConverter {
 public:
  FrameConverter(const ClipFrameSampler::Request& request, int rotation)
      : request_(request), rotation_(((rotation % 360) + 360) % 360) {}

  // Works in three spaces: the stored picture, the upright one, and the upright one shrunk to
  // `maxSide`, in which the cut is expressed. The cut is carried back to stored pixels, so
  // cropping comes before the single scaling and turning comes last.
  QImage convert(const AVFrame* frame) {
    const QSize stored(frame->width, frame->height);
    if (stored.isEmpty()) return {};
    const bool sideways = rotation_ % 180 != 0;
    const QSize upright = sideways ? stored.transposed() : stored;
    // Never enlarges. A stored 1920x1080 picture turned by 90 with `maxSide` 480 has factor 0.25
    // and is fitted to 270x480.
    const double factor = std::min(1.0, double(request_.maxSide) / std::max(stored.width(), stored.height()));
    const QSize fitted(std::max(1, int(std::lround(upright.width() * factor))),
                       std::max(1, int(std::lround(upright.height() * factor))));
    const QRectF kept = request_.cut ? request_.cut(QSizeF(fitted)) : QRectF(QPointF(0, 0), QSizeF(fitted));
    const QSize out = request_.size.isValid() ? request_.size : QSize(int(kept.width()), int(kept.height()));
    if (out.isEmpty()) return {};
    const QRect source = storedRect(QRectF(kept.x() * upright.width() / fitted.width(),
                                           kept.y() * upright.height() / fitted.height(),
                                           kept.width() * upright.width() / fitted.width(),
                                           kept.height() * upright.height() / fitted.height()),
                                    stored)
                             .intersected(QRect(QPoint(0, 0), stored));
    if (source.isEmpty()) return {};

    // The clone shares the pixels but has its own crop fields, so the held frame stays whole.
    FrameHandle part(av_frame_clone(frame));
    if (!part) return {};
    part->crop_left = size_t(source.left());
    part->crop_top = size_t(source.top());
    part->crop_right = size_t(stored.width() - source.left() - source.width());
    part->crop_bottom = size_t(stored.height() - source.top() - source.height());
    // Allows a left edge at any pixel; otherwise the library may round the crop to suit memory
    // alignment.
    if (av_frame_apply_cropping(part.get(), AV_FRAME_CROP_UNALIGNED) < 0) return {};
    // Scaled while still lying as stored, so the target's sides are swapped for a sideways
    // picture; the turn below swaps them back.
    const QImage image = scaler_.toImage(part.get(), sideways ? out.transposed() : out);
    const int turn = (rotation_ + 90 * request_.clockwiseQuarterTurns) % 360;
    if (image.isNull() || turn == 0) return image;
    return image.transformed(QTransform().rotate(turn));
  }

 private:
  // Where a rectangle of the upright picture lies in the stored one, which
  // the player turns clockwise by the display rotation.
  QRect storedRect(const QRectF& r, QSize stored) const {
    QRectF mapped = r;
    switch (rotation_) {
      // With a stored size of 1920x1080, the upright top-left quarter (0, 0, 540, 960) comes from
      // (0, 540, 960, 540), the stored bottom-left.
      case 90: mapped = QRectF(r.y(), stored.height() - r.right(), r.height(), r.width()); break;
      case 180: mapped = QRectF(stored.width() - r.right(), stored.height() - r.bottom(), r.width(), r.height()); break;
      case 270: mapped = QRectF(stored.width() - r.bottom(), r.x(), r.height(), r.width()); break;
      default: break;
    }
    // Edges are rounded, not sizes, so rectangles that touch before rounding still touch after it.
    const int left = int(std::lround(mapped.left())), top = int(std::lround(mapped.top()));
    return QRect(left, top, int(std::lround(mapped.right())) - left, int(std::lround(mapped.bottom())) - top);
  }

  // Held by reference: the request must outlive the converter.
  const ClipFrameSampler::Request& request_;
  int rotation_;
  FrameScaler scaler_;
};

}  // namespace

QList<QImage> av::sampleClip(const QString& path, const ClipFrameSampler::Request& request) {
  // A cut that starts between two chroma samples makes libswscale note the unaligned rows.
  quietAvLog();
  const AvInput input = openAvInput(path);
  if (!input || request.framesPerSecond <= 0) return {};
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0 || !codec) return {};
  const AVStream* stream = input->streams[index];

  // An unknown duration counts as zero and yields no samples.
  const double clipSeconds = input->duration > 0 ? double(input->duration) / AV_TIME_BASE : 0;
  const double seconds = std::min(request.maxSeconds, clipSeconds);
  if (!std::isfinite(seconds) || seconds <= 0) return {};
  // A partial last interval is dropped: 2.55 seconds at 10 per second give 25 samples.
  const int count = int(seconds * request.framesPerSecond);
  if (count <= 0) return {};

  CodecHandle decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) return {};
  // Decoded on as many threads as the machine has cores, as the ffmpeg command does.
  decoder->thread_count = 0;
  if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return {};
  PacketHandle packet(av_packet_alloc());
  FrameHandle frame(av_frame_alloc());
  FrameHandle shown(av_frame_alloc());
  FrameConverter converter(request, displayRotationOf(stream));

  // Sample times count from the stream's own start, which need not be zero.
  const qint64 origin = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  QList<QImage> frames;
  int next = 0;
  bool hasShown = false;
  QImage shownImage;
  // Every sample time before `until` (in time-base units from the origin)
  // shows the picture held in `shown`. Compared in whole numbers: a picture
  // exactly on a sample time is the one shown then.
  const AVRational base = stream->time_base;
  auto sampleBefore = [&](qint64 until) {
    // Cross-multiplied to avoid division. At 1/600 and 10 per second with `until` 60, sample 0
    // gives 0 < 600 and is filled; sample 1 gives 600 < 600, so it waits for the new picture.
    return qint64(next) * base.den < until * base.num * request.framesPerSecond;
  };
  auto emitUntil = [&](std::optional<qint64> until) {
    while (next < count && (!until || sampleBefore(*until))) {
      // Converted once and reused for repeated samples. If conversion fails the sample is skipped,
      // so the list can be shorter than `count`.
      if (shownImage.isNull()) shownImage = converter.convert(shown.get());
      if (!shownImage.isNull()) frames << shownImage;
      ++next;
    }
  };
  auto take = [&] {
    while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
      const qint64 pts = frame->best_effort_timestamp == AV_NOPTS_VALUE ? origin : frame->best_effort_timestamp;
      // Samples before the first picture see the first picture.
      if (hasShown) emitUntil(pts - origin);
      // Moving a reference overwrites the target without releasing it, so the old picture must be
      // let go first.
      av_frame_unref(shown.get());
      av_frame_move_ref(shown.get(), frame.get());
      shownImage = {};
      hasShown = true;
    }
  };

  bool ended = false;
  while (next < count && !ended) {
    if (av_read_frame(input.get(), packet.get()) < 0) {
      // A null packet makes the decoder hand out the pictures it still holds, which take() then
      // collects.
      avcodec_send_packet(decoder.get(), nullptr);
      ended = true;
    } else if (packet->stream_index == index) {
      avcodec_send_packet(decoder.get(), packet.get());
      av_packet_unref(packet.get());
    } else {
      av_packet_unref(packet.get());
      continue;
    }
    take();
  }
  // No later picture limits the last one, so it fills all remaining samples.
  if (hasShown) emitUntil(std::nullopt);
  return frames;
}

}  // namespace lumora::media
