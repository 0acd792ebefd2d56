// Every shipped wizard template stays readable with the answers a user types: built as the
// data merge builds a row (the answers placed, the scene given the extent's shape), once with
// the samples and once with answers twice as long, each text lies wholly inside the picture,
// no two texts share room, no solid covers a text, and no text shrinks below a readable size.
//
// Where each object lands is found by rendering the scene once as an object-id picture:
// lights, textures and the backdrop picture off, every object glowing in a colour of its own
// (the floor black), one pass so no edge pixel blends two colours. A text's box is the box of
// its pixels; a text hidden behind a solid shows as the solid's pixels inside the text's box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/DocumentJson.h"
#include "document/COrviaDoc.h"
#include "scene/CPictureExport.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "scene/CPictureRequest.h"
#include "scene/SceneLibrary.h"
#include "settings/CSettingsKey.h"
#include "tests/support/CTempDir.h"
#include "tests/wizards/WizardTestSupport.h"
#include "wizards/CWizardDescriptor.h"
#include "wizards/CWizardQuestion.h"
#include "wizards/WizardApply.h"
#include "wizards/WizardCatalogue.h"

namespace {

constexpr int kPictureHeight = 200;  // pixels; the width follows the template's extent
constexpr int kLevelTolerance = 30;
// A text's letters are at least this share of the picture's height tall, with long answers too.
constexpr double kSmallestTextShare = 0.045;
// Solid pixels inside a text's box, as a share of the box, that still read as apart.
constexpr double kLargestCoveredShare = 0.03;

struct CBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive pixels
    bool Empty() const { return right < left; }
    int Width() const { return Empty() ? 0 : right - left + 1; }
    int Height() const { return Empty() ? 0 : bottom - top + 1; }
    void Add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool Meets(const CBox& o) const {
        return !Empty() && !o.Empty() && left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    std::string Text() const {
        std::ostringstream s;
        s << "[" << left << "," << top << " - " << right << "," << bottom << "]";
        return s.str();
    }
};

// Object k (from 0) glows in the colour that spells k + 1 in base 3 over red, green, blue
// (channel levels 0, 128 and 255), so 26 objects have colours of their own.
constexpr size_t kMostObjects = 26;

C3DColour IdColour(size_t k) {
    const size_t id = k + 1;
    return C3DColour(float((id / 9) % 3) / 2, float((id / 3) % 3) / 2, float(id % 3) / 2);
}

int Level(int channel) {
    const int level = (channel * 2 + 127) / 255;
    return std::abs(channel - level * 255 / 2) <= kLevelTolerance ? level : -1;
}

// The object index a pixel shows, -1 for the backdrop, the floor or an edge.
int IdOfPixel(const uint8_t* bgr) {
    const int r = Level(bgr[2]), g = Level(bgr[1]), b = Level(bgr[0]);
    if (r < 0 || g < 0 || b < 0)
        return -1;
    return r * 9 + g * 3 + b - 1;
}

void MakeIdScene(C3DScene& scene) {
    for (const auto& light : scene.GetLights())
        light->SetOn(0);
    scene.GetFloodlight()->SetOn(0);
    scene.SetBackgroundImage(nullptr, std::string());
    scene.SetBackgroundColour(C3DColour(0, 0, 0));
    const auto& objects = scene.GetObjects();
    EXPECT_LE(objects.size(), kMostObjects);
    for (size_t k = 0; k < objects.size(); ++k) {
        C3DMaterial glow;
        glow.ambient = glow.diffuse = glow.specular = C3DColour(0, 0, 0);
        glow.emissive = objects[k]->GetType() == kTypeMesh ? C3DColour(0, 0, 0) : IdColour(k);
        glow.shininess = 0;
        glow.transparency = 0;
        objects[k]->SetTexture(nullptr, 0);
        objects[k]->SetMaterial(glow);
    }
}

struct CLayout {
    int width = 0, height = 0;
    std::vector<CBox> boxes;            // per object
    std::vector<std::vector<int>> ids;  // per row, per column
};

CLayout RenderLayout(C3DScene& scene) {
    CLayout layout;
    const float aspect = scene.GetAspectRatio();
    layout.height = kPictureHeight;
    layout.width = int(kPictureHeight * aspect + 0.5f);
    C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    CPictureRequest request = CPictureRequest::Picture(layout.width, layout.height, true, 1);
    EXPECT_EQ(scene.ExportPicture(request, CPictureTarget::Bitmap(picture)), CPictureExport::kSaved);
    if (!picture.IsLoaded())
        return layout;
    layout.width = picture.Width();
    layout.height = picture.Height();
    layout.boxes.resize(scene.GetObjects().size());
    layout.ids.assign(layout.height, std::vector<int>(layout.width, -1));
    for (int y = 0; y < layout.height; ++y) {
        const uint8_t* row = picture.Picture().RowFromTop(y);
        for (int x = 0; x < layout.width; ++x) {
            const int id = IdOfPixel(row + 3 * x);
            if (id >= 0 && size_t(id) < layout.boxes.size()) {
                layout.boxes[id].Add(x, y);
                layout.ids[y][x] = id;
            }
        }
    }
    return layout;
}

// What is wrong with one built template's layout; empty when nothing is.
std::vector<std::string> LayoutFaults(const C3DScene& scene, const CLayout& layout) {
    std::vector<std::string> faults;
    const auto& objects = scene.GetObjects();
    std::vector<size_t> texts;
    for (size_t k = 0; k < objects.size(); ++k)
        if (objects[k]->GetType() == kTypeText)
            texts.push_back(k);
    auto name = [&](size_t k) {
        return "\"" + static_cast<const C3DText&>(*objects[k]).GetText() + "\" " + layout.boxes[k].Text();
    };
    for (size_t k : texts) {
        const CBox& box = layout.boxes[k];
        if (box.Empty()) {
            faults.push_back("\"" + static_cast<const C3DText&>(*objects[k]).GetText() + "\" is not seen");
            continue;
        }
        if (box.left <= 0 || box.top <= 0 || box.right >= layout.width - 1 || box.bottom >= layout.height - 1)
            faults.push_back(name(k) + " reaches the picture's edge");
        if (box.Height() < kSmallestTextShare * layout.height)
            faults.push_back(name(k) + " is too small to read");
        int covered = 0;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x) {
                const int id = layout.ids[y][x];
                covered += id >= 0 && objects[size_t(id)]->GetType() != kTypeText;
            }
        if (covered > kLargestCoveredShare * box.Width() * box.Height())
            faults.push_back(name(k) + " has a solid over or behind it");
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (layout.boxes[texts[i]].Meets(layout.boxes[texts[j]]))
                faults.push_back(name(texts[i]) + " overlaps " + name(texts[j]));
    return faults;
}

std::string Twice(const std::string& sample) {
    return sample + " " + sample;
}

}  // namespace

