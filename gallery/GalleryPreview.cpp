/*
 * Builds a small throwaway scene for each picture and writes it as a BMP to the path the caller
 * gives. Each Render function takes the same course: fill a CPreviewScene, place or frame its
 * object, set material and lights, then call Export, whose result it returns. An early false means
 * there was nothing to draw, and then no picture is written. Calls share only the constant
 * spotlight table. The temporary folder lives exactly as long as its CPrivateTempFolder, so a
 * picture written into it must be used before that object goes.
 */
#include "gallery/GalleryPreview.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gallery/CGalleryEntry.h"
#include "scene/C3DCamera.h"
#include "scene/C3DCube.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DMaterial.h"
#include "scene/CPictureExport.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "scene/C3DTexture.h"
#include "scene/C3DTorus.h"
#include "scene/C3DVRML.h"
#include "scene/CPictureRequest.h"
#include "scene/SolidFactory.h"

CPrivateTempFolder::CPrivateTempFolder() {
    // An unset TMPDIR and an empty one both fall back to /tmp.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvia-gallery-XXXXXX";
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated buffer. If
    // it fails, m_path stays empty and the destructor has nothing to remove.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()))
        m_path = buffer.data();
}

CPrivateTempFolder::~CPrivateTempFolder() {
    if (m_path.empty())
        return;
    // Only the files the previews wrote are in it: no sub-folders.
    if (DIR* dir = opendir(m_path.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                unlink((m_path + "/" + name).c_str());
        }
        closedir(dir);
    }
    // rmdir removes only an empty directory, which is why the files are unlinked first; anything
    // left inside would keep the folder on disc.
    rmdir(m_path.c_str());
}

namespace GalleryPreview {

namespace {

// A scene of its own with its own renderer, for one picture.
struct CPreviewScene {
    // The scene is declared before the renderer that is built on it: members are destroyed in
    // reverse order, so the scene outlives its renderer.
    C3DScene scene;
    C3DSceneRenderer renderer;
    CPreviewScene() { renderer.BuildGraph(scene); }

