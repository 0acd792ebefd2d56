/*
 * Turns a list of equally sized pictures into an H.264 movie in MP4 form and returns it as bytes.
 * Encode sets up the muxer, its stream and the encoder, then has FillPlanes convert each picture
 * to YUV planes, sends the frame to the encoder and lets Drain pass finished packets to the muxer.
 * A last null frame flushes the encoder before the trailer is written and the file is read back.
 * The setup order matters: stream parameters are copied from the opened encoder, and the header is
 * written before any packet.
 */
#include "scene/Mp4Animation.h"

// The muxer writes to a private temporary file (the index goes to the front, which needs a
// file it can seek in and rewrite); its bytes are then handed back, so the caller writes
// the finished file through the safe writer like every other picture.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "scene/PictureFailure.h"
#include "scene/PictureOps.h"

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
        // pb stays null until avio_open succeeds, so an early failure skips the close.
        // avformat_free_context does not close the file itself, hence the order here.
        if (f->pb)
            avio_closep(&f->pb);
        avformat_free_context(f);
    }
};

// A unique temporary file name that is removed again however the encoding ends.
class CTemporaryFile {
public:
    // mkstemp creates the file and replaces the X letters in place. The path is kept only on
    // success, so an empty Path() means failure and leaves the destructor nothing to remove.
    CTemporaryFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvia-mp4-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0) {
            ::close(fd);
            m_path = pattern;
        }
    }
    ~CTemporaryFile() {
        if (!m_path.empty())
            std::remove(m_path.c_str());
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Fixed-point BT.601 chroma in limited range, with weights scaled by 256 and 128 added for
// rounding. Each set of weights sums to zero, so any grey gives 128. Pure blue gives 112 * 255 =
// 28560, plus 128 and shifted is 112, plus 128 is 240, the upper limit.
int Chroma(int r, int g, int b, bool blue) {
    const int v = blue ? -38 * r - 74 * g + 112 * b : 112 * r - 94 * g - 18 * b;
    return std::clamp(((v + 128) >> 8) + 128, 16, 240);
}

// The frame's RGB as yuv420p planes; chroma is the mean of each 2 x 2 block.
void FillPlanes(const CPicture& picture, AVFrame& frame) {
    // The width must be even, which Encode checks, since each chroma block also reads pixel x + 1.
    const int w = picture.width, h = picture.height;
    // Holds two RGB rows at three bytes per pixel, the pair that one chroma row is averaged from.
    std::vector<uint8_t> rows(size_t(w) * 6);
    for (int y = 0; y < h; y += 2) {
        uint8_t* top = rows.data();
        uint8_t* bottom = rows.data() + size_t(w) * 3;
        PictureOps::CopyRow(picture, y, top, 3, EPixelOrder::kRGB);
        PictureOps::CopyRow(picture, std::min(y + 1, h - 1), bottom, 3, EPixelOrder::kRGB);
        for (int row = 0; row < 2 && y + row < h; ++row) {
            const uint8_t* px = row ? bottom : top;
            // linesize can exceed the width because of alignment padding, so every row start is
            // computed from it.
            uint8_t* luma = frame.data[0] + size_t(y + row) * size_t(frame.linesize[0]);
            for (int x = 0; x < w; ++x)
                luma[x] = Mp4Animation::Luma(px[x * 3], px[x * 3 + 1], px[x * 3 + 2]);
        }
        uint8_t* u = frame.data[1] + size_t(y / 2) * size_t(frame.linesize[1]);
        uint8_t* v = frame.data[2] + size_t(y / 2) * size_t(frame.linesize[2]);
        for (int x = 0; x < w; x += 2) {
            int r = 0, g = 0, b = 0;
            for (const uint8_t* px : {top + x * 3, top + (x + 1) * 3, bottom + x * 3, bottom + (x + 1) * 3}) {
                r += px[0];
                g += px[1];
                b += px[2];
            }
            // Adding 2 before dividing by 4 rounds to nearest: samples 1, 2, 2 and 2 sum to 7 and
            // give 2, where plain division would give 1.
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
        // EAGAIN means the encoder wants another frame and AVERROR_EOF that a flush has finished.
        // Both are the normal end of this loop, not failures.
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF)
            return 0;
        if (status < 0)
            return status;
        // The encoder counts in units of 1/fps, while the muxer may have chosen another unit for
        // the stream. With 25 fps and a stream unit of 1/12800, timestamp 3 becomes 1536.
        av_packet_rescale_ts(&packet, codec.time_base, stream.time_base);
        packet.stream_index = stream.index;
        // This call takes over the packet's data and leaves the packet blank, so the same one can
        // be filled again in the next round.
        status = av_interleaved_write_frame(&format, &packet);
        if (status < 0)
            return status;
    }
}

}  // namespace

