/*
 * Turns a JSON tree into calls on a scene, checking keys, kinds and ranges on the way. ApplyScene
 * sets the scene's own values and then hands the entries of "objects" to AddObject, which has
 * MakeObject build each object and puts it in the scene before ApplyCommon sets the fields that
 * kinds share. The reading helpers take a current or default value along with the key, and a key
 * left out gives that value back. A path string grows with the depth of the JSON and ends up in
 * the CBuildError. Changes reach the scene as the JSON is read, so a throw leaves the earlier ones
 * in place.
 */
#include "cli/CSceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <set>
#include <vector>

#include "cli/CliTranslations.h"
#include "cli/SceneJson.h"
#include "archive/CArchive.h"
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
#include "scene/SolidFactory.h"
#include "scene/SolidGeometry.h"

namespace {

using CliTranslations::Tr;

// A backdrop picture made from a size is bounded like a picture file's pixels.
constexpr int kMaxBackdropSide = 8192;
constexpr int kMaxSizeStep = 100000;  // text depth and bevel depth, in steps
constexpr int kMaxMeshPoints = 1 << 20;

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    throw CBuildError(path + ": " + why);
}

// Runs f and turns a CJsonError, which knows only what is wrong, into a CBuildError that also says
// where. A CBuildError from a nested call is not a CJsonError, so it passes through with its own,
// deeper path. The catch needs no return value because Fail does not return.
template <class F>
auto At(const std::string& path, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const CJsonError& e) {
        Fail(path, e.what());
    }
}

std::string Key(const std::string& path, const char* key) {
    return path + "." + key;
}
// Positions count from 0: the third entry under "scene.objects" becomes "scene.objects[2]", and
// Key then extends that to "scene.objects[2].name".
std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Callers run this before they read any key. Find returns null for a value that is not an object,
// so without the kind check a number or an array would pass as an object with all its keys left
// out.
void CheckKeys(const CJsonValue& o, const std::set<std::string>& keys, const std::string& path) {
    if (!o.IsObject())
        Fail(path, Tr("expected an object"));
    for (const CJsonValue::Member& m : o.Members())
        if (!keys.count(m.first))
            Fail(Key(path, m.first.c_str()), Tr("unknown key"));
}

// The dump writes "NaN" and "Infinity" for what a damaged document held, but no scene is
// built with them: they reach geometry and the camera and would hang the drawing.
float FiniteFloat(const CJsonValue& v) {
    // The kind check inside AsFloat is not enough, as it also reads the strings "NaN", "Infinity"
    // and "-Infinity" as floats.
    const float f = v.AsFloat();
    if (!std::isfinite(f))
        throw CJsonError(Tr("holds a value that is not a number"));
    return f;
}

// Only a missing key gives def, which is returned unchecked. A key that is present with null is a
// value of the wrong kind and fails.
float Float(const CJsonValue& o, const char* key, float def, const std::string& path) {
    const CJsonValue* v = o.Find(key);
    return v ? At(Key(path, key), [&] { return FiniteFloat(*v); }) : def;
}

// Both bounds are inclusive. They are int32_t themselves, so the 64-bit result of AsInt fits the
// cast once it has passed; def is not held against them.
int32_t Int(const CJsonValue& o, const char* key, int32_t def, int32_t lo, int32_t hi, const std::string& path) {
    const CJsonValue* v = o.Find(key);
    return v ? int32_t(At(Key(path, key), [&] { return v->AsInt(lo, hi); })) : def;
}

// Takes JSON true and false only and gives the 1 or 0 the setters use. A number such as 1 is
// refused by AsBool.
int32_t Flag(const CJsonValue& o, const char* key, int32_t def, const std::string& path) {
    const CJsonValue* v = o.Find(key);
    return v ? (At(Key(path, key), [&] { return v->AsBool(); }) ? 1 : 0) : def;
}

