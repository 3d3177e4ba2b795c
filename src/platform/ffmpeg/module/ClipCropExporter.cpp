/*
 * Exports a cropped, optionally scaled and padded copy of a clip as H.264 in MP4, with the sound
 * copied unencoded when wanted. An ExportJob is set up in a fixed order: source, filters, output,
 * since each step reads what the previous one opened. run() then pushes packets through decode(),
 * filter(), drainFilters() and encode(), emptying each stage before more goes in. Failing steps
 * throw Broken, which exportClip() turns into a Failure after the job has released everything.
 */
#include "platform/ffmpeg/module/AvMedia.h"

#include "platform/ffmpeg/module/AvError.h"
#include "platform/ffmpeg/module/AvInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <QFile>

#include <algorithm>

namespace lumora::media {

namespace {

using Kind = ClipCropExporter::FailureKind;

// Thrown inside this file and caught by exportClip(), so it does not reach callers of the module.
struct Broken {
  Kind kind;
  QString detail;
};

// Negative results are errors in FFmpeg; zero and positive ones pass. Null allocations are
// reported through here too, as ENOMEM.
void check(int result, Kind kind, const char* step) {
  if (result < 0) throw Broken{kind, QString::fromUtf8(step) + QStringLiteral(" : ") + avErrorText(result)};
}

// Everything one export owns, released in one place whatever step failed.
struct ExportJob {
  AvInput input;
  int videoIndex = -1;
  AVCodecContext* decoder = nullptr;
  AVFilterGraph* graph = nullptr;
  AVFilterContext* source = nullptr;
  AVFilterContext* sink = nullptr;
  AVCodecContext* encoder = nullptr;
  AVFormatContext* output = nullptr;
  AVStream* stream = nullptr;
  // Stays -1 when sound is not wanted, not found or not allowed in MP4; `audioStream` is then null
  // and run() skips the sound packets.
  int audioIndex = -1;
  AVStream* audioStream = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* decoded = nullptr;
  AVFrame* filtered = nullptr;
  // Where the last picture ends, in the source's time base: the frame-rate
  // filter keeps showing it until then instead of dropping it at the end.
  int64_t endPts = AV_NOPTS_VALUE;

  // Works at any stage of setup, since the free calls accept null. `input` closes itself after
  // this body, once the decoder is gone.
  ~ExportJob() {
    av_frame_free(&filtered);
    av_frame_free(&decoded);
    av_packet_free(&packet);
    avcodec_free_context(&encoder);
    avfilter_graph_free(&graph);
    avcodec_free_context(&decoder);
    // Still open here only if run() did not reach its own close, which leaves `pb` null.
    if (output) {
      if (output->pb) avio_closep(&output->pb);
      avformat_free_context(output);
    }
  }

  QSize openSource(const QString& path);
  void openFilters(const ClipExportGeometry& geometry);
  void openOutput(const QString& path, QSize size, ClipCropExporter::Sound sound);
  void run();

 private:
  void openSoundCopy();
  void copySound(AVPacket* read);
  void decode(const AVPacket* input);
  void filter(AVFrame* frame);
  void drainFilters();
  int64_t frameDuration(const AVFrame* frame) const;
  void encode(const AVFrame* frame);
};

// Returns the decoder's picture size, which is the coordinate space of the crop; display rotation
// is not applied to it.
QSize ExportJob::openSource(const QString& path) {
  QString error;
  input = openAvInput(path, &error);
  if (!input) throw Broken{Kind::noVideoTrack, error};
  const AVCodec* codec = nullptr;
  videoIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (videoIndex < 0 || !codec) throw Broken{Kind::noVideoTrack, QStringLiteral("Aucune piste vidéo")};
  decoder = avcodec_alloc_context3(codec);
  if (!decoder) check(AVERROR(ENOMEM), Kind::cannotStart, "Décodeur");
  check(avcodec_parameters_to_context(decoder, input->streams[videoIndex]->codecpar), Kind::cannotStart, "Décodeur");
  // Zero lets the library choose the thread count; it has to be set before the codec is opened.
  decoder->thread_count = 0;
  check(avcodec_open2(decoder, codec, nullptr), Kind::cannotStart, "Décodeur");
  if (decoder->width <= 0 || decoder->height <= 0) throw Broken{Kind::noVideoTrack, QStringLiteral("Image vide")};
  return {decoder->width, decoder->height};
}

// Builds source, chain and sink. The source must be told the exact size, pixel format and time
// base of the decoded frames, hence the need for an open decoder.
void ExportJob::openFilters(const ClipExportGeometry& geometry) {
  graph = avfilter_graph_alloc();
  if (!graph) check(AVERROR(ENOMEM), Kind::cannotStart, "Filtres");
  const AVStream* in = input->streams[videoIndex];
  // A zero numerator means the aspect is unknown; the pixels are then taken as square.
  const AVRational aspect = decoder->sample_aspect_ratio.num ? decoder->sample_aspect_ratio : AVRational{1, 1};
  const QByteArray arguments = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=%4/%5:pixel_aspect=%6/%7")
                                   .arg(decoder->width)
                                   .arg(decoder->height)
                                   .arg(int(decoder->pix_fmt))
                                   .arg(in->time_base.num)
                                   .arg(in->time_base.den)
                                   .arg(aspect.num)
                                   .arg(aspect.den)
                                   .toUtf8();
  check(avfilter_graph_create_filter(&source, avfilter_get_by_name("buffer"), "in", arguments.constData(), nullptr,
                                     graph),
        Kind::cannotStart, "Entrée des filtres");
  check(avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, graph),
        Kind::cannotStart, "Sortie des filtres");

