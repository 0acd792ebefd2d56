/*
 * Builds a small scene graph for a text's triangles and refills it whenever the geometry changes.
 * AppendTo creates the nodes once and hangs them under the caller's separator; Show then
 * overwrites the field contents in place, so the nodes themselves stay the same from one text to
 * the next. The member pointers hold no reference of their own: the nodes live as long as the
 * separator that holds them.
 */
#include "scene/CTextShape.h"

#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoNormalBinding.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTextureCoordinate2.h>
#include <Inventor/nodes/SoTextureCoordinateBinding.h>

#include <vector>

#include "text/TextGeometry.h"

void CTextShape::AppendTo(SoSeparator* parent) {
    m_root = new SoSeparator;
    m_coordinates = new SoCoordinate3;
    m_normals = new SoNormal;
    auto* normalBinding = new SoNormalBinding;
    normalBinding->value = SoNormalBinding::PER_VERTEX_INDEXED;
    m_textureCoordinates = new SoTextureCoordinate2;
    auto* textureBinding = new SoTextureCoordinateBinding;
    textureBinding->value = SoTextureCoordinateBinding::PER_VERTEX_INDEXED;
    m_faces = new SoIndexedFaceSet;
    // Traversal applies children in order, so the face set comes last: coordinates, normals and
    // bindings added after it would not affect it.
    m_root->addChild(m_coordinates);
    m_root->addChild(m_normals);
    m_root->addChild(normalBinding);
    m_root->addChild(m_textureCoordinates);
    m_root->addChild(textureBinding);
    m_root->addChild(m_faces);
    parent->addChild(m_root);
}

void CTextShape::Show(const CTextGeometry& geometry) {
    if (!m_root)
        return;
    const CTextMesh& mesh = geometry.mesh;
    const int vertices = int(mesh.VertexCount());
    // Normals are counted apart from vertices because each corner indexes them separately: 9
    // floats make 3 normals, however many vertices there are.
    const int normals = int(mesh.normals.size() / 3);
    // setValues enlarges a field but never shortens it, so setNum first drops what a longer
    // previous text left behind.
    m_coordinates->point.setNum(vertices);
    m_coordinates->point.setValues(0, vertices, reinterpret_cast<const float(*)[3]>(mesh.positions.data()));
    m_normals->vector.setNum(normals);
    m_normals->vector.setValues(0, normals, reinterpret_cast<const float(*)[3]>(mesh.normals.data()));
    m_textureCoordinates->point.setNum(vertices);
    m_textureCoordinates->point.setValues(0, vertices,
                                          reinterpret_cast<const float(*)[2]>(geometry.textureCoordinates.data()));
    // Each triangle is three corners and the end marker; the texture coordinates follow the
    // corners' own indices (an empty index list means the coordinates' one).
    const size_t triangles = mesh.TriangleCount();
    std::vector<int32_t> corners(triangles * 4), cornerNormals(triangles * 4);
    for (size_t t = 0; t < triangles; ++t) {
        for (size_t k = 0; k < 3; ++k) {
            // Triangle 1 reads mesh entries 3 to 5 and fills slots 4 to 6; slot 7 takes its end
            // marker.
            corners[t * 4 + k] = int32_t(mesh.corners[t * 3 + k]);
            cornerNormals[t * 4 + k] = int32_t(mesh.cornerNormals[t * 3 + k]);
        }
        corners[t * 4 + 3] = cornerNormals[t * 4 + 3] = SO_END_FACE_INDEX;
    }
    m_faces->coordIndex.setNum(int(corners.size()));
    m_faces->coordIndex.setValues(0, int(corners.size()), corners.data());
    m_faces->normalIndex.setNum(int(cornerNormals.size()));
    m_faces->normalIndex.setValues(0, int(cornerNormals.size()), cornerNormals.data());
    m_faces->textureCoordIndex.setNum(0);
}
