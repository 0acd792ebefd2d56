/*
 * Ties the controls of the colour panel to the document through commands mapped in the
 * constructor. The handlers read their values from the panel's widgets when they run, and do
 * nothing if the panel is absent. A colour is converted by PaletteToModelColour on its way to the
 * document, while the current colour shared through CTPComponentBar stays in palette form.
 */
#include "panels/CColourCT.h"

#include "commands/CCmdUI.h"
#include "document/IEditDocument.h"
#include "panels/CColourTabWindow.h"
#include "panels/CEditColoursDlg.h"
#include "panels/LookPanelIds.h"
#include "panels/PaletteColour.h"
#include "resources/strings/DocumentStringIds.h"
#include "scene/C3DRecords.h"
#include "scene/C3DScene.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DSpotLightManipulator.h"
#include "toolkit/CColourPaletteWnd.h"
#include "toolkit/CTPComponentBar.h"
#include "toolkit/CTPSlider.h"
#include "view/COrviaView.h"

CColourCT::CColourCT(IEditDocument* document, COrviaView* view) : CBaseCT(document, view) {
    const auto canApply = [this](int, CCmdUI& ui) { ui.Enable(CanApplyColour()); };
    Map(
        ColourControl::kPalette, [this](int) { ApplyPaletteColour(); }, canApply);
    Map(
        ColourControl::kEditColours, [this](int) { EditColours(); }, canApply);
    Map(
        ColourControl::kIntensity, [this](int) { SetIntensity(); },
        [this](int, CCmdUI& ui) { ui.Enable(GetView() && GetView()->IsSpotlightMode()); });
}

CColourTabWindow* CColourCT::Panel() const {
    // The cast gives null both for no panel and for a panel of another class, so callers need a
    // single test.
    return qobject_cast<CColourTabWindow*>(GetPanel());
}

bool CColourCT::CanApplyColour() const {
    if (!GetDocument())
        return false;
    const C3DScene& scene = GetDocument()->GetScene();
    // A selected object decides alone; the backdrop counts only when nothing is selected.
    if (const C3DBase* selected = scene.GetSelection())
        return selected->GetType() != kTypeVRML;
    return !scene.HasBackgroundImage();
}

void CColourCT::ApplyPaletteColour() {
    CColourTabWindow* panel = Panel();
    if (!panel || !GetDocument())
        return;
    const uint32_t v = panel->GetGrid()->GetSelectedColour();
    GetDocument()->ChangeColour(PaletteToModelColour(v));
    CTPComponentBar::SetCurrentColour(v);
}

void CColourCT::EditColours() {
    CColourTabWindow* panel = Panel();
    if (!panel)
        return;
    CColourPaletteWnd* grid = panel->GetGrid();
    // The dialog works on the grid's own table, so the grid has to be brought up to date after
    // either outcome.
    CEditColoursDlg dialog(*grid->GetTable(), grid->GetSelected(), GetDocument(), panel->window());
    if (dialog.exec() == QDialog::Accepted)
        grid->SelectIndex(dialog.GetChosenIndex(), true);
    else
        grid->TableChanged();
}

void CColourCT::SetIntensity() {
    CColourTabWindow* panel = Panel();
    IEditDocument* document = GetDocument();
    if (!panel || !document)
        return;
    C3DScene& scene = document->GetScene();
    auto* handle = dynamic_cast<C3DSpotLightManipulator*>(scene.GetSpotlightHandle());
    if (!handle)
        return;
    // Lives until the method returns, so the undo entry and the new strength fall within the same
    // edit.
    const CDocumentEdit edit = document->Edit(0, EDocumentChange::kScene);
    // Without an active light the handle's change is still a change of the document.
    edit.MarkChanged();
    // The light is recorded before the handle changes it, so the undo entry holds the old
    // strength. An index outside the list of lights skips only the recording.
    const int active = handle->GetActiveLight();
    if (active >= 0 && size_t(active) < scene.GetLights().size())
        RecordLightState(*scene.GetLights()[size_t(active)], UndoName::kIntensity);
    // sliderPosition is where the thumb stands, which can differ from value() during a drag
    // without tracking.
    handle->SetSelectedIntensity(panel->GetIntensitySlider()->sliderPosition());
}
