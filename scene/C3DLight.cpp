/*
 * Carries the state that lights share: on flag, intensity in percent and direction. No node is
 * touched here, so a derived light must bring its own node up to date after assignment, as
 * C3DDirectionalLight does.
 */
#include "scene/C3DLight.h"

ORVIA_IMPLEMENT_SERIAL(C3DLight, C3DBase, 1)

C3DLight::C3DLight() {
    m_type = kTypeLight;
}

C3DLight::C3DLight(const C3DVec& direction) : m_direction(direction) {
    m_type = kTypeLight;
}

C3DLight::C3DLight(const C3DLight& other)
    : C3DBase(other), m_on(other.m_on), m_intensity(other.m_intensity), m_direction(other.m_direction) {
    // A derived constructor runs after this one and sets its own type over it.
    m_type = kTypeLight;
}

C3DLight& C3DLight::operator=(const C3DLight& other) {
    if (this != &other) {
        C3DBase::operator=(other);
        m_direction = other.m_direction;
        m_on = other.m_on;
        m_intensity = other.m_intensity;
    }
    return *this;
}

void C3DLight::Serialize(CArchive& ar) {
    C3DBase::Serialize(ar);
    SerializeValue(ar, m_on);
    SerializeValue(ar, m_intensity);
    m_direction.Serialize(ar);
}

std::unique_ptr<C3DBase> C3DLight::Clone() const {
    return std::make_unique<C3DLight>(*this);
}
