#pragma once
// One wizard template: the scene document it builds from (a file name beside the template,
// in the category's folder), a one-line description for the wizard's list, a small preview
// picture and the questions in the order they are asked.
//
// A template file (".3DW") is a plain file holding one archive stream; the descriptor is
// written in place, without a tag of its own:
//   1 question count (the archive's element count)
//   2 each question, a tagged CWizardQuestion (the class name once, then its index)
//   3 descriptor version (int32, 12; read and kept, nothing depends on it)
//   4 scene file name   5 description   6 preview (the picture record: byte count, JPEG)
//
// Reading is bounded by the file: the file's size is limited, every count and length is
// checked against the bytes present, and any damage is the archive's format error. A read
// that fails leaves the descriptor as it was.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive/CObject.h"
#include "wizards/CWizardQuestion.h"

class C3DBitmap;

class CWizardDescriptor : public CObject {
    ORVIA_DECLARE_SERIAL(CWizardDescriptor)
public:
    static constexpr int32_t kVersion = 12;
    static constexpr int kBlankPreviewSide = 20;  // pixels
    // No template comes near this; a larger file is not one.
    static constexpr size_t kMaxFileBytes = size_t(16) << 20;

    CWizardDescriptor();
    ~CWizardDescriptor() override;
    CWizardDescriptor(const CWizardDescriptor&) = delete;
    CWizardDescriptor& operator=(const CWizardDescriptor&) = delete;

    // False when the file cannot be opened or is not a template; `why` then says which
    // (the path, and what is wrong with the file).
    bool LoadFromFile(const std::string& path, std::string* why = nullptr);
    // Writes beside the old file and replaces it only when complete; false on failure.
    bool SaveToFile(const std::string& path, std::string* why = nullptr) const;
    // The template's bytes, and reading them back (throws CArchiveException for damage).
    std::vector<uint8_t> ToBytes() const;
    void ReadBytes(const uint8_t* data, size_t size);

    void Serialize(CArchive& ar) override;

    // A new descriptor with copies of the preview, the strings and every question.
    std::unique_ptr<CWizardDescriptor> Copy() const;
    void AddQuestion(const CWizardQuestion& question);
    // Keeps a clone of the picture; a picture that cannot be cloned leaves the old one.
    void SetPreview(const C3DBitmap& picture);
    void SetSceneFileName(const std::string& name) { m_sceneFileName = name; }
    void SetDescription(const std::string& description) { m_description = description; }

    const std::string& GetSceneFileName() const { return m_sceneFileName; }
    // The folder the template was read from, where its scene file lies; empty for one made
    // in memory.
    const std::string& GetFolder() const { return m_folder; }
    const std::string& GetDescription() const { return m_description; }
    const C3DBitmap& GetPreview() const { return *m_preview; }
    int32_t GetVersion() const { return m_version; }
    const std::vector<std::unique_ptr<CWizardQuestion>>& GetQuestions() const { return m_questions; }
    CWizardQuestion& GetQuestion(size_t i) { return *m_questions.at(i); }

private:
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    std::vector<std::unique_ptr<CWizardQuestion>> m_questions;
    std::string m_sceneFileName;
    std::string m_folder;  // in memory only
    std::string m_description;
    std::unique_ptr<C3DBitmap> m_preview;
    int32_t m_version = kVersion;
};

// Enters the template classes in the archive's registry (once; later calls do nothing).
void RegisterWizardClasses();
