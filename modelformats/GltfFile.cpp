/*
 * Builds a glTF 2.0 document in memory from a gathered scene and serialises it as text or binary.
 * GltfFile::Write creates the model and its single buffer, then passes the model through the Add
 * functions, which append to its arrays and link the entries by index. Vertex, index and picture
 * bytes reach the buffer through AddView, so buffer 0 must exist before the first call. A part
 * goes through WithoutCollapsed and Indexed before its accessors are made. Objects, camera and
 * lights each become a node, and the scene lists these nodes as roots.
 */
#include "modelformats/GltfFile.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include "modelexport/GltfWriter.h"

namespace {

constexpr int kArrayBuffer = 34962;         // TINYGLTF_TARGET_ARRAY_BUFFER
constexpr int kElementArrayBuffer = 34963;  // TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER
constexpr int kFloat = 5126;                // TINYGLTF_COMPONENT_TYPE_FLOAT
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kTriangles = 4;
constexpr int kRepeat = 10497;
constexpr int kLinear = 9729;
constexpr int kLinearMipmapLinear = 9987;

std::vector<double> Doubles(std::initializer_list<float> values) {
    return std::vector<double>(values.begin(), values.end());
}

// glTF wants accessor data aligned to its component size, and 4 covers floats and both index
// types. Three 16-bit indices take 6 bytes, so 2 zeros follow before the next view.
void Align4(std::vector<unsigned char>& data) {
    while (data.size() % 4 != 0)
        data.push_back(0);
}

// Pads before it records the offset, so the view starts on the aligned byte and its length leaves
// the padding out. The returned index is what accessors and images store.
int AddView(tinygltf::Model& gltf, const void* bytes, size_t size, int target) {
    std::vector<unsigned char>& data = gltf.buffers[0].data;
    Align4(data);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = size;
    view.target = target;
    const auto* p = static_cast<const unsigned char*>(bytes);
    data.insert(data.end(), p, p + size);
    gltf.bufferViews.push_back(view);
    return int(gltf.bufferViews.size()) - 1;
}

// Handles 3 or 2 components; anything but 3 is labelled VEC2. The bounds are per axis: value 7 of
// a VEC3 list belongs to axis 1. glTF requires them for POSITION, and an empty list would leave
// them infinite, so callers skip empty parts.
int AddFloatAccessor(tinygltf::Model& gltf, const std::vector<float>& values, int components, bool bounds) {
    tinygltf::Accessor accessor;
    accessor.bufferView = AddView(gltf, values.data(), values.size() * sizeof(float), kArrayBuffer);
    accessor.componentType = kFloat;
    accessor.count = values.size() / components;
    accessor.type = components == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC2;
    if (bounds) {
        std::vector<double> lo(components, INFINITY), hi(components, -INFINITY);
        for (size_t i = 0; i < values.size(); ++i) {
            lo[i % components] = std::min<double>(lo[i % components], values[i]);
            hi[i % components] = std::max<double>(hi[i % components], values[i]);
        }
        accessor.minValues = lo;
        accessor.maxValues = hi;
    }
    gltf.accessors.push_back(accessor);
    return int(gltf.accessors.size()) - 1;
}

// The part without triangles whose corners coincide (Coin closes a sphere's poles with them).
CModelPart WithoutCollapsed(const CModelPart& part) {
    CModelPart out;
    out.material = part.material;
    out.texture = part.texture;
    // True when there are two texture floats for three position floats: one triangle has 6 and 9,
    // and 6 * 3 == 9 * 2. Otherwise the coordinates cannot be matched to corners and are dropped.
    const bool textured = part.texCoords.size() * 3 == part.positions.size() * 2;
    for (size_t t = 0; t < part.TriangleCount(); ++t) {
        const float* p = &part.positions[9 * t];
        auto same = [](const float* a, const float* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; };
        if (same(p, p + 3) || same(p + 3, p + 6) || same(p, p + 6))
            continue;
        out.positions.insert(out.positions.end(), p, p + 9);
        out.normals.insert(out.normals.end(), &part.normals[9 * t], &part.normals[9 * t] + 9);
        if (textured)
            out.texCoords.insert(out.texCoords.end(), &part.texCoords[6 * t], &part.texCoords[6 * t] + 6);
    }
    // A texture without coordinates cannot be mapped, so the part falls back to its plain colour;
    // AddObject and AddMaterial both test this index.
    if (!textured)
        out.texture = -1;
    return out;
}

// A part's corners with each distinct corner (position, normal, texture coordinate) once,
// and three indices per triangle: smooth surfaces share most corners.
struct CIndexedPart {
    std::vector<float> positions, normals, texCoords;
    std::vector<uint32_t> indices;
};

// Corners merge only when position, normal and texture coordinate are exactly equal. A flat-shaded
// cube without texture goes from 36 corners to 24, since each of its 8 points has three normals.
// Indices keep the corner order, and with it the winding.
CIndexedPart Indexed(const CModelPart& part) {
    CIndexedPart out;
    const bool textured = !part.texCoords.empty();
    std::map<std::array<float, 8>, uint32_t> seen;
    const size_t corners = part.positions.size() / 3;
    for (size_t c = 0; c < corners; ++c) {
        // Starts as zeros, so the last two places are equal for corners without texture
        // coordinates and do not keep them apart.
        std::array<float, 8> key{};
        std::copy_n(&part.positions[3 * c], 3, key.begin());
        std::copy_n(&part.normals[3 * c], 3, key.begin() + 3);
        if (textured)
            std::copy_n(&part.texCoords[2 * c], 2, key.begin() + 6);
        const auto [it, added] = seen.emplace(key, uint32_t(out.positions.size() / 3));
        if (added) {
            out.positions.insert(out.positions.end(), key.begin(), key.begin() + 3);
            out.normals.insert(out.normals.end(), key.begin() + 3, key.begin() + 6);
            if (textured)
                out.texCoords.insert(out.texCoords.end(), key.begin() + 6, key.end());
        }
        out.indices.push_back(it->second);
    }
    return out;
}

int AddIndexAccessor(tinygltf::Model& gltf, const std::vector<uint32_t>& indices, size_t vertexCount) {
    tinygltf::Accessor accessor;
    // With 65535 vertices the highest index is 65534. That matters because glTF reserves 65535,
    // the largest 16-bit value, as the primitive restart value.
    if (vertexCount <= 0xFFFF) {
        const std::vector<uint16_t> shorts(indices.begin(), indices.end());
        accessor.bufferView = AddView(gltf, shorts.data(), shorts.size() * 2, kElementArrayBuffer);
        accessor.componentType = kUnsignedShort;
    } else {
        accessor.bufferView = AddView(gltf, indices.data(), indices.size() * 4, kElementArrayBuffer);
        accessor.componentType = kUnsignedInt;
    }
    accessor.count = indices.size();
    accessor.type = TINYGLTF_TYPE_SCALAR;
    gltf.accessors.push_back(accessor);
    return int(gltf.accessors.size()) - 1;
}

int AddMaterial(tinygltf::Model& gltf, const CModelPart& part) {
    const CModelMaterial& m = part.material;
    tinygltf::Material material;
    // glTF stores opacity, so a transparency of 0.25 becomes an alpha of 0.75 and selects BLEND
    // below.
    const float alpha = std::clamp(1.0f - m.transparency, 0.0f, 1.0f);
    material.pbrMetallicRoughness.baseColorFactor =
        Doubles({std::clamp(m.diffuse.r, 0.f, 1.f), std::clamp(m.diffuse.g, 0.f, 1.f),
                 std::clamp(m.diffuse.b, 0.f, 1.f), alpha});
    // Set explicitly because glTF takes a missing metallic factor as 1, full metal.
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = GltfWriter::RoughnessForShininess(m.shininess);
    material.emissiveFactor = Doubles(
        {std::clamp(m.emissive.r, 0.f, 1.f), std::clamp(m.emissive.g, 0.f, 1.f), std::clamp(m.emissive.b, 0.f, 1.f)});
    material.alphaMode = alpha < 1.0f ? "BLEND" : "OPAQUE";
    // The scene's shapes are lit on both sides (a model's faces may run either way).
    material.doubleSided = true;
    // The part's number is used directly as a glTF texture index, which holds because AddTextures
    // adds one texture per picture in the same order. glTF multiplies the picture by the base
    // colour above.
    if (part.texture >= 0)
        material.pbrMetallicRoughness.baseColorTexture.index = part.texture;
    gltf.materials.push_back(material);
    return int(gltf.materials.size()) - 1;
}

void SetPlacement(tinygltf::Node& node, const CModelPlacement& p) {
    node.translation = Doubles({p.translation[0], p.translation[1], p.translation[2]});
    double q[4] = {p.rotation[0], p.rotation[1], p.rotation[2], p.rotation[3]};
    const double len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    // glTF accepts unit quaternions only: (0, 0, 0, 2) is written as (0, 0, 0, 1). One of zero
    // length is left out, which means no rotation; likewise a scale of 1 is left out below.
    if (len > 0)
        node.rotation = {q[0] / len, q[1] / len, q[2] / len, q[3] / len};
    if (p.scale != std::array<float, 3>{1, 1, 1})
        node.scale = Doubles({p.scale[0], p.scale[1], p.scale[2]});
}

// The textures share sampler 0, and image and texture numbers run in step with the pictures.
// Without pictures not even the sampler is written.
void AddTextures(tinygltf::Model& gltf, const std::vector<std::vector<uint8_t>>& texturePngs) {
    if (texturePngs.empty())
        return;
    tinygltf::Sampler sampler;
    sampler.magFilter = kLinear;
    sampler.minFilter = kLinearMipmapLinear;
    sampler.wrapS = kRepeat;
    sampler.wrapT = kRepeat;
    gltf.samplers.push_back(sampler);
    for (const std::vector<uint8_t>& png : texturePngs) {
        tinygltf::Image image;
        image.mimeType = "image/png";
        image.bufferView = AddView(gltf, png.data(), png.size(), 0);
        gltf.images.push_back(image);
        tinygltf::Texture texture;
        texture.sampler = 0;
        texture.source = int(gltf.images.size()) - 1;
        gltf.textures.push_back(texture);
    }
}

void AddObject(tinygltf::Model& gltf, const CModelObject& object) {
    tinygltf::Node node;
    node.name = object.name;
    SetPlacement(node, object.placement);
    tinygltf::Mesh mesh;
    mesh.name = object.name;
    for (const CModelPart& loose : object.parts) {
        const CModelPart part = WithoutCollapsed(loose);
        if (part.TriangleCount() == 0)
            continue;
        const CIndexedPart indexed = Indexed(part);
        tinygltf::Primitive primitive;
        primitive.mode = kTriangles;
        primitive.attributes["POSITION"] = AddFloatAccessor(gltf, indexed.positions, 3, true);
        primitive.attributes["NORMAL"] = AddFloatAccessor(gltf, indexed.normals, 3, false);
        if (part.texture >= 0) {
            // glTF counts t from the picture's top row, the scene from its bottom row.
            std::vector<float> uv = indexed.texCoords;
            // A t of 0.25 becomes 0.75. A tiled 1.5 becomes -0.5, which the repeating sampler
            // wraps to 0.5, so tiling survives the flip.
            for (size_t i = 1; i < uv.size(); i += 2)
                uv[i] = 1.0f - uv[i];
            primitive.attributes["TEXCOORD_0"] = AddFloatAccessor(gltf, uv, 2, false);
        }
        primitive.indices = AddIndexAccessor(gltf, indexed.indices, indexed.positions.size() / 3);
        primitive.material = AddMaterial(gltf, part);
        mesh.primitives.push_back(primitive);
    }
    // glTF does not allow a mesh without primitives. An object whose parts all fell away still
    // gets its node, with name and placement but no mesh.
    if (!mesh.primitives.empty()) {
        gltf.meshes.push_back(mesh);
        node.mesh = int(gltf.meshes.size()) - 1;
    }
    gltf.nodes.push_back(node);
}

// The height angle goes into yfov unconverted, so it must be in radians as glTF expects. The
// placement is written without an added turn; glTF looks along the node's -z axis.
void AddCamera(tinygltf::Model& gltf, const CModelCamera& c) {
    tinygltf::Camera camera;
    camera.type = "perspective";
    camera.perspective.yfov = c.heightAngle;
    camera.perspective.aspectRatio = c.aspectRatio;
    camera.perspective.znear = c.nearDistance;
    camera.perspective.zfar = c.farDistance;
    gltf.cameras.push_back(camera);
    tinygltf::Node node;
    node.name = "Camera";
    node.camera = int(gltf.cameras.size()) - 1;
    SetPlacement(node, c.placement);
    gltf.nodes.push_back(node);
}

void AddLight(tinygltf::Model& gltf, const CModelLight& l) {
    tinygltf::Light light;
    light.name = l.name;
    light.color = Doubles(
        {std::clamp(l.colour.r, 0.f, 1.f), std::clamp(l.colour.g, 0.f, 1.f), std::clamp(l.colour.b, 0.f, 1.f)});
    light.intensity = std::max(0.0f, l.intensity);
    if (l.kind == CModelLight::EKind::kSpot) {
        // The scene's spotlights do not fade with distance; glTF's (candela) fall off with
        // its square. Scaling by the squared distance to the scene's centre keeps the light
        // that falls there.
        const auto& t = l.placement.translation;
        // A light at (0, 3, 4) is 5 from the origin, so its intensity is multiplied by 25. The
        // floor of 1 keeps a light near the origin from being dimmed towards nothing.
        const double distance =
            std::max(1.0, std::sqrt(double(t[0]) * t[0] + double(t[1]) * t[1] + double(t[2]) * t[2]));
        light.intensity *= distance * distance;
        light.type = "spot";
        // glTF wants the outer angle above the inner one, which is 0 here, and at most a right
        // angle; the clamp holds it in that range.
        const double outer = std::clamp<double>(l.cutOffAngle, 1e-3, M_PI / 2);
        light.spot.outerConeAngle = outer;
        light.spot.innerConeAngle = 0.0;
    } else {
        light.type = "directional";
    }
    gltf.lights.push_back(light);
    tinygltf::Node node;
    node.name = l.name;
    SetPlacement(node, l.placement);
    tinygltf::Value::Object reference;
    // The light was just appended, so its number is the last one. The node refers to it through
    // the extension, as core glTF has no lights.
    reference["light"] = tinygltf::Value(int(gltf.lights.size()) - 1);
    node.extensions["KHR_lights_punctual"] = tinygltf::Value(reference);
    gltf.nodes.push_back(node);
}

}  // namespace

