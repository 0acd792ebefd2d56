#pragma once
// The one error type of the storage layer (compound files and safe saving). It derives from
// the archive's format error so that a reader which only cares that a load failed catches
// both alike; a caller that words its own message looks at GetKind().

#include <string>

#include "archive/CArchive.h"

class CStorageException : public CArchiveException {
public:
    enum class EKind {
        kCannotOpen,       // the file is missing or cannot be read at all
        kNotCompoundFile,  // the file is not a compound file (or its structure is broken)
        kDamaged,          // the structure was read but a stream's data is not all there
        kStreamMissing,    // the compound file has no stream of the requested name
        kStreamTooLarge,   // a stream exceeds the size the program accepts
        kCannotWrite,      // saving failed; the previous file is untouched; what() is the reason
        kLibraryMissing,   // the compound-file module cannot be loaded; what() says why
    };

    CStorageException(EKind kind, const std::string& what) : CArchiveException(what), m_kind(kind) {}

    EKind GetKind() const { return m_kind; }

private:
    EKind m_kind;
};
