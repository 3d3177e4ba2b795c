#include "platform/ffmpeg/module/AvMedia.h"

#include "platform/ffmpeg/module/AvHandles.h"

#include "platform/ffmpeg/module/AvError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace lumora::media {

namespace {

// GIF delays count in hundredths of a second.
constexpr AVRational gifTimeBase{1, 100};

// QImage's RGB32 pixel is the word 0xffRRGGBB: B, G, R, 0xff in memory here.
constexpr AVPixelFormat pixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;

// A delay that is not a positive number adds nothing (the frame still gets the
// GIF's shortest delay); one past the longest a GIF holds gets that longest.
double usableSeconds(double seconds) {
  constexpr double longest = 655.35;
  return std::isfinite(seconds) && seconds > 0 ? std::min(seconds, longest) : 0;
}

struct GraphFree {
  void operator()(AVFilterGraph* graph) const { avfilter_graph_free(&graph); }
};
struct InOutFree {
  void operator()(AVFilterInOut* inOut) const { avfilter_inout_free(&inOut); }
};
// The muxer writes into a growing memory buffer, released with the context.
struct MemoryOutputFree {
  void operator()(AVFormatContext* context) const {
    if (context->pb) {
      uint8_t* bytes = nullptr;
      avio_close_dyn_buf(context->pb, &bytes);
      av_free(bytes);
    }
    avformat_free_context(context);
  }
};

using Graph = std::unique_ptr<AVFilterGraph, GraphFree>;
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using InOut = std::unique_ptr<AVFilterInOut, InOutFree>;
using MemoryOutput = std::unique_ptr<AVFormatContext, MemoryOutputFree>;

class Encoding {
 public:
  Encoding(QList<GifFrame> frames, QString* error) : frames_(std::move(frames)), error_(error) {}

  std::optional<QByteArray> run() {
    frames_.removeIf([](const GifFrame& frame) { return frame.image.isNull(); });
    if (frames_.isEmpty()) {
      fail(QStringLiteral("aucune image"));
      return std::nullopt;
    }
    size_ = frames_.first().image.size();
    // Each frame starts at its exact time rounded to the hundredth, as the
    // ffmpeg command does: twelve frames a second get 8, 8 and 9 cs in turn and
    // keep their pace, where rounding every delay alone would play 8 cs each.
    double start = 0;
    for (const GifFrame& frame : frames_) {
      pts_.push_back(pts_.empty() ? 0 : std::max(pts_.back() + 1, std::llround(start * 100)));
      start += usableSeconds(frame.delaySeconds);
    }
    end_ = std::max(pts_.back() + 1, std::llround(start * 100));
    if (!buildGraph() || !openEncoder() || !openOutput() || !pushAll() || !pullAndEncode() || !encode(nullptr))
      return std::nullopt;
    if (const int code = av_write_trailer(output_.get()); code < 0) {
      fail("av_write_trailer", code);
      return std::nullopt;
    }
    uint8_t* bytes = nullptr;
    const int length = avio_close_dyn_buf(output_->pb, &bytes);
    output_->pb = nullptr;
    QByteArray gif(reinterpret_cast<const char*>(bytes), length);
    av_free(bytes);
    return gif;
  }

 private:
  bool fail(const QString& why) {
    if (error_) *error_ = why;
    return false;
  }
  bool fail(const char* step, int code) {
    return fail(QString::fromLatin1(step) + QStringLiteral(" : ") + avErrorText(code));
  }

  // split → palettegen over every frame → paletteuse: one palette for the whole GIF.
  // The frames go in as the booth's images hold their pixels, which is the
  // format palettegen works in: no conversion on either side.
  bool buildGraph() {
    graph_.reset(avfilter_graph_alloc());
    const QByteArray args = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=1/100:pixel_aspect=1/1")
                                .arg(size_.width())
                                .arg(size_.height())
                                .arg(int(pixelFormat))
                                .toLatin1();
    int code = avfilter_graph_create_filter(&source_, avfilter_get_by_name("buffer"), "in", args.constData(), nullptr,
                                            graph_.get());
    if (code < 0) return fail("buffer", code);
    code = avfilter_graph_create_filter(&sink_, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                        graph_.get());
    if (code < 0) return fail("buffersink", code);
    InOut outputs(avfilter_inout_alloc());
    InOut inputs(avfilter_inout_alloc());
    outputs->name = av_strdup("in");
    outputs->filter_ctx = source_;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = sink_;
    AVFilterInOut* open = inputs.release();
    AVFilterInOut* produced = outputs.release();
    code = avfilter_graph_parse_ptr(graph_.get(), "split[a][b];[a]palettegen=stats_mode=full[p];[b][p]paletteuse",
                                    &open, &produced, nullptr);
    avfilter_inout_free(&open);
    avfilter_inout_free(&produced);
    if (code < 0) return fail("avfilter_graph_parse_ptr", code);
    if ((code = avfilter_graph_config(graph_.get(), nullptr)) < 0) return fail("avfilter_graph_config", code);
    return true;
  }

