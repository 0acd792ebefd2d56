#pragma once
// A dome of radius r open towards -z. R is kept and stored but shapes nothing.
// The surface is generated at a fixed resolution of N segments each way and drawn as a quad
// mesh. The sweep covers the dome twice, in two layers of opposite winding; the object's
// shape hints say clockwise, so culling keeps the layer whose outer side faces the viewer.

#include "scene/C3DSceneObject.h"
#include "scene/CSweptSurface.h"

class C3DHemisphere : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DHemisphere)
public:
    C3DHemisphere();
    C3DHemisphere(float ringRadius, float tubeRadius, int segments);
    C3DHemisphere(const C3DHemisphere& other);
    // Assigns the scene-object part and the numbers; a built target shows the new surface.
    C3DHemisphere& operator=(const C3DHemisphere& other);
    ~C3DHemisphere() override;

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
