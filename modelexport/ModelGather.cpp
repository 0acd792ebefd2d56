/*
 * Reads the live Inventor scene into the plain records of CModelScene. For each object a callback
 * action walks its node tree: triangles are sorted into parts by material, while lines, points and
 * nodes that cannot be exported are noted by name. The callbacks share a CGatherState that lives
 * for one object's traversal. An object's own transform is taken out of its triangles and kept as
 * a placement when it can be split up; otherwise it stays in the triangles. Camera, lights and
 * backdrop are read after the objects.
 */
#include "modelexport/ModelGather.h"

#include <Inventor/SbMatrix.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/lists/SbList.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoSpotLight.h>
#include <Inventor/nodes/SoTransform.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DTexture.h"

namespace {

// Model nodes whose effect a mesh file cannot carry; shapes that make lines or points are
// found by the callbacks whatever their type.
constexpr const char* kUnsupportedNodeTypes[] = {
    // sound, behaviour and animation
    "VRMLSound",
    "VRMLAudioClip",
    "VRMLScript",
    "VRMLTimeSensor",
    "VRMLPositionInterpolator",
    "VRMLOrientationInterpolator",
    "VRMLColorInterpolator",
    "VRMLScalarInterpolator",
    "VRMLCoordinateInterpolator",
    "VRMLNormalInterpolator",
    // links, and shapes that turn to face the viewer
    "VRMLAnchor",
    "VRMLBillboard",
    "Text2",
    // a model's own surroundings, lights and pictures (the scene's lights and the object's
    // texture are exported; these are not)
    "VRMLFog",
    "VRMLBackground",
    "VRMLPointLight",
    "VRMLSpotLight",
    "VRMLDirectionalLight",
    "PointLight",
    "VRMLImageTexture",
    "VRMLPixelTexture",
    "VRMLMovieTexture",
};

constexpr float kMinCameraNear = 0.01f;
// Gives a far distance when the camera's own is not beyond the near one.
constexpr float kCameraFarPerNear = 1000.0f;

// A linear search, enough for a short list, which keeps the order in which names were first met.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

CModelPlacement PlacementOf(const SbVec3f& t, const SbRotation& r, const SbVec3f& s) {
    CModelPlacement p;
    p.translation = {t[0], t[1], t[2]};
    float q[4];
    // Inventor fills in x, y, z, w, the order CModelPlacement uses, so no shuffling is needed.
    r.getValue(q[0], q[1], q[2], q[3]);
    p.rotation = {q[0], q[1], q[2], q[3]};
    p.scale = {s[0], s[1], s[2]};
    return p;
}

// The rotation that turns -z onto the direction (lights and the camera look along -z).
SbRotation TurnMinusZTo(const SbVec3f& direction) {
    SbVec3f d = direction;
    // normalize returns the length from before; a zero direction has no turn to compute, and the
    // light is left looking along -z.
    if (d.normalize() == 0.0f)
        return SbRotation::identity();
    return SbRotation(SbVec3f(0, 0, -1), d);
}

// Passed to the callbacks as their void* data. It owns neither the object nor the list, and both
// must outlive the traversal.
struct CGatherState {
    CModelObject* object = nullptr;
    std::vector<std::string>* unsupported = nullptr;
    // Stays the identity when the transform could not be split up.
    SbMatrix toLocal;  // placement space to the object's own space
    int texture = -1;
    bool textured = false;
    // The part a material went to last, to skip the search for the common case.
    size_t lastPart = 0;
};

CModelMaterial MaterialAt(SoCallbackAction* action, int index) {
    SbColor ambient, diffuse, specular, emission;
    float shininess = 0, transparency = 0;
    action->getMaterial(ambient, diffuse, specular, emission, shininess, transparency, index);
    CModelMaterial m;
    m.diffuse = C3DColour(diffuse[0], diffuse[1], diffuse[2]);
    m.emissive = C3DColour(emission[0], emission[1], emission[2]);
    m.shininess = shininess;
    m.transparency = transparency;
    return m;
}

// Finds the part for a material or adds it. Materials are compared exactly, so the slightest
// difference in a value starts a new part. The texture needs no comparison because it is the same
// for the whole object. The reference returned is good only until the next part is added, as that
// may move the vector's storage.
CModelPart& PartFor(CGatherState& state, const CModelMaterial& material) {
    auto& parts = state.object->parts;
    if (state.lastPart < parts.size() && parts[state.lastPart].material == material)
        return parts[state.lastPart];
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].material == material) {
            state.lastPart = i;
            return parts[i];
        }
    }
    CModelPart part;
    part.material = material;
    part.texture = state.textured ? state.texture : -1;
    parts.push_back(std::move(part));
    state.lastPart = parts.size() - 1;
    return parts.back();
}

