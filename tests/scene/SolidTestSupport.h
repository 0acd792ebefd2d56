#pragma once
// Helpers shared by the solid and model tests: archive round trips, a builder for expected
// record bytes, and an offscreen render of one object under a camera and a light.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/scene/TestShapes.h"
#include "archive/CArchive.h"
#include "scene/C3DSceneObject.h"

class SoNode;

// Writes the object as a tagged object (class tag, then its record).
std::vector<uint8_t> StoreTagged(const CObject& object);

// Reads one tagged object of class T back; throws CArchiveException on damage.
template <class T>
std::unique_ptr<T> LoadTagged(const std::vector<uint8_t>& bytes) {
    CArchive ar(CArchive::kLoad, bytes);
    return ar.ReadOwnedObject<T>();
}

// The tag that introduces a class not seen before in the archive: 0xFFFF, schema 1, the
// name's length and the name.
std::vector<uint8_t> NewClassTag(const std::string& className);

// Gives an object distinctive values in every stored field of the scene-object record, and
// the record those values make, built by hand.
void ApplyDistinctBase(C3DSceneObject& object);
void AppendDistinctBaseRecord(CBytes& bytes);
// Every stored field of the scene-object record is equal.
void ExpectSameBaseRecord(const C3DSceneObject& a, const C3DSceneObject& b);

// One offscreen picture of an object: its root under a perspective camera that views it
// whole and a directional light, on a black background.
struct CRenderStats {
    int width = 0;
    int height = 0;
    int covered = 0;                      // pixels that are not background
    int brightest = 0;                    // largest channel value among them
    int darkest = 255;                    // smallest "largest channel" among them
    double red = 0, green = 0, blue = 0;  // mean channel values of the covered pixels
    double CoveredFraction() const { return double(covered) / (width * height); }
};

// Renders `objectRoot`; when ORVIA_TEST_PICTURES names a folder the picture is also written
// there as <name>.png so a person can look at it.
CRenderStats RenderObject(SoNode* objectRoot, const std::string& name);
