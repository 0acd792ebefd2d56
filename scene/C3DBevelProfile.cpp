/*
 * Turns a bevel type and two sizes into the points of a text cross-section and hands them to
 * Inventor nodes. A type change copies its template into the current points unscaled; the size
 * setters then derive the points from the template again and write them to the nodes, if these
 * have been built. Serialization reads two layouts but writes only the compact one, and a loaded
 * profile is checked against its type's template before it is used.
 */
#include "scene/C3DBevelProfile.h"

#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoLinearProfile.h>
#include <Inventor/nodes/SoProfileCoordinate2.h>

#include <array>

namespace {
constexpr double kDepthStep = 0.1;        // scene units of depth offset per depth step
constexpr double kBevelDepthStep = 0.05;  // bevel scale per bevel-depth step
constexpr float kDefaultSize = 0.1f;      // d and s of a new profile
// The element sizes serve as divisors when a count read from a file is compared with the bytes
// left.
constexpr size_t kCoordBytes = 8;
constexpr size_t kOldCoordBytes = 12;  // 4 unused bytes, then x and y
constexpr size_t kIndexBytes = 4;

using Coord = C3DBevelProfile::Coord;

// Heights of the angled bevels are 0.25 * tan(angle), rounded to three decimals.
const std::array<std::vector<Coord>, C3DBevelProfile::kBevelTypeCount>& Templates() {
    // Indexed by EBevelType, so the order of rows must follow the enum. Except for the three-point
    // angled row, the counts are even and the two middle points coincide: one belongs to each
    // half, and the depth offset pulls them apart into the straight side. With d = 0.2 the first
    // row becomes x = -0.2 and x = 0.2, a plain extrusion 0.4 deep.
    static const std::array<std::vector<Coord>, C3DBevelProfile::kBevelTypeCount> kTables{{
        {{0, 0}, {0, 0}},
        {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}},
        {{-0.25f, 0}, {0, 0.144f}, {0, 0.144f}, {0.25f, 0}},
        {{-0.25f, 0}, {0, 0.25f}, {0, 0.25f}, {0.25f, 0}},
        {{-0.25f, 0}, {0, 0.433f}, {0, 0.433f}, {0.25f, 0}},
        {{-0.25f, 0}, {-0.25f, 0.25f}, {0, 0.25f}, {0, 0}, {0, 0}, {0, 0.25f}, {0.25f, 0.25f}, {0.25f, 0}},
        {{-0.1f, 0},
         {-0.35f, 0},
         {-0.35f, 0.45f},
         {0, 0.45f},
         {0, 0.15f},
         {0, 0.15f},
         {0, 0.45f},
         {0.35f, 0.45f},
         {0.35f, 0},
         {0.1f, 0}},
        {{-0.5f, 0}, {-0.25f, 0.25f}, {0, 0}, {0, 0}, {0.25f, 0.25f}, {0.5f, 0}},
    }};
    return kTables;
}

bool IsKnownType(int type) {
    return type >= 0 && type < C3DBevelProfile::kBevelTypeCount;
}

// An int32 element count of the compact layout, refused when the bytes left cannot hold it.
uint32_t ReadInt32Count(CArchive& ar, size_t minElementBytes) {
    const int32_t n = ar.ReadInt32();
    // Checked before the caller allocates. Dividing the remaining bytes avoids the overflow a
    // multiplication could cause: with 20 bytes left and 8 per point, 2 is accepted and 3 refused.
    if (n < 0 || size_t(n) > ar.Remaining() / minElementBytes)
        CArchive::ThrowFormatError("bevel profile: element count exceeds the data present");
    return uint32_t(n);
}

void SerializeCoords(CArchive& ar, std::vector<Coord>& coords) {
    if (ar.IsStoring()) {
        ar << int32_t(coords.size());
    } else {
        coords.assign(ReadInt32Count(ar, kCoordBytes), Coord());
    }
    // One loop serves both directions, because Coord::Serialize stores or loads by the archive's
    // mode; when loading, the vector must already have its final size.
    for (Coord& c : coords)
        c.Serialize(ar);
}

std::vector<Coord> ReadOldCoords(CArchive& ar) {
    std::vector<Coord> coords(ar.ReadCount(kOldCoordBytes));
    for (Coord& c : coords) {
        ar.ReadInt32();
        c.Serialize(ar);
    }
    return coords;
}
}  // namespace

ORVIA_IMPLEMENT_SERIAL(C3DBevelProfile, C3DBase, 1)

