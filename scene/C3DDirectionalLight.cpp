/*
 * Drives one SoDirectionalLight from a level, a percentage and an on flag. The level is what
 * lasts: BuildNodes works out the percentage and the flag from it again, so values set through
 * SetIntensity or SetOn hold only until the next build. SetLevel changes all three together, and
 * the other setters store a value and pass it to the node if there is one.
 */
#include "scene/C3DDirectionalLight.h"

#include <Inventor/nodes/SoDirectionalLight.h>

ORVIA_IMPLEMENT_SERIAL(C3DDirectionalLight, C3DLight, 1)

namespace {
// Files older than this did not store the floodlight level.
constexpr int kFirstVersionWithLevel = 7;
}  // namespace

// The level starts at dim while m_intensity still has the base default of 100; BuildNodes brings
// it to 25.
C3DDirectionalLight::C3DDirectionalLight() {
    m_type = kTypeDirectionalLight;
}

C3DDirectionalLight::C3DDirectionalLight(const C3DVec& direction) : C3DLight(direction) {
    m_type = kTypeDirectionalLight;
}

C3DDirectionalLight::C3DDirectionalLight(const C3DDirectionalLight& other) : C3DLight(other), m_level(other.m_level) {
    m_type = kTypeDirectionalLight;
}

C3DDirectionalLight& C3DDirectionalLight::operator=(const C3DDirectionalLight& other) {
    if (this != &other) {
        C3DLight::operator=(other);
        m_level = other.m_level;
        UpdateNodes();
    }
    return *this;
}

C3DDirectionalLight::~C3DDirectionalLight() = default;

int C3DDirectionalLight::IntensityForLevel(int level) {
    switch (level) {
    case kLevelOff:
        return 0;
    case kLevelDim:
        return 25;
    case kLevelBright:
        return 100;
    default:
        // Serves kLevelNormal and also unknown levels, so level 9 shines at 40 percent.
        return 40;
    }
}

// Matches exact values only: 25 gives dim, while 30 or 40 gives normal.
int C3DDirectionalLight::LevelFromIntensity(int intensity) {
    switch (intensity) {
    case 0:
        return kLevelOff;
    case 25:
        return kLevelDim;
    case 100:
        return kLevelBright;
    default:
        return kLevelNormal;
    }
}

void C3DDirectionalLight::Serialize(CArchive& ar) {
    // Must run before the level is settled, because it reads m_intensity, from which the level of
    // an older file is derived.
    C3DLight::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_level;
        return;
    }
    if (m_version >= kFirstVersionWithLevel)
        ar >> m_level;
    else
        m_level = LevelFromIntensity(m_intensity);
    m_built = 0;
    BuildNodes();
}

std::unique_ptr<C3DBase> C3DDirectionalLight::Clone() const {
    return std::make_unique<C3DDirectionalLight>(*this);
}

void C3DDirectionalLight::BuildNodes() {
    m_node.Reset(new SoDirectionalLight);
    m_node->color.setValue(1, 1, 1);
    m_built = 1;
    m_on = 1;
    // Replaces the percentage just loaded or set: level dim gives 25 here and 0.25 in the node.
    SetIntensity(IntensityForLevel(m_level));
    // Only the off level leaves a built light switched off; the m_on value held before the build
    // does not count.
    if (m_level == kLevelOff)
        m_on = 0;
    SetOn(m_on);
    UpdateNodes();
}

void C3DDirectionalLight::UpdateNodes() {
    if (!m_node)
        return;
    m_node->direction = m_direction.ToSb();
    m_node->on = m_on != 0;
    // The node takes a fraction where the member holds percent, so 40 becomes 0.4.
    m_node->intensity = m_intensity * 0.01f;
    m_node->color.setValue(m_colour.r, m_colour.g, m_colour.b);
}

SoNode* C3DDirectionalLight::GetRootNode() const {
    return m_node.Get();
}

const C3DColour& C3DDirectionalLight::SetColour(const C3DColour& colour) {
    m_colour = colour;
    if (m_node)
        m_node->color.setValue(colour.r, colour.g, colour.b);
    return m_colour;
}

void C3DDirectionalLight::SetOn(int on) {
    m_on = on;
    if (m_node)
        m_node->on = on != 0;
}

void C3DDirectionalLight::SetIntensity(int percent) {
    m_intensity = percent;
    if (m_node)
        m_node->intensity = percent * 0.01f;
}

void C3DDirectionalLight::SetDirection(const C3DVec& direction) {
    m_direction = direction;
    if (m_node)
        m_node->direction = direction.ToSb();
}

void C3DDirectionalLight::SetLevel(int level) {
    // Off ends with the flag at 0, the intensity at 0 and the level stored, so a later build gives
    // the same dark light.
    if (level == kLevelOff) {
        SetOn(0);
        m_on = 1;
        SetIntensity(0);
        m_on = 0;
        m_level = kLevelOff;
        SetOn(0);
        return;
    }
    SetOn(1);
    m_on = 1;
    SetIntensity(IntensityForLevel(level));
    m_level = level;
    SetOn(1);
}
