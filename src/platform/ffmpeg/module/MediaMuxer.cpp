/*
 * Builds an MP4 from one file's video and another file's sound: the video packets are copied
 * without re-encoding, while the sound is decoded, resampled and encoded as AAC, up to the length
 * of the video. The steps run in a fixed order: open() prepares the inputs, the coders and the
 * output header, encodeAudio() collects the AAC packets in memory, and writeAll() interleaves them
 * with the video by decode time. A failing step throws a Failure, which the entry point turns into
 * the returned text.
 */
#include "platform/ffmpeg/module/AvMedia.h"

#include "platform/ffmpeg/module/AvError.h"
#include "platform/ffmpeg/module/AvInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

#include <QFile>

#include <cmath>
#include <vector>

namespace lumora::media {

namespace {

using Packets = std::vector<AVPacket*>;

struct Failure {
  QString text;
};

// Throws on a negative libav result, so the steps need no error branches; zero and positive
// results, such as a count of samples, pass.
void check(int result, const char* step) {
  if (result < 0) throw Failure{QString::fromUtf8(step) + QStringLiteral(" : ") + avErrorText(result)};
}

// Everything one mux owns, released in one place whatever step failed.
struct MuxJob {
  AvInput video;
  AvInput audio;
  AVFormatContext* output = nullptr;
  AVCodecContext* decoder = nullptr;
  AVCodecContext* encoder = nullptr;
  SwrContext* resampler = nullptr;
  AVAudioFifo* fifo = nullptr;
  AVFrame* decoded = nullptr;
  AVFrame* converted = nullptr;
  AVFrame* chunk = nullptr;
  AVPacket* packet = nullptr;
  // Encoded sound waiting for writeAll(); the job owns these packets until its destructor frees
  // them.
  Packets audioPackets;
  int videoIndex = -1;
  int audioIndex = -1;
  AVStream* videoOut = nullptr;
  AVStream* audioOut = nullptr;
  // Length of the video counted in samples at the encoder's rate; no more sound than this is
  // encoded.
  qint64 samplesWanted = 0;
  qint64 samplesEncoded = 0;

  // Also runs for a job that stopped halfway: pointers that are still null are accepted by the
  // FFmpeg free functions.
  ~MuxJob() {
    for (AVPacket* p : audioPackets) av_packet_free(&p);
    av_packet_free(&packet);
    av_frame_free(&chunk);
    av_frame_free(&converted);
    av_frame_free(&decoded);
    if (fifo) av_audio_fifo_free(fifo);
    swr_free(&resampler);
    avcodec_free_context(&encoder);
    avcodec_free_context(&decoder);
    if (output) {
      if (output->pb) avio_closep(&output->pb);
      avformat_free_context(output);
    }
  }

  void open(const QString& videoPath, const QString& audioPath, const QString& outputPath);
  void encodeAudio();
  void writeAll();

