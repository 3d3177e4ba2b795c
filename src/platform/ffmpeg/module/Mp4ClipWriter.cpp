/*
 * Encodes images into an H.264 MP4 at times given by the caller. createClipWriter() hands out a
 * writer only once its file, encoder and header are ready. append() scales an image into a frame
 * that is kept, encodes it and passes finished packets to the muxer; repeatLast() encodes that
 * same frame at a later time. finish() flushes the encoder and completes the file, and the
 * destructor calls it if the caller did not. The first error is kept, stops further pictures and
 * is returned by finish().
 */
#include "platform/ffmpeg/module/AvError.h"
#include "platform/ffmpeg/module/AvMedia.h"
#include "platform/ffmpeg/module/FrameScaler.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/opt.h>
}

namespace lumora::media {

namespace {

class AvClipWriter final : public Mp4ClipWriter {
 public:
  explicit AvClipWriter(Mp4ClipWriter::Settings settings) : settings_(std::move(settings)) {}
  ~AvClipWriter() override;

  // False when the file or its encoder cannot be opened; abandon() then says why.
  bool open(const QString& path);
  // Gives up a writer that did not open: nothing more is written to its file.
  QString abandon() {
    // Makes the destructor skip finish(), so it only closes and releases.
    finished_ = true;
    return error_.value_or(QString());
  }

  QSize size() const override { return settings_.size; }
  bool append(const QImage& image, qint64 pts) override;
  bool repeatLast(qint64 pts) override;
  std::optional<QString> finish() override;

 private:
  bool convert(const QImage& image);
  bool encode(qint64 pts);
  bool drain();
  bool fail(const QString& step, int code);

  Mp4ClipWriter::Settings settings_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* encoder_ = nullptr;
  AVStream* stream_ = nullptr;
  // Keeps the last picture in the encoder's format, ready for repeatLast().
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  FrameScaler scaler_;
  // Time of the last picture that the encoder accepted; starting at -1 lets a first time of 0
  // through.
  qint64 lastPts_ = -1;
  bool hasPicture_ = false;
  // A trailer is valid only after a header, so finish() checks this first.
  bool headerWritten_ = false;
  bool finished_ = false;
  std::optional<QString> error_;
};

// finish() normally closes the file; the close here serves a writer that was given up while
// opening.
AvClipWriter::~AvClipWriter() {
  if (!finished_) finish();
  av_packet_free(&packet_);
  av_frame_free(&frame_);
  avcodec_free_context(&encoder_);
  if (format_) {
    if (format_->pb) avio_closep(&format_->pb);
    avformat_free_context(format_);
  }
}

// Keeps the first error, since later ones may only follow from it, and returns false so that
// callers can return the call itself.
bool AvClipWriter::fail(const QString& step, int code) {
  if (!error_) error_ = step + QStringLiteral(" : ") + avErrorText(code);
  return false;
}

bool AvClipWriter::open(const QString& path) {
  quietAvLog();
  const QSize size = settings_.size;
  // YUV 4:2:0 shares one colour sample among two by two pixels, so both sides must be even:
  // 641x480 is refused.
  if (size.width() < 2 || size.height() < 2 || size.width() % 2 || size.height() % 2)
    return fail(QStringLiteral("Taille de clip invalide"), AVERROR(EINVAL));
  if (settings_.ticksPerSecond < 1) return fail(QStringLiteral("Base de temps invalide"), AVERROR(EINVAL));

  const QByteArray file = path.toUtf8();
  int result = avformat_alloc_output_context2(&format_, nullptr, "mp4", file.constData());
  if (result < 0) return fail(QStringLiteral("Conteneur MP4"), result);

  // libx264 is preferred; otherwise the default H.264 encoder of the FFmpeg build is used.
  const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
  if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_H264);
  if (!codec) return fail(QStringLiteral("Encodeur H.264 absent"), AVERROR_ENCODER_NOT_FOUND);

  encoder_ = avcodec_alloc_context3(codec);
  encoder_->width = size.width();
  encoder_->height = size.height();
  encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
  // One unit of pts is one tick: at 1000 ticks per second, pts 1500 is shown at 1.5 s.
  encoder_->time_base = AVRational{1, settings_.ticksPerSecond};
  if (format_->oformat->flags & AVFMT_GLOBALHEADER) encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  // The result is ignored: an encoder without this option goes on with its own settings.
  av_opt_set(encoder_->priv_data, "preset", settings_.preset.toUtf8().constData(), 0);
  if ((result = avcodec_open2(encoder_, codec, nullptr)) < 0) return fail(QStringLiteral("Encodeur H.264"), result);