// Demands exactly n numbers, so callers may index the result up to n - 1 without a check. An error
// in one item is reported under the path of the whole array, not of the item.
std::vector<float> Floats(const CJsonValue& v, size_t n, const std::string& path) {
    return At(path, [&] {
        const std::vector<CJsonValue>& items = v.Items();
        if (items.size() != n)
            throw CJsonError(Tr("expected %1 numbers, found %2", {std::to_string(n), std::to_string(items.size())}));
        std::vector<float> out;
        for (const CJsonValue& item : items)
            out.push_back(FiniteFloat(item));
        return out;
    });
}

// A vector is replaced as a whole: all three numbers must be given, and def counts only when the
// key is missing.
C3DVec Vec(const CJsonValue& o, const char* key, const C3DVec& def, const std::string& path) {
    const CJsonValue* v = o.Find(key);
    if (!v)
        return def;
    const std::vector<float> f = Floats(*v, 3, Key(path, key));
    return C3DVec(f[0], f[1], f[2]);
}

C3DColour Colour(const CJsonValue& o, const char* key, const C3DColour& def, const std::string& path) {
    const CJsonValue* v = o.Find(key);
    if (!v)
        return def;
    const std::vector<float> f = Floats(*v, 3, Key(path, key));
    return C3DColour(f[0], f[1], f[2]);
}

// Axis and angle default separately, so {"angle": 1.5} turns about the axis that def already has.
C3DRotation Rotation(const CJsonValue& o, const char* key, const C3DRotation& def, const std::string& path) {
    const CJsonValue* v = o.Find(key);
    if (!v)
        return def;
    const std::string p = Key(path, key);
    CheckKeys(*v, {"axis", "angle"}, p);
    return C3DRotation(Vec(*v, "axis", def.axis, p), Float(*v, "angle", def.angle, p));
}

std::string String(const CJsonValue& o, const char* key, const std::string& def, const std::string& path) {
    const CJsonValue* v = o.Find(key);
    return v ? At(Key(path, key), [&] { return v->AsString(); }) : def;
}

// Each part falls back to def on its own. With only "translation" given, the scale, rotation and
// centre of def survive, which lets an inserted object keep its size when the JSON just moves it.
C3DTransform Transform(const CJsonValue& o, const C3DTransform& def, const std::string& path) {
    CheckKeys(o, {"translation", "scale", "rotation", "centre"}, path);
    C3DTransform t;
    t.translation = Vec(o, "translation", def.translation, path);
    t.scale = Vec(o, "scale", def.scale, path);
    t.rotation = Rotation(o, "rotation", def.rotation, path);
    t.centre = Vec(o, "centre", def.centre, path);
    return t;
}

C3DMaterial Material(const CJsonValue& o, const C3DMaterial& def, const std::string& path) {
    CheckKeys(o, {"ambient", "emissive", "diffuse", "specular", "shininess", "transparency"}, path);
    C3DMaterial m;
    m.ambient = Colour(o, "ambient", def.ambient, path);
    m.emissive = Colour(o, "emissive", def.emissive, path);
    m.diffuse = Colour(o, "diffuse", def.diffuse, path);
    m.specular = Colour(o, "specular", def.specular, path);
    m.shininess = Float(o, "shininess", def.shininess, path);
    m.transparency = Float(o, "transparency", def.transparency, path);
    return m;
}

// [width, height] within 1..maxSide, for a picture made from its size.
std::pair<int, int> PictureSizeOf(const CJsonValue& v, int maxSide, const std::string& path) {
    return At(path, [&] {
        const std::vector<CJsonValue>& items = v.Items();
        if (items.size() != 2)
            throw CJsonError(Tr("expected [width, height]"));
        // Both sides must lie within 1 to maxSide inclusive: with maxSide 8192, [8192, 1] passes
        // and [0, 100] is refused. The check keeps the casts to int lossless.
        return std::make_pair(int(items[0].AsInt(1, maxSide)), int(items[1].AsInt(1, maxSide)));
    });
}

