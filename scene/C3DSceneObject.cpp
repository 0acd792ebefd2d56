/*
 * Holds the values of one placeable object (placement, material, texture, draw and pick style)
 * together with the Inventor nodes that show them. The setters here record the value first and
 * then write the node if it exists, so an object can be read or edited before it is built.
 * BuildNodes creates the nodes without copying the values into them, so UpdateNodes has to follow
 * it; the same call also brings the nodes up to date after an assignment. SaveRenderState,
 * EnterDraftMode and RestoreRenderState belong together in that order, because drafting overwrites
 * the live values. Measuring goes through the built subtree, and the results return through the
 * same setters.
 */
#include "scene/C3DSceneObject.h"

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTexture2Transform.h>
#include <Inventor/nodes/SoTransform.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
constexpr int kDraftComplexity = 50;  // percent, while the user drags
constexpr float kMinExtent = 0.0001f;
constexpr float kFlatExtent = 0.05f;  // stands in for an extent too small to divide by
constexpr int kGLModulate = 0x2100;

SbColor ToSbColor(const C3DColour& c) {
    return SbColor(c.r, c.g, c.b);
}

// Truncation toward zero of a value that may come from a damaged file: NaN gives 0 and
// values beyond the 32-bit range are clamped rather than left undefined.
int32_t TruncateToInt(float v) {
    // Only NaN differs from itself.
    if (!(v == v))
        return 0;
    // As a float this limit is 2147483648; the next float below it is 2147483520, which still
    // fits, so each value that reaches the cast can be converted.
    if (v >= 2147483647.0f)
        return INT32_MAX;
    if (v <= -2147483648.0f)
        return INT32_MIN;
    return int32_t(v);
}

// The texture node takes 3 bytes per pixel, bottom row first, red first.
std::vector<unsigned char> TexturePixels(const C3DBitmap& bitmap) {
    const CPicture& src = bitmap.Picture();
    std::vector<unsigned char> out(size_t(src.width) * size_t(src.height) * 3);
    const int step = src.BytesPerPixel();
    for (int y = 0; y < src.height; ++y) {
        // Output row 0 is the picture's lowest row: with a height of 4, y = 0 reads row 3 from the
        // top. RowFromTop hides which way up the source is stored.
        const uint8_t* row = src.RowFromTop(src.height - 1 - y);
        unsigned char* dst = out.data() + size_t(y) * size_t(src.width) * 3;
        for (int x = 0; x < src.width; ++x, row += step, dst += 3) {
            // A single byte is taken as a grey level and repeated in all three channels.
            if (step == 1) {
                dst[0] = dst[1] = dst[2] = row[0];
            } else if (src.order == EPixelOrder::kRGB) {
                dst[0] = row[0], dst[1] = row[1], dst[2] = row[2];
            } else {
                // Pixels in another order are read blue first. The source advances by its own
                // pixel size, so a fourth byte, if there is one, is skipped.
                dst[0] = row[2], dst[1] = row[1], dst[2] = row[0];
            }
        }
    }
    return out;
}

// The picture's own bytes when they are already in the node's layout (a texture bitmap
// is), else a converted copy in `converted`.
const unsigned char* TexturePixelsOf(const C3DBitmap& bitmap, std::vector<unsigned char>& converted) {
    const CPicture& src = bitmap.Picture();
    // The rows must also be free of padding: a picture 5 pixels wide needs exactly 15 bytes per
    // line, and one with 16 is converted. The pointer returned here belongs to the bitmap and the
    // one further down to `converted`, so both must outlive its use.
    if (src.bitsPerPixel == 24 && src.order == EPixelOrder::kRGB && src.rows == ERowOrder::kBottomUp &&
        src.bytesPerLine == src.width * 3 && !src.pixels.empty())
        return src.pixels.data();
    converted = TexturePixels(bitmap);
    return converted.data();
}
}  // namespace

