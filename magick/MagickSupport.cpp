#include "magick/MagickSupport.h"

#include <Magick++.h>

#include "picture/PictureLimits.h"

namespace {

// Pixel cache and decoder buffers of the largest picture accepted (64 megapixels at
// 16-bit RGBA is 512 MiB) with room to spare; beyond it GraphicsMagick fails cleanly.
constexpr int64_t kMemoryLimitBytes = int64_t(1536) << 20;
// Never spill a pixel cache to memory-mapped or temporary files.
constexpr int64_t kDiskLimitBytes = 0;
constexpr int64_t kMapLimitBytes = 0;

unsigned int ConfirmAccess(const MagickLib::ConfirmAccessMode mode, const char* path,
                           MagickLib::ExceptionInfo* exception) {
    if (mode == MagickLib::FileReadConfirmAccessMode || mode == MagickLib::FileWriteConfirmAccessMode)
        return 1;  // MagickPass
    MagickLib::ThrowException(exception, MagickLib::DelegateError, "access refused", path);
    return 0;  // MagickFail
}

}  // namespace

namespace MagickSupport {

void Initialise() {
    // The library's own signal handlers would print their own line and catch crashes; the
    // program's signals stay the program's.
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    MagickLib::InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, &exception);
    MagickLib::DestroyExceptionInfo(&exception);
    MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, kMaxPicturePixels);
    MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, kMaxPictureSide);
    MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, kMaxPictureSide);
    MagickLib::SetMagickResourceLimit(MagickLib::MemoryResource, kMemoryLimitBytes);
    MagickLib::SetMagickResourceLimit(MagickLib::MapResource, kMapLimitBytes);
    MagickLib::SetMagickResourceLimit(MagickLib::DiskResource, kDiskLimitBytes);
    MagickLib::SetMagickResourceLimit(MagickLib::ReadResource, int64_t(kMaxPictureFileBytes) * 2);
    MagickLib::MagickSetConfirmAccessHandler(&ConfirmAccess);
}

}  // namespace MagickSupport