void OnTriangle(void* data, SoCallbackAction* action, const SoPrimitiveVertex* v1, const SoPrimitiveVertex* v2,
                const SoPrimitiveVertex* v3) {
    CGatherState& state = *static_cast<CGatherState*>(data);
    // Inventor multiplies row vectors from the left, so the matrix written first acts first: shape
    // to scene, then scene to the object's own space.
    const SbMatrix toLocal = action->getModelMatrix() * state.toLocal;
    // Normals need the inverse transpose to stay perpendicular under a non-uniform scale. Scaling
    // x by 2 turns the plane x + y = 0 into x/2 + y = 0, so the normal (1, 1, 0) must become (0.5,
    // 1, 0) and not (2, 1, 0).
    const SbMatrix normalMatrix = toLocal.inverse().transpose();
    const SbMatrix& textureMatrix = action->getTextureMatrix();
    // A part has a single material, so the first corner's stands for the whole triangle.
    CModelPart& part = PartFor(state, MaterialAt(action, v1->getMaterialIndex()));
    for (const SoPrimitiveVertex* v : {v1, v2, v3}) {
        SbVec3f p, n;
        toLocal.multVecMatrix(v->getPoint(), p);
        normalMatrix.multDirMatrix(v->getNormal(), n);
        // Keeps the unit length that CModelPart promises, even for a shape that delivers a zero
        // normal.
        if (n.normalize() == 0.0f)
            n = SbVec3f(0, 0, 1);
        part.positions.insert(part.positions.end(), {p[0], p[1], p[2]});
        part.normals.insert(part.normals.end(), {n[0], n[1], n[2]});
        // Textured parts get a pair for each corner and the others none, so texCoords is either
        // complete or empty.
        if (part.texture >= 0) {
            SbVec4f tc;
            textureMatrix.multVecMatrix(v->getTextureCoords(), tc);
            // Texture coordinates are homogeneous: (1, 2, 0, 2) means s = 0.5, t = 1. A w of 0 is
            // taken as 1 to avoid dividing by it.
            const float w = tc[3] != 0.0f ? tc[3] : 1.0f;
            part.texCoords.insert(part.texCoords.end(), {tc[0] / w, tc[1] / w});
        }
    }
}

void OnLineOrPoint(CGatherState& state, SoCallbackAction* action) {
    // The tail of the current path is the shape that is making the primitives. This runs for each
    // segment or point, and AddOnce keeps one entry per node type.
    const SoNode* node = action->getCurPathTail();
    AddOnce(*state.unsupported, std::string(node->getTypeId().getName().getString()) + " (lines or points)");
}

void OnLine(void* data, SoCallbackAction* action, const SoPrimitiveVertex*, const SoPrimitiveVertex*) {
    OnLineOrPoint(*static_cast<CGatherState*>(data), action);
}

void OnPoint(void* data, SoCallbackAction* action, const SoPrimitiveVertex*) {
    OnLineOrPoint(*static_cast<CGatherState*>(data), action);
}

SoCallbackAction::Response OnNode(void* data, SoCallbackAction*, const SoNode* node) {
    CGatherState& state = *static_cast<CGatherState*>(data);
    const char* type = node->getTypeId().getName().getString();
    for (const char* name : kUnsupportedNodeTypes) {
        // Compares the exact type name, so a type derived from a listed one is not matched.
        if (std::strcmp(type, name) == 0)
            AddOnce(*state.unsupported, type);
    }
    // The node is noted but its children are still visited, so geometry below an anchor or
    // billboard is exported.
    return SoCallbackAction::CONTINUE;
}

