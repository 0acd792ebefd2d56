#include "video/Mp4Writer.h"

// The muxer writes to a private temporary file (the index goes to the front,
// which needs a file it can seek in and rewrite); its bytes are then handed
// back, so the caller writes the finished file through the safe writer like
// every other picture.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "scene/Mp4Animation.h"
#include "scene/PictureFailure.h"

namespace {

struct CCodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct CFrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct CPacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
// The output context with its file closed.
struct CFormatDeleter {
    void operator()(AVFormatContext* f) const {
        if (f->pb) avio_closep(&f->pb);
        avformat_free_context(f);
    }
};

// A unique temporary file name that is removed again however the encoding ends.
class CTemporaryFile {
public:
    CTemporaryFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvia-mp4-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0) {
            ::close(fd);
            m_path = pattern;
        }
    }
    ~CTemporaryFile() {
        if (!m_path.empty()) std::remove(m_path.c_str());
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

int Chroma(int r, int g, int b, bool blue) {
    const int v = blue ? -38 * r - 74 * g + 112 * b : 112 * r - 94 * g - 18 * b;
    return std::clamp(((v + 128) >> 8) + 128, 16, 240);
}

// RGBA rows (even width and height) as yuv420p planes; chroma is the mean of
// each 2 x 2 block.
void FillPlanes(const uint8_t* rgba, int w, int h, AVFrame& frame) {
    const size_t stride = size_t(w) * 4;
    for (int y = 0; y < h; y += 2) {
        const uint8_t* top = rgba + size_t(y) * stride;
        const uint8_t* bottom = top + stride;
        for (int row = 0; row < 2; ++row) {
            const uint8_t* px = row ? bottom : top;
            uint8_t* luma = frame.data[0] + size_t(y + row) * size_t(frame.linesize[0]);
            for (int x = 0; x < w; ++x) luma[x] = Mp4Animation::Luma(px[x * 4], px[x * 4 + 1], px[x * 4 + 2]);
        }
        uint8_t* u = frame.data[1] + size_t(y / 2) * size_t(frame.linesize[1]);
        uint8_t* v = frame.data[2] + size_t(y / 2) * size_t(frame.linesize[2]);
        for (int x = 0; x < w; x += 2) {
            int r = 0, g = 0, b = 0;
            for (const uint8_t* px : {top + x * 4, top + (x + 1) * 4, bottom + x * 4, bottom + (x + 1) * 4}) {
                r += px[0];
                g += px[1];
                b += px[2];
            }
            u[x / 2] = uint8_t(Chroma((r + 2) / 4, (g + 2) / 4, (b + 2) / 4, true));
            v[x / 2] = uint8_t(Chroma((r + 2) / 4, (g + 2) / 4, (b + 2) / 4, false));
        }
    }
}

std::string AvError(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

// Hands the encoder's packets to the muxer until it wants more input.
int Drain(AVCodecContext& codec, AVFormatContext& format, AVStream& stream, AVPacket& packet) {
    for (;;) {
        int status = avcodec_receive_packet(&codec, &packet);
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return 0;
        if (status < 0) return status;
        av_packet_rescale_ts(&packet, codec.time_base, stream.time_base);
        packet.stream_index = stream.index;
        status = av_interleaved_write_frame(&format, &packet);
        if (status < 0) return status;
    }
}

class CMp4Writer final : public IVideoWriter {
public:
    explicit CMp4Writer(const SMp4Options& options) : m_options(options) {}

    // Sets up encoder and muxer and writes the header.
    bool Start(std::string* why) {
        if (m_file.Path().empty()) return PictureFailure(why, "cannot make a temporary file");
        const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_H264);
        if (!encoder) return PictureFailure(why, "no H.264 encoder is installed");
        AVFormatContext* rawFormat = nullptr;
        if (avformat_alloc_output_context2(&rawFormat, nullptr, "mp4", m_file.Path().c_str()) < 0 || !rawFormat)
            return PictureFailure(why, "cannot start the MP4 writer");
        m_format.reset(rawFormat);
        m_stream = avformat_new_stream(m_format.get(), nullptr);
        m_codec.reset(avcodec_alloc_context3(encoder));
        if (!m_stream || !m_codec) return PictureFailure(why, "cannot start the H.264 encoder");
        const int fps = m_options.fps;
        m_codec->width = m_options.width;
        m_codec->height = m_options.height;
        m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
        m_codec->time_base = AVRational{1, fps};
        m_codec->framerate = AVRational{fps, 1};
        m_codec->gop_size = fps * 2;
        m_codec->color_range = AVCOL_RANGE_MPEG;
        m_codec->colorspace = AVCOL_SPC_SMPTE170M;
        m_codec->color_primaries = AVCOL_PRI_SMPTE170M;
        m_codec->color_trc = AVCOL_TRC_SMPTE170M;
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER) m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // Ignored by an encoder without it.
        av_opt_set_int(m_codec->priv_data, "crf", m_options.constantRateFactor, 0);
        int status = avcodec_open2(m_codec.get(), encoder, nullptr);
        if (status < 0) return PictureFailure(why, AvError("cannot start the H.264 encoder", status));
        m_stream->time_base = m_codec->time_base;
        m_stream->avg_frame_rate = m_codec->framerate;
        if ((status = avcodec_parameters_from_context(m_stream->codecpar, m_codec.get())) < 0 ||
            (status = avio_open(&m_format->pb, m_file.Path().c_str(), AVIO_FLAG_WRITE)) < 0)
            return PictureFailure(why, AvError("cannot start the MP4 writer", status));
        AVDictionary* options = nullptr;
        av_dict_set(&options, "movflags", "+faststart", 0);
        status = avformat_write_header(m_format.get(), &options);
        av_dict_free(&options);
        if (status < 0) return PictureFailure(why, AvError("cannot write the MP4 header", status));
        m_frame.reset(av_frame_alloc());
        m_packet.reset(av_packet_alloc());
        if (!m_frame || !m_packet) return PictureFailure(why, "not enough memory for the MP4 writer");
        m_frame->format = AV_PIX_FMT_YUV420P;
        m_frame->width = m_options.width;
        m_frame->height = m_options.height;
        if (av_frame_get_buffer(m_frame.get(), 0) < 0)
            return PictureFailure(why, "not enough memory for the MP4 writer");
        return true;
    }

    bool Add(const uint8_t* rgba, std::string* why) override {
        if (av_frame_make_writable(m_frame.get()) < 0)
            return PictureFailure(why, "not enough memory for the MP4 writer");
        FillPlanes(rgba, m_options.width, m_options.height, *m_frame);
        m_frame->pts = m_count++;
        int status;
        if ((status = avcodec_send_frame(m_codec.get(), m_frame.get())) < 0 ||
            (status = Drain(*m_codec, *m_format, *m_stream, *m_packet)) < 0)
            return PictureFailure(why, AvError("H.264 encoding failed", status));
        return true;
    }

    bool Finish(std::vector<uint8_t>& out, std::string* why) override {
        int status;
        if ((status = avcodec_send_frame(m_codec.get(), nullptr)) < 0 ||
            (status = Drain(*m_codec, *m_format, *m_stream, *m_packet)) < 0 ||
            (status = av_write_trailer(m_format.get())) < 0)
            return PictureFailure(why, AvError("H.264 encoding failed", status));
        avio_closep(&m_format->pb);
        std::ifstream in(m_file.Path(), std::ios::binary);
        out.assign(std::istreambuf_iterator<char>(in), {});
        return !out.empty() || PictureFailure(why, "the MP4 writer wrote nothing");
    }

private:
    SMp4Options m_options;
    CTemporaryFile m_file;
    // Declared before the codec: the muxer is closed after the encoder is freed.
    std::unique_ptr<AVFormatContext, CFormatDeleter> m_format;
    AVStream* m_stream = nullptr;
    std::unique_ptr<AVCodecContext, CCodecDeleter> m_codec;
    std::unique_ptr<AVFrame, CFrameDeleter> m_frame;
    std::unique_ptr<AVPacket, CPacketDeleter> m_packet;
    int64_t m_count = 0;
};

}  // namespace

namespace Mp4Writer {

std::unique_ptr<IVideoWriter> Open(const SMp4Options& options, std::string* why) {
    if (options.width < 2 || options.height < 2 || options.width % 2 || options.height % 2 || options.fps < 1)
        return PictureFailure(why, "an MP4's frames need even sizes"), nullptr;
    // The libraries' own chatter would reach the terminal past our messages;
    // failures come back as statuses and are reported by the caller.
    av_log_set_level(AV_LOG_QUIET);
    auto writer = std::make_unique<CMp4Writer>(options);
    if (!writer->Start(why)) return nullptr;
    return writer;
}

}  // namespace Mp4Writer
