/*
 * Resizes the selected object by pointer movement, or in Extrude mode changes its depth. Press
 * saves the scale and a text's depth for Restore and fixes the limits for the whole drag; Drag
 * then applies each movement to the object's current size, so the steps accumulate. Text is the
 * special case: its extrusion is a depth value, whereas other types are extruded through their
 * scale.
 */
#include "view/tools/CResizeTool.h"

#include "document/undo/UndoNames.h"
#include "scene/C3DBase.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DText.h"
#include "view/tools/CToolContext.h"
#include "view/tools/ToolIds.h"

namespace {
// Also accepts null, so callers can pass the selection unchecked; the type test is what makes the
// cast valid.
C3DText* AsText(C3DSceneObject* object) {
    return object && object->GetType() == kTypeText ? static_cast<C3DText*>(object) : nullptr;
}
}  // namespace

CResizeTool::CResizeTool(std::shared_ptr<CToolContext> context)
    : CMouseTool(std::move(context),
                 {UndoName::kResize, ToolString::kResizeIdle, ToolString::kResizeDrag, ToolCursorId::kResize}) {}

int CResizeTool::GetUndoName() const {
    return m_mode == kExtrudeMode ? UndoName::kExtrude : UndoName::kResize;
}

int CResizeTool::GetIdleHint() const {
    return m_mode == kExtrudeMode ? ToolString::kExtrudeIdle : ToolString::kResizeIdle;
}

int CResizeTool::GetDragHint(unsigned flags) const {
    if (m_mode == kExtrudeMode)
        return ToolString::kExtrudeDrag;
    return (flags & MouseFlags::kShift) ? ToolString::kResizeShiftDrag : ToolString::kResizeDrag;
}

int CResizeTool::GetCursorId() const {
    return m_mode == kExtrudeMode ? ToolCursorId::kExtrude : ToolCursorId::kResize;
}

void CResizeTool::Press(bool right, unsigned flags, int x, int y) {
    CMouseTool::Press(right, flags, x, y);
    C3DSceneObject* object = Context().GetScene().GetSelectedObject();
    if (!object)
        return;
    m_savedScale = object->GetTransform().scale;
    if (const C3DText* text = AsText(object))
        m_savedDepth = text->GetDepth();
    // An imported model's scale must be computed before ResizeLimits and, during the drag,
    // ResizeFactor read it.
    if (object->GetType() == kTypeVRML)
        object->ComputeModelScale();
    m_limits = ToolMath::ResizeLimits(object->GetType(), object->GetModelScale());
}

void CResizeTool::Drag(unsigned flags, int x, int y) {
    C3DScene& scene = Context().GetScene();
    C3DSceneObject* object = scene.GetSelectedObject();
    if (object) {
        // Last minus current, so moving up is positive: from y 100 to 90 gives dy 10. Moving right
        // makes dx negative.
        const int dx = m_lastX - x;
        const int dy = m_lastY - y;
        const C3DVec s = object->GetTransform().scale;
        const float f = ToolMath::ResizeFactor(object->GetType(), object->GetModelScale());
        C3DText* text = AsText(object);
        // Extrude is tested before Shift, so Shift has no effect in that mode.
        if (m_mode == kExtrudeMode && text)
            text->SetDepth(ToolMath::ExtrudeDepth(text->GetDepth(), dy));
        else if (m_mode == kExtrudeMode)
            object->SetScale(ToolMath::ExtrudeScale(s, dy, f, m_limits));
        else if (flags & MouseFlags::kShift)
            object->SetScale(ToolMath::ResizeIndependent(s, dx, dy, f, m_limits));
        else
            object->SetScale(ToolMath::ResizeUniform(s, dy, f, m_limits));
    }
    scene.Redraw();
    m_lastX = x;
    m_lastY = y;
}

void CResizeTool::Restore() {
    C3DSceneObject* object = Context().GetScene().GetSelectedObject();
    if (!object)
        return;
    // The scale is put back in both modes, since Extrude changes it for objects other than text.
    object->SetScale(m_savedScale);
    // Escape puts back everything the drag changed, a text's depth included.
    if (C3DText* text = AsText(object); text && m_mode == kExtrudeMode)
        text->SetDepth(m_savedDepth);
}