namespace Mp4Animation {

// Clears the lowest bit, so odd sides round down, with 2 as the minimum: 641 gives 640, and 1
// gives 0 and then 2.
int EvenSide(int side) { return std::max(2, side & ~1); }

// BT.601 luma in limited range, the counterpart of Chroma. Black gives 16; white gives (220 * 255
// + 128) >> 8 = 219, plus 16 is 235.
uint8_t Luma(int red, int green, int blue) {
    return uint8_t(std::clamp(((66 * red + 129 * green + 25 * blue + 128) >> 8) + 16, 16, 235));
}

// out is replaced only after the trailer has been written, so an earlier failure leaves its old
// contents in place.
bool Encode(const std::vector<const CPicture*>& frames, int fps, std::vector<uint8_t>& out, std::string* why) {
    if (frames.empty() || !frames[0] || !PictureOps::IsValid(*frames[0]))
        return PictureFailure(why, "no frames to write");
    const int width = frames[0]->width, height = frames[0]->height;
    // yuv420p halves both sides for chroma, and fps becomes the denominator of the time base, so
    // it cannot be zero.
    if (width % 2 || height % 2 || fps < 1)
        return PictureFailure(why, "an MP4's frames need even sizes");
    // The libraries' own chatter would reach the terminal past our messages; failures come
    // back as statuses and are reported by the caller.
    av_log_set_level(AV_LOG_QUIET);
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!encoder)
        return PictureFailure(why, "no H.264 encoder is installed");
    CTemporaryFile file;
    if (file.Path().empty())
        return PictureFailure(why, "cannot make a temporary file");

    AVFormatContext* rawFormat = nullptr;
    if (avformat_alloc_output_context2(&rawFormat, nullptr, "mp4", file.Path().c_str()) < 0 || !rawFormat)
        return PictureFailure(why, "cannot start the MP4 writer");
    std::unique_ptr<AVFormatContext, CFormatDeleter> format(rawFormat);
    AVStream* stream = avformat_new_stream(format.get(), nullptr);
    std::unique_ptr<AVCodecContext, CCodecDeleter> codec(avcodec_alloc_context3(encoder));
    if (!stream || !codec)
        return PictureFailure(why, "cannot start the H.264 encoder");
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    // Allows at most two seconds between key frames, 50 frames at 25 fps, which keeps seeking
    // quick.
    codec->gop_size = fps * 2;
    // These tags tell a player how to turn YUV back into RGB. They must agree with the arithmetic
    // in Luma and Chroma; changing one side alone shifts the colours.
    codec->color_range = AVCOL_RANGE_MPEG;
    codec->colorspace = AVCOL_SPC_SMPTE170M;
    codec->color_primaries = AVCOL_PRI_SMPTE170M;
    codec->color_trc = AVCOL_TRC_SMPTE170M;
    // MP4 keeps the H.264 parameter sets in its header rather than in the packets. This flag and
    // the option below must be set before avcodec_open2 to take effect.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set_int(codec->priv_data, "crf", kConstantRateFactor, 0);  // ignored by an encoder without it
    int status = avcodec_open2(codec.get(), encoder, nullptr);
    if (status < 0)
        return PictureFailure(why, AvError("cannot start the H.264 encoder", status));
    // Only a hint: avformat_write_header may replace the time base, which is why Drain reads it
    // from the stream for each packet.
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;
    if ((status = avcodec_parameters_from_context(stream->codecpar, codec.get())) < 0 ||
        (status = avio_open(&format->pb, file.Path().c_str(), AVIO_FLAG_WRITE)) < 0)
        return PictureFailure(why, AvError("cannot start the MP4 writer", status));
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    status = avformat_write_header(format.get(), &options);
    // avformat_write_header leaves the options it did not use in the dictionary, so it is freed
    // before the status is looked at.
    av_dict_free(&options);
    if (status < 0)
        return PictureFailure(why, AvError("cannot write the MP4 header", status));

    std::unique_ptr<AVFrame, CFrameDeleter> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, CPacketDeleter> packet(av_packet_alloc());
    if (!frame || !packet)
        return PictureFailure(why, "not enough memory for the MP4 writer");
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return PictureFailure(why, "not enough memory for the MP4 writer");
    for (size_t k = 0; k < frames.size(); ++k) {
        const CPicture* picture = frames[k];
        // The encoder's size was fixed when it was opened, so every picture has to match the
        // first.
        if (!picture || picture->width != width || picture->height != height || !PictureOps::IsValid(*picture))
            return PictureFailure(why, "the frames differ in size");
        // The encoder may still hold a reference to the previous frame's buffers. This gives the
        // frame new ones in that case, so that FillPlanes does not overwrite pixels still waiting
        // to be encoded.
        if (av_frame_make_writable(frame.get()) < 0)
            return PictureFailure(why, "not enough memory for the MP4 writer");
        FillPlanes(*picture, *frame);
        // Counted in units of 1/fps: at 25 fps picture 50 appears at two seconds.
        frame->pts = int64_t(k);
        if ((status = avcodec_send_frame(codec.get(), frame.get())) < 0 ||
            (status = Drain(*codec, *format, *stream, *packet)) < 0)
            return PictureFailure(why, AvError("H.264 encoding failed", status));
    }
    // The null frame starts the flush, and Drain then collects the packets the encoder was holding
    // back; without it the last pictures could be missing. The trailer has to follow the last
    // packet.
    if ((status = avcodec_send_frame(codec.get(), nullptr)) < 0 ||
        (status = Drain(*codec, *format, *stream, *packet)) < 0 || (status = av_write_trailer(format.get())) < 0)
        return PictureFailure(why, AvError("H.264 encoding failed", status));
    // Closing writes out buffered bytes, so it must come before the file is read. It also nulls
    // pb, so the deleter does not close it a second time.
    avio_closep(&format->pb);

    std::ifstream in(file.Path(), std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), {});
    // A file that could not be opened reads as empty too and is reported here.
    return !out.empty() || PictureFailure(why, "the MP4 writer wrote nothing");
}

}  // namespace Mp4Animation