ORVIA_IMPLEMENT_SERIAL(C3DSceneObject, C3DBase, 1)

C3DSceneObject::C3DSceneObject() : m_texture(std::make_unique<C3DTexture>()) {}

// The node pointers and the saved render state are left out, so the copy starts with null nodes
// and default saved values. It gets a C3DTexture of its own, which keeps a later change of quality
// or image flag on one object's texture object from being made on the other's.
C3DSceneObject::C3DSceneObject(const C3DSceneObject& other)
    : C3DBase(other),
      m_complexity(other.m_complexity),
      m_textureOn(other.m_textureOn),
      m_material(other.m_material),
      m_drawStyle(other.m_drawStyle),
      m_pickStyle(other.m_pickStyle),
      m_texture(std::make_unique<C3DTexture>(*other.m_texture)),
      m_transparencyPercent(other.m_transparencyPercent),
      m_shininessPercent(other.m_shininessPercent),
      m_modelScale(other.m_modelScale) {}

C3DSceneObject& C3DSceneObject::operator=(const C3DSceneObject& other) {
    if (this == &other)
        return *this;
    C3DBase::operator=(other);
    m_complexity = other.m_complexity;
    m_transparencyPercent = other.m_transparencyPercent;
    m_drawStyle = other.m_drawStyle;
    m_material = other.m_material;
    m_textureOn = other.m_textureOn;
    m_savedComplexity = other.m_savedComplexity;
    m_savedTransparency = other.m_savedTransparency;
    m_savedTextureOn = other.m_savedTextureOn;
    m_savedTextureQuality = other.m_savedTextureQuality;
    m_savedDrawStyle = other.m_savedDrawStyle;
    m_shininessPercent = other.m_shininessPercent;
    *m_texture = *other.m_texture;
    // This object keeps its own nodes; only values were taken over, and they reach the graph here.
    // Nothing happens if it is not built.
    UpdateNodes();
    return *this;
}

C3DSceneObject::~C3DSceneObject() = default;

void C3DSceneObject::Serialize(CArchive& ar) {
    C3DBase::Serialize(ar);
    // An image that is not shown is not stored.
    if (m_texture->HasImage() && m_textureOn == 0)
        m_texture->ClearImage();
    m_material.Serialize(ar);
    m_texture->Serialize(ar);
    SerializeValue(ar, m_complexity);
    if (ar.IsStoring()) {
        ar << m_textureOn << m_drawStyle;
    } else {
        // The reading order must match the storing order above. With m_version 10 or 11 the
        // texture flag is read but the draw style is not, and a member that is not read keeps the
        // value it had.
        if (m_version > 9)
            ar >> m_textureOn;
        if (m_version > 11)
            ar >> m_drawStyle;
        // The percentage is not stored, so it is derived from the material: a shininess of 0.5
        // gives 50.
        m_shininessPercent = TruncateToInt(m_material.shininess * 100);
    }
}

std::unique_ptr<C3DBase> C3DSceneObject::Clone() const {
    return std::make_unique<C3DSceneObject>(*this);
}

// Only the root is held by a counted reference. The other pointers are plain and stay valid
// because the root holds those nodes as its children.
void C3DSceneObject::BuildNodes() {
    m_root.Reset(new SoSeparator);
    m_textureTransform = new SoTexture2Transform;
    m_textureNode = new SoTexture2;
    m_complexityNode = new SoComplexity;
    m_drawStyleNode = new SoDrawStyle;
    m_pickStyleNode = new SoPickStyle;
    m_transformNode = new SoTransform;
    m_materialNode = new SoMaterial;
    m_shapeHints = new SoShapeHints;

    // A known vertex order together with a solid shape lets Inventor skip back faces, so shapes
    // must list their vertices counterclockwise seen from outside. The unknown face type keeps it
    // from assuming that faces are convex.
    m_shapeHints->vertexOrdering = SoShapeHints::COUNTERCLOCKWISE;
    m_shapeHints->shapeType = SoShapeHints::SOLID;
    m_shapeHints->faceType = SoShapeHints::UNKNOWN_FACE_TYPE;
    m_pickStyleNode->style = SoPickStyle::BOUNDING_BOX;

    SoSeparator* root = m_root.Get();
    // A property node affects only what comes after it under the separator, so shapes have to be
    // appended after these nodes.
    root->addChild(m_pickStyleNode);
    root->addChild(m_complexityNode);
    root->addChild(m_shapeHints);
    root->addChild(m_drawStyleNode);
    root->addChild(m_textureTransform);
    root->addChild(m_textureNode);
    root->addChild(m_transformNode);
    root->addChild(m_materialNode);
    m_built = 1;
}

