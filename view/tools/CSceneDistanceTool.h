#pragma once
// The Scene Distance tool: dragging down brings the camera one zoom step nearer the scene
// per mouse event, dragging up takes it one step away, within the scene's zoom limits;
// only the direction of each movement counts. Every event is processed (a step per event
// is the tool's unit). It needs no selection: the press clears it and starts the drag.

#include "view/tools/CMouseTool.h"

class CSceneDistanceTool : public CMouseTool {
public:
    explicit CSceneDistanceTool(std::shared_ptr<CToolContext> context);

    void LeftDown(unsigned flags, int x, int y) override;
    void RightDown(unsigned flags, int x, int y) override;
    void RightUp(unsigned flags, int x, int y) override;

protected:
    void Drag(unsigned flags, int x, int y) override;
    void Restore() override;
    void RecordUndoStep() override;

private:
    void RestoreZoomSteps();

    C3DVec m_savedPosition;
    float m_savedFocalDistance = 0;
    int m_savedZoomSteps = 0;
};
