/*
 * Maps eight radio-style commands onto the scene through two tables of command id, value and undo
 * name. The constructor gives each entry a handler that applies its value and a query that checks
 * its button while the scene has that value. A handler leaves early when there is nothing to
 * change; otherwise it opens a document edit, records the old state and then sets the new one.
 */
#include "panels/CStudioCT.h"

#include "commands/CCmdUI.h"
#include "document/IEditDocument.h"
#include "panels/LookPanelIds.h"
#include "resources/strings/DocumentStringIds.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"

namespace {

using namespace StudioControl;

// One row drives a whole command, so a new lens needs a row here and a larger array size, here and
// in the accessor.
constexpr CStudioCT::CChoice kLenses[4] = {
    {kTelephoto, C3DCamera::kLensTelephoto, UndoName::kTelephotoLens},
    {kNormalLens, C3DCamera::kLensNormal, UndoName::kNormalLens},
    {kWideAngle, C3DCamera::kLensWideAngle, UndoName::kWideAngleLens},
    {kFisheye, C3DCamera::kLensFisheye, UndoName::kFisheyeLens},
};

constexpr CStudioCT::CChoice kFloodlights[4] = {
    {kOff, C3DDirectionalLight::kLevelOff, UndoName::kFloodlightOff},
    {kDim, C3DDirectionalLight::kLevelDim, UndoName::kDimFloodlight},
    {kNormalLight, C3DDirectionalLight::kLevelNormal, UndoName::kNormalFloodlight},
    {kBright, C3DDirectionalLight::kLevelBright, UndoName::kBrightFloodlight},
};

}  // namespace

const CStudioCT::CChoice (&CStudioCT::Lenses())[4] {
    return kLenses;
}
const CStudioCT::CChoice (&CStudioCT::Floodlights())[4] {
    return kFloodlights;
}

CStudioCT::CStudioCT(IEditDocument* document, COrviaView* view) : CBaseCT(document, view) {
    // The lambdas hold a copy of the row, as the loop's reference ends with each pass.
    for (const CChoice& choice : kLenses)
        Map(
            choice.commandId, [this, choice](int) { ChooseLens(choice); },
            [this, choice](int, CCmdUI& ui) { ui.SetCheck(IsLens(choice.value)); });
    for (const CChoice& choice : kFloodlights)
        Map(
            choice.commandId, [this, choice](int) { ChooseFloodlight(choice); },
            [this, choice](int, CCmdUI& ui) { ui.SetCheck(IsFloodlight(choice.value)); });
}

// False without a document or a camera, so then no lens button is checked.
bool CStudioCT::IsLens(int value) const {
    const C3DCamera* camera = GetDocument() ? GetDocument()->GetScene().GetCamera() : nullptr;
    return camera && camera->GetLens() == value;
}

bool CStudioCT::IsFloodlight(int value) const {
    const C3DDirectionalLight* light = GetDocument() ? GetDocument()->GetScene().GetFloodlight() : nullptr;
    return light && light->GetLevel() == value;
}

void CStudioCT::ChooseLens(const CChoice& choice) {
    IEditDocument* document = GetDocument();
    if (!document || !document->GetScene().GetCamera() || IsLens(choice.value))
        return;
    const CDocumentEdit edit = document->Edit(0, EDocumentChange::kScene);
    // Recorded before SetLens, so that the step holds the lens to return to. The edit object lives
    // until the function returns and so spans both calls.
    RecordCameraState(choice.nameId);
    document->GetScene().SetLens(choice.value);
}

void CStudioCT::ChooseFloodlight(const CChoice& choice) {
    IEditDocument* document = GetDocument();
    C3DDirectionalLight* light = document ? document->GetScene().GetFloodlight() : nullptr;
    if (!light)
        return;
    // Off does nothing to a light that is off already, whatever its level.
    if (choice.value == C3DDirectionalLight::kLevelOff ? light->GetOn() == 0 : IsFloodlight(choice.value))
        return;
    const CDocumentEdit edit = document->Edit(0, EDocumentChange::kScene);
    // The light's state must be taken before the level changes, or undo would bring back the new
    // level.
    RecordLightState(*light, choice.nameId);
    document->GetScene().SetFloodlightLevel(choice.value);
}
