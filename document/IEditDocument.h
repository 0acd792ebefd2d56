#pragma once
// The document as everything that edits it sees it: the view, the mouse tools, the panels'
// command targets, the clipboard, the wizards and the gallery. It gives the scene and its
// renderer, the document-level state they show, and the edit recorders.
//
// Every edit is a scoped edit (Edit(), see CDocumentEdit): inside it the caller records what
// is about to change (one recorder call records one undo entry under the string id
// `nameId`) and changes the model; when the edit ends the document marks itself modified
// and tells its view once. Nobody else marks the document modified, refreshes the view
// after an edit or touches the undo stack's Begin/Add/End calls.

#include <cstdint>
#include <memory>
#include <string>

#include "document/CDocumentEdit.h"
#include "document/CInsertPlacement.h"
#include "document/CSceneExtent.h"

class C3DBase;
struct C3DColour;
class C3DLight;
class C3DScene;
class C3DSceneObject;
class C3DSceneRenderer;
class IDocumentView;

class IEditDocument {
public:
    virtual ~IEditDocument() = default;

    // --- what is shown
    virtual C3DScene& GetScene() const = 0;
    virtual C3DSceneRenderer& GetRenderer() const = 0;
    virtual CSceneExtent GetExtent() const = 0;
    virtual bool IsEmbedded() const = 0;
    virtual bool IsModified() const = 0;
    // 1 for the Rotate tool, 0 for Spin.
    virtual int32_t GetRotationMode() const = 0;
    virtual void SetRotationMode(int32_t mode) = 0;
    // The view links itself when it is made and unlinks (null) when it goes.
    virtual void SetView(IDocumentView* view) = 0;
    // The scene redraws and the colour panel shows the current colour.
    virtual void Refresh() = 0;
    // The colour panel's colour (0x00BBGGRR): the active spotlight's in spotlight mode, else
    // the selected object's diffuse colour, else the backdrop colour.
    virtual uint32_t GetPanelColour() const = 0;

    // --- the scoped edit
    // One undo step (named `nameId` when given, else after its first named entry) and one
    // notice to the view saying `change`, when the returned object goes.
    [[nodiscard]] CDocumentEdit Edit(int nameId = 0,
                                     EDocumentChange change = EDocumentChange::kScene | EDocumentChange::kSelection) {
        return CDocumentEdit(*this, nameId, change);
    }
    // What CDocumentEdit calls; nobody else does.
    virtual void BeginEdit(int nameId, EDocumentChange change) = 0;
    virtual void EndEdit() = 0;
    virtual void MarkEditChanged() = 0;
    virtual void AddEditChange(EDocumentChange change) = 0;

    // --- the edit recorders: each records one undo entry of its kind, inside the open edit
    // or as a step of its own
    // The object's state (place, turn, size, material, texture, text and bevel).
    virtual void RecordObjectState(C3DBase& object, int nameId) = 0;
    // The scene's camera, with the scene's zoom steps.
    virtual void RecordCamera(int nameId) = 0;
    // One light (the floodlight or a spotlight).
    virtual void RecordLight(C3DLight& light, int nameId) = 0;
    // Every spotlight of the scene in one entry.
    virtual void RecordSpotlights(int nameId) = 0;
    // The backdrop picture (its file); the backdrop colour is part of no undo step.
    virtual void RecordBackdrop(int nameId) = 0;
    // The scene's extent (its shape).
    virtual void RecordExtent(int nameId) = 0;
    // The embedded picture's resolution and anti-aliasing as they are now.
    virtual void RecordEmbeddedQuality(int nameId) = 0;
    // An object just put into the scene (undo takes it out again).
    virtual void RecordInsert(C3DSceneObject& object, int nameId) = 0;
    // An object about to be taken out of the scene (undo puts it back).
    virtual void RecordRemove(C3DSceneObject& object, int nameId) = 0;

    // --- edits the document makes whole (record, change, mark modified, refresh)
    // Scale to Frame and Scene Setup: "Aspect Ratio".
    virtual void ChangeExtent(const CSceneExtent& extent) = 0;
    // The Delete key and Cut: the selected object under its type's removal name.
    virtual void DeleteSelection() = 0;
    // The colour panel's Apply (see COrviaDoc::ChangeColour).
    virtual void ChangeColour(const C3DColour& colour) = 0;
    // A new object into the scene as one edit: added, given its standard size, fitted and
    // placed as `placement` says, recorded as an insert under `nameId` and selected. Paste,
    // the gallery, the wizards and AddText all insert through it. Null for no object.
    virtual C3DSceneObject* InsertObject(std::unique_ptr<C3DSceneObject> object, int nameId,
                                         const CInsertPlacement& placement) = 0;
    // The Text panel's Accept with no text selected: a new text, "Insert Text".
    virtual C3DSceneObject* AddText(const std::string& text, const std::string& fontName, int x, int y,
                                    bool place) = 0;
};
