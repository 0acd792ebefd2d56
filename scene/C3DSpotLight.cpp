/*
 * Holds a spotlight's settings and mirrors them into an SoSpotLight node. The setters store the
 * value first and touch the node only if there is one, so a light can be set up before it is
 * built. BuildNodes makes the node and has UpdateNodes write all the settings at once; assignment
 * and loading end in UpdateNodes too.
 */
#include "scene/C3DSpotLight.h"

#include <Inventor/nodes/SoSpotLight.h>

ORVIA_IMPLEMENT_SERIAL(C3DSpotLight, C3DLight, 1)

C3DSpotLight::C3DSpotLight() {
    m_type = kTypeSpotlight;
    m_on = 1;
}

C3DSpotLight::C3DSpotLight(const C3DVec& location, const C3DVec& direction)
    : C3DLight(direction), m_location(location) {
    m_type = kTypeSpotlight;
    m_on = 1;
}

C3DSpotLight::C3DSpotLight(const C3DSpotLight& other)
    : C3DLight(other), m_location(other.m_location), m_cutOffAngle(other.m_cutOffAngle) {
    m_type = kTypeSpotlight;
}

C3DSpotLight& C3DSpotLight::operator=(const C3DSpotLight& other) {
    if (this != &other) {
        C3DLight::operator=(other);
        m_cutOffAngle = other.m_cutOffAngle;
        m_location = other.m_location;
        UpdateNodes();
    }
    return *this;
}

C3DSpotLight::~C3DSpotLight() = default;

void C3DSpotLight::Serialize(CArchive& ar) {
    C3DLight::Serialize(ar);
    m_location.Serialize(ar);
    SerializeValue(ar, m_cutOffAngle);
    if (ar.IsLoading()) {
        m_built = 0;
        BuildNodes();
    }
}

std::unique_ptr<C3DBase> C3DSpotLight::Clone() const {
    return std::make_unique<C3DSpotLight>(*this);
}

void C3DSpotLight::BuildNodes() {
    // Each call makes a new node. A graph that already holds the old one goes on showing it until
    // the new node is hung in.
    m_node.Reset(new SoSpotLight);
    m_node->dropOffRate = kDropOffRate;
    m_built = 1;
    UpdateNodes();
}

void C3DSpotLight::UpdateNodes() {
    if (!m_node)
        return;
    m_node->direction = m_direction.ToSb();
    m_node->location = m_location.ToSb();
    m_node->on = m_on != 0;
    // Intensity is kept in percent while the node wants 0 to 1, so 75 becomes 0.75.
    m_node->intensity = m_intensity * 0.01f;
    m_node->color.setValue(m_colour.r, m_colour.g, m_colour.b);
    m_node->cutOffAngle = m_cutOffAngle;
    m_node->dropOffRate = kDropOffRate;
    m_changed = 0;
}

SoNode* C3DSpotLight::GetRootNode() const {
    return m_node.Get();
}

const C3DColour& C3DSpotLight::SetColour(const C3DColour& colour) {
    m_colour = colour;
    if (m_node)
        m_node->color.setValue(colour.r, colour.g, colour.b);
    return m_colour;
}

void C3DSpotLight::SetOn(int on) {
    // Any value but zero switches the light on; the number itself is kept as given.
    m_on = on;
    if (m_node)
        m_node->on = on != 0;
}

void C3DSpotLight::SetIntensity(int percent) {
    m_intensity = percent;
    if (m_node)
        m_node->intensity = percent * 0.01f;
}

void C3DSpotLight::SetDirection(const C3DVec& direction) {
    m_direction = direction;
    if (m_node)
        m_node->direction = direction.ToSb();
}

void C3DSpotLight::SetLocation(const C3DVec& location) {
    m_location = location;
    if (m_node)
        m_node->location = location.ToSb();
}

void C3DSpotLight::SetCutOffAngle(float radians) {
    m_cutOffAngle = radians;
    if (m_node)
        m_node->cutOffAngle = radians;
}
