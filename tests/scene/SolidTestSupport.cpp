/*
 * Supplies the solid tests with archive bytes, a standard set of base values and an offscreen
 * picture. ApplyDistinctBase and AppendDistinctBaseRecord hold the same numbers twice, once as
 * setter calls and once as a record written by hand, so a change to one needs the same change in
 * the other. RenderObject builds a small scene around an object, renders it and reduces the pixels
 * to a few statistics.
 */
#include "tests/scene/SolidTestSupport.h"

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "scene/CNodeRef.h"
#include "picture/CPicture.h"
#include "picture/PictureWriter.h"

std::vector<uint8_t> StoreTagged(const CObject& object) {
    std::vector<uint8_t> bytes;
    // A new archive for each call, so the object's class is always introduced by a full tag. The
    // vector is returned while the archive is still in scope, which relies on WriteObject having
    // put everything into it.
    CArchive ar(CArchive::kStore, bytes);
    ar.WriteObject(&object);
    return bytes;
}

std::vector<uint8_t> NewClassTag(const std::string& className) {
    CBytes tag;
    // Each number has its low byte first, and the length's high byte is fixed at 0, so names must
    // stay below 256 characters. "C3DCube" gives FF FF 01 00 07 00 and then its seven letters.
    tag.Raw({0xFF, 0xFF, 0x01, 0x00, uint8_t(className.size()), 0x00});
    for (char c : className)
        tag.Raw({uint8_t(c)});
    return tag.Get();
}

namespace {
C3DMaterial DistinctMaterial() {
    C3DMaterial m;
    m.ambient = C3DColour(0.1f, 0.2f, 0.3f);
    m.emissive = C3DColour(0.01f, 0.02f, 0.03f);
    m.diffuse = C3DColour(0.9f, 0.5f, 0.25f);
    m.specular = C3DColour(0.4f, 0.4f, 0.4f);
    m.shininess = 0.4f;
    m.transparency = 0.125f;
    return m;
}
}  // namespace

// The selected and detached flags and the texture switch are not set here; the record below
// expects 0 for them.
void ApplyDistinctBase(C3DSceneObject& object) {
    C3DTransform t;
    t.translation = C3DVec(1.5f, -2.0f, 3.25f);
    t.scale = C3DVec(2.0f, 0.5f, 4.0f);
    t.rotation = C3DRotation(C3DVec(0, 1, 0), 0.75f);
    t.centre = C3DVec(0.25f, 0.5f, -0.75f);
    object.SetTransform(t);
    object.SetColour(C3DColour(0.2f, 0.4f, 0.6f));  // also sets changed
    object.SetName("Shape 7");
    object.SetMaterial(DistinctMaterial());
    object.SetComplexity(60);
    object.SetDrawStyle(kDrawLines);
    object.GetTexture().SetScale(3.0f, 2.0f);
    object.GetTexture().SetQuality(80);
}

// The field order is the file format. The rotation is stored angle first, although C3DRotation
// takes the axis first.
void AppendDistinctBaseRecord(CBytes& b) {
    b.I(12);                                      // version
    b.V(1.5f, -2.0f, 3.25f).V(2.0f, 0.5f, 4.0f);  // translation, scale
    b.F(0.75f).V(0, 1, 0);                        // rotation: angle, axis
    b.V(0.25f, 0.5f, -0.75f);                     // centre
    b.V(0.2f, 0.4f, 0.6f);                        // colour
    b.I(1).I(0).I(0);                             // changed, selected, detached
    b.S("Shape 7");
    b.V(0.1f, 0.2f, 0.3f).V(0.01f, 0.02f, 0.03f);  // ambient, emissive
    b.V(0.9f, 0.5f, 0.25f).V(0.4f, 0.4f, 0.4f);    // diffuse, specular
    b.F(0.4f).F(0.125f);                           // shininess, transparency
    b.F(3.0f).F(2.0f).I(80).I(0);                  // texture: scales, quality, no image
    b.I(60).I(0).I(kDrawLines);                    // complexity, texture on, draw style
}

