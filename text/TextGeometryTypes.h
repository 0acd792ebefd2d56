#pragma once
// Plain records shared by the text layer's parts.

#include <cstdint>
#include <vector>

// A point of a 2D outline, in text units.
struct CPoint2 {
    double x = 0;
    double y = 0;
};

// One closed contour; outer contours run counter-clockwise, holes clockwise (y up).
using CContour = std::vector<CPoint2>;
using CContours = std::vector<CContour>;

// Justification codes as the text object stores them.
enum ETextAlign : int { kAlignLeft = 1, kAlignRight = 2, kAlignCentre = 3 };

// A point of the side profile: x runs along the depth (the front has the smaller x, and
// lies towards +z), y grows the outline (the largest y is the letter's own outline).
struct CProfilePoint {
    float x = 0;
    float y = 0;
};
