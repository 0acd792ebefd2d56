/*
 * Reads and writes the small value records field by field. One Serialize covers both directions,
 * so the order of its calls is the stored layout, and changing it would make existing streams
 * unreadable.
 */
#include "scene/C3DRecords.h"

#include <cmath>

#include "archive/CArchive.h"

float C3DVec::Normalize() {
    const float length = std::sqrt(x * x + y * y + z * z);
    // A vector of length 0 is left as it is, which avoids dividing by zero.
    if (length > 0) {
        x /= length;
        y /= length;
        z /= length;
    }
    return length;
}

void C3DVec::Serialize(CArchive& ar) {
    SerializeValue(ar, x);
    SerializeValue(ar, y);
    SerializeValue(ar, z);
}

void C3DColour::Serialize(CArchive& ar) {
    SerializeValue(ar, r);
    SerializeValue(ar, g);
    SerializeValue(ar, b);
}

C3DRotation::C3DRotation(const SbRotation& r) {
    SbVec3f a;
    r.getValue(a, angle);
    axis = C3DVec(a);
}

void C3DRotation::Serialize(CArchive& ar) {
    SerializeValue(ar, angle);
    axis.Serialize(ar);
}

void C3DTransform::Serialize(CArchive& ar) {
    translation.Serialize(ar);
    scale.Serialize(ar);
    rotation.Serialize(ar);
    centre.Serialize(ar);
}

void C3DBox::Serialize(CArchive& ar) {
    min.Serialize(ar);
    max.Serialize(ar);
}