// The own record of a class as its Serialize writes it after the scene-object part.
using OwnRecordWriter = std::function<void(CArchive&)>;

// The object of `inserted`'s class read from the inserted object's scene-object part and
// the given own fields, so classes whose numbers have no setters take them as a document
// would give them. The object comes back built, as reading builds these classes.
std::unique_ptr<C3DSceneObject> FromRecord(C3DSceneObject& inserted, const OwnRecordWriter& writeOwn,
                                           const std::string& path) {
    std::vector<uint8_t> bytes;
    {
        CArchive out(CArchive::kStore, bytes);
        // The qualified call skips the class's own override, so just the scene-object part is
        // stored. writeOwn then adds the own fields in its place, and together they form the
        // record that the virtual Serialize reads below.
        inserted.C3DSceneObject::Serialize(out);
        writeOwn(out);
    }
    // The clone supplies an object of the right class to load into; the values read from the
    // record then replace those it was cloned with.
    std::unique_ptr<C3DSceneObject> object = inserted.CloneAs<C3DSceneObject>();
    try {
        CArchive in(CArchive::kLoad, bytes);
        // This reads back what was stored above, so a writer must put out its fields in the same
        // order and with the same types as the class's Serialize expects. A mismatch shifts the
        // fields that follow or runs out of bytes.
        object->Serialize(in);
    } catch (const CArchiveException& e) {
        Fail(path, e.what());
    }
    return object;
}

// Serves both torus and hemisphere, which share these getters and this record layout. The JSON is
// read here, before the writer exists, so a bad value fails under its own key and not while the
// archive is being written.
template <class Surface>
OwnRecordWriter SurfaceRecord(const Surface& s, const CJsonValue& o, const std::string& path) {
    const float ring = Float(o, "ring_radius", s.GetRingRadius(), path);
    const float tube = Float(o, "tube_radius", s.GetTubeRadius(), path);
    const int32_t n = Int(o, "segments", s.GetSegments(), kMinSurfaceSegments, kMaxSurfaceSegments, path);
    // The record has the tube radius before the ring radius, unlike the reading order above. The
    // last number is the vertex count, derived from the segments: 20 segments give 21 * 21 = 441.
    return [=](CArchive& ar) { ar << tube << ring << n << int32_t((n + 1) * (n + 1)); };
}

// Starts from the inserted mesh's points and replaces them all when "points" is given; single
// points cannot be changed. Each entry is a triple, kept flat as x, y, z in one float array.
OwnRecordWriter MeshRecord(const C3DMesh& m, const CJsonValue& o, const std::string& path) {
    std::vector<float> points = m.GetPoints();
    if (const CJsonValue* v = o.Find("points")) {
        const std::string p = Key(path, "points");
        // The lambda returns by value, so At hands back a copy of the array. Binding it to a const
        // reference keeps that copy alive to the end of the block.
        const std::vector<CJsonValue>& items = At(p, [&] { return v->Items(); });
        if (items.size() > size_t(kMaxMeshPoints))
            Fail(p, Tr("more than %1 points", {std::to_string(kMaxMeshPoints)}));
        points.clear();
        for (size_t i = 0; i < items.size(); ++i)
            for (float f : Floats(items[i], 3, Index(p, i)))
                points.push_back(f);
    }
    const int32_t rows = Int(o, "vertices_per_row", m.GetVerticesPerRow(), 0, kMaxMeshPoints, path);
    const int32_t columns = Int(o, "vertices_per_column", m.GetVerticesPerColumn(), 0, kMaxMeshPoints, path);
    return [=](CArchive& ar) {
        // The count is in points, not floats: 12 floats are written as 4 points. It goes ahead of
        // the coordinates along with the row and column numbers.
        ar << int32_t(points.size() / 3) << rows << columns;
        for (float f : points)
            ar << f;
    };
}