    // Any export result other than kSaved becomes false, without saying which one it was.
    bool Export(const std::string& path) {
        const CPictureRequest request =
            CPictureRequest::File(EPictureFormat::kBmp, CGalleryEntry::kPreviewWidth, CGalleryEntry::kPreviewHeight,
                                  EColourDepth::k24Bit, false);
        return scene.ExportPicture(request, CPictureTarget::File(path)) == EExportResult::kSaved;
    }
};

void Scale(C3DSceneObject& object, float factor) {
    C3DVec scale = object.GetTransform().scale;
    object.SetScale(C3DVec(scale.x * factor, scale.y * factor, scale.z * factor));
}

void Move(C3DSceneObject& object, const C3DVec& by) {
    C3DVec t = object.GetTransform().translation;
    t += by;
    object.SetTranslation(t);
}

void SetFloodlight(C3DScene& scene, int intensity, int level) {
    C3DDirectionalLight* flood = scene.GetFloodlight();
    flood->SetLevel(level);
    flood->SetIntensity(intensity);
    flood->SetOn(1);
}

// The material preview's fixed lights: locations, colours and intensities.
struct CFixedSpot {
    C3DVec location;
    C3DColour colour;
    int intensity;
};
// Row i is applied to the scene's light i, so the order of the rows matters.
const CFixedSpot kMaterialSpots[3] = {
    {C3DVec(-71.5522f, -25.0167f, 25.5822f), C3DColour(0.752941f, 0.752941f, 0.752941f), 100},
    {C3DVec(41.7602f, 58.7841f, 34.6483f), C3DColour(1, 1, 1), 75},
    {C3DVec(58.179f, 30.7191f, 45.5142f), C3DColour(1, 1, 1), 75},
};

}  // namespace

bool RenderModel(const std::string& modelPath, const std::string& picturePath) {
    CPreviewScene preview;
    if (preview.scene.ImportModel(modelPath) != C3DVRML::kImportDone)
        return false;
    C3DSceneObject& model = *preview.scene.GetObjects().back();
    // Normalise first, measure second: scaling changes the box, and a centre taken earlier would
    // be out of date. A box from 2 to 6 in x has its centre at 4, so the model moves by -4.
    preview.scene.NormaliseSize(model);
    C3DBox box;
    model.GetBoundingBox(box);
    const C3DVec centre((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, (box.min.z + box.max.z) / 2);
    Move(model, C3DVec(-centre.x, -centre.y, -centre.z));
    SetFloodlight(preview.scene, 100, C3DDirectionalLight::kLevelBright);
    return preview.Export(picturePath);
}

namespace {
// The spotlights keep their direction when they move: these are aimed at the object.
void UseMaterialLights(C3DScene& scene) {
    const auto& lights = scene.GetLights();
    // Stops at the table's three rows or at the scene's last light, whichever comes first; further
    // lights keep their settings.
    for (size_t i = 0; i < lights.size() && i < 3; ++i) {
        const C3DVec& at = kMaterialSpots[i].location;
        lights[i]->SetLocation(at);
        // The negated location is the vector from the light to the origin, where the previewed
        // objects sit or nearly so.
        lights[i]->SetDirection(C3DVec(-at.x, -at.y, -at.z));
        lights[i]->SetColour(kMaterialSpots[i].colour);
        lights[i]->SetIntensity(kMaterialSpots[i].intensity);
    }
}
}  // namespace

namespace {
// How much of the picture's height and width an object's box may fill: its nearer face
// looks larger than the box's middle, and the picture keeps a margin.
constexpr float kObjectFill = 0.85f;

// Turns that show each object's shape: a hemisphere is tipped towards the camera so its
// flat cut shows beside its dome; the cube and the text face the camera.
C3DRotation ObjectTurn(int sceneType) {
    if (sceneType == kTypeHemisphere)
        return C3DRotation(C3DVec(1, 0, 0.35f), 2.3f);
    if (sceneType == kTypeText)
        return C3DRotation(C3DVec(1, 0, 0), -0.18f);
    if (sceneType == kTypeCube)
        return C3DRotation(C3DVec(1, 1, 0), 0.6f);
    return C3DRotation(C3DVec(1, 0.3f, 0), 0.45f);
}

// Scales the object so its box fills the picture's middle and centres the box on the
// origin, where the camera looks: every object is framed by its own bounds, whatever its
// proportions (a tall cone as well as a wide text).
void FrameByBounds(C3DSceneObject& object, const C3DCamera& camera) {
    C3DBox box;
    object.GetBoundingBox(box);
    const float width = box.max.x - box.min.x, height = box.max.y - box.min.y;
    // A box without width or height would divide by zero below; such an object stays unscaled and
    // where it was.
    if (width <= 0 || height <= 0)
        return;
    // Measured to the box's front face rather than its middle, with the camera looking down the z
    // axis.
    const float distance = camera.GetPosition().z - box.max.z;
    const float visibleHeight = 2 * distance * std::tan(camera.GetHeightAngle() / 2);
    const float visibleWidth = visibleHeight * float(CGalleryEntry::kPreviewWidth) / CGalleryEntry::kPreviewHeight;
    // The tighter direction decides. If 50 x 30 is visible and the box is 20 x 10, the ratios are
    // 2.5 and 3, so the factor is 0.85 * 2.5 = 2.125 and the box becomes 42.5 wide.
    Scale(object, kObjectFill * std::min(visibleWidth / width, visibleHeight / height));
    // Measured again because scaling has changed the box, and with it the middle that must land on
    // the origin.
    object.GetBoundingBox(box);
    Move(object, C3DVec(-(box.min.x + box.max.x) / 2, -(box.min.y + box.max.y) / 2, -(box.min.z + box.max.z) / 2));
}
}  // namespace

bool RenderObject(int sceneType, const std::string& picturePath) {
    CPreviewScene preview;
    std::unique_ptr<C3DSceneObject> made =
        sceneType == kTypeText ? C3DText::CreateForInsert("Orvia", "Arial") : CreateSolid(sceneType);
    // Covers a type code for which no object was made; the picture file is not touched.
    if (!made)
        return false;
    C3DSceneObject* object = preview.scene.AddObject(std::move(made));
    // The kTypeMesh object gets its position from PlaceInsertedFloor and is neither turned nor
    // framed here.
    if (sceneType == kTypeMesh) {
        PlaceInsertedFloor(*object);
    } else {
        // Turn before framing: the box has to be that of the turned object, or the fitted scale
        // and centre would be wrong.
        object->SetRotation(ObjectTurn(sceneType));
        FrameByBounds(*object, *preview.scene.GetCamera());
    }
    C3DMaterial look;
    look.diffuse = C3DColour(0.35f, 0.55f, 0.95f);
    look.specular = C3DColour(0.6f, 0.6f, 0.6f);
    look.shininess = 0.6f;
    object->SetMaterial(look);
    UseMaterialLights(preview.scene);
    SetFloodlight(preview.scene, 40, C3DDirectionalLight::kLevelNormal);
    return preview.Export(picturePath);
}

bool RenderMaterial(const C3DMaterial& material, const std::string& textureFile, int frequency, int viewTextures,
                    const std::string& picturePath) {
    CPreviewScene preview;
    C3DSceneObject* cube = preview.scene.AddObject(std::make_unique<C3DCube>(10.0f, 10.0f, 10.0f));
    if (!textureFile.empty()) {
        auto texture = std::make_unique<C3DTexture>();
        // A texture that fails to load is dropped and the cube is drawn with the plain material,
        // so the result can still be true.
        if (texture->LoadFile(textureFile)) {
            // Frequencies below 1 count as 1: both 0 and -3 give 1.
            texture->SetFrequency(float(frequency < 1 ? 1 : frequency));
            cube->SetTexture(std::move(texture), viewTextures);
        }
    }
    // Takes the cube's edge from 10 to 16 units.
    Scale(*cube, 1.6f);
    Move(*cube, C3DVec(0, 0, 0.5f));
    cube->SetRotation(C3DRotation(C3DVec(0.612033f, 0.753162f, 0.241171f), 0.964062f));
    UseMaterialLights(preview.scene);
    cube->SetMaterial(material);
    SetFloodlight(preview.scene, 40, C3DDirectionalLight::kLevelNormal);
    return preview.Export(picturePath);
}

bool RenderLights(const C3DScene& lightsOf, const std::string& picturePath) {
    CPreviewScene preview;
    C3DSceneObject* torus = preview.scene.AddObject(std::make_unique<C3DTorus>(10.0f, 4.0f, 40));
    const auto& from = lightsOf.GetLights();
    const auto& to = preview.scene.GetLights();
    // Lights are paired by index, up to three, ending with the shorter list. The on state is
    // copied too, so a light switched off in the scheme stays off in its picture.
    for (size_t i = 0; i < from.size() && i < to.size() && i < 3; ++i) {
        to[i]->SetLocation(from[i]->GetLocation());
        to[i]->SetDirection(from[i]->GetDirection());
        to[i]->SetColour(from[i]->GetColour());
        to[i]->SetIntensity(from[i]->GetIntensity());
        to[i]->SetOn(from[i]->GetOn());
    }
    // Without a floodlight in the source, the preview scene keeps its own floodlight as it was
    // created.
    if (const C3DDirectionalLight* flood = lightsOf.GetFloodlight()) {
        C3DDirectionalLight* own = preview.scene.GetFloodlight();
        own->SetLevel(flood->GetLevel());
        own->SetIntensity(flood->GetIntensity());
        own->SetOn(flood->GetOn());
    }
    Scale(*torus, 3.1f);
    Move(*torus, C3DVec(1.0f, 1.5f, 0));
    torus->SetRotation(C3DRotation(C3DVec(-0.9f, 0.43f, 0.045f), 1.0f));
    C3DMaterial shiny;
    shiny.shininess = 1.0f;
    torus->SetMaterial(shiny);
    return preview.Export(picturePath);
}

}  // namespace GalleryPreview
