#pragma once
// The Scene Move tool: dragging moves the camera sideways and up or down, so the whole
// scene follows the pointer; Shift holds it to one direction. It needs no selection: the
// press clears it and starts the drag at once. The right button does nothing.

#include "view/tools/CMouseTool.h"

class CSceneMoveTool : public CMouseTool {
public:
    explicit CSceneMoveTool(std::shared_ptr<CToolContext> context);

    void LeftDown(unsigned flags, int x, int y) override;
    void RightDown(unsigned flags, int x, int y) override;
    void RightUp(unsigned flags, int x, int y) override;

protected:
    void Drag(unsigned flags, int x, int y) override;
    void Restore() override;
    void RecordUndoStep() override;
    bool CoalescesMoves() const override { return true; }

private:
    C3DRotation m_savedOrientation;
    C3DVec m_savedPosition;
};
