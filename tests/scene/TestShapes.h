#pragma once
// Small helpers shared by the scene tests: a scene object with a cube of a given size,
// archive round trips, and an offscreen snapshot of a graph.

#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>

#include <memory>
#include <vector>

#include "archive/CArchive.h"
#include "scene/C3DSceneObject.h"

// A scene object whose shape is a box of the given size (centred on the origin).
class CTestBoxObject : public C3DSceneObject {
public:
    explicit CTestBoxObject(float w = 2, float h = 2, float d = 2) : m_w(w), m_h(h), m_d(d) {}
    void BuildNodes() override {
        C3DSceneObject::BuildNodes();
        auto* cube = new SoCube;
        cube->width = m_w;
        cube->height = m_h;
        cube->depth = m_d;
        RootNode()->addChild(cube);
        UpdateNodes();
    }

private:
    float m_w, m_h, m_d;
};

// Writes an embedded record (anything with Serialize(CArchive&)) and returns the bytes.
template <class T>
std::vector<uint8_t> WriteRecord(T& record) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    record.Serialize(ar);
    return bytes;
}

// Reads an embedded record from bytes; the whole stream must be consumed.
template <class T>
size_t ReadRecord(T& record, const std::vector<uint8_t>& bytes) {
    CArchive ar(CArchive::kLoad, bytes);
    record.Serialize(ar);
    return ar.Remaining();
}

// Builds expected byte streams field by field.
class CBytes {
public:
    CBytes& I(int32_t v) {
        m_ar.WriteInt32(v);
        return *this;
    }
    CBytes& F(float v) {
        m_ar.WriteFloat(v);
        return *this;
    }
    CBytes& V(float x, float y, float z) { return F(x).F(y).F(z); }
    CBytes& S(const std::string& s) {
        m_ar.WriteString(s);
        return *this;
    }
    CBytes& Raw(const std::vector<uint8_t>& b) {
        m_ar.WriteBytes(b.data(), b.size());
        return *this;
    }
    const std::vector<uint8_t>& Get() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    CArchive m_ar{CArchive::kStore, m_bytes};
};