// Null for classes whose numbers are constants of the class (star, dodecahedron) or that
// are set through setters (text).
OwnRecordWriter OwnRecord(const C3DSceneObject& inserted, const CJsonValue& o, const std::string& path) {
    // Finds the class by casts and reads the fields it knows, with the inserted object's values as
    // defaults. The order of the << operators is the record's order and need not match the JSON's.
    // The writers capture by value because they run after these locals are gone.
    if (auto* c = dynamic_cast<const C3DCube*>(&inserted)) {
        const float w = Float(o, "width", c->GetWidth(), path), h = Float(o, "height", c->GetHeight(), path),
                    d = Float(o, "depth", c->GetDepth(), path);
        return [=](CArchive& ar) { ar << w << h << d; };
    }
    if (auto* p = dynamic_cast<const C3DPyramid*>(&inserted)) {
        const float w = Float(o, "base_width", p->GetBaseWidth(), path),
                    d = Float(o, "base_depth", p->GetBaseDepth(), path), h = Float(o, "height", p->GetHeight(), path);
        // Width, depth, height here, whereas the cube's record has height before depth.
        return [=](CArchive& ar) { ar << w << d << h; };
    }
    if (auto* k = dynamic_cast<const C3DCone*>(&inserted)) {
        const float r = Float(o, "bottom_radius", k->GetBottomRadius(), path),
                    h = Float(o, "height", k->GetHeight(), path);
        return [=](CArchive& ar) { ar << r << h; };
    }
    if (auto* y = dynamic_cast<const C3DCylinder*>(&inserted)) {
        const float r = Float(o, "radius", y->GetRadius(), path), h = Float(o, "height", y->GetHeight(), path);
        return [=](CArchive& ar) { ar << r << h; };
    }
    if (auto* s = dynamic_cast<const C3DSphere*>(&inserted)) {
        const float r = Float(o, "radius", s->GetRadius(), path);
        return [=](CArchive& ar) { ar << r; };
    }
    if (auto* t = dynamic_cast<const C3DTorus*>(&inserted))
        return SurfaceRecord(*t, o, path);
    if (auto* h = dynamic_cast<const C3DHemisphere*>(&inserted))
        return SurfaceRecord(*h, o, path);
    if (auto* m = dynamic_cast<const C3DMesh*>(&inserted))
        return MeshRecord(*m, o, path);
    if (auto* v = dynamic_cast<const C3DVRML*>(&inserted)) {
        const std::string name = String(o, "model_file", v->GetModelName(), path);
        return [=](CArchive& ar) { ar << name; };
    }
    return nullptr;
}

// A text as the Text panel's Accept inserts it, with the JSON's text fields.
std::unique_ptr<C3DSceneObject> MakeText(const CJsonValue& o, const std::string& path) {
    const C3DText defaults;
    const std::string font = String(o, "font_name", defaults.GetFontName(), path);
    std::unique_ptr<C3DText> text = C3DText::CreateForInsert(String(o, "text", defaults.GetText(), path), font);
    // Without "face_name" the text keeps the face CreateForInsert gave it. Because the key is
    // known to be present, the default passed to String is not used.
    if (o.Find("face_name"))
        text->SetFont(font, String(o, "face_name", font, path));
    // From here on the defaults come from the text just created, not from `defaults`, so whatever
    // CreateForInsert set stays unless the JSON says otherwise.
    text->SetBold(Flag(o, "bold", text->GetBold(), path));
    text->SetItalic(Flag(o, "italic", text->GetItalic(), path));
    text->SetDepth(Int(o, "depth", text->GetDepth(), 0, kMaxSizeStep, path));
    text->SetBevelDepth(Int(o, "bevel_depth", text->GetBevelDepth(), 0, kMaxSizeStep, path));
    text->SetBevelType(Int(o, "bevel_type", text->GetBevelType(), 0, C3DBevelProfile::kBevelTypeCount - 1, path));
    return text;
}