  // The names are seen from outside the chain: the source's output feeds the chain's input "in",
  // and the chain's output "out" feeds the sink's input.
  AVFilterInOut* outputs = avfilter_inout_alloc();
  AVFilterInOut* inputs = avfilter_inout_alloc();
  outputs->name = av_strdup("in");
  outputs->filter_ctx = source;
  inputs->name = av_strdup("out");
  inputs->filter_ctx = sink;
  const QByteArray chain = ClipCropExporter::filterChain(geometry).toUtf8();
  const int parsed = avfilter_graph_parse_ptr(graph, chain.constData(), &inputs, &outputs, nullptr);
  // Freed before the result is checked, because check() may throw and the job does not own these
  // lists.
  avfilter_inout_free(&inputs);
  avfilter_inout_free(&outputs);
  check(parsed, Kind::cannotStart, "Filtres");
  check(avfilter_graph_config(graph, nullptr), Kind::cannotStart, "Filtres");
}

// Needs configured filters, whose time base it takes over. All tracks must exist before the header
// is written, so the sound track is added before that.
void ExportJob::openOutput(const QString& path, QSize size, ClipCropExporter::Sound sound) {
  const QByteArray file = path.toUtf8();
  check(avformat_alloc_output_context2(&output, nullptr, "mp4", file.constData()), Kind::cannotStart, "Conteneur MP4");
  const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
  if (!codec) throw Broken{Kind::cannotStart, QStringLiteral("Encodeur H.264 absent")};
  encoder = avcodec_alloc_context3(codec);
  if (!encoder) check(AVERROR(ENOMEM), Kind::cannotStart, "Encodeur H.264");
  encoder->width = size.width();
  encoder->height = size.height();
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->sample_aspect_ratio = AVRational{1, 1};
  // Filtered frames then carry timestamps the encoder can use without rescaling.
  encoder->time_base = av_buffersink_get_time_base(sink);
  encoder->framerate = AVRational{ClipCropExporter::framesPerSecond, 1};
  encoder->thread_count = 0;
  // MP4 keeps the codec's parameter sets in the header rather than in the stream, so the encoder
  // must know this before it opens.
  if (output->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set(encoder->priv_data, "preset", ClipCropExporter::preset, 0);
  av_opt_set_int(encoder->priv_data, "crf", ClipCropExporter::constantRateFactor, 0);
  check(avcodec_open2(encoder, codec, nullptr), Kind::cannotStart, "Encodeur H.264");

  stream = avformat_new_stream(output, nullptr);
  if (!stream) check(AVERROR(ENOMEM), Kind::cannotStart, "Piste vidéo");
  stream->time_base = encoder->time_base;
  check(avcodec_parameters_from_context(stream->codecpar, encoder), Kind::cannotStart, "Piste vidéo");
  if (sound == ClipCropExporter::Sound::kept) openSoundCopy();
  check(avio_open(&output->pb, file.constData(), AVIO_FLAG_WRITE), Kind::cannotStart, "Ouverture du fichier");
  AVDictionary* options = nullptr;
  // Moves the index to the front of the file when the trailer is written, so playback can begin
  // before the whole file has arrived.
  av_dict_set(&options, "movflags", "+faststart", 0);
  const int result = avformat_write_header(output, &options);
  av_dict_free(&options);
  check(result, Kind::cannotStart, "En-tête MP4");

  packet = av_packet_alloc();
  decoded = av_frame_alloc();
  filtered = av_frame_alloc();
  if (!packet || !decoded || !filtered) check(AVERROR(ENOMEM), Kind::cannotStart, "Mémoire");
}

// Adds a sound track with the source's codec parameters. A source without sound, or with a codec
// that MP4 does not take, gives a silent clip rather than an error.
void ExportJob::openSoundCopy() {
  audioIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (audioIndex < 0) return;
  const AVCodecParameters* in = input->streams[audioIndex]->codecpar;
  if (avformat_query_codec(output->oformat, in->codec_id, FF_COMPLIANCE_NORMAL) != 1) {
    audioIndex = -1;
    return;
  }
  audioStream = avformat_new_stream(output, nullptr);
  if (!audioStream) check(AVERROR(ENOMEM), Kind::cannotStart, "Piste audio");
  check(avcodec_parameters_copy(audioStream->codecpar, in), Kind::cannotStart, "Piste audio");
  // The source container's tag may mean nothing in MP4; zero lets the muxer choose its own.
  audioStream->codecpar->codec_tag = 0;
  audioStream->time_base = input->streams[audioIndex]->time_base;
}

// The muxer may have changed the track's time base while writing the header, so times are
// converted even though both were equal at setup.
void ExportJob::copySound(AVPacket* read) {
  av_packet_rescale_ts(read, input->streams[audioIndex]->time_base, audioStream->time_base);
  read->stream_index = audioStream->index;
  // The byte position belonged to the source file; -1 marks it unknown.
  read->pos = -1;
  check(av_interleaved_write_frame(output, read), Kind::failed, "Écriture du son");
}

// Copies sound as it is read and sends video through the pipeline, then flushes the stages in
// order: decoder, filters, encoder, trailer. Flushing a later stage first would lose the pictures
// still held by an earlier one.
void ExportJob::run() {
  AVPacket* read = av_packet_alloc();
  if (!read) check(AVERROR(ENOMEM), Kind::failed, "Mémoire");
  try {
    while (av_read_frame(input.get(), read) >= 0) {
      if (read->stream_index == videoIndex)
        decode(read);
      else if (audioStream && read->stream_index == audioIndex)
        copySound(read);
      av_packet_unref(read);
    }
  } catch (...) {
    // This packet is local and not part of the job, so it must be freed before the error travels
    // on.
    av_packet_free(&read);
    throw;
  }
  av_packet_free(&read);
  decode(nullptr);
  // Closing with an end time tells the filters how long the last picture lasts; without any known
  // timestamp a plain end of stream has to do.
  check(endPts == AV_NOPTS_VALUE ? av_buffersrc_add_frame(source, nullptr)
                                 : av_buffersrc_close(source, endPts, AV_BUFFERSRC_FLAG_PUSH),
        Kind::failed, "Filtres");
  drainFilters();
  encode(nullptr);
  check(av_write_trailer(output), Kind::failed, "Fin du fichier");
  // Closed here rather than in the destructor so that a failure of the last write is reported.
  check(avio_closep(&output->pb), Kind::failed, "Fermeture du fichier");
}

// Sends one packet, or null to flush, and takes out every picture that is ready. Because the
// decoder is emptied each time, the next packet finds room.
void ExportJob::decode(const AVPacket* packetIn) {
  const int sent = avcodec_send_packet(decoder, packetIn);
  // A damaged packet is passed over and the export goes on with the next one.
  if (sent < 0 && sent != AVERROR_EOF && sent != AVERROR_INVALIDDATA) check(sent, Kind::failed, "Décodage");
  for (;;) {
    const int result = avcodec_receive_frame(decoder, decoded);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    check(result, Kind::failed, "Décodage");
    decoded->pts = decoded->best_effort_timestamp;
    // AV_NOPTS_VALUE is the smallest 64-bit value, so the first real end replaces it. A picture at
    // 580 lasting 20 ticks gives 600, and an earlier end never moves it back.
    if (decoded->pts != AV_NOPTS_VALUE) endPts = std::max(endPts, decoded->pts + frameDuration(decoded));
    filter(decoded);
    av_frame_unref(decoded);
  }
}

void ExportJob::filter(AVFrame* frame) {
  // The filters take their own reference, which leaves decode() free to release the frame
  // afterwards.
  check(av_buffersrc_add_frame_flags(source, frame, AV_BUFFERSRC_FLAG_KEEP_REF), Kind::failed, "Filtres");
  drainFilters();
}

// Falls back from the packet's duration to the average frame rate, then to the base rate: at 25
// frames per second and a time base of 1/12800 one frame lasts 512. Zero when no rate is known.
int64_t ExportJob::frameDuration(const AVFrame* frame) const {
  if (frame->pkt_duration > 0) return frame->pkt_duration;
  const AVStream* stream = input->streams[videoIndex];
  const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  return rate.num > 0 ? av_rescale_q(1, av_inv_q(rate), stream->time_base) : 0;
}

void ExportJob::drainFilters() {
  for (;;) {
    const int result = av_buffersink_get_frame(sink, filtered);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    check(result, Kind::failed, "Filtres");
    // Clears the picture type inherited from the source, which the encoder would otherwise take as
    // a request for that frame type.
    filtered->pict_type = AV_PICTURE_TYPE_NONE;
    encode(filtered);
    av_frame_unref(filtered);
  }
}

// A null frame flushes the encoder. It may hold frames back for reordering, so one frame in can
// yield no packet or several.
void ExportJob::encode(const AVFrame* frame) {
  check(avcodec_send_frame(encoder, frame), Kind::failed, "Encodage");
  for (;;) {
    const int result = avcodec_receive_packet(encoder, packet);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    check(result, Kind::failed, "Encodage");
    // Stream times follow the muxer's time base, which may differ from the encoder's once the
    // header is written.
    av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
    packet->stream_index = stream->index;
    check(av_interleaved_write_frame(output, packet), Kind::failed, "Écriture du fichier");
  }
}

// Whether an optional `outer` size (empty for none) is even and holds `picture`.
bool fitsEvenly(QSize picture, QSize outer) {
  // Only the default QSize counts as "none"; a size such as 0x0 is refused.
  if (outer.isEmpty()) return outer == QSize();
  return outer.width() % 2 == 0 && outer.height() % 2 == 0 && outer.width() >= picture.width() &&
         outer.height() >= picture.height();
}

}  // namespace

std::optional<ClipCropExporter::Failure> av::exportClip(const QString& source,
                                                        const std::function<ClipExportGeometry(QSize)>& geometryFor,
                                                        const QString& output, ClipCropExporter::Sound sound) {
  quietAvLog();
  // Clears an earlier result, so that a failed export cannot leave an old clip that looks like the
  // new one.
  QFile::remove(output);
  try {
    ExportJob job;
    const QSize size = job.openSource(source);
    const ClipExportGeometry geometry = geometryFor(size);
    const QRect inside(QPoint(0, 0), size);
    // Odd sizes are refused because 4:2:0 video stores one chroma sample for two pixels each way:
    // 640x360 passes, 641x360 does not.
    if (geometry.crop.isEmpty() || !inside.contains(geometry.crop) || geometry.crop.width() % 2 ||
        geometry.crop.height() % 2)
      throw Broken{Kind::cannotStart, QStringLiteral("Recadrage hors de l'image")};
    // Comparing the scaled size with itself tests evenness alone. The canvas must then hold the
    // scaled picture, or the crop when nothing is scaled: 1280x720 fits a 1280x1280 canvas but not
    // a 720x1280 one.
    if (!fitsEvenly(geometry.scaledSize, geometry.scaledSize) ||
        !fitsEvenly(geometry.scaledSize.isValid() ? geometry.scaledSize : geometry.crop.size(), geometry.canvasSize))
      throw Broken{Kind::cannotStart, QStringLiteral("Mise à l'échelle impossible")};
    job.openFilters(geometry);
    job.openOutput(output, geometry.outputSize(), sound);
    job.run();
    return std::nullopt;
  } catch (const Broken& broken) {
    // The job was destroyed while the error was thrown, so the output is already closed and can be
    // deleted.
    QFile::remove(output);
    return ClipCropExporter::Failure{broken.kind, broken.detail};
  }
}

}  // namespace lumora::media
