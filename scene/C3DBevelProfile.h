#pragma once
// The side cross-section of 3D text: a short polyline in the profile plane that the text
// node sweeps along every character outline. Each bevel type has an unscaled template; the
// current points are derived from it and two sizes, the depth offset d (half the straight
// extrusion) and the bevel scale s:
//
//   front half  x = s * x0 - d        back half  x = s * x0 + d        y = s * y0
//
// so 2d of straight extrusion lies between the two bevels. Only the current points reach
// the scene graph. The profile's nodes sit in a plain group (not a separator) so that the
// profile state reaches the text node that follows the group in the text's separator.

#include <cstdint>
#include <vector>

#include "scene/C3DBase.h"
#include "scene/CNodeRef.h"

class SoGroup;
class SoLinearProfile;
class SoProfileCoordinate2;

class C3DBevelProfile : public C3DBase {
    ORVIA_DECLARE_SERIAL(C3DBevelProfile)
public:
    // One profile point; written in place as x then y (float32 each).
    struct Coord {
        float x = 0;
        float y = 0;
        bool operator==(const Coord& o) const { return x == o.x && y == o.y; }
        bool operator!=(const Coord& o) const { return !(*this == o); }
        void Serialize(CArchive& ar);
    };

    enum EBevelType : int {
        kNone = 0,
        kAngled = 1,
        k30Degree = 2,
        k45Degree = 3,
        k60Degree = 4,
        kSquare1 = 5,
        kSquare2 = 6,
        kTriangle = 7,
    };
    static constexpr int kBevelTypeCount = 8;
    // Format versions before this one wrote the older profile layout.
    static constexpr int kFirstCompactVersion = 8;

    C3DBevelProfile();
    explicit C3DBevelProfile(int bevelType);
    // Copies the sizes, type, points and index list; the copy has no nodes until built.
    C3DBevelProfile(const C3DBevelProfile& other);
    // The same values; this profile's nodes keep their points until its next UpdateNodes.
    C3DBevelProfile& operator=(const C3DBevelProfile& other);
    ~C3DBevelProfile() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    void UpdateNodes() override;
    SoNode* GetRootNode() const override;

    // Refills template and current points (unscaled) from the type's table. A type outside
    // 0..7 is ignored. The text follows it with SetDepth and SetBevelDepth.
    virtual void SetBevelType(int type);
    // d := depth * 0.1, or 0 when negative; recomputes x of every point.
    void SetDepth(int depth);
    // s := bevelDepth * 0.05; recomputes x and y of every point.
    void SetBevelDepth(int bevelDepth);

    // The unscaled points of a bevel type (empty for an unknown type).
    static const std::vector<Coord>& TemplateFor(int type);

    int GetBevelType() const { return m_bevelType; }
    float GetDepthOffset() const { return m_depthOffset; }
    float GetBevelScale() const { return m_bevelScale; }
    int GetReserved() const { return m_reserved; }
    int GetPointCount() const { return m_pointCount; }
    const std::vector<Coord>& GetPoints() const { return m_points; }
    const std::vector<Coord>& GetTemplatePoints() const { return m_template; }
    const std::vector<int32_t>& GetIndices() const { return m_indices; }

    SoProfileCoordinate2* CoordinateNode() const { return m_coordinates; }
    SoLinearProfile* LinearProfileNode() const { return m_linearProfile; }

private:
    void FillFromTemplate(int type);
    void RecomputePoints(bool scaleY);
    void WritePointsToNode();
    void SerializeCompact(CArchive& ar);
    void ReadOldLayout(CArchive& ar);
    void CheckConsistent() const;

    float m_depthOffset = 0.1f;
    float m_bevelScale = 0.1f;
    int32_t m_reserved = 0;
    int32_t m_pointCount = 0;
    std::vector<Coord> m_points;
    std::vector<Coord> m_template;
    std::vector<int32_t> m_indices;
    int32_t m_bevelType = kNone;

    CNodeRef<SoGroup> m_root;
    SoProfileCoordinate2* m_coordinates = nullptr;
    SoLinearProfile* m_linearProfile = nullptr;
};

// Which half of an n-point profile point j belongs to: the front half moves forward by the
// depth offset, the back half backward; the middle point of an odd profile stays.
enum class EProfileHalf { kFront, kMiddle, kBack };
EProfileHalf ProfileHalfOf(int j, int n);