// An object of the named class or type code with the values the program inserts it with.
std::unique_ptr<C3DSceneObject> Inserted(const CJsonValue& o, const std::string& path) {
    const CJsonValue* cls = o.Find("class");
    const CJsonValue* type = o.Find("type");
    if (!cls && !type)
        Fail(path, Tr("an object needs a \"class\" or a \"type\""));
    // -1 means that no class has set a type code yet. A "type" is read within 0 to 1000, so it
    // cannot be mistaken for it.
    int code = -1;
    if (cls) {
        const std::string name = At(Key(path, "class"), [&] { return cls->AsString(); });
        const CRuntimeClass* rc = CRuntimeClass::FromName(name);
        // All three checks must come before the object is used: the name must be registered, the
        // class must be creatable, and it must derive from C3DSceneObject, or the static_casts
        // below would be invalid.
        if (!rc || !rc->create || !rc->IsDerivedFrom(&C3DSceneObject::kClass))
            Fail(Key(path, "class"), Tr("\"%1\" is not a class of scene objects", {name}));
        std::unique_ptr<CObject> made(rc->create());
        code = static_cast<C3DSceneObject&>(*made).GetType();
        // The solid made here only answers whether CreateSolid knows the code, and is dropped at
        // once. If it does, the object made further down comes from CreateSolid and has the insert
        // values, which the bare one from rc->create need not have. Other classes, text aside, are
        // returned as created.
        if (!CreateSolid(code) && code != kTypeText) {
            std::unique_ptr<C3DSceneObject> object(static_cast<C3DSceneObject*>(made.release()));
            return object;
        }
    }
    if (type) {
        const int given = int(At(Key(path, "type"), [&] { return type->AsInt(0, 1000); }));
        // With both keys given they must agree. The class alone fixes the code, so a dump that
        // carries both passes and a contradiction is reported under "type".
        if (code >= 0 && given != code)
            Fail(Key(path, "type"), Tr("the class has type %1", {std::to_string(code)}));
        code = given;
    }
    if (code == kTypeText)
        return std::make_unique<C3DText>();  // replaced by MakeText
    if (code == kTypeVRML)
        return std::make_unique<C3DVRML>();
    std::unique_ptr<C3DSceneObject> solid = CreateSolid(code);
    if (!solid)
        Fail(Key(path, "type"), Tr("type %1 is not a kind of object", {std::to_string(code)}));
    return solid;
}

const std::set<std::string> kCommonKeys = {"class",    "type",       "name",       "transform", "colour",
                                           "material", "complexity", "draw_style", "texture"};

}  // namespace

CSceneBuilder::CSceneBuilder(std::string pictureFolder) : m_pictureFolder(std::move(pictureFolder)) {}

std::unique_ptr<C3DSceneObject> CSceneBuilder::MakeObject(const CJsonValue& json, const std::string& path) {
    if (!json.IsObject())
        Fail(path, Tr("expected an object"));
    std::unique_ptr<C3DSceneObject> inserted = Inserted(json, path);
    std::set<std::string> keys = kCommonKeys;
    // The permitted keys are the common ones plus those a dump of this very object would list, so
    // a new own field in SceneJson is accepted here without a second list. It is still applied
    // only if OwnRecord or MakeText reads it.
    const CJsonValue ownFields = SceneJson::OwnFieldsToJson(*inserted);
    for (const CJsonValue::Member& m : ownFields.Members())
        keys.insert(m.first);
    CheckKeys(json, keys, path);
    // The text in `inserted` has served to tell the kind and its keys; a new one is made, since
    // the font and the characters are needed at creation.
    if (inserted->GetType() == kTypeText)
        return MakeText(json, path);
    // An empty writer means there are no own numbers to apply, and the inserted object is returned
    // as it is.
    if (OwnRecordWriter own = OwnRecord(*inserted, json, path))
        return FromRecord(*inserted, own, path);
    return inserted;
}

