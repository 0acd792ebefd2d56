/*
 * Checks the small rules behind an export on plain values, without a scene or a file: the width to
 * render, the test for white, the whitening of near-white pixels and the bytes of the backdrop
 * colour. The tests are independent and mostly run tables of inputs whose values sit on either
 * side of a rounding step or limit.
 */
#include <gtest/gtest.h>

#include "scene/CPictureExport.h"

TEST(ExportRules, RenderWidthKeepsTheScenesProportions) {
    struct Case {
        int width, height;
        bool keepAspect;
        float aspect;
        int expected;
    };
    // With the aspect kept, the width asked for plays no part: 640 x 200 at 1.5 gives 200 x 1.5 =
    // 300. Without it, the width comes back unchanged and the aspect is ignored.
    const Case cases[] = {
        {300, 200, true, 1.5f, 300},  {640, 200, true, 1.5f, 300},
        {640, 200, false, 1.5f, 640}, {1, 3, true, 0.5f, 2},  // 1.5 rounds away from zero
        {50, 10, true, 1.25f, 13},                            // 12.5 likewise
        {50, 10, true, 1.24f, 12},    {77, 10, false, 3.0f, 77},
        {10, 3000, true, 1e-5f, 0},  // nothing left to render
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportRules::RenderWidth(c.width, c.height, c.keepAspect, c.aspect), c.expected)
            << c.width << "x" << c.height << " aspect " << c.aspect;
}

TEST(ExportRules, WhiteIsTestedOnTheStoredComponents) {
    struct Case {
        C3DColour colour;
        bool white;
    };
    // The limit lies between 0.9999 and 0.99995. Since 0.9999 x 255 also rounds to 255, a test on
    // bytes would wrongly call it white.
    const Case cases[] = {
        {C3DColour(1, 1, 1), true},        {C3DColour(1, 1, 0.99995f), true}, {C3DColour(0.99995f, 1, 1), true},
        {C3DColour(1, 1, 0.9999f), false}, {C3DColour(1, 0.9999f, 1), false}, {C3DColour(1, 1, 0.999f), false},
        {C3DColour(0, 0, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportRules::IsWhite(c.colour), c.white) << c.colour.r << " " << c.colour.g << " " << c.colour.b;
}

TEST(ExportRules, OnlyExactNearWhiteBecomesWhite) {
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        CPicture p;
        p.Allocate(4, 1, bits, 0);
        // The fourth byte is copied only at 32 bits, where it must survive the whitening.
        const uint8_t pixels[4][4] = {{254, 254, 254, 7}, {254, 254, 253, 7}, {255, 254, 254, 7}, {10, 20, 30, 7}};
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < p.BytesPerPixel(); ++c)
                p.Row(0)[x * p.BytesPerPixel() + c] = pixels[x][c];
        ExportRules::WhitenNearWhite(p);
        const uint8_t expected[4][3] = {{255, 255, 255}, {254, 254, 253}, {255, 254, 254}, {10, 20, 30}};
        for (int x = 0; x < 4; ++x) {
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(p.Row(0)[x * p.BytesPerPixel() + c], expected[x][c]) << "pixel " << x;
            if (bits == 32) {
                EXPECT_EQ(p.Row(0)[x * 4 + 3], 7);
            }
        }
    }
}

// The bytes the background is cleared to, the transparent colour and the fixed palette
// entry are one value: an interface colour (k / 255) comes back as k.
TEST(ExportRules, BackdropBytesRoundTripInterfaceColours) {
    for (int k = 0; k <= 255; ++k) {
        const float v = k / 255.0f;
        const CRgb rgb = ExportRules::BackdropRgb(C3DColour(v, 1 - v, v));
        EXPECT_EQ(rgb.red, k);
        EXPECT_EQ(rgb.green, 255 - k);
        EXPECT_EQ(rgb.blue, k);
    }
    // Out-of-range components are clamped, and 0.5 x 255 = 127.5 rounds up to 128.
    EXPECT_EQ(ExportRules::BackdropRgb(C3DColour(-1, 2, 0.5f)), (CRgb{0, 255, 128}));
}
