#pragma once
// A four-sided pyramid drawn by the program's own pyramid node; its sizes are fixed when it
// is made.

#include "scene/C3DSceneObject.h"

class C3DPyramidNode;

class C3DPyramid : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DPyramid)
public:
    C3DPyramid();
    C3DPyramid(const C3DPyramid& other);
    // Assigns the scene-object part and the sizes; a built target shows the new sizes.
    C3DPyramid& operator=(const C3DPyramid& other);
    ~C3DPyramid() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;

    float GetBaseWidth() const { return m_baseWidth; }
    float GetBaseDepth() const { return m_baseDepth; }
    float GetHeight() const { return m_height; }
    C3DPyramidNode* PyramidNode() const { return m_pyramidNode; }

private:
    void WriteShapeNode();

    float m_baseWidth = 5.0f;
    float m_baseDepth = 5.0f;
    float m_height = 5.0f;
    C3DPyramidNode* m_pyramidNode = nullptr;  // held by the root separator
};