EProfileHalf ProfileHalfOf(int j, int n) {
    // With n = 4, points 0 and 1 are front, 2 and 3 back; with n = 3, point 1 is the middle.
    if (n % 2 == 0)
        return j < n / 2 ? EProfileHalf::kFront : EProfileHalf::kBack;
    const int middle = (n - 1) / 2;
    if (j < middle)
        return EProfileHalf::kFront;
    return j > middle ? EProfileHalf::kBack : EProfileHalf::kMiddle;
}

void C3DBevelProfile::Coord::Serialize(CArchive& ar) {
    SerializeValue(ar, x);
    SerializeValue(ar, y);
}

C3DBevelProfile::C3DBevelProfile() : C3DBevelProfile(kNone) {}

C3DBevelProfile::C3DBevelProfile(int bevelType) : m_depthOffset(kDefaultSize), m_bevelScale(kDefaultSize) {
    m_type = kTypeBevelProfile;
    FillFromTemplate(IsKnownType(bevelType) ? bevelType : kNone);
}

C3DBevelProfile::C3DBevelProfile(const C3DBevelProfile& other)
    : C3DBase(other),
      m_depthOffset(other.m_depthOffset),
      m_bevelScale(other.m_bevelScale),
      m_reserved(other.m_reserved),
      m_pointCount(other.m_pointCount),
      m_points(other.m_points),
      m_template(other.m_template),
      m_indices(other.m_indices),
      m_bevelType(other.m_bevelType) {
    // The base copy constructor does not copy the type code, so it is set again here. The node
    // pointers keep their null defaults, so two profiles never share nodes.
    m_type = kTypeBevelProfile;
}

C3DBevelProfile& C3DBevelProfile::operator=(const C3DBevelProfile& other) {
    if (this == &other)
        return *this;
    C3DBase::operator=(other);
    m_depthOffset = other.m_depthOffset;
    m_bevelScale = other.m_bevelScale;
    m_reserved = other.m_reserved;
    m_pointCount = other.m_pointCount;
    m_bevelType = other.m_bevelType;
    m_points = other.m_points;
    m_template = other.m_template;
    m_indices = other.m_indices;
    return *this;
}

C3DBevelProfile::~C3DBevelProfile() = default;

const std::vector<Coord>& C3DBevelProfile::TemplateFor(int type) {
    // The result is returned by reference, so the empty list has to outlive the call.
    static const std::vector<Coord> kEmpty;
    return IsKnownType(type) ? Templates()[size_t(type)] : kEmpty;
}

// The caller must have checked the type. Points, template, count and indices are all replaced
// together, which keeps the equal sizes that CheckConsistent demands; the indices simply run from
// 0 to n - 1.
void C3DBevelProfile::FillFromTemplate(int type) {
    m_bevelType = type;
    m_template = TemplateFor(type);
    m_points = m_template;
    m_pointCount = int32_t(m_template.size());
    m_indices.resize(m_template.size());
    for (size_t j = 0; j < m_indices.size(); ++j)
        m_indices[j] = int32_t(j);
}

void C3DBevelProfile::SetBevelType(int type) {
    if (!IsKnownType(type))
        return;
    FillFromTemplate(type);
    // A new type can change the number of points, so the index list must be rewritten too; the
    // size setters change only coordinates.
    UpdateNodes();
}

void C3DBevelProfile::SetDepth(int depth) {
    const float d = float(depth * kDepthStep);
    m_depthOffset = d < 0 ? 0.0f : d;
    // Depth enters x alone, so y is left as it is. A depth of 3 gives d = 0.3 and 0.6 of straight
    // side.
    RecomputePoints(false);
    WritePointsToNode();
}

void C3DBevelProfile::SetBevelDepth(int bevelDepth) {
    m_bevelScale = float(bevelDepth * kBevelDepthStep);
    RecomputePoints(true);
    WritePointsToNode();
}

// Works from the template, not from the current points, so repeated size changes do not
// accumulate. For the 45 degree type with s = 0.5 and d = 0.2, the points become (-0.325, 0),
// (-0.2, 0.125), (0.2, 0.125) and (0.325, 0).
void C3DBevelProfile::RecomputePoints(bool scaleY) {
    const float s = m_bevelScale;
    const float d = m_depthOffset;
    for (int j = 0; j < m_pointCount; ++j) {
        const Coord& t = m_template[size_t(j)];
        Coord& p = m_points[size_t(j)];
        switch (ProfileHalfOf(j, m_pointCount)) {
        case EProfileHalf::kFront:
            p.x = s * t.x - d;
            break;
        case EProfileHalf::kBack:
            p.x = s * t.x + d;
            break;
        // Only the angled type has a middle point; its template x is 0, so scaling would not move
        // it.
        case EProfileHalf::kMiddle:
            break;
        }
        if (scaleY)
            p.y = s * t.y;
    }
}

