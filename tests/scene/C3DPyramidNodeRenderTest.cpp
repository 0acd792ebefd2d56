#include <gtest/gtest.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTextureCoordinateCylinder.h>
#include <Inventor/nodes/SoTextureCoordinatePlane.h>
#include <Inventor/nodes/SoTranslation.h>
#include <Inventor/system/gl.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "scene/C3DPyramidNode.h"
#include "scene/SceneLibrary.h"

namespace {

constexpr int kSize = 64;
using Rgb = std::array<int, 3>;

const SbColor kBackground(0, 0, 1);
const SbColor kRed(1, 0, 0);
const SbColor kGreen(0, 1, 0);

enum class View { kFront, kBelow };

std::string ToString(const Rgb& c) {
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) + ")";
}

bool Near(const Rgb& actual, const SbColor& expected, int tolerance = 2) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - static_cast<int>(std::lround(expected[i] * 255))) > tolerance)
            return false;
    return true;
}

// What the node leaves in GL's current texture coordinate and normal shows what it sent:
// callbacks plant a marker before the node and read it back after.
struct GLCurrent {
    std::array<float, 4> texCoord{};
    std::array<float, 3> normal{};
};

constexpr float kMarker = -7.0f;

void PlantMarker(void*, SoAction* action) {
    if (!action->isOfType(SoGLRenderAction::getClassTypeId()))
        return;
    glTexCoord4f(kMarker, kMarker, kMarker, kMarker);
    glNormal3f(kMarker, kMarker, kMarker);
}

void ReadCurrent(void* data, SoAction* action) {
    if (!action->isOfType(SoGLRenderAction::getClassTypeId()))
        return;
    auto* current = static_cast<GLCurrent*>(data);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, current->texCoord.data());
    glGetFloatv(GL_CURRENT_NORMAL, current->normal.data());
}

// A scene of its own per test: orthographic camera, a head-on light, then whatever state
// the test adds, then the pyramid.
class PyramidRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitSceneLibrary());
        Reset();
    }
    void TearDown() override { m_root->unref(); }

    // Starts again from the bare scene.
    void Reset() {
        if (m_root)
            m_root->unref();
        m_root = new SoSeparator;
        m_root->ref();
        m_camera = new SoOrthographicCamera;
        m_camera->height = 14;
        m_camera->nearDistance = 1;
        m_camera->farDistance = 60;
        m_root->addChild(m_camera);
        auto* light = new SoDirectionalLight;
        light->direction.setValue(0, 0, -1);
        m_root->addChild(light);
        m_node = new C3DPyramidNode;
        m_root->addChild(m_node);
        Look(View::kFront);
    }

    void Add(SoNode* node) { m_root->insertChild(node, m_root->findChild(m_node)); }

    void Look(View view) {
        if (view == View::kFront) {
            m_camera->position.setValue(0, 0, 20);
            m_camera->pointAt(SbVec3f(0, 0, 0), SbVec3f(0, 1, 0));
        } else {
            m_camera->position.setValue(0, -20, 0);
            m_camera->pointAt(SbVec3f(0, 0, 0), SbVec3f(0, 0, 1));  // keeps +x to the right
        }
    }

    SoMaterial* AddMaterials(std::vector<SbColor> diffuse) {
        auto* material = new SoMaterial;
        material->diffuseColor.setValues(0, static_cast<int>(diffuse.size()), diffuse.data());
        material->ambientColor.setValue(0, 0, 0);
        Add(material);
        return material;
    }

    void AddBaseColourLighting() {
        auto* model = new SoLightModel;
        model->model = SoLightModel::BASE_COLOR;
        Add(model);
    }

    // A one-row RGB texture.
    void AddTexture(std::vector<unsigned char> texels) {
        auto* texture = new SoTexture2;
        texture->image.setValue(SbVec2s(static_cast<short>(texels.size() / 3), 1), 3, texels.data());
        Add(texture);
    }

    SoMaterialBinding* AddBinding(SoMaterialBinding::Binding value) {
        auto* binding = new SoMaterialBinding;
        binding->value = value;
        Add(binding);
        return binding;
    }

    // Renders and returns the pixel at (x, y), counted from the bottom left.
    Rgb Render(int x = kSize / 2, int y = kSize / 2) {
        SoOffscreenRenderer renderer{SbViewportRegion(kSize, kSize)};
        renderer.setBackgroundColor(kBackground);
        EXPECT_TRUE(renderer.render(m_root));
        const unsigned char* px = renderer.getBuffer();
        const int comps = renderer.getComponents() == SoOffscreenRenderer::RGB_TRANSPARENCY ? 4 : 3;
        const unsigned char* p = px + (y * kSize + x) * comps;
        return {p[0], p[1], p[2]};
    }

    // Renders with markers planted in GL's current texture coordinate and normal just before
    // the node, and returns what is current just after it.
    GLCurrent RenderAndReadCurrent();

    SoSeparator* m_root = nullptr;
    SoOrthographicCamera* m_camera = nullptr;
    C3DPyramidNode* m_node = nullptr;
};

