/*
 * Connects a text-editing panel with the selected 3D text in both directions. ShowSelection copies
 * the text's state into the panel, and the On handlers take the panel's state, open a document
 * edit, record an undo step and change the text. The Update functions answer the panel's queries
 * about enabling and check marks. Two cached values tie these together: m_lastShown, which tells
 * whether the typed text is new, and m_styles, which tells what the current face can do. Both must
 * be renewed when the selection or the face changes.
 */
#include "panels/CTextCT.h"

#include <QPointer>
#include <string>
#include <vector>

#include "base/CTextEncoding.h"
#include "commands/CCmdUI.h"
#include "document/IEditDocument.h"
#include "document/undo/UndoNames.h"
#include "panels/CFontComboBox.h"
#include "panels/CTextTabWindow.h"
#include "panels/TextPanelIds.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "text/FontCheck.h"
#include "view/COrviaView.h"

namespace {

// Any id other than left and right counts as centre; UndoNameOf falls back the same way, so the
// value and the undo name stay in step.
int JustificationOf(int id) {
    switch (id) {
    case TextPanelId::kLeft:
        return kJustifyLeft;
    case TextPanelId::kRight:
        return kJustifyRight;
    default:
        return kJustifyCentre;
    }
}

// "A", "B": the faces a report names.
std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return list;
}

int UndoNameOf(int id) {
    switch (id) {
    case TextPanelId::kLeft:
        return UndoName::kLeftJustify;
    case TextPanelId::kRight:
        return UndoName::kRightJustify;
    default:
        return UndoName::kCenterJustify;
    }
}

}  // namespace

CTextCT::CTextCT(IEditDocument* document, COrviaView* view) : CBaseCT(document, view) {
    // Enables the control whenever IsUsable() holds and leaves its check mark alone.
    auto always = [this](int, CCmdUI& ui) { ui.Enable(IsUsable()); };
    Map(
        TextPanelId::kAccept, [this](int) { OnAccept(); }, [this](int, CCmdUI& ui) { UpdateAccept(ui); });
    Map(
        TextPanelId::kCancel, [this](int) { OnCancel(); }, [this](int, CCmdUI& ui) { UpdateCancel(ui); });
    Map(
        TextPanelId::kFontList, [this](int) { OnFont(); }, always);
    for (int id : {TextPanelId::kLeft, TextPanelId::kCentre, TextPanelId::kRight})
        Map(
            id, [this](int which) { OnJustify(which); }, [this](int which, CCmdUI& ui) { UpdateJustify(which, ui); });
    Map(
        TextPanelId::kBold, [this](int) { OnBold(); }, [this](int id, CCmdUI& ui) { UpdateStyle(id, ui); });
    Map(
        TextPanelId::kItalic, [this](int) { OnItalic(); }, [this](int id, CCmdUI& ui) { UpdateStyle(id, ui); });
    // The box and the labels have no command of their own, only their enabled state.
    for (int id : {TextPanelId::kEditBox, TextPanelId::kTextLabel, TextPanelId::kFontLabel})
        Map(
            id, [](int) {}, always);
}

// Fills m_styles for the face the list starts with, before a selection or a font choice looks up
// another.
void CTextCT::Init() {
    if (CTextTabWindow* panel = Panel())
        LookUpStyles(panel->GetFontList().GetCurrentFace());
}

// Null when there is no panel or it is of another class, so callers test the result.
CTextTabWindow* CTextCT::Panel() const {
    return qobject_cast<CTextTabWindow*>(GetPanel());
}

// No selection, or an object that is not a text, still counts as usable, because Accept then
// inserts a new text. Only a missing document, spotlight mode and a VRML selection rule it out.
bool CTextCT::IsUsable() const {
    if (!GetDocument())
        return false;
    const C3DScene& scene = GetDocument()->GetScene();
    if (scene.IsSpotlightMode())
        return false;
    const C3DBase* selected = scene.GetSelection();
    return !(selected && selected->GetType() == kTypeVRML);
}

void CTextCT::LookUpStyles(const std::string& face) {
    m_styleFace = face;
    if (CTextTabWindow* panel = Panel())
        m_styles = panel->GetFontList().GetStyles(face);
}

