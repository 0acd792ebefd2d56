#pragma once
// A quad mesh over a grid of points; the program makes one kind, the floor. The object owns
// its points (x, y, z of each in turn) and draws the first rows x columns of them.
//
// The floor is seen from both sides, so the mesh brings shape hints of its own (ordering
// known, shape type unknown: no culling, two-sided lighting) after the object's solid ones,
// and turns its texture a quarter so a picture lies on it upright.

#include <vector>

#include "scene/C3DSceneObject.h"

class SoCoordinate3;
class SoQuadMesh;

class C3DMesh : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DMesh)
public:
    static constexpr float kTextureTurn = 1.5707964f;  // radians, a quarter turn

    C3DMesh();
    // Copies pointCount points of three floats each; the grid is 2 x 2.
    C3DMesh(const float* points, int pointCount);
    C3DMesh(const C3DMesh& other);
    // Assigns the scene-object part, the grid and the points, and redraws a built target.
    C3DMesh& operator=(const C3DMesh& other);
    ~C3DMesh() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    void UpdateNodes() override;

    int GetPointCount() const { return m_pointCount; }
    int GetVerticesPerRow() const { return m_verticesPerRow; }
    int GetVerticesPerColumn() const { return m_verticesPerColumn; }
    const std::vector<float>& GetPoints() const { return m_points; }
    SoCoordinate3* CoordinateNode() const { return m_coordinates; }
    SoQuadMesh* MeshNode() const { return m_mesh; }
    SoShapeHints* MeshShapeHintsNode() const { return m_meshHints; }

private:
    void ReadRecord(CArchive& ar);
    bool GridFitsPoints() const;

    int32_t m_pointCount = 0;
    int32_t m_verticesPerRow = 2;
    int32_t m_verticesPerColumn = 2;
    std::vector<float> m_points;             // m_pointCount * 3
    SoCoordinate3* m_coordinates = nullptr;  // all three held by the root separator
    SoQuadMesh* m_mesh = nullptr;
    SoShapeHints* m_meshHints = nullptr;
};
