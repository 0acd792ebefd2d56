#pragma once
// A cone of the library's own shape, base and sides; its sizes are fixed when it is made.

#include "scene/C3DSceneObject.h"

class SoCone;

class C3DCone : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DCone)
public:
    C3DCone();
    C3DCone(float bottomRadius, float height);
    C3DCone(const C3DCone& other);
    // Assigns the scene-object part and the sizes; a built target shows the new sizes.
    C3DCone& operator=(const C3DCone& other);
    ~C3DCone() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;

    float GetBottomRadius() const { return m_bottomRadius; }
    float GetHeight() const { return m_height; }
    SoCone* ConeNode() const { return m_coneNode; }

private:
    void WriteShapeNode();

    float m_bottomRadius = 5.0f;
    float m_height = 5.0f;
    SoCone* m_coneNode = nullptr;  // held by the root separator
};
