/*
 * Drags one cone of the scene's spotlight handle and keeps what is needed to put it back. Press
 * finds which cone is the selection and stores its index in m_light, with the positions of the
 * cone and its light. Drag and Restore work through that index and move nothing while it is -1.
 */
#include "view/tools/CSpotlightTool.h"

#include "document/undo/UndoNames.h"
#include "scene/C3DCone.h"
#include "scene/C3DScene.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DSpotLightManipulator.h"
#include "view/tools/CToolContext.h"
#include "view/tools/ToolIds.h"

CSpotlightTool::CSpotlightTool(std::shared_ptr<CToolContext> context)
    : CMouseTool(std::move(context), {UndoName::kSpotlightChange, ToolString::kSpotlightIdle,
                                      ToolString::kSpotlightDrag, ToolCursorId::kSpotlight}) {}

// Null when the scene has no handle or one of another type, so callers test the result.
C3DSpotLightManipulator* CSpotlightTool::Handle() const {
    return dynamic_cast<C3DSpotLightManipulator*>(Context().GetScene().GetSpotlightHandle());
}

void CSpotlightTool::Press(bool right, unsigned flags, int x, int y) {
    // Runs first, so that m_undoPending = false on the early returns below has the last word.
    CMouseTool::Press(right, flags, x, y);
    m_light = -1;
    const C3DSpotLightManipulator* handle = Handle();
    const C3DBase* selection = Context().GetScene().GetSelection();
    if (right || !handle || !selection) {
        // Only the left button drags a cone; a right click just picks on release.
        m_undoPending = false;
        return;
    }
    for (int i = 0; i < handle->GetHandleCount(); ++i) {
        if (handle->GetHandle(i) == selection)
            m_light = i;
    }
    const C3DCone* cone = handle->GetCone(m_light);
    const C3DSpotLight* light = handle->GetLight(m_light);
    // A drag needs both the cone and its light; with either missing, no index and no undo step
    // stay behind.
    if (!cone || !light) {
        m_light = -1;
        m_undoPending = false;
        return;
    }
    m_savedHandlePosition = cone->GetTransform().translation;
    m_savedLightLocation = light->GetLocation();
}

void CSpotlightTool::RecordUndoStep() {
    Context().RecordSpotlights(Context().GetScene().GetSelection(), GetUndoName());
}

void CSpotlightTool::Drag(unsigned flags, int x, int y) {
    (void)flags;
    // DragHandle takes the last point and the current one, so the last point may only be updated
    // after it.
    if (C3DSpotLightManipulator* handle = Handle(); handle && m_light >= 0)
        handle->DragHandle(m_light, m_lastX, m_lastY, x, y);
    Context().GetScene().Redraw();
    m_lastX = x;
    m_lastY = y;
}

void CSpotlightTool::Restore() {
    C3DSpotLightManipulator* handle = Handle();
    if (!handle || m_light < 0)
        return;
    // The cone goes first: the light is then set outright, whatever moving the cone did to it.
    handle->MoveHandle(m_light, m_savedHandlePosition);
    // The light goes back too: a cone back in place over a light left where the drag took
    // it would show a lighting that is not there.
    if (C3DSpotLight* light = handle->GetLight(m_light))
        light->SetLocation(m_savedLightLocation);
}
