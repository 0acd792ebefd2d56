/*
 * Gets the preview picture out of a document file without loading the rest of the document. The
 * contents stream is fetched whole, but only its leading fields are parsed, up to the end of the
 * picture. Null means there is no picture to show, while contents that cannot be parsed raise an
 * exception.
 */
#include "app/DocumentPreview.h"

#include <vector>

#include "document/CCompoundFile.h"
#include "document/CStorageException.h"
#include "archive/CArchive.h"
#include "scene/C3DBitmap.h"

namespace DocumentPreview {

std::unique_ptr<C3DBitmap> ReadPreviewFromContents(const uint8_t* data, size_t size) {
    CArchive ar(CArchive::kLoad, data, size);
    const int32_t version = ar.ReadInt32();
    if (version < 1 || version > kNewestVersion)
        CArchive::ThrowFormatError("the document version is not one this program reads");
    // The value is not needed, but it must be consumed or the picture would be read four bytes too
    // early.
    if (version >= kFirstItemCountVersion)
        ar.ReadInt32();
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
        contents = CCompoundFile::ReadStream(path, CCompoundFile::kContentsStreamName);
    } catch (const CStorageException& e) {
        // These three kinds count as having no preview; other storage failures go on to the
        // caller.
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