TEST(ShippedTemplateLayout, EveryTemplateReadsWithSamplesAndLongAnswers) {
    ASSERT_TRUE(InitSceneLibrary());
    CTempDir folder("orvia-template-layout");
    CSettingsKey machine = CSettingsKey::OnFile(ESettingsScope::kMachine, folder.File("machine.conf"));
    ASSERT_GE(WizardCatalogue::RegisterShippedCategories(machine, ORVIA_SHIPPED_TEMPLATES), 1);
    int checked = 0;
    for (EWizardMode mode : {EWizardMode::kTextEffect, EWizardMode::kInstantScene})
        for (const CWizardCategory& category : WizardCatalogue::ReadCategories(machine, mode)) {
            const CLoadedTemplates loaded = WizardCatalogue::LoadTemplates(category.directory);
            for (const auto& descriptor : loaded.templates) {
                for (bool longAnswers : {false, true}) {
                    SCOPED_TRACE(descriptor->GetSceneFileName() +
                                 (longAnswers ? " with long answers" : " with samples"));
                    std::unique_ptr<CWizardDescriptor> answers = descriptor->Copy();
                    for (size_t q = 0; q < answers->GetQuestions().size(); ++q)
                        if (longAnswers)
                            answers->GetQuestion(q).SetAnswer(Twice(answers->GetQuestion(q).GetAnswer()));
                    auto doc = WizardTestSupport::NewDocument();
                    const CWizardOutcome outcome = ApplyTemplate(*answers, category.directory, *doc);
                    ASSERT_TRUE(outcome.complete) << outcome.detail;
                    DocumentJson::ApplyExtentProportions(*doc);
                    MakeIdScene(doc->GetScene());
                    const CLayout layout = RenderLayout(doc->GetScene());
                    ASSERT_FALSE(layout.boxes.empty());
                    for (const std::string& fault : LayoutFaults(doc->GetScene(), layout))
                        ADD_FAILURE() << fault;
                    ++checked;
                }
            }
        }
    EXPECT_GE(checked, 2 * 12);
}

// The check itself: a fixture of two texts, placed apart, then on top of each other, then
// out of the picture, is judged as it should be.
TEST(ShippedTemplateLayout, TheCheckSeesOverlapsAndEdges) {
    ASSERT_TRUE(InitSceneLibrary());
    struct CCase {
        const char* what;
        float secondY;  // where the second text's centre goes, scene units
        float firstX;
        const char* fault;  // a part of the one fault expected, or "" for none
    };
    const CCase cases[] = {
        {"apart", -4.0f, 0, ""},
        {"on top of each other", 0.3f, 0, "overlaps"},
        {"out to the side", -4.0f, 7.5f, "edge"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = WizardTestSupport::NewDocument();
        C3DSceneObject* first = doc->AddText("Upper", "Arial", 0, 0, false);
        C3DSceneObject* second = doc->AddText("Lower", "Arial", 0, 0, false);
        for (C3DSceneObject* t : {first, second}) {
            const C3DVec s = t->GetTransform().scale;
            t->SetScale(C3DVec(s.x * 0.5f, s.y * 0.5f, s.z));
            t->SetRotation(C3DRotation(C3DVec(1, 0, 0), 0));
        }
        auto centreAt = [](C3DSceneObject* t, float x, float y) {
            C3DBox box;
            t->GetBoundingBox(box);
            C3DVec at = t->GetTransform().translation;
            at += C3DVec(x - (box.min.x + box.max.x) / 2, y - (box.min.y + box.max.y) / 2, 0);
            t->SetTranslation(at);
        };
        centreAt(first, c.firstX, 2.0f);
        centreAt(second, 0, c.secondY);
        MakeIdScene(doc->GetScene());
        const CLayout layout = RenderLayout(doc->GetScene());
        ASSERT_EQ(layout.boxes.size(), 2u);
        const std::vector<std::string> faults = LayoutFaults(doc->GetScene(), layout);
        if (!*c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            EXPECT_FALSE(layout.boxes[0].Empty());
            EXPECT_LT(layout.boxes[0].bottom, layout.boxes[1].top);
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        }
    }
}
