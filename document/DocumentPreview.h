#pragma once
// The preview picture an Orvia document carries at the head of its "Contents" stream, read
// without opening the document: the open dialog and the Startup Wizard's list of recent
// scenes show it beside the file names, and file managers show it as the file's thumbnail.
// The stream starts with the document version (int32), from version 9 the count of
// embedded items (int32), then the picture record; only that much of the file is read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class C3DBitmap;

namespace DocumentPreview {

// The picture of the document at `path`, in backdrop mode; null when the file cannot be
// opened as a document (missing, unreadable, not a compound file, no "Contents" stream).
// Throws CArchiveException when the file is a document but its head is damaged.
std::unique_ptr<C3DBitmap> ReadDocumentPreview(const std::string& path);

// The same from the bytes of a "Contents" stream; throws CArchiveException for damage.
std::unique_ptr<C3DBitmap> ReadPreviewFromContents(const uint8_t* data, size_t size);

}  // namespace DocumentPreview
