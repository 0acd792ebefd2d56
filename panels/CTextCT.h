#pragma once
// The Text panel's command target: Accept inserts a new text (nothing or another kind of
// object selected) or changes the selected text's text, keeping its width; Cancel puts the
// last shown text back; the font list, the justification buttons and the Bold and Italic
// toggles change the selected text, each as one undo step under its own name. The toggles
// change a style only where the family has the style they lead to (viewlogic/TextStyles.h),
// and are enabled only then.
//
// It follows the selection (RefreshPanel): the selected text's text, face, style and
// justification go into the panel, and its text becomes the last shown text. A face that
// is not installed, characters no installed face can draw, or characters drawn in another
// face than the text's own are reported through the font notice (the main window's hint
// line) whenever a text is made, changed or selected; the first of these that applies.

#include <functional>
#include <string>

#include "panels/CBaseCT.h"
#include "viewlogic/TextStyles.h"

class C3DText;
class CCmdUI;
class CTextTabWindow;

class CTextCT : public CBaseCT {
public:
    CTextCT(IEditDocument* document, COrviaView* view);

    void Init() override;

    // Where reports about faces go; an empty message means there is nothing to report.
    void SetFontNotice(std::function<void(const std::string& message)> notice) { m_notice = std::move(notice); }

    const std::string& GetLastShownText() const { return m_lastShown; }
    // The face whose styles were looked up last, and those styles.
    const std::string& GetStyleFace() const { return m_styleFace; }
    const CFaceStyles& GetFaceStyles() const { return m_styles; }

    // The text a report about this text's font would give; empty when it draws as asked.
    static std::string FontReport(const C3DText& text);

protected:
    void ShowSelection() override;

private:
    CTextTabWindow* Panel() const;
    bool IsUsable() const;
    void LookUpStyles(const std::string& face);
    void Changed(C3DText& text);
    void Report(const C3DText* text);
    CTextStyle ShownStyle() const;

    void OnAccept();
    void OnCancel();
    void OnFont();
    void OnJustify(int id);
    void OnBold();
    void OnItalic();

    void UpdateAccept(CCmdUI& ui) const;
    void UpdateCancel(CCmdUI& ui) const;
    void UpdateJustify(int id, CCmdUI& ui) const;
    void UpdateStyle(int id, CCmdUI& ui) const;

    std::string m_lastShown;
    std::string m_styleFace;
    CFaceStyles m_styles;
    std::function<void(const std::string&)> m_notice;
};
