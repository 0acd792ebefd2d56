#pragma once
// A solid of 20 triangles and 12 pentagons, drawn from its table at a fixed size.
// The scale is the class's own constant: copies keep it and documents do not store it, so
// every dodecahedron is the same size before its transform.

#include "scene/C3DSceneObject.h"

class SoCoordinate3;
class SoIndexedFaceSet;

class C3DDodecahedron : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DDodecahedron)
public:
    static constexpr float kScale = 0.07f;

    C3DDodecahedron();
    C3DDodecahedron(const C3DDodecahedron& other);
    C3DDodecahedron& operator=(const C3DDodecahedron& other);
    ~C3DDodecahedron() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;

    float GetScale() const { return m_scale; }
    SoCoordinate3* CoordinateNode() const { return m_coordinates; }
    SoIndexedFaceSet* FaceSetNode() const { return m_faces; }

private:
    SoCoordinate3* m_coordinates = nullptr;  // both held by the root separator
    SoIndexedFaceSet* m_faces = nullptr;
    float m_scale = kScale;
};
