/*
 * Turns clipboard bytes into document edits. Each paste decodes its input and gives up with null
 * or false before it touches the document; only then does it change the scene, inside an edit that
 * InsertObject opens itself and that the text and picture paths open here. A picture also goes to
 * a numbered file, whose path is handed to the scene with the bitmap.
 */
#include "document/CClipboardPaste.h"

#include <stdlib.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "base/CSafeFileWriter.h"
#include "document/ClipboardFormats.h"
#include "document/IEditDocument.h"
#include "document/undo/UndoNames.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DText.h"
#include "picture/PictureReader.h"

CClipboardPaste::CClipboardPaste(IEditDocument& document) : m_document(document) {}

CClipboardPaste::~CClipboardPaste() {
    if (m_folder.empty())
        return;
    // With an error_code, remove_all reports a failure instead of throwing filesystem_error, which
    // would end the program if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

C3DSceneObject* CClipboardPaste::PasteObject(const std::vector<uint8_t>& bytes) {
    std::unique_ptr<C3DSceneObject> object;
    try {
        object = ClipboardFormats::ReadObject(bytes.data(), bytes.size());
    } catch (const std::exception&) {
        return nullptr;
    }
    object->SetTranslation(C3DVec(0, 0, 0));
    object->SetCenter(C3DVec(0, 0, 0));
    // The type is read before the call below, because std::move leaves `object` null.
    const int nameId = UndoName::InsertNameId(object->GetType());
    // COrviaDoc::InsertObject runs this callback after giving the object its standard size and
    // before recording the insert, so a text is centred at its final size.
    return m_document.InsertObject(std::move(object), nameId, CInsertPlacement::AsMade([](C3DSceneObject& added) {
                                       if (added.GetType() == kTypeText)
                                           added.CentreOnBoundingBox();
                                   }));
}

bool CClipboardPaste::PasteText(const std::string& text, const std::string& fontName) {
    const std::string line = ClipboardFormats::PasteLine(text);
    if (line.empty())
        return false;
    const CDocumentEdit edit = m_document.Edit();
    C3DSceneObject* selected = ClipboardFormats::CopyableSelection(m_document.GetScene());
    if (selected && selected->GetType() == kTypeText) {
        // The text's old characters are one undo away, as with every other edit.
        m_document.RecordObjectState(*selected, UndoName::kEditText);
        static_cast<C3DText*>(selected)->SetText(line);
    } else {
        // With `place` false the two zeros are not used as a pixel; the edit AddText opens joins
        // the one above.
        m_document.AddText(line, fontName, 0, 0, false);
    }
    return true;
}

bool CClipboardPaste::PastePicture(const std::vector<uint8_t>& bytes) {
    const std::vector<uint8_t> file = ClipboardFormats::PictureFileBytes(bytes);
    if (file.empty())
        return false;
    const std::optional<EPictureFormat> format = PictureReader::DetectFormat(file.data(), file.size());
    auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    // The reader weighs the picture's size against the picture limits before decoding it.
    if (!format || !picture->LoadResource(file.data(), file.size(), 24))
        return false;
    // The file is made only after the picture has decoded, so rejected data leaves nothing on
    // disk.
    const std::string path = NewPictureFile(PictureFormats::Extension(*format));
    if (path.empty() || !CSafeFileWriter::WriteFile(path, file, nullptr, 0600))
        return false;
    const CDocumentEdit edit = m_document.Edit(0, EDocumentChange::kScene);
    // Recorded while the old backdrop is still set; after the next line it would be too late.
    m_document.RecordBackdrop(UndoName::kAddBackgroundImage);
    m_document.GetScene().SetBackgroundImage(std::move(picture), path);
    return true;
}

std::string CClipboardPaste::NewPictureFile(const char* extension) {
    if (m_folder.empty()) {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "orvia-paste-XXXXXX").string();
        // mkdtemp fills in the X's within `pattern` itself. m_folder is set only on success, so a
        // failed attempt is tried again at the next picture.
        if (error || !::mkdtemp(pattern.data()))
            return {};
        m_folder = pattern;
    }
    // The counter goes up before use and is not taken back when the write fails: the first file is
    // picture-1, the next picture-2, and earlier files stay for undo.
    return m_folder + "/picture-" + std::to_string(++m_pictures) + "." + extension;
}
