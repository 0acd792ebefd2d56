// The video module's entry: picture/VideoModule.cpp opens this file on the first
// WebP or MP4 written and asks for the codec below.

#include "picture/IVideoCodec.h"
#include "video/Mp4Writer.h"
#include "video/WebpWriter.h"

namespace {

class CVideoCodec final : public IVideoCodec {
public:
    std::unique_ptr<IVideoWriter> Webp(const SWebpOptions& options, std::string* why) override {
        return WebpWriter::Open(options, why);
    }
    std::unique_ptr<IVideoWriter> Mp4(const SMp4Options& options, std::string* why) override {
        return Mp4Writer::Open(options, why);
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) IVideoCodec* OrviaVideoCodec() {
    static CVideoCodec codec;
    return &codec;
}
