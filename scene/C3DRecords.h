#pragma once
// The small value records every scene object is built from. They are written in place
// (never as tagged objects), so they are plain value types with a Serialize of their own
// rather than members of the serializable-object hierarchy.

#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>

class CArchive;

struct C3DVec {
    float x = 0, y = 0, z = 0;

    C3DVec() = default;
    C3DVec(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    explicit C3DVec(const SbVec3f& v) : x(v[0]), y(v[1]), z(v[2]) {}
    SbVec3f ToSb() const { return SbVec3f(x, y, z); }

    C3DVec& operator+=(const C3DVec& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    C3DVec& operator-=(const C3DVec& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    C3DVec& operator*=(float f) {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    C3DVec& operator/=(float f) {
        x /= f;
        y /= f;
        z /= f;
        return *this;
    }
    friend C3DVec operator+(C3DVec a, const C3DVec& b) { return a += b; }
    friend C3DVec operator-(C3DVec a, const C3DVec& b) { return a -= b; }
    friend C3DVec operator*(C3DVec a, float f) { return a *= f; }
    bool operator==(const C3DVec& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const C3DVec& o) const { return !(*this == o); }

    // Divides by the length when it is above 0; returns the length.
    float Normalize();

    void Serialize(CArchive& ar);
};

struct C3DColour {
    float r = 0, g = 0, b = 0;

    C3DColour() = default;
    C3DColour(float ar, float ag, float ab) : r(ar), g(ag), b(ab) {}
    bool operator==(const C3DColour& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const C3DColour& o) const { return !(*this == o); }

    void Serialize(CArchive& ar);
};

struct C3DRotation {
    C3DVec axis;
    float angle = 0;  // radians

    C3DRotation() = default;
    C3DRotation(const C3DVec& a, float radians) : axis(a), angle(radians) {}
    explicit C3DRotation(const SbRotation& r);
    SbRotation ToSb() const { return SbRotation(axis.ToSb(), angle); }
    bool operator==(const C3DRotation& o) const { return axis == o.axis && angle == o.angle; }

    // angle first, then the axis
    void Serialize(CArchive& ar);
};

struct C3DTransform {
    C3DVec translation;
    C3DVec scale{1, 1, 1};
    C3DRotation rotation;
    C3DVec centre;

    bool operator==(const C3DTransform& o) const {
        return translation == o.translation && scale == o.scale && rotation == o.rotation && centre == o.centre;
    }
    void Serialize(CArchive& ar);
};

struct C3DBox {
    C3DVec min{0, 0, 0};
    C3DVec max{1, 1, 1};

    C3DBox() = default;
    C3DBox(const C3DVec& lo, const C3DVec& hi) : min(lo), max(hi) {}
    C3DVec Centre() const { return (min + max) * 0.5f; }
    bool operator==(const C3DBox& o) const { return min == o.min && max == o.max; }

    void Serialize(CArchive& ar);
};