// Lit head-on, the front face shows the diffuse red times the z part of its true normal,
// whatever the proportions: (0, 1, 2) / sqrt 5 for the default, (0, 1, 3) / sqrt 10 for 10 x 4 x 6,
// (0, 3, 2) / sqrt 13 for 2 x 6 x 2.
TEST_F(PyramidRenderTest, FrontFaceIsLitByItsTrueNormal) {
    AddMaterials({kRed});
    const struct {
        float width, depth, height, normalZ;
    } cases[] = {{2, 2, 2, 0.8944272f}, {10, 4, 6, 0.9486833f}, {2, 6, 2, 0.5547002f}};
    for (const auto& c : cases) {
        m_node->baseWidth = c.width;
        m_node->baseDepth = c.depth;
        m_node->height = c.height;
        const Rgb centre = Render();
        EXPECT_TRUE(Near(centre, SbColor(c.normalZ, 0, 0), 3))
            << ToString(centre) << " for " << c.width << "x" << c.depth << "x" << c.height;
    }
    // Beside the shape the background stays.
    EXPECT_TRUE(Near(Render(1, kSize / 2), kBackground));
}

// Seen from below the base is in front; seen from the front a side is.
TEST_F(PyramidRenderTest, BaseShowsSecondMaterialWhenBoundPerPart) {
    AddBaseColourLighting();
    SoMaterial* material = AddMaterials({kRed, kGreen});
    SoMaterialBinding* binding = AddBinding(SoMaterialBinding::OVERALL);
    constexpr unsigned kAll = C3DPyramidNode::ALL, kBase = C3DPyramidNode::BASE;
    using B = SoMaterialBinding;
    const struct {
        const char* name;
        unsigned parts;
        B::Binding binding;
        View view;
        int materials;
        SbColor expected;
    } cases[] = {
        {"all, per part, below", kAll, B::PER_PART, View::kBelow, 2, kGreen},
        {"all, per part indexed, below", kAll, B::PER_PART_INDEXED, View::kBelow, 2, kGreen},
        {"all, overall, below", kAll, B::OVERALL, View::kBelow, 2, kRed},
        {"all, per part, front", kAll, B::PER_PART, View::kFront, 2, kRed},
        {"base, per part, below", kBase, B::PER_PART, View::kBelow, 2, kGreen},
        // A single material serves the base too, not whatever lies past it.
        {"one material, per part, below", kAll, B::PER_PART, View::kBelow, 1, kRed},
        {"nothing, front", 0, B::OVERALL, View::kFront, 2, kBackground},
        {"base only, front", kBase, B::OVERALL, View::kFront, 2, kBackground},
    };
    for (const auto& c : cases) {
        m_node->parts = c.parts;
        binding->value = c.binding;
        material->diffuseColor.setNum(c.materials);
        Look(c.view);
        const Rgb centre = Render();
        EXPECT_TRUE(Near(centre, c.expected)) << c.name << ": " << ToString(centre);
    }
}

// After the base was drawn in the second material, the next shape with overall binding must
// still get the first one.
TEST_F(PyramidRenderTest, NextShapeDoesNotInheritTheBaseColour) {
    AddBaseColourLighting();
    AddMaterials({kRed, kGreen});
    AddBinding(SoMaterialBinding::PER_PART);
    m_node->parts = C3DPyramidNode::BASE;
    Look(View::kBelow);
    auto* translation = new SoTranslation;
    translation->translation.setValue(4.5f, 0, 0);
    m_root->addChild(translation);
    auto* overall = new SoMaterialBinding;
    overall->value = SoMaterialBinding::OVERALL;
    m_root->addChild(overall);
    auto* cube = new SoCube;
    cube->width = 2;
    m_root->addChild(cube);

    const int cubeX = kSize / 2 + static_cast<int>(4.5f / 14 * kSize);
    const Rgb base = Render();
    const Rgb next = Render(cubeX, kSize / 2);
    EXPECT_TRUE(Near(base, kGreen)) << ToString(base);
    EXPECT_TRUE(Near(next, kRed)) << ToString(next);
}

