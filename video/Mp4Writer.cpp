/*
 * Turns RGBA frames into an H.264 stream and hands it, frame by frame, to the MP4 muxer. Open
 * checks the options and builds a writer whose Start must succeed before a frame goes in. Add
 * converts the pixels to planes, encodes them, joins the encoder's output into one buffer and
 * passes it to the muxer, so the coded data stays in memory until Finish asks for the whole file.
 * The planes, the joined buffer and the frame counter belong to the writer, so frames must come
 * one at a time in showing order.
 */
#include "video/Mp4Writer.h"

// The encoder runs with its rate control off at a fixed quantizer: a title is short and
// judged by how it looks, not by a bit rate. Frames are never skipped, so sample k of
// the file is frame k of the animation.

#include <wels/codec_api.h>

#include <algorithm>

#include "picture/Mp4Animation.h"
#include "picture/PictureFailure.h"
#include "video/CMp4Muxer.h"

namespace {

constexpr int kKeyFrameSeconds = 2;
// The colour description written into the stream: BT.601 (SMPTE 170M) studio range, as
// Mp4Animation::Luma computes it.
constexpr unsigned char kSmpte170m = 6;
constexpr unsigned char kVideoFormatUnspecified = 5;

// Integer chroma with weights that sum to zero in both rows, so a grey pixel gives exactly 128.
// Pure blue gives 112 * 255 = 28560; adding 128 and shifting by 8 makes 112, and the offset makes
// 240, the top of the studio range.
int Chroma(int r, int g, int b, bool blue) {
    const int v = blue ? -38 * r - 74 * g + 112 * b : 112 * r - 94 * g - 18 * b;
    return std::clamp(((v + 128) >> 8) + 128, 16, 240);
}

// The three planes of one yuv420p picture.
struct CPlanes {
    // The chroma planes take their size from luma, so luma must stay declared before u and v. A 4
    // x 2 picture has 8 luma bytes and 2 bytes in each chroma plane.
    CPlanes(int w, int h) : width(w), luma(size_t(w) * size_t(h)), u(luma.size() / 4), v(luma.size() / 4) {}
    int width;
    std::vector<uint8_t> luma, u, v;
};

// RGBA rows (even width and height) as yuv420p planes; chroma is the mean of
// each 2 x 2 block.
void FillPlanes(const uint8_t* rgba, int w, int h, CPlanes& planes) {
    const size_t stride = size_t(w) * 4;
    // Rows are taken in pairs, so h must be even; with an odd h the last bottom row would lie past
    // the end of the pixels.
    for (int y = 0; y < h; y += 2) {
        const uint8_t* top = rgba + size_t(y) * stride;
        const uint8_t* bottom = top + stride;
        for (int row = 0; row < 2; ++row) {
            const uint8_t* px = row ? bottom : top;
            uint8_t* luma = planes.luma.data() + size_t(y + row) * size_t(w);
            for (int x = 0; x < w; ++x)
                luma[x] = Mp4Animation::Luma(px[x * 4], px[x * 4 + 1], px[x * 4 + 2]);
        }
        uint8_t* u = planes.u.data() + size_t(y / 2) * size_t(w / 2);
        uint8_t* v = planes.v.data() + size_t(y / 2) * size_t(w / 2);
        for (int x = 0; x < w; x += 2) {
            int r = 0, g = 0, b = 0;
            for (const uint8_t* px : {top + x * 4, top + (x + 1) * 4, bottom + x * 4, bottom + (x + 1) * 4}) {
                r += px[0];
                g += px[1];
                b += px[2];
            }
            // Adding 2 rounds the mean to the nearest value, and the largest sum, 4 * 255 = 1020,
            // still gives 255.
            u[x / 2] = uint8_t(Chroma((r + 2) / 4, (g + 2) / 4, (b + 2) / 4, true));
            v[x / 2] = uint8_t(Chroma((r + 2) / 4, (g + 2) / 4, (b + 2) / 4, false));
        }
    }
}

// Shuts the encoder down before destroying it. This also runs after a failed InitializeExt,
// because Start gives the encoder to m_encoder before setting it up.
struct CEncoderDeleter {
    void operator()(ISVCEncoder* encoder) const {
        encoder->Uninitialize();
        WelsDestroySVCEncoder(encoder);
    }
};

class CMp4Writer final : public IVideoWriter {
public:
    explicit CMp4Writer(const SMp4Options& options)
        : m_options(options),
          m_planes(options.width, options.height),
          m_muxer(options.width, options.height, options.fps) {}

