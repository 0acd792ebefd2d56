#pragma once
// The nodes that draw a text's own geometry: its vertices, their normals and texture
// coordinates (each indexed per triangle corner), and the face set of its triangles, in a
// separator of their own so the bindings reach nothing else.

class SoCoordinate3;
class SoIndexedFaceSet;
class SoNormal;
class SoSeparator;
class SoTextureCoordinate2;
struct CTextGeometry;

class CTextShape {
public:
    // Makes the nodes and appends their separator to `parent`, which holds it.
    void AppendTo(SoSeparator* parent);
    // Puts the geometry into the nodes (nothing before AppendTo).
    void Show(const CTextGeometry& geometry);

    SoSeparator* Root() const { return m_root; }
    SoIndexedFaceSet* FaceSet() const { return m_faces; }
    SoCoordinate3* Coordinates() const { return m_coordinates; }
    SoNormal* Normals() const { return m_normals; }

private:
    SoSeparator* m_root = nullptr;  // all held by the text's separator
    SoCoordinate3* m_coordinates = nullptr;
    SoNormal* m_normals = nullptr;
    SoTextureCoordinate2* m_textureCoordinates = nullptr;
    SoIndexedFaceSet* m_faces = nullptr;
};
