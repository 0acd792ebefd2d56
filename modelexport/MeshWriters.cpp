#include "modelexport/MeshWriters.h"

#include <Model/COM/NMR_DLLInterfaces.h>

#include <cmath>
#include <cstring>
#include <sstream>

namespace {

constexpr size_t kStlHeaderBytes = 80;
constexpr size_t kStlTriangleBytes = 50;

void PutFloat(std::vector<uint8_t>& out, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i)
        out[at + i] = uint8_t(bits >> (8 * i));
}

uint8_t Byte(float channel) { return uint8_t(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255)); }

// Releases a lib3mf instance when it goes out of scope.
class CLib3mfRef {
public:
    CLib3mfRef() = default;
    ~CLib3mfRef() {
        if (m_p)
            NMR::lib3mf_release(m_p);
    }
    CLib3mfRef(const CLib3mfRef&) = delete;
    CLib3mfRef& operator=(const CLib3mfRef&) = delete;
    NMR::PLib3MFBase* Get() const { return m_p; }
    NMR::PLib3MFBase** Out() { return &m_p; }

private:
    NMR::PLib3MFBase* m_p = nullptr;
};

// The package as the writer emits it: it goes back to fill in sizes, so it writes at a position.
struct CMemorySink {
    std::vector<uint8_t>& bytes;
    size_t position;
};

uint32_t SinkWrite(uint8_t* data, uint32_t size, void* user) {
    CMemorySink& sink = *static_cast<CMemorySink*>(user);
    if (sink.bytes.size() < sink.position + size)
        sink.bytes.resize(sink.position + size);
    std::memcpy(sink.bytes.data() + sink.position, data, size);
    sink.position += size;
    return 0;
}

uint32_t SinkSeek(uint64_t position, void* user) {
    CMemorySink& sink = *static_cast<CMemorySink*>(user);
    sink.position = size_t(position);
    return 0;
}

bool Failed(HRESULT result, const char* what, std::string* why, NMR::PLib3MFBase* instance = nullptr) {
    if (result == LIB3MF_OK)
        return false;
    if (why) {
        *why = std::string("3MF: ") + what + " failed";
        DWORD code = 0;
        LPCSTR message = nullptr;
        if (instance && NMR::lib3mf_getlasterror(instance, &code, &message) == LIB3MF_OK && message)
            *why += std::string(" (") + message + ")";
    }
    return true;
}

bool AddThreeMfObject(NMR::PLib3MFModel* model, NMR::PLib3MFModelBaseMaterial* materials, DWORD materialGroup,
                      const CPrintObject& object, std::string* why) {
    CLib3mfRef mesh;
    if (Failed(NMR::lib3mf_model_addmeshobject(model, mesh.Out()), "adding a mesh", why))
        return false;
    NMR::lib3mf_object_setnameutf8(mesh.Get(), object.name.c_str());
    std::vector<NMR::MODELMESHVERTEX> vertices(object.solid.points.size() / 3);
    for (size_t i = 0; i < vertices.size(); ++i)
        std::memcpy(vertices[i].m_fPosition, &object.solid.points[3 * i], sizeof(float) * 3);
    std::vector<NMR::MODELMESHTRIANGLE> triangles(object.solid.TriangleCount());
    for (size_t i = 0; i < triangles.size(); ++i) {
        for (int k = 0; k < 3; ++k)
            triangles[i].m_nIndices[k] = object.solid.triangles[3 * i + k];
    }
    if (Failed(NMR::lib3mf_meshobject_setgeometry(mesh.Get(), vertices.data(), DWORD(vertices.size()),
                                                 triangles.data(), DWORD(triangles.size())),
               "setting the geometry", why))
        return false;
    DWORD colourIndex = 0;
    const C3DColour& c = object.colour;
    if (Failed(NMR::lib3mf_basematerial_addmaterialutf8(materials, object.name.c_str(), Byte(c.r), Byte(c.g), Byte(c.b),
                                                       &colourIndex),
               "adding a colour", why))
        return false;
    // The library adds a colour with an alpha of 0 (clear); an object's colour is opaque.
    if (Failed(NMR::lib3mf_basematerial_setdisplaycolorrgba(materials, colourIndex, Byte(c.r), Byte(c.g), Byte(c.b), 255),
               "adding a colour", why))
        return false;
    CLib3mfRef handler;
    if (Failed(NMR::lib3mf_meshobject_createpropertyhandler(mesh.Get(), handler.Out()), "colouring", why))
        return false;
    std::vector<NMR::ModelResourceID> groups(triangles.size(), materialGroup);
    std::vector<DWORD> indices(triangles.size(), colourIndex);
    if (Failed(NMR::lib3mf_propertyhandler_setbasematerialarray(handler.Get(), groups.data(), indices.data()),
               "colouring", why))
        return false;
    CLib3mfRef defaults;
    if (Failed(NMR::lib3mf_object_createdefaultpropertyhandler(mesh.Get(), defaults.Out()), "colouring", why) ||
        Failed(NMR::lib3mf_defaultpropertyhandler_setbasematerial(defaults.Get(), materialGroup, colourIndex),
               "colouring", why))
        return false;
    CLib3mfRef item;
    return !Failed(NMR::lib3mf_model_addbuilditem(model, mesh.Get(), nullptr, item.Out()), "adding a build item", why);
}

}  // namespace