    bool Start(std::string* why) {
        ISVCEncoder* raw = nullptr;
        if (WelsCreateSVCEncoder(&raw) != 0 || !raw)
            return PictureFailure(why, "cannot start the H.264 encoder");
        m_encoder.reset(raw);
        // The library's own log would reach the terminal past our messages.
        int quiet = WELS_LOG_QUIET;
        m_encoder->SetOption(ENCODER_OPTION_TRACE_LEVEL, &quiet);
        SEncParamExt param;
        m_encoder->GetDefaultParams(&param);
        param.iUsageType = CAMERA_VIDEO_REAL_TIME;
        param.iPicWidth = m_options.width;
        param.iPicHeight = m_options.height;
        param.fMaxFrameRate = float(m_options.fps);
        param.iRCMode = RC_OFF_MODE;
        param.bEnableFrameSkip = false;
        // The period is counted in frames: at 25 fps a key frame comes every 50 frames.
        param.uiIntraPeriod = unsigned(m_options.fps * kKeyFrameSeconds);
        param.eSpsPpsIdStrategy = CONSTANT_ID;
        param.iMultipleThreadIdc = 1;
        param.iSpatialLayerNum = 1;
        param.iTemporalLayerNum = 1;
        param.iMinQp = param.iMaxQp = m_options.quantizer;
        SSpatialLayerConfig& layer = param.sSpatialLayers[0];
        layer.iVideoWidth = m_options.width;
        layer.iVideoHeight = m_options.height;
        layer.fFrameRate = float(m_options.fps);
        layer.iDLayerQp = m_options.quantizer;
        layer.sSliceArgument.uiSliceMode = SM_SINGLE_SLICE;
        // These fields tell a player which matrix and range to undo. They must agree with the
        // arithmetic in FillPlanes, or the colours shift on playback.
        layer.bVideoSignalTypePresent = true;
        layer.uiVideoFormat = kVideoFormatUnspecified;
        layer.bFullRange = false;
        layer.bColorDescriptionPresent = true;
        layer.uiColorPrimaries = layer.uiTransferCharacteristics = layer.uiColorMatrix = kSmpte170m;
        if (m_encoder->InitializeExt(&param) != cmResultSuccess)
            return PictureFailure(why, "cannot start the H.264 encoder at that size");
        int format = videoFormatI420;
        m_encoder->SetOption(ENCODER_OPTION_DATAFORMAT, &format);
        return true;
    }

    bool Add(const uint8_t* rgba, std::string* why) override {
        FillPlanes(rgba, m_options.width, m_options.height, m_planes);
        SSourcePicture picture = {};
        picture.iColorFormat = videoFormatI420;
        picture.iPicWidth = m_options.width;
        picture.iPicHeight = m_options.height;
        picture.iStride[0] = m_options.width;
        picture.iStride[1] = picture.iStride[2] = m_options.width / 2;
        picture.pData[0] = m_planes.luma.data();
        picture.pData[1] = m_planes.u.data();
        picture.pData[2] = m_planes.v.data();
        // Worked out from the frame count rather than summed, so rounding never builds up: at 30
        // fps the frames get 0, 33, 66 and 100 ms.
        picture.uiTimeStamp = (long long)(m_count * 1000 / m_options.fps);
        ++m_count;
        SFrameBSInfo info = {};
        if (m_encoder->EncodeFrame(&picture, &info) != cmResultSuccess || info.eFrameType == videoFrameTypeInvalid)
            return PictureFailure(why, "H.264 encoding failed");
        if (info.eFrameType == videoFrameTypeSkip)
            return PictureFailure(why, "the H.264 encoder dropped a frame");
        // The layers' NAL units lie one after another, each with its start code.
        m_frame.clear();
        // The library gives a length for each NAL unit but none for the layer, so the lengths are
        // summed to know how much of pBsBuf to copy.
        for (int i = 0; i < info.iLayerNum; ++i) {
            const SLayerBSInfo& layer = info.sLayerInfo[i];
            size_t bytes = 0;
            for (int n = 0; n < layer.iNalCount; ++n)
                bytes += size_t(layer.pNalLengthInByte[n]);
            m_frame.insert(m_frame.end(), layer.pBsBuf, layer.pBsBuf + bytes);
        }
        // Only an IDR frame is marked as a sync sample, since decoding can start there without any
        // earlier frame.
        return m_muxer.AddSample(m_frame.data(), m_frame.size(), info.eFrameType == videoFrameTypeIDR, why);
    }

    bool Finish(std::vector<uint8_t>& out, std::string* why) override { return m_muxer.Finish(out, why); }

private:
    SMp4Options m_options;
    CPlanes m_planes;
    CMp4Muxer m_muxer;
    std::unique_ptr<ISVCEncoder, CEncoderDeleter> m_encoder;
    std::vector<uint8_t> m_frame;
    int64_t m_count = 0;
};

}  // namespace

namespace Mp4Writer {

std::unique_ptr<IVideoWriter> Open(const SMp4Options& options, std::string* why) {
    // Chroma halves both dimensions, so an odd size would leave a row or column without its pair.
    // fps divides the timestamp in Add and so must be at least 1.
    if (options.width < 2 || options.height < 2 || options.width % 2 || options.height % 2 || options.fps < 1)
        return PictureFailure(why, "an MP4's frames need even sizes"), nullptr;
    auto writer = std::make_unique<CMp4Writer>(options);
    if (!writer->Start(why))
        return nullptr;
    return writer;
}

}  // namespace Mp4Writer