void C3DBevelProfile::WritePointsToNode() {
    // Sizes may be set before BuildNodes; the points then wait in m_points.
    if (!m_coordinates)
        return;
    std::vector<SbVec2f> points;
    points.reserve(m_points.size());
    for (const Coord& p : m_points)
        points.emplace_back(p.x, p.y);
    // setValues does not shrink a field, so without clearing it first a change from ten points to
    // four would leave six stale ones.
    m_coordinates->point.setNum(0);
    m_coordinates->point.setValues(0, int(points.size()), points.data());
}

void C3DBevelProfile::BuildNodes() {
    m_root.Reset(new SoGroup);
    m_coordinates = new SoProfileCoordinate2;
    m_linearProfile = new SoLinearProfile;
    // The coordinates must come before the profile node, which looks up its indices in the
    // coordinates current at that moment of the traversal. The group's references keep both
    // children alive, so the raw pointers are valid only as long as m_root holds the group.
    m_root->addChild(m_coordinates);
    m_root->addChild(m_linearProfile);
    m_built = 1;
    UpdateNodes();
}

void C3DBevelProfile::UpdateNodes() {
    if (!m_coordinates)
        return;
    WritePointsToNode();
    m_linearProfile->index.setNum(0);
    m_linearProfile->index.setValues(0, int(m_indices.size()), m_indices.data());
}

SoNode* C3DBevelProfile::GetRootNode() const {
    return m_root.Get();
}

std::unique_ptr<C3DBase> C3DBevelProfile::Clone() const {
    return std::make_unique<C3DBevelProfile>(*this);
}

void C3DBevelProfile::Serialize(CArchive& ar) {
    // Must run first: on loading it sets m_version, which picks the layout below.
    C3DBase::Serialize(ar);
    if (ar.IsStoring() || m_version >= kFirstCompactVersion) {
        SerializeCompact(ar);
    } else {
        ReadOldLayout(ar);
        // The data now has the current form in memory, so the object no longer reports the old
        // version.
        m_version = kCurrentVersion;
    }
    if (ar.IsLoading())
        CheckConsistent();
}

// The order of these calls is the file format. The template precedes the current points, and both
// are stored, so loading does not recompute the points from the sizes.
void C3DBevelProfile::SerializeCompact(CArchive& ar) {
    SerializeValue(ar, m_depthOffset);
    SerializeValue(ar, m_bevelScale);
    SerializeValue(ar, m_reserved);
    SerializeValue(ar, m_pointCount);
    SerializeValue(ar, m_bevelType);
    SerializeCoords(ar, m_template);
    SerializeCoords(ar, m_points);
    if (ar.IsStoring()) {
        ar << int32_t(m_indices.size());
    } else {
        m_indices.assign(ReadInt32Count(ar, kIndexBytes), 0);
    }
    for (int32_t& i : m_indices)
        SerializeValue(ar, i);
}

void C3DBevelProfile::ReadOldLayout(CArchive& ar) {
    ar >> m_depthOffset >> m_bevelScale >> m_reserved >> m_pointCount >> m_bevelType;
    ar.ReadInt32();  // no longer used
    m_template = ReadOldCoords(ar);
    m_points = ReadOldCoords(ar);
    m_indices.assign(ar.ReadCount(kIndexBytes), 0);
    for (int32_t& i : m_indices)
        ar >> i;
    // A second index list is read only to be discarded; skipping it would leave the archive in the
    // middle of this record for whatever is read next.
    const uint32_t dropped = ar.ReadCount(kIndexBytes);
    for (uint32_t k = 0; k < dropped; ++k)
        ar.ReadInt32();
}

// Every path that makes a profile keeps the counts equal to the type's table and the
// indices within the points; a record that breaks this is damaged, and the point loops
// and the linear profile node rely on it.
void C3DBevelProfile::CheckConsistent() const {
    // Must precede the count check: an unknown type has an empty template, which a record with all
    // counts at zero would match.
    if (!IsKnownType(m_bevelType))
        CArchive::ThrowFormatError("bevel profile: unknown bevel type");
    const size_t n = TemplateFor(m_bevelType).size();
    // A negative point count turns into a huge size_t here and so fails the comparison as well.
    if (size_t(m_pointCount) != n || m_template.size() != n || m_points.size() != n || m_indices.size() != n)
        CArchive::ThrowFormatError("bevel profile: point counts do not match its type");
    for (int32_t i : m_indices) {
        if (i < 0 || size_t(i) >= n)
            CArchive::ThrowFormatError("bevel profile: index outside its points");
    }
}
