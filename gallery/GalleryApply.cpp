#include "gallery/GalleryApply.h"

#include <algorithm>

#include "document/IEditDocument.h"
#include "document/undo/UndoNames.h"
#include "gallery/CGalleryEntry.h"
#include "resources/strings/DocumentStringIds.h"
#include "resources/strings/GalleryStringIds.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DTexture.h"
#include "scene/C3DVRML.h"
#include "scene/ISpotlightHandle.h"
#include "scene/ModelPath.h"
#include "scene/SceneMath.h"
#include "scene/SolidFactory.h"

namespace GalleryApply {

namespace {

constexpr char kTextItemText[] = "Orvia";
constexpr char kTextItemFont[] = "Arial";
// Matches the three locations and three colours in CGalleryEntry; a larger value would read past
// those arrays.
constexpr int kSchemeSpotlights = 3;

// A library item's data file is a bare name in a media folder; it is reduced to its
// file-name part again, so that no stored name reaches outside that folder.
std::string DataFilePath(const CGalleryEntry& entry) {
    // A user's own item keeps its data file as stored, path included.
    return entry.libraryItem ? ModelFileName(entry.dataFile) : entry.dataFile;
}

bool ApplyModel(const CGalleryEntry& entry, IEditDocument& document, IGalleryHost& host,
                const CGalleryFolders& folders, int x, int y) {
    std::string path = DataFilePath(entry);
    if (!host.LocateFile(path, entry.libraryItem != 0, folders.models, GalleryString::kModelNotFound))
        return false;
    C3DVRML::CImport import = C3DVRML::ImportModel(path);
    if (import.result == C3DVRML::kImportRefused) {
        host.ShowFileError(GalleryString::kModelRefused, import.why);
        return false;
    }
    if (import.result != C3DVRML::kImportDone || !import.object) {
        host.ShowFileError(GalleryString::kModelNotFound, path);
        return false;
    }
    document.InsertObject(std::move(import.object), UndoName::kInsertVRMLModel, CInsertPlacement::AtPoint(x, y));
    return true;
}

bool ApplyBackground(const CGalleryEntry& entry, IEditDocument& document, IGalleryHost& host,
                     const CGalleryFolders& folders) {
    C3DScene& scene = document.GetScene();
    if (entry.dataFile.empty()) {
        if (!scene.HasBackgroundImage())
            return false;
        const CDocumentEdit edit = document.Edit(0, EDocumentChange::kScene);
        document.RecordBackdrop(UndoName::kAddBackgroundImage);
        scene.ClearBackgroundImage();
        return true;
    }
    std::string path = DataFilePath(entry);
    if (!host.LocateFile(path, entry.libraryItem != 0, folders.backgrounds, GalleryString::kBackgroundNotFound))
        return false;
    // The backdrop is recorded only once the picture has loaded: a picture that fails
    // leaves no undo step behind.
    auto backdrop = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    if (!backdrop->LoadFile(path, 24)) {
        host.ShowFileError(GalleryString::kBackgroundNotFound, path);
        return false;
    }
    const CDocumentEdit edit = document.Edit(0, EDocumentChange::kScene);
    document.RecordBackdrop(UndoName::kAddBackgroundImage);
    scene.SetBackgroundImage(std::move(backdrop), path);
    document.GetRenderer().RestorePixelZoom();
    return true;
}

// The middle of the scene's objects; the origin, where objects are inserted, when there are
// none.
C3DVec MiddleOfObjects(const C3DScene& scene) {
    bool any = false;
    C3DBox all;
    for (const auto& object : scene.GetObjects()) {
        C3DBox box;
        object->GetBoundingBox(box);
        if (!any) {
            all = box;
            any = true;
            continue;
        }
        all = SceneMath::BoxUnion(all, box);
    }
    return any ? all.Centre() : C3DVec(0, 0, 0);
}

bool ApplyLights(const CGalleryEntry& entry, IEditDocument& document) {
    C3DScene& scene = document.GetScene();
    const CDocumentEdit edit = document.Edit(0, EDocumentChange::kScene);
    document.RecordSpotlights(UndoName::kAddLightScheme);
    const auto& lights = scene.GetLights();
    // A scheme stores where its lights stand, not where they point. A spotlight moved to a
    // new place but still pointing along its old direction lights next to nothing (its
    // beam is narrow), so each is aimed from its new place at the middle of the objects,
    // as the scene's own lights are aimed at the middle of a new scene.
    const C3DVec middle = MiddleOfObjects(scene);
    for (size_t i = 0; i < lights.size() && i < size_t(kSchemeSpotlights); ++i) {
        lights[i]->SetLocation(entry.spotLocations[i]);
        lights[i]->SetColour(entry.spotColours[i]);
        const C3DVec towards = middle - entry.spotLocations[i];
        if (towards.x != 0 || towards.y != 0 || towards.z != 0)
            lights[i]->SetDirection(towards);
    }
    scene.SetFloodlightLevel(SchemeFloodlightLevel(entry.floodlightLevel));
    if (ISpotlightHandle* handle = scene.GetSpotlightHandle())
        handle->RefreshFromLights();
    return true;
}

bool ApplyMaterial(const CGalleryEntry& entry, IEditDocument& document, IGalleryHost& host,
                   const CGalleryFolders& folders) {
    C3DScene& scene = document.GetScene();
    C3DSceneObject* object = scene.GetSelectedObject();
    if (!object || scene.IsSpotlightMode() || object->GetType() == kTypeVRML || !scene.ContainsObject(object))
        return false;
    // The object is recorded only once the texture has loaded: a texture that fails leaves
    // no undo step behind and the document unmodified.
    const CDocumentEdit edit = document.Edit();
    if (entry.dataFile.empty()) {
        document.RecordObjectState(*object, UndoName::kAddMaterial);
        object->ApplyTexture(0);
    } else {
        std::string path = DataFilePath(entry);
        if (!host.LocateFile(path, entry.libraryItem != 0, folders.textures, GalleryString::kTextureNotFound))
            return false;
        auto texture = std::make_unique<C3DTexture>();
        if (!texture->LoadFile(path)) {
            host.ShowFileError(GalleryString::kTextureNotFound, path);
            return false;
        }
        texture->SetFrequency(float(entry.textureFrequency));
        document.RecordObjectState(*object, UndoName::kAddMaterial);
        object->SetTexture(std::move(texture), scene.GetViewTextures());
        host.TextureChanged();
    }
    object->SetMaterial(entry.material);
    return true;
}

bool ApplyObject(const CGalleryEntry& entry, IEditDocument& document, int x, int y) {
    const int type = GalleryKinds::SceneTypeOfEntry(entry.entryType);
    if (type < 0)
        return false;
    if (type == kTypeText) {
        document.AddText(kTextItemText, kTextItemFont, x, y, true);
        return true;
    }
    std::unique_ptr<C3DSceneObject> solid = CreateSolid(type);
    if (!solid)
        return false;
    const int nameId = type == kTypePyramid ? UndoName::kInsertPyramid : UndoName::InsertNameId(type);
    document.InsertObject(std::move(solid), nameId, CInsertPlacement::AtPoint(x, y, [type](C3DSceneObject& added) {
                              if (type == kTypeMesh)
                                  PlaceInsertedFloor(added);
                          }));
    return true;
}

}  // namespace

// The two ends are treated differently: a level above bright becomes normal, not bright, while one
// below off becomes off. Levels in between, both ends included, pass unchanged.
int SchemeFloodlightLevel(int storedLevel) {
    if (storedLevel > C3DDirectionalLight::kLevelBright)
        return C3DDirectionalLight::kLevelNormal;
    if (storedLevel < C3DDirectionalLight::kLevelOff)
        return C3DDirectionalLight::kLevelOff;
    return storedLevel;
}

bool CanDrop(EGalleryKind kind, const C3DScene& scene, const C3DSceneObject* underPointer) {
    // Tested first because a light scheme is the one kind accepted in spotlight mode.
    if (kind == EGalleryKind::kLights)
        return true;
    if (scene.IsSpotlightMode() || kind == EGalleryKind::kUnknown)
        return false;
    // A material needs an object under the pointer, and not a VRML one, which ApplyMaterial also
    // refuses. The remaining kinds can be dropped on empty space, where underPointer is null.
    if (kind == EGalleryKind::kMaterials)
        return underPointer && underPointer->GetType() != kTypeVRML;
    return true;
}

bool Apply(EGalleryKind kind, const CGalleryEntry& entry, IEditDocument& document, IGalleryHost& host,
           const CGalleryFolders& folders, int x, int y) {
    // Repeats CanDrop's rule for spotlight mode, so it also holds when Apply is called without
    // asking CanDrop.
    if (document.GetScene().IsSpotlightMode() && kind != EGalleryKind::kLights)
        return false;
    // Only models and objects use x and y. With no default label, a compiler that warns about
    // unhandled enumerators will point here when a kind is added.
    switch (kind) {
    case EGalleryKind::kModels:
        return ApplyModel(entry, document, host, folders, x, y);
    case EGalleryKind::kBackgrounds:
        return ApplyBackground(entry, document, host, folders);
    case EGalleryKind::kLights:
        return ApplyLights(entry, document);
    case EGalleryKind::kMaterials:
        return ApplyMaterial(entry, document, host, folders);
    case EGalleryKind::kObjects:
        return ApplyObject(entry, document, x, y);
    case EGalleryKind::kUnknown:
        break;
    }
    return false;
}

}  // namespace GalleryApply
