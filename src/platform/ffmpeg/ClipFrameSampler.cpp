#include "platform/ffmpeg/ClipFrameSampler.h"

#include "platform/ffmpeg/AvHandles.h"
#include "platform/ffmpeg/AvInput.h"

#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>

namespace lumora::media {

namespace {

struct ScalerCloser {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};

// Scales decoded pictures into upright images that fit the requested square.
class FrameConverter {
 public:
  FrameConverter(int maxSide, int rotation) : maxSide_(maxSide), rotation_(rotation) {}

  QImage convert(const AVFrame* frame) {
    const QSize out = fittedSize(frame->width, frame->height);
    if (out.isEmpty()) return {};
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame->width, frame->height, AVPixelFormat(frame->format),
                                       out.width(), out.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr));
    if (!scaler_) return {};
    QImage image(out, QImage::Format_RGB32);
    uint8_t* planes[] = {image.bits()};
    const int strides[] = {int(image.bytesPerLine())};
    sws_scale(scaler_.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    return rotation_ == 0 ? image : image.transformed(QTransform().rotate(rotation_));
  }

 private:
  // The stored size whose upright picture fits maxSide × maxSide.
  QSize fittedSize(int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    const double factor = std::min(1.0, double(maxSide_) / std::max(width, height));
    return QSize(std::max(1, int(std::lround(width * factor))), std::max(1, int(std::lround(height * factor))));
  }

  int maxSide_;
  int rotation_;
  std::unique_ptr<SwsContext, ScalerCloser> scaler_;
};

}  // namespace

QList<QImage> ClipFrameSampler::sample(const QString& path, const Request& request) {
  const AvInput input = openAvInput(path);
  if (!input || request.framesPerSecond <= 0) return {};
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0 || !codec) return {};
  const AVStream* stream = input->streams[index];

  const double clipSeconds = input->duration > 0 ? double(input->duration) / AV_TIME_BASE : 0;
  const double seconds = std::min(request.maxSeconds, clipSeconds);
  if (!std::isfinite(seconds) || seconds <= 0) return {};
  const int count = int(seconds * request.framesPerSecond);
  if (count <= 0) return {};

  CodecHandle decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0 ||
      avcodec_open2(decoder.get(), codec, nullptr) < 0)
    return {};
  PacketHandle packet(av_packet_alloc());
  FrameHandle frame(av_frame_alloc());
  FrameHandle shown(av_frame_alloc());
  FrameConverter converter(request.maxSide, displayRotationOf(stream));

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
    return qint64(next) * base.den < until * base.num * request.framesPerSecond;
  };
  auto emitUntil = [&](std::optional<qint64> until) {
    while (next < count && (!until || sampleBefore(*until))) {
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
      av_frame_unref(shown.get());
      av_frame_move_ref(shown.get(), frame.get());
      shownImage = {};
      hasShown = true;
    }
  };

  bool ended = false;
  while (next < count && !ended) {
    if (av_read_frame(input.get(), packet.get()) < 0) {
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
  if (hasShown) emitUntil(std::nullopt);
  return frames;
}

}  // namespace lumora::media