// A 4 x 1 texture: red, green, blue, white. The front face takes the second quarter of the
// wrap, so its middle is green; a coordinate function that maps everything to s = t = 0
// takes over and leaves no green.
TEST_F(PyramidRenderTest, TextureWrapsOrFollowsTheCoordinateFunction) {
    AddBaseColourLighting();
    AddMaterials({SbColor(1, 1, 1)});
    AddTexture({255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    const Rgb wrapped = Render();
    EXPECT_TRUE(Near(wrapped, kGreen, 20)) << ToString(wrapped);

    auto* plane = new SoTextureCoordinatePlane;
    plane->directionS = SbVec3f(0, 0, 0);
    plane->directionT = SbVec3f(0, 0, 0);
    Add(plane);
    const Rgb generated = Render();
    EXPECT_GT(generated[0], 200) << ToString(generated);
    EXPECT_LT(generated[1], 160) << ToString(generated);
}

GLCurrent PyramidRenderTest::RenderAndReadCurrent() {
    GLCurrent current;
    auto* plant = new SoCallback;
    plant->setCallback(PlantMarker);
    Add(plant);
    auto* read = new SoCallback;
    read->setCallback(ReadCurrent, &current);
    m_root->addChild(read);
    Render();
    return current;
}

TEST_F(PyramidRenderTest, SendsTextureCoordinatesAndNormalsOnlyWhenTheStateAsksForThem) {
    const struct {
        const char* name;
        bool texture, baseColour, function;
        bool sendsTexCoords, sendsNormals;
    } cases[] = {
        {"plain", false, false, false, false, true},
        {"textured", true, false, false, true, true},
        {"textured, base colour", true, true, false, true, false},
        {"base colour", false, true, false, false, false},
        {"textured, coordinate function that GL generates", true, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        if (c.baseColour)
            AddBaseColourLighting();
        if (c.texture)
            AddTexture({255, 255, 255});
        if (c.function)
            Add(new SoTextureCoordinatePlane);
        const GLCurrent current = RenderAndReadCurrent();
        // The last vertex drawn is the base corner (-1, -1, 1) with coordinate (0, 1).
        if (c.sendsTexCoords) {
            EXPECT_EQ(current.texCoord[0], 0.0f);
            EXPECT_EQ(current.texCoord[1], 1.0f);
        } else {
            EXPECT_EQ(current.texCoord[0], kMarker);
        }
        if (c.sendsNormals) {
            EXPECT_EQ(current.normal[1], -1.0f);
        } else {
            EXPECT_EQ(current.normal[1], kMarker);
        }
    }
}

// Some coordinate functions are evaluated by the library per vertex rather than by GL: the
// node must send their values, the same ones picking and callbacks see.
void FindBaseCorner(void* data, SoCallbackAction*, const SoPrimitiveVertex* a, const SoPrimitiveVertex* b,
                    const SoPrimitiveVertex* c) {
    for (const SoPrimitiveVertex* v : {a, b, c})
        if (v->getPoint() == SbVec3f(-1, -1, 1) && v->getNormal() == SbVec3f(0, -1, 0))
            *static_cast<SbVec4f*>(data) = v->getTextureCoords();
}

TEST_F(PyramidRenderTest, SendsValuesOfACoordinateFunctionThatGLCannotGenerate) {
    AddTexture({255, 255, 255});
    Add(new SoTextureCoordinateCylinder);
    const GLCurrent current = RenderAndReadCurrent();

    SbVec4f expected(kMarker, kMarker, kMarker, kMarker);
    SoCallbackAction action(SbViewportRegion(kSize, kSize));
    action.addTriangleCallback(C3DPyramidNode::getClassTypeId(), FindBaseCorner, &expected);
    action.apply(m_root);
    ASSERT_NE(expected[0], kMarker);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(current.texCoord[i], expected[i]) << i;
}

}  // namespace
