#pragma once
// A ring with a round tube, swept around the z axis.
// The surface is generated at a fixed resolution of N segments each way and drawn as a quad
// mesh whose faces wind clockwise seen from outside, so the object's shape hints say so.

#include "scene/C3DSceneObject.h"
#include "scene/CSweptSurface.h"

class C3DTorus : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DTorus)
public:
    C3DTorus();
    C3DTorus(float ringRadius, float tubeRadius, int segments);
    C3DTorus(const C3DTorus& other);
    // Assigns the scene-object part and the numbers; a built target shows the new surface.
    C3DTorus& operator=(const C3DTorus& other);
    ~C3DTorus() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;

    float GetRingRadius() const { return m_surface.GetRingRadius(); }
    float GetTubeRadius() const { return m_surface.GetTubeRadius(); }
    int GetVertexCount() const { return m_surface.GetVertexCount(); }
    int GetSegments() const { return m_surface.GetSegments(); }
    const CSweptSurface& Surface() const { return m_surface; }

private:
    CSurfaceVertices GenerateVertices() const;

    CSweptSurface m_surface;
};