  bool openEncoder() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_GIF);
    if (!codec) return fail(QStringLiteral("encodeur GIF absent"));
    encoder_.reset(avcodec_alloc_context3(codec));
    encoder_->width = size_.width();
    encoder_->height = size_.height();
    encoder_->pix_fmt = AV_PIX_FMT_PAL8;
    encoder_->time_base = gifTimeBase;
    if (const int code = avcodec_open2(encoder_.get(), codec, nullptr); code < 0)
      return fail("avcodec_open2", code);
    return true;
  }

  bool openOutput() {
    AVFormatContext* context = nullptr;
    int code = avformat_alloc_output_context2(&context, nullptr, "gif", nullptr);
    if (code < 0) return fail("avformat_alloc_output_context2", code);
    output_.reset(context);
    if ((code = avio_open_dyn_buf(&output_->pb)) < 0) return fail("avio_open_dyn_buf", code);
    stream_ = avformat_new_stream(output_.get(), nullptr);
    if (!stream_) return fail(QStringLiteral("flux GIF impossible"));
    avcodec_parameters_from_context(stream_->codecpar, encoder_.get());
    stream_->time_base = gifTimeBase;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "loop", "0", 0);  // loop forever
    av_dict_set_int(&options, "final_delay", end_ - pts_.back(), 0);
    code = avformat_write_header(output_.get(), &options);
    av_dict_free(&options);
    if (code < 0) return fail("avformat_write_header", code);
    return true;
  }

  bool pushAll() {
    for (int i = 0; i < frames_.size(); ++i)
      if (!push(i)) return false;
    const int code = av_buffersrc_add_frame(source_, nullptr);
    return code < 0 ? fail("buffersrc", code) : true;
  }

  bool push(int index) {
    // Both steps hand back the image itself when there is nothing to do.
    const QImage pixels =
        frames_[index].image.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(
            QImage::Format_RGB32);
    Frame frame(av_frame_alloc());
    frame->width = size_.width();
    frame->height = size_.height();
    frame->format = pixelFormat;
    frame->pts = pts_[size_t(index)];
    // The frame owns its own buffer: the filters may keep it after the image is gone.
    if (const int code = av_frame_get_buffer(frame.get(), 0); code < 0) return fail("av_frame_get_buffer", code);
    for (int y = 0; y < size_.height(); ++y)
      std::memcpy(frame->data[0] + y * frame->linesize[0], pixels.constScanLine(y), size_t(size_.width()) * 4);
    if (const int code = av_buffersrc_add_frame(source_, frame.get()); code < 0) return fail("buffersrc", code);
    return true;
  }

  bool pullAndEncode() {
    Frame frame(av_frame_alloc());
    for (size_t index = 0;; ++index) {
      const int code = av_buffersink_get_frame(sink_, frame.get());
      if (code == AVERROR_EOF) return true;
      if (code < 0) return fail("buffersink", code);
      // The frames come back in order; their times are ours, whatever the filters did.
      frame->pts = pts_[std::min(index, pts_.size() - 1)];
      const bool encoded = encode(frame.get());
      av_frame_unref(frame.get());
      if (!encoded) return false;
    }
  }

  bool encode(const AVFrame* frame) {
    int code = avcodec_send_frame(encoder_.get(), frame);
    if (code < 0) return fail("avcodec_send_frame", code);
    Packet packet(av_packet_alloc());
    while ((code = avcodec_receive_packet(encoder_.get(), packet.get())) >= 0) {
      av_packet_rescale_ts(packet.get(), gifTimeBase, stream_->time_base);
      packet->stream_index = stream_->index;
      if ((code = av_interleaved_write_frame(output_.get(), packet.get())) < 0)
        return fail("av_interleaved_write_frame", code);
    }
    if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) return fail("avcodec_receive_packet", code);
    return true;
  }

  QList<GifFrame> frames_;
  QString* error_;
  QSize size_;
  std::vector<qint64> pts_;
  qint64 end_ = 0;
  Graph graph_;
  AVFilterContext* source_ = nullptr;
  AVFilterContext* sink_ = nullptr;
  Codec encoder_;
  MemoryOutput output_;
  AVStream* stream_ = nullptr;
};

}  // namespace

std::optional<QByteArray> av::encodeGif(const QList<GifFrame>& frames, QString* error) {
  quietAvLog();
  return Encoding(frames, error).run();
}

}  // namespace lumora::media
