#pragma once
// Opens the video module (see IVideoCodec.h) on first use, found as
// ModuleLoader finds modules; ORVIA_VIDEO_MODULE names another file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/CPicture.h"
#include "picture/IVideoCodec.h"

namespace VideoModule {

// The module's codec, or null with the reason (also on every later call) when
// it cannot be loaded. Thread-safe; the module stays loaded until the process
// ends.
IVideoCodec* Codec(std::string* why = nullptr);
// The codec for encoding `frames`: null with the reason when there is no first frame to
// take the size from, or when the module cannot be loaded.
IVideoCodec* CodecFor(const std::vector<const CPicture*>& frames, std::string* why);

// Hands `frames` (24- or 32-bit pictures of the writer's size) to the writer
// one at a time as RGBA, opaque where a picture has no alpha, and takes the
// finished file. A null writer fails with `why` as it stands (the reason it
// could not be made).
bool Encode(std::unique_ptr<IVideoWriter> writer, int width, int height, const std::vector<const CPicture*>& frames,
            std::vector<uint8_t>& out, std::string* why);

}  // namespace VideoModule
