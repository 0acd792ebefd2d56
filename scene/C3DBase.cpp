/*
 * Copies, assigns and stores the state shared by scene objects. Derived classes call these methods
 * first and then handle their own fields, so a loaded version number is known before the derived
 * part is read.
 */
#include "scene/C3DBase.h"

ORVIA_IMPLEMENT_SERIAL(C3DBase, CObject, 1)

C3DBase::C3DBase(const C3DBase& other)
    : CObject(other),
      m_changed(other.m_changed),
      m_selected(other.m_selected),
      m_detached(other.m_detached),
      m_name(other.m_name),
      m_transform(other.m_transform),
      m_colour(other.m_colour) {}

C3DBase& C3DBase::operator=(const C3DBase& other) {
    if (this != &other) {
        m_changed = other.m_changed;
        m_colour = other.m_colour;
        m_transform = other.m_transform;
        m_selected = 0;
        m_detached = 0;
    }
    return *this;
}

void C3DBase::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Writing stamps the current version even on an object read from an older file; reading
        // keeps the file's number, by which derived classes choose their layout.
        m_version = kCurrentVersion;
        ar << m_version;
    } else {
        ar >> m_version;
    }
    m_transform.Serialize(ar);
    m_colour.Serialize(ar);
    SerializeValue(ar, m_changed);
    SerializeValue(ar, m_selected);
    SerializeValue(ar, m_detached);
    SerializeValue(ar, m_name);
    if (ar.IsLoading())
        m_built = 0;
}

const C3DColour& C3DBase::SetColour(const C3DColour& colour) {
    m_colour = colour;
    m_changed = 1;
    return m_colour;
}

// Derived classes must override this, since CloneAs casts the result to the class asked for
// without checking it.
std::unique_ptr<C3DBase> C3DBase::Clone() const {
    return std::make_unique<C3DBase>(*this);
}
