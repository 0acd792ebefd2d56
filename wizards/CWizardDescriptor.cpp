/*
 * Turns a wizard template into archive bytes and back, and wraps both directions in file access
 * that reports failure as false with a reason. Store and Load must keep the same field order,
 * since the stream is read strictly in sequence. LoadFromFile goes through ReadBytes and Serialize
 * to Load, and SaveToFile goes through ToBytes to Store. The byte-level calls let archive
 * exceptions out; the file-level ones catch them.
 */
#include "wizards/CWizardDescriptor.h"

#include "base/CFilePath.h"

#include <mutex>
#include <utility>

#include "archive/CArchive.h"
#include "base/BoundedFile.h"
#include "base/CSafeFileWriter.h"
#include "picture/C3DBitmap.h"

ORVIA_IMPLEMENT_SERIAL(CWizardDescriptor, CObject, 1)

namespace {

// Each question is at least its two-byte tag in the stream.
constexpr size_t kMinQuestionBytes = 2;

// Every descriptor starts with this picture, so m_preview is never null and Store, Copy and
// GetPreview can dereference it unchecked.
std::unique_ptr<C3DBitmap> BlankPreview() {
    auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    picture->Create(CWizardDescriptor::kBlankPreviewSide, CWizardDescriptor::kBlankPreviewSide, 24);
    return picture;
}

}  // namespace

void RegisterWizardClasses() {
    static std::once_flag once;
    std::call_once(once, [] { CRuntimeClass::Register(&CWizardQuestion::kClass); });
}

CWizardDescriptor::CWizardDescriptor() : m_preview(BlankPreview()) {}

CWizardDescriptor::~CWizardDescriptor() = default;

void CWizardDescriptor::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CWizardDescriptor::Store(CArchive& ar) const {
    ar.WriteCount(uint32_t(m_questions.size()));
    for (const auto& q : m_questions)
        ar.WriteObject(q.get());
    // The current kVersion is written, not the m_version that was read, so a template loaded with
    // 11 is saved with 12.
    ar << kVersion << m_sceneFileName << m_description;
    m_preview->Serialize(ar);
}

void CWizardDescriptor::Load(CArchive& ar) {
    // The questions are stored as tagged objects, so their class must be in the registry before
    // the first one is read.
    RegisterWizardClasses();
    // The minimum size lets the count be checked against the bytes left: 10 bytes can hold at most
    // 5 questions. This keeps the reserve below in proportion to the data.
    const uint32_t count = ar.ReadCount(kMinQuestionBytes);
    std::vector<std::unique_ptr<CWizardQuestion>> questions;
    questions.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        questions.push_back(ar.ReadOwnedObject<CWizardQuestion>());
    int32_t version = 0;
    std::string sceneFileName, description;
    ar >> version >> sceneFileName >> description;
    auto preview = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    preview->Serialize(ar);
    // Members change only from here on, after every read has succeeded. An exception earlier
    // destroys just the locals.
    m_questions = std::move(questions);
    m_version = version;
    m_sceneFileName = std::move(sceneFileName);
    m_description = std::move(description);
    m_preview = std::move(preview);
}

std::vector<uint8_t> CWizardDescriptor::ToBytes() const {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    Store(ar);
    return bytes;
}

void CWizardDescriptor::ReadBytes(const uint8_t* data, size_t size) {
    CArchive ar(CArchive::kLoad, data, size);
    Serialize(ar);
}

bool CWizardDescriptor::LoadFromFile(const std::string& path, std::string* why) {
    std::string bytes;
    std::string reason;
    if (!ReadBoundedFile(path, kMaxFileBytes, bytes, reason)) {
        if (why)
            *why = path + ": " + reason;
        return false;
    }
    try {
        ReadBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    } catch (const CArchiveException& e) {
        if (why)
            *why = path + ": not a wizard template or damaged: " + e.what();
        return false;
    } catch (const std::bad_alloc&) {
        // Memory can run out while decoding even a file within the size limit, so this is reported
        // as a failed load like damage is.
        if (why)
            *why = path + ": not enough memory to read the template";
        return false;
    }
    // Set only after a successful read, so a failed load keeps the folder that matches the old
    // contents.
    m_folder = CFilePath(path).GetFolder();
    return true;
}

bool CWizardDescriptor::SaveToFile(const std::string& path, std::string* why) const {
    std::vector<uint8_t> bytes;
    try {
        bytes = ToBytes();
    } catch (const CArchiveException& e) {  // a preview that cannot be encoded
        if (why)
            *why = path + ": " + e.what();
        return false;
    }
    std::string reason;
    if (CSafeFileWriter::WriteFile(path, bytes, &reason))
        return true;
    if (why)
        *why = path + ": " + reason;
    return false;
}

std::unique_ptr<CWizardDescriptor> CWizardDescriptor::Copy() const {
    auto copy = std::make_unique<CWizardDescriptor>();
    copy->SetPreview(*m_preview);
    copy->m_description = m_description;
    copy->m_sceneFileName = m_sceneFileName;
    copy->m_folder = m_folder;
    // AddQuestion makes a new object for each question, in the same order, so an index means the
    // same question in both descriptors.
    for (const auto& q : m_questions)
        copy->AddQuestion(*q);
    return copy;
}

void CWizardDescriptor::AddQuestion(const CWizardQuestion& question) {
    m_questions.push_back(std::make_unique<CWizardQuestion>(question));
}

void CWizardDescriptor::SetPreview(const C3DBitmap& picture) {
    // The old picture is released only once a clone exists, which keeps m_preview non-null.
    if (std::unique_ptr<C3DBitmap> clone = picture.Clone())
        m_preview = std::move(clone);
}