// The object's transform node as a placement; false when it does not come apart into
// translation, rotation and scale (a turned non-uniform scale), and then the triangles keep
// the whole transform.
bool ObjectPlacement(const C3DSceneObject& object, CModelPlacement& placement, SbMatrix& matrix) {
    const SoTransform* t = object.TransformNode();
    if (!t)
        return false;
    // Composing the matrix and taking it apart again folds the centre into the translation. A
    // scale of 2 about (1, 0, 0) maps x to 2x - 1 and comes back as scale 2 with translation (-1,
    // 0, 0).
    matrix.setTransform(t->translation.getValue(), t->rotation.getValue(), t->scaleFactor.getValue(),
                        t->scaleOrientation.getValue(), t->center.getValue());
    SbVec3f translation, scale;
    SbRotation rotation, scaleOrientation;
    matrix.getTransform(translation, rotation, scale, scaleOrientation);
    // With equal scale factors the scale's orientation has no effect and is ignored. The tolerance
    // is relative, so tiny and huge objects are judged alike.
    const bool uniform = std::fabs(scale[0] - scale[1]) <= 1e-5f * std::fabs(scale[0]) &&
                         std::fabs(scale[0] - scale[2]) <= 1e-5f * std::fabs(scale[0]);
    if (!uniform && !scaleOrientation.equals(SbRotation::identity(), 1e-5f))
        return false;
    placement = PlacementOf(translation, rotation, scale);
    return true;
}

CPicture TexturePicture(const C3DBitmap& bitmap) {
    CPicture picture = bitmap.Picture();
    // Anything but 24 bits gives a default picture; GatherModelScene tests for an empty one and
    // then exports the object without a texture.
    if (picture.bitsPerPixel != 24)
        return CPicture();
    picture.SetRowOrder(ERowOrder::kTopDown);
    picture.SetPixelOrder(EPixelOrder::kRGB);
    return picture;
}

void GatherCamera(const C3DScene& scene, CModelScene& model) {
    const C3DCamera* camera = scene.GetCamera();
    const SoPerspectiveCamera* node = camera ? camera->CameraNode() : nullptr;
    // Without a camera the defaults of CModelCamera stand.
    if (!node)
        return;
    model.camera.placement = PlacementOf(node->position.getValue(), node->orientation.getValue(), SbVec3f(1, 1, 1));
    model.camera.heightAngle = node->heightAngle.getValue();
    model.camera.aspectRatio = node->aspectRatio.getValue() > 0 ? node->aspectRatio.getValue() : 1.0f;
    const float nearDistance = node->nearDistance.getValue();
    const float farDistance = node->farDistance.getValue();
    // Near is raised to at least 0.01 first, as far is judged against the raised value. Near and
    // far both 0 give 0.01 and 10.
    model.camera.nearDistance = std::max(nearDistance, kMinCameraNear);
    model.camera.farDistance =
        farDistance > model.camera.nearDistance ? farDistance : model.camera.nearDistance * kCameraFarPerNear;
}

