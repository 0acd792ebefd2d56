/*
 * Builds mesh files in memory. Binary STL is laid out byte by byte and OBJ with its MTL is
 * streamed as text, both without outside help, while 3MF is passed on to the model formats module.
 * STL and 3MF take print objects with shared, indexed points; OBJ takes the model scene, whose
 * corners are unshared and still need their object's placement.
 */
#include "modelexport/MeshWriters.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "modelexport/ModelFormatsModule.h"

namespace {

constexpr size_t kStlHeaderBytes = 80;
constexpr size_t kStlTriangleBytes = 50;

// Stores the lowest byte first whatever the host's byte order, as STL wants: 1.0f has the bits
// 0x3F800000 and becomes 00 00 80 3F. The caller must have made room for four bytes at `at`.
void PutFloat(std::vector<uint8_t>& out, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i)
        out[at + i] = uint8_t(bits >> (8 * i));
}

}  // namespace

// One pass counts the triangles so the buffer gets its full size at once, a second fills it at a
// running offset. TriangleCount() must therefore agree with the index triples walked below. Two
// objects of 12 triangles each give 80 + 4 + 24 * 50 = 1284 bytes.
std::vector<uint8_t> MeshWriters::BinaryStl(const std::vector<CPrintObject>& objects) {
    size_t count = 0;
    for (const CPrintObject& o : objects)
        count += o.solid.TriangleCount();
    std::vector<uint8_t> out(kStlHeaderBytes + 4 + count * kStlTriangleBytes, 0);
    const char header[] = "Orvia binary STL, millimetres";
    // The terminator is left out and the rest of the header stays zero. The text must fit in 80
    // bytes and should not begin with "solid", which readers take as the mark of a text STL.
    std::memcpy(out.data(), header, sizeof(header) - 1);
    for (int i = 0; i < 4; ++i)
        out[kStlHeaderBytes + i] = uint8_t(uint32_t(count) >> (8 * i));
    size_t at = kStlHeaderBytes + 4;
    for (const CPrintObject& o : objects) {
        const std::vector<float>& p = o.solid.points;
        for (size_t t = 0; t + 2 < o.solid.triangles.size(); t += 3) {
            const float* a = &p[3 * o.solid.triangles[t]];
            const float* b = &p[3 * o.solid.triangles[t + 1]];
            const float* c = &p[3 * o.solid.triangles[t + 2]];
            const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            // The cross product of the two edges leaving a, so the normal follows the order of the
            // corners.
            float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // A triangle without area has a zero cross product; it gets a zero normal instead of a
            // division by zero.
            for (float& x : n)
                x = len > 0 ? x / len : 0;
            for (int k = 0; k < 3; ++k)
                PutFloat(out, at + 4 * k, n[k]);
            const float* corners[3] = {a, b, c};
            for (int k = 0; k < 3; ++k)
                for (int j = 0; j < 3; ++j)
                    PutFloat(out, at + 12 + 12 * k + 4 * j, corners[k][j]);
            // Normal and corners fill 12 + 36 = 48 bytes; the two left over are the attribute
            // word, already zero from the buffer's construction.
            at += kStlTriangleBytes;
        }
    }
    return out;
}

bool MeshWriters::ThreeMf(const std::vector<CPrintObject>& objects, std::vector<uint8_t>& out, std::string* why) {
    IModelFormats* formats = ModelFormatsModule::Formats(why);
    return formats && formats->ThreeMf(objects, out, why);
}

void MeshWriters::Obj(const CModelScene& model, const std::string& mtlFileName,
                      const std::vector<std::string>& textureFileNames, std::string& obj, std::string& mtl) {
    std::ostringstream o, m;
    // Under another global locale a number could come out with a decimal comma or grouped digits,
    // which OBJ and MTL readers do not accept.
    o.imbue(std::locale::classic());
    m.imbue(std::locale::classic());
    o << "# Orvia\nmtllib " << mtlFileName << "\n";
    m << "# Orvia\n";
    // OBJ indices start at 1 and run through the whole file, so the bases are not reset for a new
    // group or part.
    size_t vertexBase = 1;
    size_t textureBase = 1;
    int materialNumber = 0;
    for (const CModelObject& object : model.objects) {
        o << "g " << (object.name.empty() ? "object" : object.name) << "\n";
        for (const CModelPart& part : object.parts) {
            // Numbered across all objects, so names stay unique in the one MTL even when two parts
            // have equal materials.
            const std::string name = "material" + std::to_string(++materialNumber);
            const CModelMaterial& mat = part.material;
            m << "newmtl " << name << "\nKd " << mat.diffuse.r << ' ' << mat.diffuse.g << ' ' << mat.diffuse.b
              << "\nKe " << mat.emissive.r << ' ' << mat.emissive.g << ' ' << mat.emissive.b << "\nNs "
              << mat.shininess * 128.0f << "\nd " << 1.0f - mat.transparency << "\n";
            // Texture coordinates count only when there is a pair for each corner: one triangle
            // has 9 position values and 6 texture values, and 6 * 3 == 9 * 2.
            const bool textured = part.texture >= 0 && size_t(part.texture) < textureFileNames.size() &&
                                  part.texCoords.size() * 3 == part.positions.size() * 2;
            if (textured)
                m << "map_Kd " << textureFileNames[size_t(part.texture)] << "\n";
            o << "usemtl " << name << "\n";
            // A throwaway object holding just this part, so that PlacedPositions gives the corners
            // of one material.
            CModelObject single;
            single.placement = object.placement;
            single.parts.push_back(part);
            const std::vector<float> placed = single.PlacedPositions();
            // Normals turn with the placement's rotation; a uniform scale keeps their direction.
            CModelPlacement turn = object.placement;
            turn.translation = {0, 0, 0};
            turn.scale = {1, 1, 1};
            for (size_t i = 0; i + 2 < placed.size(); i += 3)
                o << "v " << placed[i] << ' ' << placed[i + 1] << ' ' << placed[i + 2] << "\n";
            for (size_t i = 0; i + 2 < part.normals.size(); i += 3) {
                const std::array<float, 3> n = Place(turn, &part.normals[i]);
                o << "vn " << n[0] << ' ' << n[1] << ' ' << n[2] << "\n";
            }
            // OBJ counts t from the picture's bottom row, as the scene does.
            if (textured) {
                for (size_t i = 0; i + 1 < part.texCoords.size(); i += 2)
                    o << "vt " << part.texCoords[i] << ' ' << part.texCoords[i + 1] << "\n";
            }
            for (size_t t = 0; t < part.TriangleCount(); ++t) {
                o << "f";
                for (int k = 0; k < 3; ++k) {
                    // Positions and normals share an index, so a part needs one normal per corner.
                    // After an untextured part of two triangles, vertexBase is 7 and textureBase
                    // still 1: the next textured face reads 7/1/7 8/2/8 9/3/9, an untextured one
                    // 7//7 8//8 9//9.
                    const size_t v = vertexBase + 3 * t + k;
                    const size_t vt = textureBase + 3 * t + k;
                    o << ' ' << v << '/';
                    if (textured)
                        o << vt;
                    o << '/' << v;
                }
                o << "\n";
            }
            vertexBase += part.TriangleCount() * 3;
            if (textured)
                textureBase += part.TriangleCount() * 3;
        }
    }
    obj = o.str();
    mtl = m.str();
}
