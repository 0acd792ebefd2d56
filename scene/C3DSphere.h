#pragma once
// A ball of the library's own sphere shape; its radius is fixed when it is made.

#include "scene/C3DSceneObject.h"

class SoSphere;

class C3DSphere : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DSphere)
public:
    C3DSphere();
    explicit C3DSphere(float radius);
    C3DSphere(const C3DSphere& other);
    // Assigns the scene-object part and the radius; a built target shows the new radius.
    C3DSphere& operator=(const C3DSphere& other);
    ~C3DSphere() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;

    float GetRadius() const { return m_radius; }
    SoSphere* SphereNode() const { return m_sphereNode; }

private:
    void WriteShapeNode();

    float m_radius = 5.0f;
    SoSphere* m_sphereNode = nullptr;  // held by the root separator
};