std::vector<uint8_t> MeshWriters::BinaryStl(const std::vector<CPrintObject>& objects) {
    size_t count = 0;
    for (const CPrintObject& o : objects)
        count += o.solid.TriangleCount();
    std::vector<uint8_t> out(kStlHeaderBytes + 4 + count * kStlTriangleBytes, 0);
    const char header[] = "Orvia binary STL, millimetres";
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
            float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            for (float& x : n)
                x = len > 0 ? x / len : 0;
            for (int k = 0; k < 3; ++k)
                PutFloat(out, at + 4 * k, n[k]);
            const float* corners[3] = {a, b, c};
            for (int k = 0; k < 3; ++k)
                for (int j = 0; j < 3; ++j)
                    PutFloat(out, at + 12 + 12 * k + 4 * j, corners[k][j]);
            at += kStlTriangleBytes;
        }
    }
    return out;
}

bool MeshWriters::ThreeMf(const std::vector<CPrintObject>& objects, std::vector<uint8_t>& out, std::string* why) {
    CLib3mfRef model;
    if (Failed(NMR::lib3mf_createmodel(model.Out()), "creating the model", why))
        return false;
    NMR::lib3mf_model_setunit(model.Get(), NMR::MODELUNIT_MILLIMETER);
    CLib3mfRef materials;
    if (Failed(NMR::lib3mf_model_addbasematerialgroup(model.Get(), materials.Out()), "adding the colours", why))
        return false;
    DWORD group = 0;
    if (Failed(NMR::lib3mf_resource_getresourceid(materials.Get(), &group), "naming the colours", why))
        return false;
    for (const CPrintObject& object : objects) {
        if (!AddThreeMfObject(model.Get(), materials.Get(), group, object, why))
            return false;
    }
    CLib3mfRef writer;
    if (Failed(NMR::lib3mf_model_querywriter(model.Get(), "3mf", writer.Out()), "making the writer", why))
        return false;
    CMemorySink sink{out, 0};
    out.clear();
    return !Failed(NMR::lib3mf_writer_writetocallback(writer.Get(), reinterpret_cast<void*>(&SinkWrite),
                                                      reinterpret_cast<void*>(&SinkSeek), &sink),
                   "writing the package", why, writer.Get());
}

void MeshWriters::Obj(const CModelScene& model, const std::string& mtlFileName,
                      const std::vector<std::string>& textureFileNames, std::string& obj, std::string& mtl) {
    std::ostringstream o, m;
    o.imbue(std::locale::classic());
    m.imbue(std::locale::classic());
    o << "# Orvia\nmtllib " << mtlFileName << "\n";
    m << "# Orvia\n";
    size_t vertexBase = 1;
    size_t textureBase = 1;
    int materialNumber = 0;
    for (const CModelObject& object : model.objects) {
        o << "g " << (object.name.empty() ? "object" : object.name) << "\n";
        for (const CModelPart& part : object.parts) {
            const std::string name = "material" + std::to_string(++materialNumber);
            const CModelMaterial& mat = part.material;
            m << "newmtl " << name << "\nKd " << mat.diffuse.r << ' ' << mat.diffuse.g << ' ' << mat.diffuse.b
              << "\nKe " << mat.emissive.r << ' ' << mat.emissive.g << ' ' << mat.emissive.b << "\nNs "
              << mat.shininess * 128.0f << "\nd " << 1.0f - mat.transparency << "\n";
            const bool textured = part.texture >= 0 && size_t(part.texture) < textureFileNames.size() &&
                                  part.texCoords.size() * 3 == part.positions.size() * 2;
            if (textured)
                m << "map_Kd " << textureFileNames[size_t(part.texture)] << "\n";
            o << "usemtl " << name << "\n";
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
