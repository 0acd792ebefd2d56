#pragma once
// A star of twelve five-pointed faces, drawn from its table at a fixed size.
// The scale is the class's own constant: copies keep it and documents do not store it, so
// every star is the same size before its transform.

#include "scene/C3DSceneObject.h"

class SoCoordinate3;
class SoIndexedFaceSet;

class C3DStarA : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DStarA)
public:
    static constexpr float kScale = 0.1f;

    C3DStarA();
    C3DStarA(const C3DStarA& other);
    C3DStarA& operator=(const C3DStarA& other);
    ~C3DStarA() override;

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
