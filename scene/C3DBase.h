#pragma once
// The root of everything that can stand in a scene: solids, text, models, lights, the
// camera, the spotlight handle and bevel profiles. It holds what all of them share (name,
// placement, colour, flags, type code, the version the object was read with) and the
// virtual protocol the scene, the document, the undo stack and the tools use.

#include <memory>
#include <string>

#include "archive/CArchive.h"
#include "scene/C3DRecords.h"

class SoNode;

// Type codes returned by GetType.
enum EC3DType : int {
    kTypeBase = 0,
    kTypeBevelProfile = 1,
    kTypeCamera = 2,
    kTypeDirectionalLight = 3,
    kTypeLight = 4,
    kTypeSpotlight = 5,
    kTypeVRML = 6,
    kTypeText = 7,
    kTypePyramid = 8,
    kTypeCone = 9,
    kTypeCube = 10,
    kTypeCylinder = 11,
    kTypeDodecahedron = 12,
    kTypeMesh = 13,
    kTypeSphere = 14,
    kTypeStarA = 15,
    kTypeTorus = 16,
    kTypeHemisphere = 17,
};

// The format version every object writes.
constexpr int kCurrentVersion = 12;

class C3DBase : public CObject {
    ORVIA_DECLARE_SERIAL(C3DBase)
public:
    C3DBase() = default;
    // Copies the flags, name, transform and colour; the type is the concrete class's,
    // the version is current and the copy is not built.
    C3DBase(const C3DBase& other);
    // Copies the changed flag, colour and transform; clears selected and detached; keeps
    // this object's name and type.
    C3DBase& operator=(const C3DBase& other);
    ~C3DBase() override = default;

    void Serialize(CArchive& ar) override;

    virtual const C3DColour& SetColour(const C3DColour& colour);
    virtual int GetType() const { return m_type; }
    virtual void Select() { m_selected = 1; }
    virtual void Deselect() { m_selected = 0; }
    // A copy of the same class, not built.
    virtual std::unique_ptr<C3DBase> Clone() const;
    virtual void BuildNodes() {}
    virtual void UpdateNodes() {}
    virtual SoNode* GetRootNode() const { return nullptr; }

    template <class T>
    std::unique_ptr<T> CloneAs() const {
        return std::unique_ptr<T>(static_cast<T*>(Clone().release()));
    }

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    const C3DTransform& GetTransform() const { return m_transform; }
    const C3DColour& GetColour() const { return m_colour; }
    int GetVersion() const { return m_version; }
    bool IsBuilt() const { return m_built != 0; }
    bool IsSelected() const { return m_selected != 0; }
    bool IsDetached() const { return m_detached != 0; }
    void SetDetached(bool detached) { m_detached = detached ? 1 : 0; }
    bool IsChanged() const { return m_changed != 0; }
    void SetChanged(bool changed) { m_changed = changed ? 1 : 0; }

protected:
    int32_t m_built = 0;
    int32_t m_changed = 0;
    int32_t m_selected = 0;
    int32_t m_detached = 0;
    std::string m_name;
    C3DTransform m_transform;
    C3DColour m_colour{1, 1, 1};
    int32_t m_type = kTypeBase;
    int32_t m_version = kCurrentVersion;
};
