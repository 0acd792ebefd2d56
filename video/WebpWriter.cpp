/*
 * Feeds RGBA frames to libwebp's animation encoder and returns the finished file as bytes. Open
 * checks the options, prepares one configuration for all frames and creates the encoder, which the
 * writer then owns. Add imports the pixels into a temporary picture and submits it with the
 * running start time; Finish closes the timeline and assembles the file. Frames must come in
 * showing order, with Finish last.
 */
#include "video/WebpWriter.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>

#include "picture/PictureFailure.h"

namespace {

struct CEncoderDeleter {
    void operator()(WebPAnimEncoder* e) const { WebPAnimEncoderDelete(e); }
};

// A libwebp picture that frees its own pixels.
struct CWebpPicture {
    WebPPicture picture;
    CWebpPicture() { WebPPictureInit(&picture); }
    ~CWebpPicture() { WebPPictureFree(&picture); }
    // Copying is barred because two copies would free the same pixel buffer.
    CWebpPicture(const CWebpPicture&) = delete;
    CWebpPicture& operator=(const CWebpPicture&) = delete;
};

// libwebp's animation encoder: every frame a full picture, the encoder itself
// finds what changed between frames.
class CWebpWriter final : public IVideoWriter {
public:
    CWebpWriter(const SWebpOptions& options, std::unique_ptr<WebPAnimEncoder, CEncoderDeleter> encoder,
                const WebPConfig& config)
        : m_options(options), m_encoder(std::move(encoder)), m_config(config) {}

    bool Add(const uint8_t* rgba, std::string* why) override {
        CWebpPicture picture;
        // Set before the import so the pixels are kept as ARGB; a conversion to YUV would lose
        // detail that a lossless file must keep.
        picture.picture.use_argb = 1;
        picture.picture.width = m_options.width;
        picture.picture.height = m_options.height;
        if (!WebPPictureImportRGBA(&picture.picture, rgba, m_options.width * 4) ||
            !WebPAnimEncoderAdd(m_encoder.get(), &picture.picture, m_timestamp, &m_config))
            return Failed(why);
        // Moves on only after a frame is accepted. At 40 ms a frame, the start times are 0, 40 and
        // 80.
        m_timestamp += m_options.frameMilliseconds;
        return true;
    }

    bool Finish(std::vector<uint8_t>& out, std::string* why) override {
        WebPData data;
        WebPDataInit(&data);
        // The null frame ends the timeline, and its timestamp gives the last frame its duration:
        // after three frames of 40 ms it is 120, so the frame that began at 80 shows for 40 ms.
        if (!WebPAnimEncoderAdd(m_encoder.get(), nullptr, m_timestamp, nullptr) ||
            !WebPAnimEncoderAssemble(m_encoder.get(), &data)) {
            WebPDataClear(&data);
            return Failed(why);
        }
        // The bytes are copied out because libwebp's own buffer is released on the next line.
        out.assign(data.bytes, data.bytes + data.size);
        WebPDataClear(&data);
        return true;
    }

private:
    bool Failed(std::string* why) const {
        return PictureFailure(why, std::string("WebP encoding failed: ") + WebPAnimEncoderGetError(m_encoder.get()));
    }

    SWebpOptions m_options;
    std::unique_ptr<WebPAnimEncoder, CEncoderDeleter> m_encoder;
    WebPConfig m_config;
    int m_timestamp = 0;
};

}  // namespace

namespace WebpWriter {

std::unique_ptr<IVideoWriter> Open(const SWebpOptions& options, std::string* why) {
    if (options.width < 1 || options.height < 1)
        return PictureFailure(why, "no frames to write"), nullptr;
    if (options.frameMilliseconds < 1)
        return PictureFailure(why, "a frame's time is out of range"), nullptr;
    if (options.width > WEBP_MAX_DIMENSION || options.height > WEBP_MAX_DIMENSION)
        return PictureFailure(why, "the picture is too large for WebP"), nullptr;
    WebPAnimEncoderOptions animation;
    WebPConfig config;
    if (!WebPAnimEncoderOptionsInit(&animation) || !WebPConfigInit(&config))
        return PictureFailure(why, "cannot start the WebP encoder"), nullptr;
    animation.anim_params.loop_count = 0;  // for ever
    animation.anim_params.bgcolor = 0;     // transparent
    config.lossless = options.lossless ? 1 : 0;
    // In lossless mode libwebp reads quality as compression effort, not fidelity, so lossyQuality
    // plays no part there.
    config.quality = options.lossless ? 75.0f : float(options.lossyQuality);
    // Lossy frames keep their alpha exactly, so the cut-out edges do not wobble.
    config.alpha_quality = 100;
    // This also catches a lossyQuality outside 0 to 100, which has no check of its own above.
    if (!WebPValidateConfig(&config))
        return PictureFailure(why, "cannot start the WebP encoder"), nullptr;
    std::unique_ptr<WebPAnimEncoder, CEncoderDeleter> encoder(
        WebPAnimEncoderNew(options.width, options.height, &animation));
    if (!encoder)
        return PictureFailure(why, "cannot start the WebP encoder"), nullptr;
    return std::make_unique<CWebpWriter>(options, std::move(encoder), config);
}

}  // namespace WebpWriter
