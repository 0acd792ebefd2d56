#pragma once
// Applying a gallery item to the document: what a drop into the scene window does, and
// whether a drop is possible there.
//
// Each kind of item is one undo step with its own name, recorded through the document's
// edit recorders: a model "Insert VRML Model", a background "Add Background Image", a
// light scheme "Add Light Scheme", a material "Add Material", a built-in object its
// insertion name. While the scene is in spotlight mode only light schemes drop.

#include <string>

#include "gallery/GalleryKinds.h"

class C3DScene;
class C3DSceneObject;
class CGalleryEntry;
class IEditDocument;

// The application's side of applying an item: finding its files (on the program's disc,
// perhaps) and telling the user what failed.
class IGalleryHost {
public:
    virtual ~IGalleryHost() = default;
    // True when the file is there; `path` may be rewritten to the file really found. A
    // library item's bare file name is looked for in `mediaFolder`. When it is not found
    // the user has been told (`messageId` with the path).
    virtual bool LocateFile(std::string& path, bool libraryItem, const std::string& mediaFolder, int messageId) = 0;
    // `messageId` formatted with the path.
    virtual void ShowFileError(int messageId, const std::string& path) = 0;
    // The material panel shows the selected object's new texture.
    virtual void TextureChanged() {}
};

// The program's media folders, resolved.
struct CGalleryFolders {
    std::string models;
    std::string backgrounds;
    std::string textures;
};

namespace GalleryApply {

// Whether a drop at the pointer is possible: light schemes always; nothing else in
// spotlight mode; a material only onto an object that is there and is not a model
// (`underPointer`: the object picked at the pointer, or null).
bool CanDrop(EGalleryKind kind, const C3DScene& scene, const C3DSceneObject* underPointer);

// Applies the item at window pixel (x, y) (where objects are placed). False when nothing
// changed (a file not found, a material without a selection, spotlight mode...).
bool Apply(EGalleryKind kind, const CGalleryEntry& entry, IEditDocument& document, IGalleryHost& host,
           const CGalleryFolders& folders, int x, int y);

// The floodlight level a light scheme's stored level stands for: above 3 counts as 2.
int SchemeFloodlightLevel(int storedLevel);

}  // namespace GalleryApply