void ExpectSameBaseRecord(const C3DSceneObject& a, const C3DSceneObject& b) {
    EXPECT_EQ(a.GetType(), b.GetType());
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.GetTransform(), b.GetTransform());
    EXPECT_EQ(a.GetColour(), b.GetColour());
    EXPECT_EQ(a.IsChanged(), b.IsChanged());
    EXPECT_EQ(a.GetMaterial(), b.GetMaterial());
    EXPECT_EQ(a.GetComplexity(), b.GetComplexity());
    EXPECT_EQ(a.GetTextureOn(), b.GetTextureOn());
    EXPECT_EQ(a.GetDrawStyle(), b.GetDrawStyle());
    EXPECT_EQ(a.GetTexture().GetScaleS(), b.GetTexture().GetScaleS());
    EXPECT_EQ(a.GetTexture().GetScaleT(), b.GetTexture().GetScaleT());
    EXPECT_EQ(a.GetTexture().GetQuality(), b.GetTexture().GetQuality());
}

namespace {
constexpr int kPictureSide = 128;

// Hands the offscreen pixels (bottom row first) to the picture layer as a PNG.
void WritePng(const std::string& path, const unsigned char* px, int comps, int w, int h) {
    CPicture picture;
    picture.Allocate(w, h, 24);
    // These two describe how the pixels are already laid out, so the copy below needs no swapping
    // of channels or rows.
    picture.order = EPixelOrder::kRGB;
    picture.rows = ERowOrder::kBottomUp;
    // Takes three channels and drops a fourth if there is one. With four channels and a width of
    // 128, pixel (2, 1) is read from offset (128 + 2) * 4 = 520 and goes to offset 6 of row 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::copy_n(px + (y * w + x) * comps, 3, picture.Row(y) + x * 3);
    EXPECT_TRUE(PictureWriter::Save(path, EPictureFormat::kPng, picture, 24, PictureWriter::kDefaultDpi)) << path;
}
}  // namespace

CRenderStats RenderObject(SoNode* objectRoot, const std::string& name) {
    // Inventor nodes start with a reference count of zero, and the actions below reference and
    // release the root, so it is held here. The caller needs its own reference to objectRoot if
    // the object is to outlive this call.
    CNodeRef<SoSeparator> root(new SoSeparator);
    auto* camera = new SoPerspectiveCamera;
    // Camera and light go in before the object, since they affect only what is traversed after
    // them.
    root->addChild(camera);
    auto* light = new SoDirectionalLight;
    light->direction.setValue(-0.4f, -0.5f, -1.0f);
    root->addChild(light);
    root->addChild(objectRoot);
    const SbViewportRegion viewport(kPictureSide, kPictureSide);
    // Must follow the last addChild, because it fits the camera to the bounding box of what the
    // root holds.
    camera->viewAll(root.Get(), viewport);

    CRenderStats stats;
    SoOffscreenRenderer renderer(viewport);
    renderer.setBackgroundColor(SbColor(0, 0, 0));
    // On failure the width stays 0. Callers must check that before CoveredFraction, which divides
    // by the picture's area.
    if (!renderer.render(root.Get()))
        return stats;
    // The buffer belongs to the renderer and is valid only while it lives.
    const unsigned char* px = renderer.getBuffer();
    const int comps = renderer.getComponents() == SoOffscreenRenderer::RGB_TRANSPARENCY ? 4 : 3;
    stats.width = stats.height = kPictureSide;
    for (int i = 0; i < kPictureSide * kPictureSide; ++i) {
        const unsigned char* p = px + i * comps;
        // The strongest channel counts as brightness: (200, 40, 0) gives 200. An object pixel that
        // comes out fully black cannot be told from the background and is not counted.
        const int level = std::max({p[0], p[1], p[2]});
        if (level == 0)
            continue;
        ++stats.covered;
        stats.brightest = std::max(stats.brightest, level);
        stats.darkest = std::min(stats.darkest, level);
        stats.red += p[0];
        stats.green += p[1];
        stats.blue += p[2];
    }
    // The sums become means here. With nothing covered they stay 0, and darkest keeps its starting
    // 255.
    if (stats.covered > 0) {
        stats.red /= stats.covered;
        stats.green /= stats.covered;
        stats.blue /= stats.covered;
    }
    if (const char* folder = std::getenv("ORVIA_TEST_PICTURES"))
        WritePng(std::string(folder) + "/" + name + ".png", px, comps, kPictureSide, kPictureSide);
    return stats;
}