// The selected text goes before the buttons: a click has already flipped the checkable button when
// its command runs, so toggling from the button's state would lead back to the old style.
CTextStyle CTextCT::ShownStyle() const {
    if (const C3DText* text = GetSelectedText())
        return {text->GetBold() != 0, text->GetItalic() != 0};
    const CTextTabWindow* panel = Panel();
    return panel ? CTextStyle{panel->IsBoldDown(), panel->IsItalicDown()} : CTextStyle{};
}

// Gives only the first finding, in the order of the tests: a text whose face is replaced and which
// also lacks characters is reported as replaced.
std::string CTextCT::FontReport(const C3DText& text) {
    const CFontReport report = FontCheck::Check(text.GetFontName(), DisplayUtf8(text.GetText()));
    if (report.nothingDrawn)
        return StringTable::Format(TextPanelString::kNothingDrawn, {});
    if (report.replaced)
        return StringTable::Format(TextPanelString::kFaceReplaced, {report.family, report.usedFamily});
    if (!report.missing.empty())
        return StringTable::Format(TextPanelString::kCharactersMissing, {report.usedFamily, report.missing});
    if (!report.fallbackFamilies.empty())
        return StringTable::Format(
            TextPanelString::kCharactersFromFallback,
            {report.usedFamily, report.fallbackCharacters, QuotedList(report.fallbackFamilies)});
    return {};
}

// A null text sends an empty message, which takes an earlier report away.
void CTextCT::Report(const C3DText* text) {
    if (m_notice)
        m_notice(text ? FontReport(*text) : std::string());
}

void CTextCT::Changed(C3DText& text) {
    Report(&text);
}

// --- refresh

void CTextCT::ShowSelection() {
    CTextTabWindow* panel = Panel();
    if (!panel)
        return;
    const C3DText* text = GetSelectedText();
    // The face and the style buttons keep their state here, since the next Accept uses them for a
    // new text.
    if (!text) {
        panel->SetText(std::string());
        m_lastShown.clear();
        Report(nullptr);
        panel->RefreshControls();
        return;
    }
    // Written only when it differs, because setPlainText resets the cursor and the box's own undo
    // history.
    if (!panel->ShowsText(text->GetText()))
        panel->SetText(text->GetText());
    panel->GetFontList().SelectFace(text->GetFaceName());
    panel->SetStyle(text->GetBold() != 0, text->GetItalic() != 0);
    panel->SetJustification(text->GetJustification());
    LookUpStyles(text->GetFaceName());
    // Read back from the panel rather than from the text, so that it has the line ends GetText
    // gives and compares equal in UpdateAccept. A stored "a\rb" becomes "a\r\nb" here.
    m_lastShown = panel->GetText();
    Report(text);
    // Filling the box already refreshed the controls, but against the old m_lastShown, so they are
    // asked again now that it is current.
    panel->RefreshControls();
}

// --- commands

void CTextCT::OnAccept() {
    CTextTabWindow* panel = Panel();
    IEditDocument* document = GetDocument();
    if (!panel || !document)
        return;
    const std::string typed = panel->GetText();
    C3DText* text = GetSelectedText();
    if (!text) {
        // The new text with the panel's style is one edit: one render, and the panels
        // follow the new selection once, when it ends.
        const CDocumentEdit edit = document->Edit();
        const std::string face = panel->GetFontList().GetCurrentFace();
        C3DSceneObject* made = document->AddText(typed, face, 0, 0, false);
        auto* inserted = dynamic_cast<C3DText*>(made);
        // Covers both a null result and an object that is not a text.
        if (!inserted)
            return;
        LookUpStyles(face);
        // A style is set only where the face has it; otherwise the new text keeps the one it was
        // made with, whatever the button shows.
        if (m_styles.bold)
            inserted->SetBold(panel->IsBoldDown());
        if (m_styles.italic)
            inserted->SetItalic(panel->IsItalicDown());
        return;
    }
    // Unchanged text leaves before the edit is opened, so it adds no undo step.
    if (panel->ShowsText(text->GetText()))
        return;
    const CDocumentEdit edit = document->Edit(0, EDocumentChange::kScene);
    RecordObjectState(*text, UndoName::kEditText);
    // The box must be measured before SetText, as it is the size that FitTextToBox fits the new
    // text to.
    C3DBox before;
    text->GetBoundingBox(before);
    // Makes the typed text the last shown one, so Accept goes off until the box differs again and
    // Cancel returns to this text.
    m_lastShown = typed;
    text->SetText(typed);
    text->FitTextToBox(before);
    Changed(*text);
}