void C3DSceneObject::WriteMaterialNode() {
    if (!m_materialNode)
        return;
    m_materialNode->transparency = m_material.transparency;
    m_materialNode->shininess = m_material.shininess;
    m_materialNode->diffuseColor = ToSbColor(m_material.diffuse);
    m_materialNode->ambientColor = ToSbColor(m_material.ambient);
    m_materialNode->specularColor = ToSbColor(m_material.specular);
    m_materialNode->emissiveColor = ToSbColor(m_material.emissive);
}

void C3DSceneObject::UpdateNodes() {
    if (!m_built)
        return;
    // A style outside the enumeration stays in the member, but the node keeps its last valid one.
    if (m_drawStyle >= kDrawFilled && m_drawStyle <= kDrawInvisible)
        m_drawStyleNode->style = m_drawStyle;
    if (m_pickStyle >= kPickShape && m_pickStyle <= kPickUnpickable)
        m_pickStyleNode->style = m_pickStyle;
    m_transformNode->translation = m_transform.translation.ToSb();
    m_transformNode->scaleFactor = m_transform.scale.ToSb();
    m_transformNode->rotation = m_transform.rotation.ToSb();
    m_transformNode->center = m_transform.centre.ToSb();
    WriteMaterialNode();
    // SetComplexity is virtual, so a derived class's version also runs on each update.
    SetComplexity(m_complexity);
    ApplyTexture(m_textureOn);
}

SoNode* C3DSceneObject::GetRootNode() const {
    return m_root.Get();
}

void C3DSceneObject::MoveBy(const C3DVec& d) {
    SetTranslation(m_transform.translation + d);
}

void C3DSceneObject::RotateBy(const C3DRotation& r) {
    // Inventor's product applies the left rotation first, so the new turn comes after the existing
    // one and goes about the surrounding axes, not the object's already turned ones.
    SetRotation(C3DRotation(m_transform.rotation.ToSb() * r.ToSb()));
}

void C3DSceneObject::ScaleBy(const C3DVec& d) {
    SetScale(m_transform.scale + d);
}

// There is one set of saved values, so a second save replaces the first. Saving again during draft
// mode would make the draft look the one that is restored.
void C3DSceneObject::SaveRenderState() {
    m_savedComplexity = m_complexity;
    m_savedTransparency = m_material.transparency;
    m_savedTextureOn = m_textureOn;
    m_savedTextureQuality = m_texture->GetQuality();
    m_savedDrawStyle = m_drawStyle;
}

void C3DSceneObject::RestoreRenderState() {
    SetComplexity(m_savedComplexity);
    SetTransparency(m_savedTransparency);
    m_textureOn = m_savedTextureOn;
    SetDrawStyle(m_savedDrawStyle);
    if (m_texture->HasImage()) {
        m_texture->SetChanged(true);
        m_texture->SetQuality(m_savedTextureQuality);
    }
    // Draft mode emptied the texture node, so this puts the picture back. UpdateNodes applies the
    // texture once more, but finds a loaded picture's pixels already in place and leaves them.
    ApplyTexture(m_textureOn);
    UpdateNodes();
}

