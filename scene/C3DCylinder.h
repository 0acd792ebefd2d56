#pragma once
// A cylinder of the library's own shape, sides and caps; its sizes are fixed when it is made.

#include "scene/C3DSceneObject.h"

class SoCylinder;

class C3DCylinder : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DCylinder)
public:
    C3DCylinder();
    C3DCylinder(float radius, float height);
    C3DCylinder(const C3DCylinder& other);
    // Assigns the scene-object part and the sizes; a built target shows the new sizes.
    C3DCylinder& operator=(const C3DCylinder& other);
    ~C3DCylinder() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;

    float GetRadius() const { return m_radius; }
    float GetHeight() const { return m_height; }
    SoCylinder* CylinderNode() const { return m_cylinderNode; }

private:
    void WriteShapeNode();

    float m_radius = 2.0f;
    float m_height = 5.0f;
    SoCylinder* m_cylinderNode = nullptr;  // held by the root separator
};
