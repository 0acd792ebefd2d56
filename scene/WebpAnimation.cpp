#include "scene/WebpAnimation.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>

#include "scene/PictureFailure.h"
#include "scene/PictureOps.h"

namespace {

struct CEncoderDeleter {
    void operator()(WebPAnimEncoder* e) const { WebPAnimEncoderDelete(e); }
};

// A libwebp picture that frees its own pixels.
struct CWebpPicture {
    WebPPicture picture;
    CWebpPicture() { WebPPictureInit(&picture); }
    ~CWebpPicture() { WebPPictureFree(&picture); }
    CWebpPicture(const CWebpPicture&) = delete;
    CWebpPicture& operator=(const CWebpPicture&) = delete;
};

// The frame as RGBA rows, top first, opaque where the picture has no alpha.
std::vector<uint8_t> RgbaOf(const CPicture& p) {
    std::vector<uint8_t> rgba(size_t(p.width) * size_t(p.height) * 4);
    for (int y = 0; y < p.height; ++y)
        PictureOps::CopyRow(p, y, rgba.data() + size_t(y) * size_t(p.width) * 4, 4, EPixelOrder::kRGB);
    if (p.bitsPerPixel != 32)
        for (size_t i = 3; i < rgba.size(); i += 4)
            rgba[i] = 255;
    return rgba;
}

}  // namespace

namespace WebpAnimation {

bool Encode(const std::vector<const CPicture*>& frames, int frameMilliseconds, bool lossless, std::vector<uint8_t>& out,
            std::string* why) {
    if (frames.empty() || !frames[0] || !PictureOps::IsValid(*frames[0]))
        return PictureFailure(why, "no frames to write");
    if (frameMilliseconds < 1)
        return PictureFailure(why, "a frame's time is out of range");
    const int width = frames[0]->width, height = frames[0]->height;
    if (width > WEBP_MAX_DIMENSION || height > WEBP_MAX_DIMENSION)
        return PictureFailure(why, "the picture is too large for WebP");
    WebPAnimEncoderOptions options;
    WebPConfig config;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config))
        return PictureFailure(why, "cannot start the WebP encoder");
    options.anim_params.loop_count = 0;  // for ever
    options.anim_params.bgcolor = 0;     // transparent
    config.lossless = lossless ? 1 : 0;
    config.quality = lossless ? 75.0f : float(kLossyQuality);
    // Lossy frames keep their alpha exactly, so the cut-out edges do not wobble.
    config.alpha_quality = 100;
    if (!WebPValidateConfig(&config))
        return PictureFailure(why, "cannot start the WebP encoder");
    std::unique_ptr<WebPAnimEncoder, CEncoderDeleter> encoder(WebPAnimEncoderNew(width, height, &options));
    if (!encoder)
        return PictureFailure(why, "cannot start the WebP encoder");
    int timestamp = 0;
    for (const CPicture* frame : frames) {
        if (!frame || frame->width != width || frame->height != height || !PictureOps::IsValid(*frame))
            return PictureFailure(why, "the frames differ in size");
        const std::vector<uint8_t> rgba = RgbaOf(*frame);
        CWebpPicture picture;
        picture.picture.use_argb = 1;
        picture.picture.width = width;
        picture.picture.height = height;
        if (!WebPPictureImportRGBA(&picture.picture, rgba.data(), width * 4) ||
            !WebPAnimEncoderAdd(encoder.get(), &picture.picture, timestamp, &config))
            return PictureFailure(why, std::string("WebP encoding failed: ") + WebPAnimEncoderGetError(encoder.get()));
        timestamp += frameMilliseconds;
    }
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr) ||
        !WebPAnimEncoderAssemble(encoder.get(), &data)) {
        WebPDataClear(&data);
        return PictureFailure(why, std::string("WebP encoding failed: ") + WebPAnimEncoderGetError(encoder.get()));
    }
    out.assign(data.bytes, data.bytes + data.size);
    WebPDataClear(&data);
    return true;
}

}  // namespace WebpAnimation
