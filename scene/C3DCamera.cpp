/*
 * Keeps the numbers of a perspective camera and mirrors them into one SoPerspectiveCamera node.
 * The members are the master copy: a setter stores its value first and writes the matching node
 * field only if a node exists, so values may be set before or after BuildNodes. BuildNodes makes
 * the node and lets UpdateNodes write the stored values in one pass; loading and assignment end in
 * that same pass.
 */
#include "scene/C3DCamera.h"

#include <Inventor/nodes/SoPerspectiveCamera.h>

ORVIA_IMPLEMENT_SERIAL(C3DCamera, C3DBase, 1)

C3DCamera::C3DCamera() {
    m_type = kTypeCamera;
}

// The node is not copied, so a new copy has none until its own BuildNodes runs. Clone goes through
// here and hands back such a camera.
C3DCamera::C3DCamera(const C3DCamera& other)
    : C3DBase(),
      m_reserved(other.m_reserved),
      m_position(other.m_position),
      m_orientation(other.m_orientation),
      m_aspectRatio(other.m_aspectRatio),
      m_nearDistance(other.m_nearDistance),
      m_farDistance(other.m_farDistance),
      m_focalDistance(other.m_focalDistance),
      m_heightAngle(other.m_heightAngle),
      m_lens(other.m_lens) {
    m_type = kTypeCamera;
}

C3DCamera& C3DCamera::operator=(const C3DCamera& other) {
    if (this == &other)
        return *this;
    m_reserved = other.m_reserved;
    m_position = other.m_position;
    m_orientation = other.m_orientation;
    m_aspectRatio = other.m_aspectRatio;
    m_nearDistance = other.m_nearDistance;
    m_farDistance = other.m_farDistance;
    m_focalDistance = other.m_focalDistance;
    m_heightAngle = other.m_heightAngle;
    m_lens = other.m_lens;
    m_viewVector = other.m_viewVector;
    // Values and node stay in step.
    UpdateNodes();
    return *this;
}

C3DCamera::~C3DCamera() = default;

// One sequence serves both storing and loading, so the order of these calls is the record layout;
// moving a line would misread cameras already stored.
void C3DCamera::Serialize(CArchive& ar) {
    C3DBase::Serialize(ar);
    m_target.Serialize(ar);
    m_viewVector.Serialize(ar);
    m_position.Serialize(ar);
    m_orientation.Serialize(ar);
    SerializeValue(ar, m_reserved);
    SerializeValue(ar, m_aspectRatio);
    SerializeValue(ar, m_nearDistance);
    SerializeValue(ar, m_farDistance);
    SerializeValue(ar, m_focalDistance);
    SerializeValue(ar, m_heightAngle);
    SerializeValue(ar, m_lens);
    if (ar.IsLoading()) {
        // The node is rebuilt only after the last value is in, since BuildNodes copies the members
        // into it.
        m_built = 0;
        BuildNodes();
    }
}

std::unique_ptr<C3DBase> C3DCamera::Clone() const {
    return std::make_unique<C3DCamera>(*this);
}

void C3DCamera::BuildNodes() {
    m_node.Reset(new SoPerspectiveCamera);
    m_built = 1;
    UpdateNodes();
}

void C3DCamera::UpdateNodes() {
    if (!m_node)
        return;
    m_node->position = m_position.ToSb();
    m_node->nearDistance = m_nearDistance;
    m_node->farDistance = m_farDistance;
    m_node->focalDistance = m_focalDistance;
    m_node->orientation = m_orientation.ToSb();
    m_node->aspectRatio = m_aspectRatio;
    m_node->heightAngle = m_heightAngle;
    // Reached only with a node; without one the early return leaves m_changed as it was.
    m_changed = 0;
}

SoNode* C3DCamera::GetRootNode() const {
    return m_node.Get();
}

void C3DCamera::SetPosition(const C3DVec& position) {
    m_position = position;
    // Points from the camera to the target: a target at the origin and a position of (0, 0, 10)
    // give (0, 0, -10). The orientation is not turned to follow.
    m_viewVector = m_target - m_position;
    if (m_node)
        m_node->position = position.ToSb();
}

void C3DCamera::SetOrientation(const C3DRotation& orientation) {
    m_orientation = orientation;
    if (m_node)
        m_node->orientation = orientation.ToSb();
}

void C3DCamera::SetNearDistance(float d) {
    m_nearDistance = d;
    if (m_node)
        m_node->nearDistance = d;
}

void C3DCamera::SetFarDistance(float d) {
    m_farDistance = d;
    if (m_node)
        m_node->farDistance = d;
}

void C3DCamera::SetFocalDistance(float d) {
    m_focalDistance = d;
    if (m_node)
        m_node->focalDistance = d;
}

// Leaves m_lens alone, so after a direct call the angle may differ from the preset that GetLens
// reports.
void C3DCamera::SetHeightAngle(float radians) {
    m_heightAngle = radians;
    if (m_node)
        m_node->heightAngle = radians;
}

void C3DCamera::SetAspectRatio(float ratio) {
    m_aspectRatio = ratio;
    if (m_node)
        m_node->aspectRatio = ratio;
}

// In degrees the presets are 45 for normal, about 86 for wide angle, 115 for fisheye and 6 for
// telephoto.
float C3DCamera::HeightAngleForLens(int lens) {
    switch (lens) {
    case kLensNormal:
        return kNormalHeightAngle;
    case kLensWideAngle:
        return 1.5f;
    case kLensFisheye:
        return 2.0f;
    case kLensTelephoto:
        return 0.1f;
    default:
        return -1.0f;
    }
}

void C3DCamera::SetLensType(int lens) {
    // The number is kept even if unknown: lens 9 is stored, gets -1 back and leaves the height
    // angle unchanged.
    m_lens = lens;
    const float angle = HeightAngleForLens(lens);
    if (angle > 0)
        SetHeightAngle(angle);
}