  stream_ = avformat_new_stream(format_, nullptr);
  if (!stream_) return fail(QStringLiteral("Piste vidéo"), AVERROR(ENOMEM));
  stream_->time_base = encoder_->time_base;
  if ((result = avcodec_parameters_from_context(stream_->codecpar, encoder_)) < 0)
    return fail(QStringLiteral("Piste vidéo"), result);
  // The pictures are stored unturned and the player applies this 3 by 3 matrix of 32-bit values.
  // It has to be on the stream before the header is written; full turns need none.
  if (settings_.rotationDegrees % 360) {
    auto* matrix = reinterpret_cast<int32_t*>(av_stream_new_side_data(stream_, AV_PKT_DATA_DISPLAYMATRIX, 9 * 4));
    if (!matrix) return fail(QStringLiteral("Rotation"), AVERROR(ENOMEM));
    av_display_rotation_set(matrix, settings_.rotationDegrees);
  }

  if ((result = avio_open(&format_->pb, file.constData(), AVIO_FLAG_WRITE)) < 0)
    return fail(QStringLiteral("Ouverture du fichier"), result);
  AVDictionary* options = nullptr;
  // Without it the MP4 muxer multiplies the track's time scale past 10000.
  av_dict_set_int(&options, "video_track_timescale", settings_.ticksPerSecond, 0);
  // The index moves to the front when the trailer is written, so playback can start before the
  // whole file has arrived.
  av_dict_set(&options, "movflags", "+faststart", 0);
  result = avformat_write_header(format_, &options);
  av_dict_free(&options);
  if (result < 0) return fail(QStringLiteral("En-tête MP4"), result);
  headerWritten_ = true;

  frame_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  frame_->format = encoder_->pix_fmt;
  frame_->width = size.width();
  frame_->height = size.height();
  if ((result = av_frame_get_buffer(frame_, 0)) < 0) return fail(QStringLiteral("Image d'encodage"), result);
  return true;
}

// Encoder times must rise, so a picture that is not later than the last one is skipped and still
// counts as success: after 40, both 35 and 40 are dropped and 41 is taken. A null image is skipped
// too; false means the writer has failed or is finished.
bool AvClipWriter::append(const QImage& image, qint64 pts) {
  if (error_ || finished_) return false;
  if (pts <= lastPts_ || image.isNull()) return true;
  if (!convert(image)) return false;
  hasPicture_ = true;
  return encode(pts);
}

// Holds a still picture for longer without converting it again. Before the first picture there is
// nothing to repeat, and the call succeeds without writing.
bool AvClipWriter::repeatLast(qint64 pts) {
  if (error_ || finished_) return false;
  if (pts <= lastPts_ || !hasPicture_) return true;
  return encode(pts);
}

bool AvClipWriter::encode(qint64 pts) {
  frame_->pts = pts;
  const int result = avcodec_send_frame(encoder_, frame_);
  if (result < 0) return fail(QStringLiteral("Encodage"), result);
  // Moves only once the encoder has taken the frame, so a refused time is not recorded.
  lastPts_ = pts;
  return drain();
}

bool AvClipWriter::convert(const QImage& image) {
  if (!scaler_.fromImage(image, frame_)) return fail(QStringLiteral("Mise à l'échelle"), AVERROR(EINVAL));
  return true;
}

// The encoder may hold pictures back and later release several packets at once, so this loops
// until it wants more input or, after the flush, has ended.
bool AvClipWriter::drain() {
  for (;;) {
    int result = avcodec_receive_packet(encoder_, packet_);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
    if (result < 0) return fail(QStringLiteral("Encodage"), result);
    // The muxer settles the track's time base when the header is written, so the times are
    // converted to that one.
    av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
    packet_->stream_index = stream_->index;
    result = av_interleaved_write_frame(format_, packet_);
    if (result < 0) return fail(QStringLiteral("Écriture du fichier"), result);
  }
}

// A second call changes nothing and returns the same outcome.
std::optional<QString> AvClipWriter::finish() {
  if (finished_) return error_;
  finished_ = true;
  if (headerWritten_) {
    // After an error the encoder is not flushed, but the trailer is still written for the packets
    // already in the file.
    if (!error_) {
      const int result = avcodec_send_frame(encoder_, nullptr);
      if (result < 0)
        fail(QStringLiteral("Encodage"), result);
      else
        drain();
    }
    const int result = av_write_trailer(format_);
    if (result < 0) fail(QStringLiteral("Fin du fichier"), result);
  }
  if (format_ && format_->pb) {
    // This sets pb to null, which keeps the destructor from closing the file twice.
    const int result = avio_closep(&format_->pb);
    if (result < 0) fail(QStringLiteral("Fermeture du fichier"), result);
  }
  return error_;
}

}  // namespace

std::unique_ptr<Mp4ClipWriter> av::createClipWriter(const QString& path, const Mp4ClipWriter::Settings& settings,
                                                    QString* error) {
  auto writer = std::make_unique<AvClipWriter>(settings);
  if (writer->open(path)) return writer;
  // Must come before the writer is destroyed at the return, or its destructor would run finish()
  // on a writer that never opened.
  const QString failure = writer->abandon();
  if (error) *error = failure;
  return nullptr;
}

}  // namespace lumora::media
