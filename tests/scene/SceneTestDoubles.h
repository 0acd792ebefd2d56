#pragma once
// Test doubles for the scene and its renderer: a box that reports the text type code, a
// spotlight handle with one small box per light, and a render area that records what the
// renderer asks of it.

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoSelection.h>
#include <Inventor/nodes/SoSeparator.h>

#include <memory>
#include <vector>

#include "tests/scene/TestShapes.h"
#include "scene/C3DSpotLight.h"
#include "scene/IRenderArea.h"
#include "scene/ISpotlightHandle.h"

// A box that the scene treats as text (type 7): its depth is its own setting.
class CTestTextBox : public CTestBoxObject {
public:
    CTestTextBox(float w, float h, float d) : CTestBoxObject(w, h, d) { m_type = kTypeText; }
};

// One box per light, side by side along x at z = 0 under the handle's root.
class CTestSpotlightHandle : public C3DSceneObject, public ISpotlightHandle {
public:
    C3DSceneObject& Object() override { return *this; }
    bool IsActive() const override { return m_active; }
    void SetActive(bool active) override { m_active = active; }
    void RefreshFromLights() override { ++refreshes; }
    void AddLight(C3DSpotLight* light) override {
        lights.push_back(light);
        m_cones.push_back(std::make_unique<CTestBoxObject>(1, 1, 1));
    }
    void SetBounds(const C3DBox& b) override { bounds = b; }
    int GetHandleCount() const override { return int(m_cones.size()); }
    C3DSceneObject* GetHandle(int index) const override { return m_cones.at(size_t(index)).get(); }
    int GetActiveLight() const override { return m_activeLight; }
    void SetActiveLight(int index) override {
        m_activeLight = index;
        for (int i = 0; i < GetHandleCount(); ++i) {
            if (i == index)
                m_cones[size_t(i)]->Select();
            else
                m_cones[size_t(i)]->Deselect();
        }
    }
    void BuildNodes() override {
        C3DSceneObject::BuildNodes();
        for (size_t i = 0; i < m_cones.size(); ++i) {
            m_cones[i]->BuildNodes();
            m_cones[i]->SetTranslation(C3DVec(kSpacing * (float(i) - 1), 0, 0));
            RootNode()->addChild(m_cones[i]->RootNode());
        }
        ++builds;
    }

    static constexpr float kSpacing = 4;
    std::vector<C3DSpotLight*> lights;
    C3DBox bounds;
    int refreshes = 0;
    int builds = 0;

private:
    std::vector<std::unique_ptr<CTestBoxObject>> m_cones;
    bool m_active = false;
    int m_activeLight = -1;
};

class CTestRenderArea : public IRenderArea {
public:
    void SetSceneGraph(SoNode* root) override { graph = root; }
    void SetGLRenderAction(SoGLRenderAction* a) override { action = a; }
    void SetClearColour(const SbColor& c) override { clearColour = c; }
    void Redraw() override { ++redraws; }
    SbViewportRegion GetViewportRegion() const override { return viewport; }
    int GetMaxTextureSize() const override { return maxTextureSize; }

    SoNode* graph = nullptr;
    SoGLRenderAction* action = nullptr;
    SbColor clearColour{-1, -1, -1};
    int redraws = 0;
    SbViewportRegion viewport{200, 200};
    int maxTextureSize = 16384;
};

// Renders a graph offscreen and returns its pixels as RGB, bottom row first.
class CSnapshot {
public:
    CSnapshot(SoNode* root, int width, int height, const SbColor& background,
              SoGLRenderAction::TransparencyType transparency = SoGLRenderAction::BLEND)
        : m_width(width) {
        SoOffscreenRenderer renderer{SbViewportRegion(short(width), short(height))};
        renderer.setComponents(SoOffscreenRenderer::RGB);
        renderer.getGLRenderAction()->setTransparencyType(transparency);
        renderer.setBackgroundColor(background);
        m_ok = renderer.render(root) != 0;
        if (m_ok) {
            const unsigned char* px = renderer.getBuffer();
            m_pixels.assign(px, px + size_t(width) * size_t(height) * 3);
        }
    }
    bool Ok() const { return m_ok; }
    // Pixel (x, y) with y counted from the bottom.
    SbColor At(int x, int y) const {
        const unsigned char* p = m_pixels.data() + (size_t(y) * size_t(m_width) + size_t(x)) * 3;
        return SbColor(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    }
    const std::vector<unsigned char>& Pixels() const { return m_pixels; }

private:
    int m_width;
    bool m_ok = false;
    std::vector<unsigned char> m_pixels;
};