 private:
  void openAudioCoders();
  void decodePacket(const AVPacket* input);
  void encodeFromFifo(bool final);
  void receivePackets();
};

// The stream's own duration comes first: 90000 ticks of 1/30000 give 3 s. The container's duration
// is the fallback, and 0 means unknown, in which case no sound is encoded.
double videoSeconds(const AVFormatContext* input, const AVStream* stream) {
  if (stream->duration > 0) return stream->duration * av_q2d(stream->time_base);
  return input->duration > 0 ? double(input->duration) / AV_TIME_BASE : 0;
}

void MuxJob::open(const QString& videoPath, const QString& audioPath, const QString& outputPath) {
  QString error;
  video = openAvInput(videoPath, &error);
  if (!video) throw Failure{QStringLiteral("Vidéo illisible : ") + error};
  videoIndex = av_find_best_stream(video.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (videoIndex < 0) throw Failure{QStringLiteral("Aucune piste vidéo")};
  audio = openAvInput(audioPath, &error);
  if (!audio) throw Failure{QStringLiteral("Son illisible : ") + error};

  const QByteArray file = outputPath.toUtf8();
  check(avformat_alloc_output_context2(&output, nullptr, "mp4", file.constData()), "Conteneur MP4");
  const AVStream* videoIn = video->streams[videoIndex];
  videoOut = avformat_new_stream(output, nullptr);
  if (!videoOut) check(AVERROR(ENOMEM), "Piste vidéo");
  check(avcodec_parameters_copy(videoOut->codecpar, videoIn->codecpar), "Piste vidéo");
  // The tag comes from the source container; zero lets the MP4 muxer pick one that it accepts.
  videoOut->codecpar->codec_tag = 0;
  videoOut->time_base = videoIn->time_base;
  // The copied pictures are not turned, so the rotation must travel with the track or the video
  // would play unrotated.
  size_t matrixSize = 0;
  if (const uint8_t* matrix = av_stream_get_side_data(videoIn, AV_PKT_DATA_DISPLAYMATRIX, &matrixSize)) {
    uint8_t* copy = av_stream_new_side_data(videoOut, AV_PKT_DATA_DISPLAYMATRIX, matrixSize);
    if (!copy) check(AVERROR(ENOMEM), "Rotation");
    std::copy(matrix, matrix + matrixSize, copy);
  }
  // Must run before the header is written, which needs both tracks complete, and before the next
  // line, which needs the encoder's rate: 10 s at 48000 Hz makes 480000 samples.
  openAudioCoders();
  samplesWanted = std::llround(videoSeconds(video.get(), videoIn) * encoder->sample_rate);

  check(avio_open(&output->pb, file.constData(), AVIO_FLAG_WRITE), "Ouverture du fichier");
  AVDictionary* options = nullptr;
  // Keeps the copied video's own time scale, so its timestamps stay as recorded.
  if (videoIn->time_base.num == 1) av_dict_set_int(&options, "video_track_timescale", videoIn->time_base.den, 0);
  // The index goes before the media, so a phone plays the link from its first bytes.
  av_dict_set(&options, "movflags", "+faststart", 0);
  const int result = avformat_write_header(output, &options);
  av_dict_free(&options);
  check(result, "En-tête MP4");
}

// Sets up the chain of decoder, resampler, fifo and encoder. The output context must exist
// already, as its flags are read and the sound track is added to it.
void MuxJob::openAudioCoders() {
  const AVCodec* decoderCodec = nullptr;
  audioIndex = av_find_best_stream(audio.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoderCodec, 0);
  if (audioIndex < 0 || !decoderCodec) throw Failure{QStringLiteral("Aucune piste son")};
  decoder = avcodec_alloc_context3(decoderCodec);
  check(avcodec_parameters_to_context(decoder, audio->streams[audioIndex]->codecpar), "Décodeur son");
  check(avcodec_open2(decoder, decoderCodec, nullptr), "Décodeur son");
  // A source that gives only a channel count gets the usual layout for that count, so the
  // resampler knows which channel is which.
  if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&decoder->ch_layout, decoder->ch_layout.nb_channels);

  const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (!aac) check(AVERROR_ENCODER_NOT_FOUND, "Encodeur AAC");
  encoder = avcodec_alloc_context3(aac);
  // The source's rate is kept, and its channels up to two: mono stays mono, six channels are mixed
  // down to stereo.
  encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
  encoder->sample_rate = decoder->sample_rate > 0 ? decoder->sample_rate : 48000;
  av_channel_layout_default(&encoder->ch_layout, std::min(decoder->ch_layout.nb_channels, 2));
  encoder->bit_rate = 128000;
  encoder->time_base = AVRational{1, encoder->sample_rate};
  // MP4 stores the codec's setup in the file header, not in the packets; the flag has to be set
  // before the encoder opens.
  if (output->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  check(avcodec_open2(encoder, aac, nullptr), "Encodeur AAC");

  audioOut = avformat_new_stream(output, nullptr);
  if (!audioOut) check(AVERROR(ENOMEM), "Piste son");
  audioOut->time_base = encoder->time_base;
  check(avcodec_parameters_from_context(audioOut->codecpar, encoder), "Piste son");

  check(swr_alloc_set_opts2(&resampler, &encoder->ch_layout, encoder->sample_fmt, encoder->sample_rate,
                            &decoder->ch_layout, decoder->sample_fmt, decoder->sample_rate, 0, nullptr),
        "Conversion du son");
  check(swr_init(resampler), "Conversion du son");
  // The decoder's frames can have other sizes than the encoder's frame_size, so samples wait here
  // in between. The fifo starts with room for one frame and grows when written to.
  fifo = av_audio_fifo_alloc(encoder->sample_fmt, encoder->ch_layout.nb_channels, encoder->frame_size);
  decoded = av_frame_alloc();
  converted = av_frame_alloc();
  chunk = av_frame_alloc();
  packet = av_packet_alloc();
  if (!fifo || !decoded || !converted || !chunk || !packet) check(AVERROR(ENOMEM), "Mémoire");
}

// Reading stops once the samples encoded and waiting cover the video, so a long song is not
// decoded to its end. A shorter sound simply ends early; no silence is added.
void MuxJob::encodeAudio() {
  AVPacket* input = av_packet_alloc();
  while (samplesEncoded + av_audio_fifo_size(fifo) < samplesWanted && av_read_frame(audio.get(), input) >= 0) {
    if (input->stream_index == audioIndex) {
      // The job does not own this local packet, so it is freed here before the exception goes on.
      try {
        decodePacket(input);
      } catch (...) {
        av_packet_free(&input);
        throw;
      }
    }
    av_packet_unref(input);
  }
  av_packet_free(&input);
  // The chain is emptied from its start: the decoder's last frames, then the remainder in the
  // fifo, then the packets that the encoder still holds. Another order would lose the end of the
  // sound.
  decodePacket(nullptr);
  encodeFromFifo(true);
  check(avcodec_send_frame(encoder, nullptr), "Encodage du son");
  receivePackets();
}

// A null packet starts draining the decoder. One packet can give several frames or none, so frames
// are taken until the decoder asks for more input.
void MuxJob::decodePacket(const AVPacket* input) {
  const int sent = avcodec_send_packet(decoder, input);
  if (sent < 0 && sent != AVERROR_EOF) check(sent, "Décodage du son");
  for (;;) {
    const int result = avcodec_receive_frame(decoder, decoded);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) break;
    check(result, "Décodage du son");
    // This drops the last buffer and also clears the format fields, which is why they are set
    // again. With no buffer present, swr_convert_frame allocates one.
    av_frame_unref(converted);
    converted->format = encoder->sample_fmt;
    converted->sample_rate = encoder->sample_rate;
    check(av_channel_layout_copy(&converted->ch_layout, &encoder->ch_layout), "Conversion du son");
    check(swr_convert_frame(resampler, converted, decoded), "Conversion du son");
    check(av_audio_fifo_write(fifo, reinterpret_cast<void**>(converted->data), converted->nb_samples),
          "Conversion du son");
    av_frame_unref(decoded);
    encodeFromFifo(false);
  }
}

// A frame shorter than frame_size may only be the last one. With a frame_size of 1024, 1500
// samples waiting and plenty of room, 1024 go out and 476 stay. With only 300 still wanted, take
// equals room, so the short frame goes out and ends the sound.
void MuxJob::encodeFromFifo(bool final) {
  for (;;) {
    const qint64 room = samplesWanted - samplesEncoded;
    const int available = av_audio_fifo_size(fifo);
    const int take = int(std::min<qint64>({room, available, encoder->frame_size}));
    if (take <= 0 || (!final && take < encoder->frame_size && take < room)) return;
    av_frame_unref(chunk);
    chunk->nb_samples = take;
    chunk->format = encoder->sample_fmt;
    chunk->sample_rate = encoder->sample_rate;
    check(av_channel_layout_copy(&chunk->ch_layout, &encoder->ch_layout), "Encodage du son");
    check(av_frame_get_buffer(chunk, 0), "Encodage du son");
    check(av_audio_fifo_read(fifo, reinterpret_cast<void**>(chunk->data), take), "Encodage du son");
    // Time is the number of samples sent so far, in the encoder's 1/sample_rate base, so the sound
    // starts at 0 and runs without gaps.
    chunk->pts = samplesEncoded;
    samplesEncoded += take;
    check(avcodec_send_frame(encoder, chunk), "Encodage du son");
    receivePackets();
  }
}

// Runs after the header is written, so the track's time base is final. The clone holds its own
// reference to the data, which lets the same packet be filled again.
void MuxJob::receivePackets() {
  for (;;) {
    const int result = avcodec_receive_packet(encoder, packet);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    check(result, "Encodage du son");
    av_packet_rescale_ts(packet, encoder->time_base, audioOut->time_base);
    packet->stream_index = audioOut->index;
    audioPackets.push_back(av_packet_clone(packet));
    av_packet_unref(packet);
  }
}

void MuxJob::writeAll() {
  const AVStream* videoIn = video->streams[videoIndex];
  auto nextAudio = audioPackets.begin();
  // Writes the sound due no later than the given video packet: dts 1024 at 1/48000 (21 ms) goes
  // before dts 1000 at 1/30000 (33 ms). The iterator keeps its place between calls, and null
  // writes all that remains.
  auto writeAudioUntil = [&](const AVPacket* videoPacket) {
    for (; nextAudio != audioPackets.end(); ++nextAudio) {
      if (videoPacket &&
          av_compare_ts((*nextAudio)->dts, audioOut->time_base, videoPacket->dts, videoOut->time_base) > 0)
        return;
      check(av_interleaved_write_frame(output, *nextAudio), "Écriture du fichier");
    }
  };
  while (av_read_frame(video.get(), packet) >= 0) {
    if (packet->stream_index != videoIndex) {
      av_packet_unref(packet);
      continue;
    }
    // The muxer may choose another time base for the track while it writes the header.
    av_packet_rescale_ts(packet, videoIn->time_base, videoOut->time_base);
    packet->stream_index = videoOut->index;
    // The byte position was that of the source file; -1 means unknown.
    packet->pos = -1;
    writeAudioUntil(packet);
    // This call takes over the packet's data and leaves the packet blank, so no unref is needed
    // before the next read.
    check(av_interleaved_write_frame(output, packet), "Écriture du fichier");
  }
  writeAudioUntil(nullptr);
  check(av_write_trailer(output), "Fin du fichier");
  // Closed here because the destructor could not report a failure; pb becomes null, so the
  // destructor does not close it again.
  check(avio_closep(&output->pb), "Fermeture du fichier");
}

}  // namespace

std::optional<QString> av::muxVideoWithAudio(const QString& video, const QString& audio, const QString& output) {
  try {
    MuxJob job;
    job.open(video, audio, output);
    job.encodeAudio();
    job.writeAll();
    return std::nullopt;
  } catch (const Failure& failure) {
    // Unwinding has already destroyed the job and closed its output, so the file is no longer held
    // open when it is removed.
    QFile::remove(output);
    return failure.text;
  }
}

}  // namespace lumora::media