// The order matters: add, size, justify, place on the floor, and apply the common fields last.
// Returns a plain pointer, as the scene has taken ownership of the object.
C3DSceneObject* CSceneBuilder::AddObject(const CJsonValue& json, C3DScene& scene, const std::string& path) {
    std::unique_ptr<C3DSceneObject> object = MakeObject(json, path);
    // Objects that come built were not sized by AddObject; the insert commands size them.
    const bool built = object->IsBuilt();
    // The move empties `object`, so IsBuilt had to be asked before it and the later steps use the
    // pointer the scene returns.
    C3DSceneObject* added = scene.AddObject(std::move(object));
    if (built)
        scene.NormaliseSize(*added);
    // Justification keeps the text's centre where it was, which only holds once the text
    // has its size: the Text panel, too, justifies an inserted text.
    if (auto* text = dynamic_cast<C3DText*>(added); text && json.Find("justification"))
        text->SetJustification(Int(json, "justification", 0, kJustifyLeft, kJustifyCentre, path));
    if (added->GetType() == kTypeMesh)
        PlaceInsertedFloor(*added);
    // Comes after sizing and placing so that a transform in the JSON has the last word. Earlier,
    // NormaliseSize or PlaceInsertedFloor could change the values just given.
    ApplyCommon(json, *added, path);
    return added;
}

// Calls most setters only for keys that are present, so an object is not touched for a key left
// out. The 0 passed as default to some Int calls is therefore never used; the name is the
// exception and is set to itself.
void CSceneBuilder::ApplyCommon(const CJsonValue& json, C3DSceneObject& object, const std::string& path) {
    object.SetName(String(json, "name", object.GetName(), path));
    // The defaults are the object's transform at this point, with the sizing and placing already
    // in it.
    if (const CJsonValue* t = json.Find("transform"))
        object.SetTransform(Transform(*t, object.GetTransform(), Key(path, "transform")));
    if (json.Find("colour"))
        object.SetColour(Colour(json, "colour", object.GetColour(), path));
    if (const CJsonValue* m = json.Find("material"))
        object.SetMaterial(Material(*m, object.GetMaterial(), Key(path, "material")));
    if (json.Find("complexity"))
        object.SetComplexity(Int(json, "complexity", 0, 0, 100, path));
    if (json.Find("draw_style"))
        object.SetDrawStyle(Int(json, "draw_style", 0, kDrawFilled, kDrawInvisible, path));
    if (const CJsonValue* t = json.Find("texture"))
        ApplyTexture(*t, object, Key(path, "texture"));
}

// Takes a plain string or an object with "file". Any other kind ends in CheckKeys as "expected an
// object", so callers must deal with null and arrays first. An object without "file" falls through
// to the empty-name error.
std::string CSceneBuilder::PicturePath(const CJsonValue& json, const std::string& path) const {
    std::string file;
    if (json.IsString()) {
        file = json.AsString();
    } else {
        CheckKeys(json, {"file"}, path);
        file = String(json, "file", "", path);
    }
    if (file.empty())
        Fail(path, Tr("an empty file name"));
    // A name starting with "/" is absolute and ignores the folder. Otherwise folder "pics" and
    // name "a.png" give "pics/a.png".
    if (file[0] == '/' || m_pictureFolder.empty())
        return file;
    return m_pictureFolder + "/" + file;
}

