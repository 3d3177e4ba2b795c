#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <memory>

namespace lumora::media {

// Owning handles for the codec library's objects, freed by its own calls.
struct CodecFree {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFree {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

using CodecHandle = std::unique_ptr<AVCodecContext, CodecFree>;
using FrameHandle = std::unique_ptr<AVFrame, FrameFree>;
using PacketHandle = std::unique_ptr<AVPacket, PacketFree>;

}  // namespace lumora::media
