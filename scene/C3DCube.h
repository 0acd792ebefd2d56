#pragma once
// A box of the library's own cube shape; its three sizes are fixed when it is made.

#include "scene/C3DSceneObject.h"

class SoCube;

class C3DCube : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DCube)
public:
    C3DCube();
    C3DCube(float width, float height, float depth);
    C3DCube(const C3DCube& other);
    // Assigns the scene-object part and the sizes; a built target shows the new sizes.
    C3DCube& operator=(const C3DCube& other);
    ~C3DCube() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;

    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    float GetDepth() const { return m_depth; }
    SoCube* CubeNode() const { return m_cubeNode; }

private:
    void WriteShapeNode();

    float m_width = 1.0f;
    float m_height = 1.0f;
    float m_depth = 1.0f;
    SoCube* m_cubeNode = nullptr;  // held by the root separator
};
