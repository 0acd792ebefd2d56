/*
 * Copies a scene's state into a JSON tree without changing the scene. SceneToJson writes the
 * scene-wide parts and calls ObjectToJson for each object, which writes the shared fields and then
 * merges in those that OwnFieldsToJson picks by the object's dynamic type. Small helpers fix one
 * shape per kind of value, so a colour or a rotation looks the same wherever it occurs. Pictures
 * are described by their size, not their pixels. A missing camera, floodlight or picture keeps its
 * key, with a default-made value.
 */
#include "cli/SceneJson.h"

#include "scene/C3DBevelProfile.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DCamera.h"
#include "scene/C3DCone.h"
#include "scene/C3DCube.h"
#include "scene/C3DCylinder.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DHemisphere.h"
#include "scene/C3DMesh.h"
#include "scene/C3DPyramid.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSphere.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "scene/C3DTexture.h"
#include "scene/C3DTorus.h"
#include "scene/C3DVRML.h"
#include "base/CTextEncoding.h"

namespace SceneJson {
namespace {

// The components carry no names, so a reader depends on the x, y, z order.
CJsonValue Vec(const C3DVec& v) {
    return JsonFloats({v.x, v.y, v.z});
}
// Red, green, blue; there is no alpha here, and a material's transparency is a field of its own.
CJsonValue Colour(const C3DColour& c) {
    return JsonFloats({c.r, c.g, c.b});
}
CJsonValue Num(float f) {
    return CJsonValue::Number(f);
}
// Widening to int64_t first sends the integer getters to one Number overload, whatever their own
// integer type.
CJsonValue Int(int64_t i) {
    return CJsonValue::Number(i);
}
// Texts read from documents are UTF-8; one set from elsewhere that is not prints as
// Windows-1252, since JSON needs UTF-8.
CJsonValue Text(const std::string& s) {
    return CJsonValue::String(DisplayUtf8(s));
}

// Shared by object transforms and the camera's orientation, so a key changed here changes in both.
// The angle goes out as held, without unit conversion.
CJsonValue Rotation(const C3DRotation& r) {
    CJsonValue o = CJsonValue::Object();
    o.Set("axis", Vec(r.axis));
    o.Set("angle", Num(r.angle));
    return o;
}

// Writes the separate parts, not a combined matrix, so the output does not say in which order they
// are applied.
CJsonValue Transform(const C3DTransform& t) {
    CJsonValue o = CJsonValue::Object();
    o.Set("translation", Vec(t.translation));
    o.Set("scale", Vec(t.scale));
    o.Set("rotation", Rotation(t.rotation));
    o.Set("centre", Vec(t.centre));
    return o;
}

CJsonValue Material(const C3DMaterial& m) {
    CJsonValue o = CJsonValue::Object();
    o.Set("ambient", Colour(m.ambient));
    o.Set("emissive", Colour(m.emissive));
    o.Set("diffuse", Colour(m.diffuse));
    o.Set("specular", Colour(m.specular));
    o.Set("shininess", Num(m.shininess));
    o.Set("transparency", Num(m.transparency));
    return o;
}

// Takes the object rather than its texture because the on switch is read from the object. Scale,
// quality and picture are written even when the switch is off.
CJsonValue Texture(const C3DSceneObject& object) {
    const C3DTexture& t = object.GetTexture();
    CJsonValue o = CJsonValue::Object();
    o.Set("on", Int(object.GetTextureOn()));
    o.Set("scale", JsonFloats({t.GetScaleS(), t.GetScaleT()}));
    o.Set("quality", Int(t.GetQuality()));
    // HasImage is asked before the bitmap is touched. PictureSize then checks that the bitmap is
    // loaded, so a texture with an image can still give a default value here.
    o.Set("picture", t.HasImage() ? PictureSize(&t.GetBitmap()) : CJsonValue());
    return o;
}

CJsonValue Camera(const C3DCamera& c) {
    CJsonValue o = CJsonValue::Object();
    o.Set("position", Vec(c.GetPosition()));
    o.Set("orientation", Rotation(c.GetOrientation()));
    o.Set("height_angle", Num(c.GetHeightAngle()));
    o.Set("lens", Int(c.GetLens()));
    o.Set("near", Num(c.GetNearDistance()));
    o.Set("far", Num(c.GetFarDistance()));
    o.Set("focal_distance", Num(c.GetFocalDistance()));
    return o;
}

CJsonValue Floodlight(const C3DDirectionalLight& l) {
    CJsonValue o = CJsonValue::Object();
    o.Set("on", Int(l.GetOn()));
    o.Set("intensity", Int(l.GetIntensity()));
    o.Set("level", Int(l.GetLevel()));
    o.Set("direction", Vec(l.GetDirection()));
    o.Set("colour", Colour(l.GetColour()));
    return o;
}

CJsonValue Spotlight(const C3DSpotLight& l) {
    CJsonValue o = CJsonValue::Object();
    o.Set("location", Vec(l.GetLocation()));
    o.Set("direction", Vec(l.GetDirection()));
    o.Set("colour", Colour(l.GetColour()));
    o.Set("on", Int(l.GetOn()));
    o.Set("intensity", Int(l.GetIntensity()));
    o.Set("cut_off_angle", Num(l.GetCutOffAngle()));
    return o;
}

// Adds to an object the caller has made. Justification and bevel type go out as their numeric
// codes, not as words.
void AddTextFields(const C3DText& t, CJsonValue& o) {
    o.Set("text", Text(t.GetText()));
    o.Set("font_name", Text(t.GetFontName()));
    o.Set("face_name", Text(t.GetFaceName()));
    o.Set("depth", Int(t.GetDepth()));
    o.Set("bevel_depth", Int(t.GetBevelDepth()));
    o.Set("justification", Int(t.GetJustification()));
    o.Set("bold", Int(t.GetBold()));
    o.Set("italic", Int(t.GetItalic()));
    o.Set("bevel_type", Int(t.GetBevelType()));
    // The profile is a list of x, y pairs in stored order, which a reader needs to follow the
    // outline.
    CJsonValue points = CJsonValue::Array();
    for (const C3DBevelProfile::Coord& p : t.GetProfile().GetPoints())
        points.Append(JsonFloats({p.x, p.y}));
    o.Set("profile_points", std::move(points));
}

// A template because it needs nothing but getters of these names: the torus and the hemisphere can
// share it without a common base class.
template <class Surface>
void AddSurfaceFields(const Surface& s, CJsonValue& o) {
    o.Set("ring_radius", Num(s.GetRingRadius()));
    o.Set("tube_radius", Num(s.GetTubeRadius()));
    o.Set("segments", Int(s.GetSegments()));
    o.Set("vertex_count", Int(s.GetVertexCount()));
}

void AddMeshFields(const C3DMesh& m, CJsonValue& o) {
    CJsonValue points = CJsonValue::Array();
    const std::vector<float>& p = m.GetPoints();
    // The coordinates lie flat, three floats to a point. Seven floats give two points, from i = 0
    // and i = 3, and the leftover one is dropped. Testing i + 2 < size, not i < size - 2, matters
    // for an empty vector, where the unsigned subtraction would wrap round.
    for (size_t i = 0; i + 2 < p.size(); i += 3)
        points.Append(JsonFloats({p[i], p[i + 1], p[i + 2]}));
    o.Set("points", std::move(points));
    o.Set("vertices_per_row", Int(m.GetVerticesPerRow()));
    o.Set("vertices_per_column", Int(m.GetVerticesPerColumn()));
}

}  // namespace

// A null pointer and a bitmap that is not loaded give the same default value, so callers can pass
// a pointer straight through. A loaded picture of 640 by 480 gives the pair 640, 480.
CJsonValue PictureSize(const C3DBitmap* bitmap) {
    if (!bitmap || !bitmap->IsLoaded())
        return CJsonValue();
    return JsonPair(bitmap->Width(), bitmap->Height());
}

CJsonValue OwnFieldsToJson(const C3DSceneObject& object) {
    CJsonValue o = CJsonValue::Object();
    // The first cast that matches wins, so a class derived from another one tested here must come
    // before its base, or it would be written with the base's fields. Pointer casts give null on a
    // mismatch instead of throwing. A type without a branch yields an empty object, so a new shape
    // needs its own branch to show more than the shared fields.
    if (auto* t = dynamic_cast<const C3DText*>(&object)) {
        AddTextFields(*t, o);
    } else if (auto* c = dynamic_cast<const C3DCube*>(&object)) {
        o.Set("width", Num(c->GetWidth()));
        o.Set("height", Num(c->GetHeight()));
        o.Set("depth", Num(c->GetDepth()));
    } else if (auto* p = dynamic_cast<const C3DPyramid*>(&object)) {
        o.Set("base_width", Num(p->GetBaseWidth()));
        o.Set("base_depth", Num(p->GetBaseDepth()));
        o.Set("height", Num(p->GetHeight()));
    } else if (auto* k = dynamic_cast<const C3DCone*>(&object)) {
        o.Set("bottom_radius", Num(k->GetBottomRadius()));
        o.Set("height", Num(k->GetHeight()));
    } else if (auto* y = dynamic_cast<const C3DCylinder*>(&object)) {
        o.Set("radius", Num(y->GetRadius()));
        o.Set("height", Num(y->GetHeight()));
    } else if (auto* s = dynamic_cast<const C3DSphere*>(&object)) {
        o.Set("radius", Num(s->GetRadius()));
    } else if (auto* r = dynamic_cast<const C3DTorus*>(&object)) {
        AddSurfaceFields(*r, o);
    } else if (auto* h = dynamic_cast<const C3DHemisphere*>(&object)) {
        AddSurfaceFields(*h, o);
    } else if (auto* m = dynamic_cast<const C3DMesh*>(&object)) {
        AddMeshFields(*m, o);
    } else if (auto* v = dynamic_cast<const C3DVRML*>(&object)) {
        o.Set("model_file", Text(v->GetModelName()));
    }
    return o;
}

CJsonValue ObjectToJson(const C3DSceneObject& object) {
    CJsonValue o = CJsonValue::Object();
    o.Set("class", CJsonValue::String(object.GetRuntimeClass()->name));
    o.Set("type", Int(object.GetType()));
    o.Set("name", Text(object.GetName()));
    o.Set("transform", Transform(object.GetTransform()));
    o.Set("colour", Colour(object.GetColour()));
    o.Set("material", Material(object.GetMaterial()));
    o.Set("complexity", Int(object.GetComplexity()));
    o.Set("draw_style", Int(object.GetDrawStyle()));
    o.Set("texture", Texture(object));
    // Held in a named local because a range-for directly over Members() of a temporary could
    // outlive that temporary.
    const CJsonValue own = OwnFieldsToJson(object);
    // Own and shared fields end up side by side in one object, so an own field needs a key that is
    // not used above, such as "type" or "colour".
    for (const CJsonValue::Member& m : own.Members())
        o.Set(m.first, m.second);
    return o;
}

CJsonValue SceneToJson(const C3DScene& scene) {
    CJsonValue o = CJsonValue::Object();
    o.Set("version", Int(scene.GetVersion()));
    // The lambda is called on the spot to build the array as an argument: the minimum corner
    // first, then the maximum.
    o.Set("bounds", [&] {
        CJsonValue b = CJsonValue::Array();
        b.Append(Vec(scene.GetBounds().min));
        b.Append(Vec(scene.GetBounds().max));
        return b;
    }());
    o.Set("backdrop_colour", Colour(scene.GetBackgroundColour()));
    o.Set("backdrop_picture", scene.HasBackgroundImage() ? PictureSize(scene.GetBackgroundImage()) : CJsonValue());
    // The camera and the floodlight may be absent, so each pointer is tested before it is
    // dereferenced.
    o.Set("camera", scene.GetCamera() ? Camera(*scene.GetCamera()) : CJsonValue());
    o.Set("floodlight", scene.GetFloodlight() ? Floodlight(*scene.GetFloodlight()) : CJsonValue());
    CJsonValue lights = CJsonValue::Array();
    // The entries are dereferenced untested, here and in the object loop below, so both lists must
    // hold no null pointers.
    for (const auto& light : scene.GetLights())
        lights.Append(Spotlight(*light));
    o.Set("spotlights", std::move(lights));
    // Written as a JSON boolean, unlike the lights' "on" and the text's "bold" and "italic", which
    // go out as numbers.
    o.Set("handle", CJsonValue::Bool(scene.WasHandleRead()));
    CJsonValue objects = CJsonValue::Array();
    // Objects keep the scene's own order, so a position in this array is the object's position in
    // GetObjects().
    for (const auto& object : scene.GetObjects())
        objects.Append(ObjectToJson(*object));
    o.Set("objects", std::move(objects));
    return o;
}

}  // namespace SceneJson