// Switches to opaque, untextured lines at half complexity. These replace the live values and
// nothing is saved here, so SaveRenderState must come first.
void C3DSceneObject::EnterDraftMode() {
    SetComplexity(kDraftComplexity);
    SetTransparency(0);
    m_textureOn = 0;
    SetDrawStyle(kDrawLines);
    ApplyTexture(0);
    m_changed = 1;
}

void C3DSceneObject::CentreOnBoundingBox() {
    C3DBox box;
    GetBoundingBox(box);
    const C3DVec c = box.Centre();
    // The box centre becomes the pivot for rotation and scaling, and then only y is shifted. For
    // an unrotated, unscaled object with translation y = 1 and a box from 2 to 6, the centre is 4,
    // y becomes -3 and the box then spans -2 to 2.
    SetCenter(c);
    C3DVec t = m_transform.translation;
    t.y -= c.y;
    SetTranslation(t);
}

bool C3DSceneObject::OwnsNode(const SoNode* node) const {
    // Only the root matches, not the nodes below it. The null test keeps an unbuilt object, whose
    // root is null, from claiming a null node.
    return node && node == m_root.Get();
}

void C3DSceneObject::SetTranslation(const C3DVec& t) {
    m_transform.translation = t;
    if (m_transformNode)
        m_transformNode->translation = t.ToSb();
}

void C3DSceneObject::SetScale(const C3DVec& s) {
    m_transform.scale = s;
    if (m_transformNode)
        m_transformNode->scaleFactor = s.ToSb();
}

void C3DSceneObject::SetCenter(const C3DVec& c) {
    m_transform.centre = c;
    if (m_transformNode)
        m_transformNode->center = c.ToSb();
}

void C3DSceneObject::SetRotation(const C3DRotation& r) {
    m_transform.rotation = r;
    if (m_transformNode)
        m_transformNode->rotation = r.ToSb();
}

void C3DSceneObject::SetTransform(const C3DTransform& t) {
    // The whole record is taken first; the setters then carry its four parts into the nodes.
    m_transform = t;
    SetTranslation(t.translation);
    SetRotation(t.rotation);
    SetCenter(t.centre);
    SetScale(t.scale);
}

void C3DSceneObject::SetDrawStyle(int style) {
    m_drawStyle = style;
    if (m_drawStyleNode && style >= kDrawFilled && style <= kDrawInvisible)
        m_drawStyleNode->style = style;
}

void C3DSceneObject::SetPickStyle(int style) {
    m_pickStyle = style;
    if (m_pickStyleNode && style >= kPickShape && style <= kPickUnpickable)
        m_pickStyleNode->style = style;
}

void C3DSceneObject::SetComplexity(int percent) {
    m_complexity = percent;
    // The node takes a fraction: 50 percent becomes 0.5.
    if (m_complexityNode)
        m_complexityNode->value = percent * 0.01f;
}

void C3DSceneObject::SetTransparency(float t) {
    m_material.transparency = t;
    m_transparencyPercent = TruncateToInt(t);
    if (m_materialNode)
        m_materialNode->transparency = t;
}

void C3DSceneObject::SetShininess(int percent) {
    const float s = percent * 0.01f;
    m_material.shininess = s;
    // The highlight colour follows the shininess as a grey: 50 gives 0.5 in each channel. This
    // replaces any specular colour set earlier through SetMaterial.
    m_material.specular = C3DColour(s, s, s);
    if (m_materialNode) {
        m_materialNode->shininess = s;
        m_materialNode->specularColor = SbColor(s, s, s);
    }
    m_shininessPercent = percent;
}

void C3DSceneObject::SetDiffuseColour(const C3DColour& c) {
    m_material.diffuse = c;
    if (m_materialNode)
        m_materialNode->diffuseColor = ToSbColor(c);
}

void C3DSceneObject::SetMaterial(const C3DMaterial& m) {
    m_material = m;
    WriteMaterialNode();
}

