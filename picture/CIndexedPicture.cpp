/*
 * Compares the palette entry by entry, so a shorter ramp or reordered greys fail.
 */
#include "picture/CIndexedPicture.h"

bool CIndexedPicture::IsGreyRamp() const {
    if (palette.size() != 256)
        return false;
    for (size_t i = 0; i < palette.size(); ++i) {
        const uint8_t v = uint8_t(i);
        if (palette[i] != CRgb{v, v, v})
            return false;
    }
    return true;
}
