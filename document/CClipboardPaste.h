#pragma once
// Paste into the document: an object of the private format, a line of text, or a picture
// another program put on the clipboard, which becomes the backdrop. Each one reads and
// checks all of its data before it changes anything, so damaged data ends the paste
// quietly and leaves the document as it was.
//
// An object is placed at the origin with its centre there and takes the standard size
// (13 units for texts and models, 7 for solids); it is one "Insert ..." step. A line
// replaces the selected text's characters ("Edit Text") or becomes a new text ("Insert
// Text"). A picture is one "Add Background Image" step; the backdrop's undo reloads
// pictures by file, so each pasted picture is kept as a file in a private folder that goes
// with this object.

#include <cstdint>
#include <string>
#include <vector>

class C3DSceneObject;
class IEditDocument;

class CClipboardPaste {
public:
    explicit CClipboardPaste(IEditDocument& document);
    ~CClipboardPaste();
    CClipboardPaste(const CClipboardPaste&) = delete;
    CClipboardPaste& operator=(const CClipboardPaste&) = delete;

    // The pasted object, selected; null when the data do not hold one.
    C3DSceneObject* PasteObject(const std::vector<uint8_t>& bytes);
    // The first line of the text (ClipboardFormats::PasteLine); a new text is made in
    // `fontName`. False when there is no line to paste.
    bool PasteText(const std::string& text, const std::string& fontName);
    // A picture file's bytes (or a packed DIB); false when they are no picture within the
    // picture limits or cannot be kept.
    bool PastePicture(const std::vector<uint8_t>& bytes);

    // The folder the pasted pictures are kept in; empty until the first one.
    const std::string& GetPictureFolder() const { return m_folder; }

private:
    std::string NewPictureFile(const char* extension);

    IEditDocument& m_document;
    std::string m_folder;
    int m_pictures = 0;
};
