#pragma once
// What the hemisphere and the torus share: four numbers (ring radius R, tube radius r,
// vertex count, segments N), their record, and the coordinate, normal and quad-mesh nodes
// that draw the swept surface.
//
// The record carries the vertex count although it follows from N: a record whose count is
// not (N + 1) squared, or whose N is outside the range the program makes, is damage and is
// refused, since the mesh drawn from it would read past its points.

#include <cstdint>

#include "scene/SolidGeometry.h"

class CArchive;
class SoCoordinate3;
class SoNormal;
class SoQuadMesh;
class SoSeparator;

class CSweptSurface {
public:
    CSweptSurface() = default;
    CSweptSurface(float ringRadius, float tubeRadius, int segments);
    // The numbers only: a copy has no nodes until it appends its own.
    CSweptSurface(const CSweptSurface& other);
    CSweptSurface& operator=(const CSweptSurface&) = delete;

    // Takes the other surface's numbers and keeps this one's nodes.
    void AssignNumbers(const CSweptSurface& other);
    // r, R, N, vertex count.
    void Serialize(CArchive& ar);

    // Creates the nodes, fills them and appends them to the root.
    void AppendNodes(SoSeparator* root, const CSurfaceVertices& vertices);
    // Refills existing nodes (nothing when there are none).
    void WriteNodes(const CSurfaceVertices& vertices);

    float GetRingRadius() const { return m_ringRadius; }
    float GetTubeRadius() const { return m_tubeRadius; }
    int GetVertexCount() const { return m_vertexCount; }
    int GetSegments() const { return m_segments; }
    SoCoordinate3* CoordinateNode() const { return m_coordinates; }
    SoNormal* NormalNode() const { return m_normals; }
    SoQuadMesh* MeshNode() const { return m_mesh; }

private:
    float m_ringRadius = 0;
    float m_tubeRadius = 0;
    int32_t m_vertexCount = 0;
    int32_t m_segments = 0;
    SoCoordinate3* m_coordinates = nullptr;  // all three held by the object's separator
    SoNormal* m_normals = nullptr;
    SoQuadMesh* m_mesh = nullptr;
};
