/*
 * Builds a 3MF package in memory from a list of coloured meshes. Write makes one lib3mf model with
 * one shared material group, adds each object to it as a mesh, a colour and a build item, and then
 * has the library's writer stream the package through two callbacks into the caller's vector. The
 * checked library calls go through Failed, which words the error, and the first failure ends the
 * export with false. CLib3mfRef releases the library's instances on each way out.
 */
#include "modelformats/ThreeMfFile.h"

#include <Model/COM/NMR_DLLInterfaces.h>

#include <cmath>
#include <cstring>

namespace {

// Clamps before scaling, so a channel outside 0 to 1 cannot wrap in the 8-bit cast: 0.5 gives
// 127.5, rounded to 128, and 1.7 gives 255. A NaN becomes 0, because fmax returns its other
// operand.
uint8_t Byte(float channel) {
    return uint8_t(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255));
}

// Releases a lib3mf instance when it goes out of scope.
class CLib3mfRef {
public:
    CLib3mfRef() = default;
    ~CLib3mfRef() {
        if (m_p)
            NMR::lib3mf_release(m_p);
    }
    // Two holders of one pointer would release it twice.
    CLib3mfRef(const CLib3mfRef&) = delete;
    CLib3mfRef& operator=(const CLib3mfRef&) = delete;
    NMR::PLib3MFBase* Get() const { return m_p; }
    // The library stores a new instance through this address. One already held would be
    // overwritten without a release, so fill each ref only once.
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
    // The vector grows only when a write runs past its end, so a write after a seek back replaces
    // bytes in place. With 100 bytes held, 4 bytes at position 10 leave the size at 100, and 8
    // bytes at 96 make it 104.
    if (sink.bytes.size() < sink.position + size)
        sink.bytes.resize(sink.position + size);
    std::memcpy(sink.bytes.data() + sink.position, data, size);
    sink.position += size;
    return 0;
}

// Moves the position only. After a seek past the end, the next write's resize fills the gap with
// zeros.
uint32_t SinkSeek(uint64_t position, void* user) {
    CMemorySink& sink = *static_cast<CMemorySink*>(user);
    sink.position = size_t(position);
    return 0;
}

// Returns true on failure, so a caller can test and leave in one statement. The library's own
// message is added only when `instance` is given, and `why` may be null.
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

// The steps build on each other: the geometry fixes the triangles, the material call yields the
// index of the colour, and the property handler then needs both.
bool AddThreeMfObject(NMR::PLib3MFModel* model, NMR::PLib3MFModelBaseMaterial* materials, DWORD materialGroup,
                      const CPrintObject& object, std::string* why) {
    CLib3mfRef mesh;
    if (Failed(NMR::lib3mf_model_addmeshobject(model, mesh.Out()), "adding a mesh", why))
        return false;
    NMR::lib3mf_object_setnameutf8(mesh.Get(), object.name.c_str());
    // The points are a flat run of x, y, z, so 12 floats make 4 vertices and vertex i starts at
    // float 3 * i.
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
    // Filled in by the library with the new colour's place in the shared group; each object adds
    // an entry of its own.
    DWORD colourIndex = 0;
    const C3DColour& c = object.colour;
    if (Failed(NMR::lib3mf_basematerial_addmaterialutf8(materials, object.name.c_str(), Byte(c.r), Byte(c.g),
                                                        Byte(c.b), &colourIndex),
               "adding a colour", why))
        return false;
    // The library adds a colour with an alpha of 0 (clear); an object's colour is opaque.
    if (Failed(NMR::lib3mf_basematerial_setdisplaycolorrgba(materials, colourIndex, Byte(c.r), Byte(c.g), Byte(c.b),
                                                            255),
               "adding a colour", why))
        return false;
    CLib3mfRef handler;
    if (Failed(NMR::lib3mf_meshobject_createpropertyhandler(mesh.Get(), handler.Out()), "colouring", why))
        return false;
    // Both arrays need exactly one entry per triangle, as the library is given no length for them.
    std::vector<NMR::ModelResourceID> groups(triangles.size(), materialGroup);
    std::vector<DWORD> indices(triangles.size(), colourIndex);
    if (Failed(NMR::lib3mf_propertyhandler_setbasematerialarray(handler.Get(), groups.data(), indices.data()),
               "colouring", why))
        return false;
    // The object-level default covers triangles that carry no property of their own.
    CLib3mfRef defaults;
    if (Failed(NMR::lib3mf_object_createdefaultpropertyhandler(mesh.Get(), defaults.Out()), "colouring", why) ||
        Failed(NMR::lib3mf_defaultpropertyhandler_setbasematerial(defaults.Get(), materialGroup, colourIndex),
               "colouring", why))
        return false;
    // Without a build item the mesh would be a mere resource of the package and not something to
    // print. The null transform leaves it where its points put it.
    CLib3mfRef item;
    return !Failed(NMR::lib3mf_model_addbuilditem(model, mesh.Get(), nullptr, item.Out()), "adding a build item",
                   why);
}

}  // namespace

bool ThreeMfFile::Write(const std::vector<CPrintObject>& objects, std::vector<uint8_t>& out, std::string* why) {
    CLib3mfRef model;
    if (Failed(NMR::lib3mf_createmodel(model.Out()), "creating the model", why))
        return false;
    NMR::lib3mf_model_setunit(model.Get(), NMR::MODELUNIT_MILLIMETER);
    CLib3mfRef materials;
    if (Failed(NMR::lib3mf_model_addbasematerialgroup(model.Get(), materials.Out()), "adding the colours", why))
        return false;
    // The property handlers refer to the material group by this id and not by its pointer.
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
    // Clearing waits until here, so an earlier failure leaves the caller's vector as it was. A
    // failure during the write itself can leave part of a package in it.
    CMemorySink sink{out, 0};
    out.clear();
    return !Failed(NMR::lib3mf_writer_writetocallback(writer.Get(), reinterpret_cast<void*>(&SinkWrite),
                                                      reinterpret_cast<void*>(&SinkSeek), &sink),
                   "writing the package", why, writer.Get());
}
