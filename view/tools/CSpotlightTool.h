#pragma once
// The Spotlight tool, active in spotlight mode, where the selection is one of the spotlight
// handle's cones. Dragging a cone swings it around the centre of the scene at its distance
// (half a degree per pixel: right swings it right, down swings it down), and its light
// follows, ten times as far out along the same line. Every event is processed.

#include "view/tools/CMouseTool.h"

class C3DSpotLightManipulator;

class CSpotlightTool : public CMouseTool {
public:
    explicit CSpotlightTool(std::shared_ptr<CToolContext> context);

    // The index of the cone (and light) being dragged; -1 when none.
    int GetDraggedLight() const { return m_light; }

protected:
    void Press(bool right, unsigned flags, int x, int y) override;
    void Drag(unsigned flags, int x, int y) override;
    void Restore() override;
    void RecordUndoStep() override;

private:
    C3DSpotLightManipulator* Handle() const;

    int m_light = -1;
    C3DVec m_savedHandlePosition;
    C3DVec m_savedLightLocation;
};
