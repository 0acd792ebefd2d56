/*
 * Turns the bevel slider and the type buttons into undoable changes of the selected text, and
 * shows that text's bevel in the panel when the selection changes. OnDepth and OnType open a
 * document edit, record the text's state and then change the text, in that order, so that the
 * recorded state is the one from before. They share m_depth, which OnDepth writes and OnType
 * applies.
 */
#include "panels/CProfileCT.h"

#include "commands/CCmdUI.h"
#include "document/IEditDocument.h"
#include "document/undo/UndoNames.h"
#include "panels/CProfileTabWindow.h"
#include "panels/TextPanelIds.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "view/CWaitCursor.h"

CProfileCT::CProfileCT(IEditDocument* document, COrviaView* view) : CBaseCT(document, view) {
    Map(
        ProfilePanelId::kDepthSlider, [this](int) { OnDepth(); },
        [this](int, CCmdUI& ui) {
            const CProfileTabWindow* panel = Panel();
            // Goes by the panel's type, not the text's, so ShowSelection sets that type before it
            // refreshes the controls.
            ui.Enable(GetSelectedText() && panel && panel->GetCurrentType() != C3DBevelProfile::kNone);
        });
    MapRange(
        ProfilePanelId::kFirstType, ProfilePanelId::kLastType, [this](int id) { OnType(id); },
        [this](int, CCmdUI& ui) { ui.Enable(GetSelectedText() != nullptr); });
    Map(
        ProfilePanelId::kTypeLabel, [](int) {}, [this](int, CCmdUI& ui) { ui.Enable(GetSelectedText() != nullptr); });
    Map(
        ProfilePanelId::kDepthLabel, [](int) {},
        [this](int, CCmdUI& ui) {
            const C3DText* text = GetSelectedText();
            ui.Enable(text && text->GetBevelType() != C3DBevelProfile::kNone);
        });
}

CProfileTabWindow* CProfileCT::Panel() const {
    return qobject_cast<CProfileTabWindow*>(GetPanel());
}

void CProfileCT::ShowSelection() {
    CProfileTabWindow* panel = Panel();
    const C3DText* text = GetSelectedText();
    if (!panel || !text)
        return;
    // m_depth is left alone here: with 70 last set by the slider, selecting a text of depth 20
    // shows 20, but a type button then gives it 70.
    panel->SetDepth(text->GetBevelDepth());
    panel->SetCurrentType(text->GetBevelType());
    panel->RefreshControls();
}

void CProfileCT::OnDepth() {
    CProfileTabWindow* panel = Panel();
    C3DText* text = GetSelectedText();
    if (!panel || !text)
        return;
    const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
    RecordObjectState(*text, UndoName::kBevelDepth);
    m_depth = panel->GetDepth();
    text->SetBevelDepth(m_depth);
}

void CProfileCT::OnType(int id) {
    CProfileTabWindow* panel = Panel();
    C3DText* text = GetSelectedText();
    const int type = CProfileTabWindow::TypeOfButton(id);
    // An id that belongs to no type button gives -1 and ends here, before an undo step is
    // recorded.
    if (!panel || !text || type < 0)
        return;
    const CWaitCursor wait;
    const CDocumentEdit edit = GetDocument()->Edit(0, EDocumentChange::kScene);
    RecordObjectState(*text, UndoName::kBevelType);
    panel->SetCurrentType(type);
    text->SetBevelType(type);
    text->SetBevelDepth(m_depth);
}
