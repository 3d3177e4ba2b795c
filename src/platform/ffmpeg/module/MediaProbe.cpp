/*
 * Reports what a media file contains and extracts its first picture. probe() describes the streams
 * from their parameters, then reads the packets through to the end to collect times and measure
 * durations, without decoding. The two picture functions pick the best video stream and share one
 * decoding loop; one returns the picture as stored, the other fits it to a size and turns it
 * upright. A file that cannot be opened gives an empty result.
 */
#include "platform/ffmpeg/module/AvMedia.h"

#include "platform/ffmpeg/module/AvInput.h"
#include "platform/ffmpeg/module/FrameScaler.h"

#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumora::media {

namespace {

// Size and rotation are filled for video only, rate and channels for sound only; times and
// duration are left to probe(), which needs the packets for them.
MediaStreamInfo describe(const AVStream* stream) {
  const AVCodecParameters* codec = stream->codecpar;
  MediaStreamInfo info;
  info.kind = codec->codec_type == AVMEDIA_TYPE_VIDEO   ? MediaStreamInfo::Kind::video
              : codec->codec_type == AVMEDIA_TYPE_AUDIO ? MediaStreamInfo::Kind::audio
                                                        : MediaStreamInfo::Kind::other;
  info.codec = QString::fromUtf8(avcodec_get_name(codec->codec_id));
  info.timeBaseNum = stream->time_base.num;
  info.timeBaseDen = stream->time_base.den;
  if (info.kind == MediaStreamInfo::Kind::video) {
    info.size = QSize(codec->width, codec->height);
    info.rotationDegrees = displayRotationOf(stream);
  } else if (info.kind == MediaStreamInfo::Kind::audio) {
    info.sampleRate = codec->sample_rate;
    info.channels = codec->ch_layout.nb_channels;
  }
  return info;
}

}  // namespace

std::optional<MediaInfo> av::probe(const QString& path) {
  const AvInput input = openAvInput(path);
  if (!input) return std::nullopt;
  MediaInfo info;
  info.durationSeconds = input->duration > 0 ? double(input->duration) / AV_TIME_BASE : 0;
  // Opposite extremes let the first timed packet set both values. A stream without one keeps its
  // end below its start, and the test further down then leaves its duration alone.
  std::vector<qint64> starts(input->nb_streams, INT64_MAX), ends(input->nb_streams, INT64_MIN);
  for (unsigned i = 0; i < input->nb_streams; ++i) info.streams << describe(input->streams[i]);

  AVPacket* packet = av_packet_alloc();
  while (av_read_frame(input.get(), packet) >= 0) {
    const int index = packet->stream_index;
    if (packet->pts != AV_NOPTS_VALUE) {
      info.streams[index].pts << packet->pts;
      starts[index] = std::min<qint64>(starts[index], packet->pts);
      ends[index] = std::max<qint64>(ends[index], packet->pts + packet->duration);
    }
    av_packet_unref(packet);
  }
  av_packet_free(&packet);

  for (unsigned i = 0; i < input->nb_streams; ++i) {
    MediaStreamInfo& stream = info.streams[i];
    // Packets come in decode order, which differs from display order when frames are reordered: 0,
    // 3, 1, 2 becomes 0, 1, 2, 3.
    std::sort(stream.pts.begin(), stream.pts.end());
    // The span includes the last packet's own duration: from 0 to 45000 at 1/15000 is 3 s.
    if (ends[i] > starts[i])
      stream.durationSeconds = double(ends[i] - starts[i]) * stream.timeBaseNum / stream.timeBaseDen;
  }
  return info;
}

namespace {

// The first picture that the video stream `index` decodes to, as stored (not turned).
QImage decodeFirstFrame(AVFormatContext* input, int index, const AVCodec* codec) {
  AVCodecContext* decoder = avcodec_alloc_context3(codec);
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  QImage image;
  if (avcodec_parameters_to_context(decoder, input->streams[index]->codecpar) >= 0 &&
      avcodec_open2(decoder, codec, nullptr) >= 0) {
    bool flushed = false;
    // The decoder is asked for a picture first and fed only when it has none, as it may need
    // several packets. At the end of the file a null packet makes it release what it holds; if
    // that gives nothing, the image stays null.
    while (image.isNull()) {
      if (avcodec_receive_frame(decoder, frame) == 0) {
        // The target size is the frame's own, so only the pixel format changes.
        image = FrameScaler().toImage(frame, QSize(frame->width, frame->height));
        break;
      }
      if (flushed) break;
      if (av_read_frame(input, packet) < 0) {
        avcodec_send_packet(decoder, nullptr);
        flushed = true;
        continue;
      }
      if (packet->stream_index == index) avcodec_send_packet(decoder, packet);
      av_packet_unref(packet);
    }
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  return image;
}

}  // namespace

QImage av::firstVideoFrame(const QString& path) {
  const AvInput input = openAvInput(path);
  if (!input) return {};
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0 || !codec) return {};
  return decodeFirstFrame(input.get(), index, codec);
}

QImage av::uprightFirstVideoFrame(const QString& path, int maxSide) {
  const AvInput input = openAvInput(path);
  if (!input) return {};
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0 || !codec) return {};
  QImage frame = decodeFirstFrame(input.get(), index, codec);
  if (frame.isNull()) return frame;
  // The box is square, so the limit holds before and after a quarter turn: with maxSide 640,
  // 1920x1080 becomes 640x360, then 360x640.
  frame = frame.scaled(QSize(maxSide, maxSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const int rotation = displayRotationOf(input->streams[index]);
  return rotation == 0 ? frame : frame.transformed(QTransform().rotate(rotation));
}

}  // namespace lumora::media
