/*
 * Stands in for the document that undo entries act on, without any scene behind it. Requests to
 * change or refresh something add a word to one list in the order they arrive, while the getters
 * answer from plain fields and leave no trace. A test sets the fields, runs an entry, then
 * compares the list and the fields.
 */
#pragma once
// A document for undo entries that only records what they ask of it.

#include <map>
#include <string>
#include <vector>

#include "document/undo/IUndoDocument.h"

namespace UndoTestSupport {

class CFakeUndoDocument : public IUndoDocument {
public:
    void RemoveObject(C3DSceneObject* object) override {
        calls.push_back("remove");
        removed.push_back(object);
    }
    // A refused object is still logged and listed, so a test can see that the insertion was tried.
    bool InsertObject(C3DSceneObject* object) override {
        calls.push_back("insert");
        inserted.push_back(object);
        return !refuseInsert;
    }
    std::string GetBackdropFileName() const override { return backdrop; }
    // Returns 0 for success. A failed load also loses the old backdrop: with loadFails set,
    // loading over "a.bmp" returns 1 and leaves an empty name.
    int LoadBackdropPicture(const std::string& path) override {
        calls.push_back("load " + path);
        backdrop = loadFails ? std::string() : path;
        return loadFails ? 1 : 0;
    }
    void ClearBackdropPicture() override {
        calls.push_back("clear");
        backdrop.clear();
    }
    void RefreshSpotlightHandle() override { calls.push_back("handle"); }
    int GetZoomSteps() const override { return zoomSteps; }
    void SetZoomSteps(int steps) override {
        calls.push_back("zoom " + std::to_string(steps));
        zoomSteps = steps;
    }
    CSceneExtent GetExtent() const override { return extent; }
    void SetExtent(const CSceneExtent& e) override {
        calls.push_back("extent");
        extent = e;
    }
    void RefreshView() override { calls.push_back("view"); }
    int GetEmbeddedResolution() const override { return resolution; }
    void SetEmbeddedResolution(int dpi) override {
        calls.push_back("resolution");
        resolution = dpi;
    }
    int GetEmbeddedAntiAlias() const override { return antiAlias; }
    void SetEmbeddedAntiAlias(int passes) override {
        calls.push_back("anti-alias");
        antiAlias = passes;
    }

    std::vector<std::string> calls;
    // Plain pointers for comparison; the fake does not own or delete these objects.
    std::vector<C3DSceneObject*> removed;
    std::vector<C3DSceneObject*> inserted;
    bool refuseInsert = false;
    bool loadFails = false;
    std::string backdrop;
    CSceneExtent extent{3000, 3000};
    int resolution = 96;
    int antiAlias = 4;
    int zoomSteps = 5;
};

}  // namespace UndoTestSupport