void C3DSceneObject::SetTexture(std::unique_ptr<C3DTexture> texture, int on) {
    // A null texture is replaced by an empty one, because m_texture is dereferenced without a
    // check throughout the class.
    m_texture = texture ? std::move(texture) : std::make_unique<C3DTexture>();
    ApplyTexture(on);
}

void C3DSceneObject::ApplyTexture(int on) {
    if (m_textureNode) {
        if (on && m_texture->HasImage()) {
            m_textureTransform->scaleFactor.setValue(m_texture->GetScaleS(), m_texture->GetScaleT());
            const C3DBitmap& bitmap = m_texture->GetBitmap();
            const SbVec2s size(short(bitmap.Width()), short(bitmap.Height()));
            if (bitmap.IsLoaded()) {
                // Setting the same pixels again would make the graphics system upload the
                // texture and build its mipmaps anew (milliseconds for each 512 x 512
                // picture on every final render), so an unchanged image is left in place.
                std::vector<unsigned char> converted;
                const unsigned char* pixels = TexturePixelsOf(bitmap, converted);
                SbVec2s current;
                int components = 0;
                const unsigned char* shown = m_textureNode->image.getValue(current, components);
                // Size and component count are compared before the bytes, so memcmp only runs on
                // two buffers of equal length.
                if (current != size || components != 3 || !shown ||
                    std::memcmp(shown, pixels, size_t(bitmap.Width()) * size_t(bitmap.Height()) * 3) != 0)
                    m_textureNode->image.setValue(size, 3, pixels);
            } else {
                m_textureNode->image.setValue(size, 3, nullptr);
            }
            // Modulating multiplies the picture by the lit material colour, so shading and the
            // diffuse colour still show through it.
            m_textureNode->model = kGLModulate;
            // In Inventor the texture quality is a field of the complexity node, which stands
            // before the texture node in the subtree.
            m_complexityNode->textureQuality = m_texture->GetQuality() * 0.01f;
        } else {
            m_textureNode->filename.setValue("");
            m_textureNode->image.setValue(SbVec2s(0, 0), 0, nullptr);
        }
    }
    // The request is recorded even without an image or nodes, so UpdateNodes can carry it out
    // after the object is built.
    m_textureOn = on;
}

void C3DSceneObject::GetBoundingBox(C3DBox& out) const {
    // Before the nodes exist `out` is left untouched, so the caller's own initial box remains.
    if (!m_root)
        return;
    SoGetBoundingBoxAction action{SbViewportRegion()};
    action.apply(m_root.Get());
    const SbBox3f box = action.getBoundingBox();
    // An empty Inventor box has its minimum above its maximum; passing those corners on would give
    // meaningless centres and extents.
    if (box.isEmpty()) {
        out = C3DBox(C3DVec(), C3DVec());
        return;
    }
    out = C3DBox(C3DVec(box.getMin()), C3DVec(box.getMax()));
}

void C3DSceneObject::FitToSize(const C3DBox& target) {
    C3DBox current;
    GetBoundingBox(current);
    auto extent = [](float lo, float hi) {
        const float e = hi - lo;
        // An extent below 0.0001, or a negative one, counts as 0.05, which avoids dividing by zero
        // for flat shapes: thickness 0 fitted to 10 gives a factor of 200.
        return e < kMinExtent ? kFlatExtent : e;
    };
    C3DVec s = m_transform.scale;
    // Each axis is scaled on its own, so proportions may change: a width of 4 fitted to 10
    // multiplies the x scale by 2.5. The box already includes the current scale, hence the
    // multiplication. Box axes and scale axes coincide only while the object is not rotated.
    s.x *= extent(target.min.x, target.max.x) / extent(current.min.x, current.max.x);
    s.y *= extent(target.min.y, target.max.y) / extent(current.min.y, current.max.y);
    s.z *= extent(target.min.z, target.max.z) / extent(current.min.z, current.max.z);
    SetScale(s);
}