void CSceneBuilder::ApplyTexture(const CJsonValue& json, C3DSceneObject& object, const std::string& path) {
    CheckKeys(json, {"on", "scale", "quality", "picture"}, path);
    // Works on a copy, which goes to the object only in the last line. If a key is wrong or a
    // picture fails, the object still has its old texture.
    auto texture = std::make_unique<C3DTexture>(object.GetTexture());
    if (const CJsonValue* picture = json.Find("picture")) {
        const std::string p = Key(path, "picture");
        if (picture->IsNull()) {
            texture->ClearImage();
        } else if (picture->IsArray()) {
            const auto [w, h] = PictureSizeOf(*picture, kMaxTextureSizeCap, p);
            C3DBitmap bitmap(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
            // 24 bits per pixel, that is one byte for each of the three colours.
            if (!bitmap.Create(w, h, 24))
                Fail(p, Tr("the picture could not be made"));
            texture->CopyImage(bitmap);
        } else {
            // The import yields a new texture that replaces the copy, so the quality and scale of
            // the old one are carried over. Otherwise a change of picture alone would also reset
            // those two.
            CTextureImport import = ImportTexture(PicturePath(*picture, p), kMaxTextureSizeCap);
            if (!import.texture)
                Fail(p, import.message);
            import.texture->SetQuality(texture->GetQuality());
            import.texture->SetScale(texture->GetScaleS(), texture->GetScaleT());
            texture = std::move(import.texture);
        }
    }
    // Scale and quality are applied after the picture, because an imported file swaps the texture
    // object and settings made earlier would be lost with it. Values in the JSON thus win over the
    // ones carried over.
    if (const CJsonValue* scale = json.Find("scale")) {
        const std::vector<float> st = Floats(*scale, 2, Key(path, "scale"));
        texture->SetScale(st[0], st[1]);
    }
    texture->SetQuality(Int(json, "quality", texture->GetQuality(), 0, 100, path));
    const int on = Flag(json, "on", object.GetTextureOn(), path);
    // Hands over ownership of the texture together with its switch. Without "on" the object's
    // present switch is kept, so giving a picture does not turn the texture on by itself.
    object.SetTexture(std::move(texture), on);
}

// Null clears, an array makes a picture of that size, and everything else goes to PicturePath,
// which refuses numbers and booleans.
void CSceneBuilder::ApplyBackdrop(const CJsonValue& json, C3DScene& scene, const std::string& path) {
    if (json.IsNull()) {
        scene.ClearBackgroundImage();
    } else if (json.IsArray()) {
        const auto [w, h] = PictureSizeOf(json, kMaxBackdropSide, path);
        auto bitmap = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        if (!bitmap->Create(w, h, 24))
            Fail(path, Tr("the picture could not be made"));
        scene.SetBackgroundImage(std::move(bitmap), std::string());
    } else {
        const std::string file = PicturePath(json, path);
        // LoadBackgroundImage reports success as 0, so any other result is an error.
        if (scene.LoadBackgroundImage(file) != 0)
            Fail(path, Tr("the picture %1 could not be loaded", {file}));
    }
}

namespace {

void ApplyCamera(const CJsonValue& o, C3DCamera& camera, const std::string& path) {
    CheckKeys(o, {"position", "orientation", "height_angle", "lens", "near", "far", "focal_distance"}, path);
    // A lens preset brings its height angle; a height angle given as well wins.
    if (o.Find("lens"))
        camera.SetLensType(Int(o, "lens", 0, C3DCamera::kLensNormal, C3DCamera::kLensTelephoto, path));
    // The default is read after SetLensType has run, so with "lens" alone this sets the preset's
    // own angle again and changes nothing.
    camera.SetHeightAngle(Float(o, "height_angle", camera.GetHeightAngle(), path));
    camera.SetPosition(Vec(o, "position", camera.GetPosition(), path));
    camera.SetOrientation(Rotation(o, "orientation", camera.GetOrientation(), path));
    camera.SetNearDistance(Float(o, "near", camera.GetNearDistance(), path));
    camera.SetFarDistance(Float(o, "far", camera.GetFarDistance(), path));
    camera.SetFocalDistance(Float(o, "focal_distance", camera.GetFocalDistance(), path));
}

void ApplyFloodlight(const CJsonValue& o, C3DDirectionalLight& light, const std::string& path) {
    CheckKeys(o, {"on", "intensity", "level", "direction", "colour"}, path);
    // A level brings its intensity and switches the light; given values win.
    if (o.Find("level"))
        light.SetLevel(Int(o, "level", 0, C3DDirectionalLight::kLevelOff, C3DDirectionalLight::kLevelBright, path));
    // Level, intensity and switch must stay in this order. With "level" and "on" both given, SetOn
    // runs last and decides whether the light is on.
    if (o.Find("intensity"))
        light.SetIntensity(Int(o, "intensity", 0, 0, 100, path));
    if (o.Find("on"))
        light.SetOn(Flag(o, "on", 0, path));
    light.SetDirection(Vec(o, "direction", light.GetDirection(), path));
    if (o.Find("colour"))
        light.SetColour(Colour(o, "colour", light.GetColour(), path));
}

// Location, direction and cut-off angle are written back even when their keys are missing, with
// the light's present values; colour, intensity and switch are set only when given.
void ApplySpotlight(const CJsonValue& o, C3DSpotLight& light, const std::string& path) {
    CheckKeys(o, {"location", "direction", "colour", "on", "intensity", "cut_off_angle"}, path);
    light.SetLocation(Vec(o, "location", light.GetLocation(), path));
    light.SetDirection(Vec(o, "direction", light.GetDirection(), path));
    if (o.Find("colour"))
        light.SetColour(Colour(o, "colour", light.GetColour(), path));
    if (o.Find("intensity"))
        light.SetIntensity(Int(o, "intensity", 0, 0, 100, path));
    if (o.Find("on"))
        light.SetOn(Flag(o, "on", 0, path));
    light.SetCutOffAngle(Float(o, "cut_off_angle", light.GetCutOffAngle(), path));
}

}  // namespace

// Checks the top-level keys before it changes anything, so a misspelt one leaves the scene as it
// was. Deeper errors show up only when their part is reached.
void CSceneBuilder::ApplyScene(const CJsonValue& json, C3DScene& scene, const std::string& path) {
    CheckKeys(json,
              {"version", "bounds", "backdrop_colour", "backdrop_picture", "camera", "floodlight", "spotlights",
               "handle", "objects"},
              path);
    if (json.Find("backdrop_colour"))
        scene.SetBackgroundColour(Colour(json, "backdrop_colour", scene.GetBackgroundColour(), path));
    if (const CJsonValue* b = json.Find("backdrop_picture"))
        ApplyBackdrop(*b, scene, Key(path, "backdrop_picture"));
    if (const CJsonValue* c = json.Find("camera"); c && scene.GetCamera())
        ApplyCamera(*c, *scene.GetCamera(), Key(path, "camera"));
    if (const CJsonValue* f = json.Find("floodlight"); f && scene.GetFloodlight())
        ApplyFloodlight(*f, *scene.GetFloodlight(), Key(path, "floodlight"));
    if (const CJsonValue* s = json.Find("spotlights")) {
        const std::string p = Key(path, "spotlights");
        const std::vector<CJsonValue>& items = At(p, [&] { return s->Items(); });
        // The scene's spotlights are fixed in number and matched by position, so the counts must
        // be equal. This is checked before the loop, which makes GetLights()[i] valid and keeps a
        // list of the wrong length from changing some of the lights.
        if (items.size() != scene.GetLights().size())
            Fail(p, Tr("a scene has %1 spotlights", {std::to_string(scene.GetLights().size())}));
        for (size_t i = 0; i < items.size(); ++i)
            ApplySpotlight(items[i], *scene.GetLights()[i], Index(p, i));
    }
    if (const CJsonValue* objects = json.Find("objects")) {
        const std::string p = Key(path, "objects");
        const std::vector<CJsonValue>& items = At(p, [&] { return objects->Items(); });
        // Objects are added to those already in the scene, in the order of the array. If entry 3
        // fails, entries 0 to 2 stay in the scene.
        for (size_t i = 0; i < items.size(); ++i)
            AddObject(items[i], scene, Index(p, i));
    }
}