void CTextCT::OnCancel() {
    if (CTextTabWindow* panel = Panel())
        panel->SetText(m_lastShown);
}

void CTextCT::OnFont() {
    CTextTabWindow* panel = Panel();
    if (!panel)
        return;
    const std::string face = panel->GetFontList().GetCurrentFace();
    C3DText* text = GetSelectedText();
    // Without a text the choice is kept for the next Accept; its styles decide what the
    // toggles may do.
    LookUpStyles(face);
    if (!text)
        return;
    const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
    RecordObjectState(*text, UndoName::kEditText);
    text->SetFont(face, face);
    // Depends on the LookUpStyles call above: m_styles must already describe the new face. The
    // buttons are then set from what the text reports, not from the style asked for.
    const CTextStyle style = TextStyles::StyleForFace(m_styles);
    text->SetBold(style.bold);
    text->SetItalic(style.italic);
    panel->SetStyle(text->GetBold() != 0, text->GetItalic() != 0);
    Changed(*text);
}

void CTextCT::OnJustify(int id) {
    C3DText* text = GetSelectedText();
    if (!text)
        return;
    const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
    // Choosing the justification the text already has is not filtered out and records a step too.
    RecordObjectState(*text, UndoNameOf(id));
    text->SetJustification(JustificationOf(id));
    Changed(*text);
}

void CTextCT::OnBold() {
    C3DText* text = GetSelectedText();
    if (!text)
        return;
    const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
    RecordObjectState(*text, UndoName::kBold);
    // No value means the face lacks the style this click leads to, and the text stays as it is.
    // Only the bold flag is taken from the result.
    if (const std::optional<CTextStyle> next = TextStyles::ToggleBold(ShownStyle(), m_styles))
        text->SetBold(next->bold);
    // The click flipped the button on its own, so it is set from the text again; after a refused
    // toggle this puts it back.
    if (CTextTabWindow* panel = Panel())
        panel->SetStyle(text->GetBold() != 0, text->GetItalic() != 0);
    Changed(*text);
}

void CTextCT::OnItalic() {
    C3DText* text = GetSelectedText();
    if (!text)
        return;
    const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
    RecordObjectState(*text, UndoName::kItalic);
    // Mirrors OnBold: an empty result leaves the text alone, and only the italic flag is applied.
    if (const std::optional<CTextStyle> next = TextStyles::ToggleItalic(ShownStyle(), m_styles))
        text->SetItalic(next->italic);
    if (CTextTabWindow* panel = Panel())
        panel->SetStyle(text->GetBold() != 0, text->GetItalic() != 0);
    Changed(*text);
}

// --- enabling

void CTextCT::UpdateAccept(CCmdUI& ui) const {
    const CTextTabWindow* panel = Panel();
    const std::string typed = panel ? panel->GetText() : std::string();
    // With no text selected, anything typed will do. With one selected, the box must also differ
    // from m_lastShown: after "abc" was shown, "abcd" enables Accept, while "abc" or an empty box
    // does not.
    ui.Enable(IsUsable() && !typed.empty() && (!GetSelectedText() || typed != m_lastShown));
}

void CTextCT::UpdateCancel(CCmdUI& ui) const {
    const CTextTabWindow* panel = Panel();
    const std::string typed = panel ? panel->GetText() : std::string();
    // ShowSelection empties m_lastShown when no text is selected, so Cancel then stays disabled
    // however much is typed.
    ui.Enable(IsUsable() && typed != m_lastShown && !m_lastShown.empty());
}

void CTextCT::UpdateJustify(int id, CCmdUI& ui) const {
    ui.Enable(IsUsable());
    // Without a text no check state is given, and RefreshControls then leaves the button as the
    // user set it.
    if (const C3DText* text = GetSelectedText())
        ui.SetCheck(text->GetJustification() == JustificationOf(id));
}

void CTextCT::UpdateStyle(int id, CCmdUI& ui) const {
    // Enabled like every Text-panel control, also where the face lacks the style a click
    // leads to: the click then records its step and leaves the style as it is.
    ui.Enable(IsUsable());
    // No check state without a selected text, so the user's choice of bold or italic lasts until
    // Accept reads it.
    if (const C3DText* text = GetSelectedText())
        ui.SetCheck(id == TextPanelId::kBold ? text->GetBold() != 0 : text->GetItalic() != 0);
}