void GatherLights(const C3DScene& scene, CModelScene& model) {
    int index = 0;
    for (const auto& light : scene.GetLights()) {
        // Counted before the test for lights that are off, so names keep the scene's numbering:
        // with the first one off, the second is still "Spotlight 2".
        ++index;
        const SoSpotLight* node = light->LightNode();
        if (!node || !node->on.getValue())
            continue;
        CModelLight out;
        out.kind = CModelLight::EKind::kSpot;
        out.name = "Spotlight " + std::to_string(index);
        out.placement =
            PlacementOf(node->location.getValue(), TurnMinusZTo(node->direction.getValue()), SbVec3f(1, 1, 1));
        const SbColor c = node->color.getValue();
        out.colour = C3DColour(c[0], c[1], c[2]);
        out.intensity = node->intensity.getValue();
        out.cutOffAngle = node->cutOffAngle.getValue();
        model.lights.push_back(out);
    }
    const C3DDirectionalLight* flood = scene.GetFloodlight();
    const SoDirectionalLight* node = flood ? flood->LightNode() : nullptr;
    if (node && node->on.getValue() && node->intensity.getValue() > 0) {
        CModelLight out;
        out.kind = CModelLight::EKind::kDirectional;
        out.name = "Floodlight";
        // A directional light has no position, only a direction, so it is put at the origin.
        out.placement = PlacementOf(SbVec3f(0, 0, 0), TurnMinusZTo(node->direction.getValue()), SbVec3f(1, 1, 1));
        const SbColor c = node->color.getValue();
        out.colour = C3DColour(c[0], c[1], c[2]);
        out.intensity = node->intensity.getValue();
        model.lights.push_back(out);
    }
}

CModelObject GatherObject(const C3DSceneObject& object, int texture, std::vector<std::string>& unsupported) {
    CModelObject out;
    out.name = object.GetName();
    out.kind = object.GetRuntimeClass()->name;
    out.floor = object.GetType() == kTypeMesh;
    SbMatrix matrix = SbMatrix::identity();
    CGatherState state;
    state.object = &out;
    state.unsupported = &unsupported;
    // The root's traversal applies the object's transform; multiplying by its inverse removes it
    // again, and Place later puts it back from the placement. If the split failed, placement stays
    // neutral and the identity leaves the transform in the corners. Doing both or neither would
    // move the object twice or not at all.
    state.toLocal = ObjectPlacement(object, out.placement, matrix) ? matrix.inverse() : SbMatrix::identity();
    state.texture = texture;
    state.textured = texture >= 0;
    SoNode* root = object.GetRootNode();
    // An object without a root still goes into the scene, with a name but no parts.
    if (!root)
        return out;
    SoCallbackAction action;
    // Registered for SoShape, the base class, so shapes of derived types reach these callbacks
    // too.
    action.addTriangleCallback(SoShape::getClassTypeId(), OnTriangle, &state);
    action.addLineSegmentCallback(SoShape::getClassTypeId(), OnLine, &state);
    action.addPointCallback(SoShape::getClassTypeId(), OnPoint, &state);
    action.addPreCallback(SoNode::getClassTypeId(), OnNode, &state);
    action.apply(root);
    return out;
}

}  // namespace

CModelObject GatherModelObject(const C3DSceneObject& object, std::vector<std::string>& unsupported) {
    // Texture -1 means untextured: the parts get no texture index and no texture coordinates.
    return GatherObject(object, -1, unsupported);
}

CModelScene GatherModelScene(C3DScene& scene, const CModelGatherOptions& options) {
    CModelScene model;
    std::vector<const C3DSceneObject*> objects;
    for (const auto& object : scene.GetObjects()) {
        // If nothing matches the selection the list stays empty, and ExportModel reports that as
        // an error.
        if (!options.selectionOnly || object.get() == scene.GetSelectedObject())
            objects.push_back(object.get());
    }
    // The state returned here goes back through EndFinal after the loop, so the loop must not
    // return early.
    const CFinalRenderState state = scene.PrepareFinal();
    size_t done = 0;
    for (const C3DSceneObject* object : objects) {
        int texture = -1;
        const C3DTexture& t = object->GetTexture();
        if (object->GetTextureOn() && t.HasImage() && object->TextureNode()) {
            CPicture picture = TexturePicture(t.GetBitmap());
            if (!picture.IsEmpty()) {
                // The index is taken after the push, so the first picture is 0. Each textured
                // object adds its own picture, even if two look the same.
                model.textures.push_back(std::move(picture));
                texture = int(model.textures.size()) - 1;
            }
        }
        model.objects.push_back(GatherObject(*object, texture, model.unsupported));
        if (options.progress)
            options.progress(++done, objects.size());
    }
    scene.EndFinal(state);
    GatherCamera(scene, model);
    GatherLights(scene, model);
    model.backdrop = scene.GetBackgroundColour();
    return model;
}
