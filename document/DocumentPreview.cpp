#include "document/DocumentPreview.h"

#include <vector>

#include "archive/CArchive.h"
#include "document/CCompoundFile.h"
#include "document/COrviaDoc.h"
#include "document/CStorageException.h"
#include "picture/C3DBitmap.h"

namespace DocumentPreview {
namespace {

// The version, the item count and the picture's byte count: what is read before the
// picture's own bytes are known to be needed.
constexpr size_t kHeadBytes = 12;

// Reads the document version and, from version 9, the item count. A version newer than
// this program writes may be laid out otherwise.
void ReadUpToPicture(CArchive& ar) {
    const int32_t version = ar.ReadInt32();
    if (version < 1 || version > COrviaDoc::kFileVersion)
        CArchive::ThrowFormatError("the document version is not one this program reads");
    if (version >= COrviaDoc::kFirstItemListVersion)
        ar.ReadInt32();
}

// Where the picture record ends, from the head of the stream.
size_t PictureRecordEnd(const std::vector<uint8_t>& head) {
    CArchive ar(CArchive::kLoad, head.data(), head.size());
    ReadUpToPicture(ar);
    const int32_t count = ar.ReadInt32();
    if (count < 0)
        CArchive::ThrowFormatError("negative picture byte count");
    return ar.Position() + size_t(count);
}

}  // namespace

std::unique_ptr<C3DBitmap> ReadPreviewFromContents(const uint8_t* data, size_t size) {
    CArchive ar(CArchive::kLoad, data, size);
    ReadUpToPicture(ar);
    auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    picture->Serialize(ar);
    // Opening the document leaves such a picture out; here the picture is all there is.
    if (ar.UnreadablePictures() > 0)
        CArchive::ThrowFormatError("the preview picture is damaged");
    if (!picture->IsLoaded())
        return nullptr;
    return picture;
}

std::unique_ptr<C3DBitmap> ReadDocumentPreview(const std::string& path) {
    std::vector<uint8_t> contents;
    try {
        // Only the head of the stream: the scene after the picture is never read.
        const std::vector<uint8_t> head =
            CCompoundFile::ReadStreamHead(path, CCompoundFile::kContentsStreamName, kHeadBytes);
        contents = CCompoundFile::ReadStreamHead(path, CCompoundFile::kContentsStreamName, PictureRecordEnd(head));
    } catch (const CStorageException& e) {
        switch (e.GetKind()) {
        case CStorageException::EKind::kCannotOpen:
        case CStorageException::EKind::kNotCompoundFile:
        case CStorageException::EKind::kStreamMissing:
            return nullptr;
        default:
            throw;
        }
    }
    return ReadPreviewFromContents(contents.data(), contents.size());
}

}  // namespace DocumentPreview