// Replaces out only after the writer has succeeded; on failure out keeps its contents and why, if
// given, receives the message.
bool GltfFile::Write(const CModelScene& model, const std::vector<std::vector<uint8_t>>& texturePngs, bool binary,
                     std::vector<uint8_t>& out, std::string* why) {
    tinygltf::Model gltf;
    gltf.asset.version = "2.0";
    gltf.asset.generator = "Orvia " ORVIA_VERSION;
    tinygltf::Value::Array backdrop{tinygltf::Value(double(model.backdrop.r)),
                                    tinygltf::Value(double(model.backdrop.g)),
                                    tinygltf::Value(double(model.backdrop.b))};
    tinygltf::Value::Object extras;
    extras[GltfWriter::kBackdropKey] = tinygltf::Value(backdrop);
    gltf.asset.extras = tinygltf::Value(extras);
    gltf.buffers.resize(1);
    AddTextures(gltf, texturePngs);
    for (const CModelObject& object : model.objects)
        AddObject(gltf, object);
    AddCamera(gltf, model.camera);
    for (const CModelLight& light : model.lights)
        AddLight(gltf, light);
    // Pads the tail too, so the buffer's length is a multiple of 4. An empty buffer is removed
    // because glTF does not allow a length of 0.
    Align4(gltf.buffers[0].data);
    if (gltf.buffers[0].data.empty())
        gltf.buffers.clear();
    tinygltf::Scene scene;
    for (size_t i = 0; i < gltf.nodes.size(); ++i)
        scene.nodes.push_back(int(i));
    gltf.scenes.push_back(scene);
    gltf.defaultScene = 0;

    std::ostringstream stream;
    tinygltf::TinyGLTF writer;
    // The last two arguments are indentation and binary form, so text is indented and binary is
    // not. In text form the writer embeds the buffer as base64 in the JSON, and the result stays
    // one self-contained stream.
    if (!writer.WriteGltfSceneToStream(&gltf, stream, !binary, binary)) {
        if (why)
            *why = "the glTF writer failed";
        return false;
    }
    const std::string bytes = stream.str();
    out.assign(bytes.begin(), bytes.end());
    return true;
}
