#pragma once
// Cut, Copy and Paste on the desktop's clipboard. What goes on it and what Paste makes of
// it is the document's business (COrviaSrvrItem, ClipboardFormats, CClipboardPaste); this
// class only moves those bytes in and out as MIME data, with the wait cursor.
//
// Copy puts the private format, text/plain (for a text), image/png and image/bmp on the
// clipboard; the program keeps serving them to other programs until something else is
// copied. Paste takes the private format, then text, then a picture of another program.

#include <QString>
#include <functional>
#include <string>

#include "document/CClipboardPaste.h"
#include "document/ClipboardFormats.h"

class CCommandMap;
class COrviaDoc;
class COrviaView;
class QMimeData;

class CClipboardCommands {
public:
    // `view` gives the view whose client height the whole scene's picture takes and whose
    // panels follow a pasted object; it may return null.
    CClipboardCommands(COrviaDoc& document, std::function<COrviaView*()> view);

    // Maps Cut, Copy and Paste with their enabling.
    void MapCommands(CCommandMap& commands);
    // The face name a pasted text is made in (the Text panel's font); "Arial" until set, or
    // when the source gives none.
    void SetFontNameSource(std::function<std::string()> source) { m_fontName = std::move(source); }

    void Copy();
    void Cut();
    // False when the clipboard held nothing Paste takes, or its data were damaged.
    bool Paste();
    bool CanCopy() const;
    bool CanCut() const;
    bool CanPaste() const;

    // The MIME data of one Copy (owned by the caller).
    static QMimeData* MakeMimeData(const CClipboardData& data);
    // The first picture type of ClipboardFormats::kPastePictureMimeTypes the data hold; empty
    // for none.
    static QString PictureMimeType(const QMimeData& data);

private:
    COrviaDoc& m_document;
    std::function<COrviaView*()> m_view;
    std::function<std::string()> m_fontName;
    CClipboardPaste m_paste;
};
