#include "text/BevelSolid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/text/MeshChecks.h"

namespace {

CContour Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

CContour Reversed(CContour c) {
    return CContour(c.rbegin(), c.rend());
}

CContour Circle(double cx, double cy, double r, int n) {
    CContour c;
    for (int i = 0; i < n; ++i)
        c.push_back({cx + r * std::cos(2 * M_PI * i / n), cy + r * std::sin(2 * M_PI * i / n)});
    return c;
}

// A "C": an annulus with a gap, the shape of a letter's bowl.
CContour Arc(double r0, double r1, int n) {
    CContour c;
    for (int i = 0; i <= n; ++i) {
        const double a = 0.5 + (2 * M_PI - 1.0) * i / n;
        c.push_back({r1 * std::cos(a), r1 * std::sin(a)});
    }
    for (int i = n; i >= 0; --i) {
        const double a = 0.5 + (2 * M_PI - 1.0) * i / n;
        c.push_back({r0 * std::cos(a), r0 * std::sin(a)});
    }
    return c;
}

struct CShape {
    const char* name;
    CContours outline;
};

// Profiles as a text's bevel types make them at depth 10 (d = 1) and bevel scale s:
// (s x0 -+ d, s y0) of the type's points.
std::vector<CProfilePoint> Profile(std::vector<CProfilePoint> templ, float s, float d) {
    const size_t n = templ.size();
    for (size_t j = 0; j < n; ++j) {
        const bool front = n % 2 == 0 ? j < n / 2 : j < (n - 1) / 2;
        const bool middle = n % 2 == 1 && j == (n - 1) / 2;
        templ[j].x = middle ? templ[j].x : s * templ[j].x + (front ? -d : d);
        templ[j].y = s * templ[j].y;
    }
    return templ;
}

const std::vector<std::vector<CProfilePoint>> kTemplates = {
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
};

std::vector<CShape> Shapes() {
    return {
        {"square", {Rect(0, 0, 4, 4)}},
        {"frame", {Rect(0, 0, 5, 5), Reversed(Rect(1.2, 1.2, 3.8, 3.8))}},
        {"thin bar", {Rect(0, 0, 0.5, 6)}},
        {"bowl", {Arc(1.6, 2.3, 48)}},
        {"ring", {Circle(0, 0, 3, 64), Reversed(Circle(0.4, 0, 2.2, 64))}},
        {"overlapping squares", {Rect(0, 0, 3, 3), Rect(2, 1, 5, 4)}},
        {"comb", {Rect(0, 0, 6, 1), Rect(0, 0, 0.4, 4), Rect(1.5, 0, 1.9, 4), Rect(3, 0, 3.6, 4), Rect(5, 0, 6, 4)}},
    };
}

// Every shape under every bevel type at a small and a large bevel, and with the profile's
// points in the opposite order (from the back to the front), is one closed, outward-facing
// solid whose faces never pass through each other.
TEST(BevelSolid, EveryShapeAndProfileGivesAClosedSolidThatDoesNotCrossItself) {
    for (const CShape& shape : Shapes()) {
        for (size_t type = 0; type < kTemplates.size(); ++type) {
            for (float s : {2.5f, 4.95f, -4.95f}) {
                CBevelSpec spec;
                spec.profile = Profile(kTemplates[type], std::abs(s), 1.0f);
                if (s < 0)
                    std::reverse(spec.profile.begin(), spec.profile.end());
                spec.tolerance = 0.01;
                spec.stepInset = 0.05;
                const CTextMesh mesh = BevelSolid::Build(shape.outline, spec);
                SCOPED_TRACE(std::string(shape.name) + ", type " + std::to_string(type) + ", scale " +
                             std::to_string(s));
                ASSERT_FALSE(mesh.IsEmpty());
                EXPECT_EQ(MeshChecks::ClosedAndOriented(mesh), "");
                EXPECT_GT(MeshChecks::Volume(mesh), 0);
                std::string first;
                EXPECT_EQ(MeshChecks::CrossingPairs(mesh, &first), 0u) << first;
                EXPECT_EQ(mesh.solidEnds.back(), mesh.TriangleCount());
            }
        }
    }
}

}  // namespace
