// The pictures of dialogs: fitting a picture into a frame, and the model's pictures as Qt
// images in either colour and row order.
#include <gtest/gtest.h>

#include <QImage>

#include "toolkit/PicturePainting.h"
#include "picture/CPicture.h"

namespace {

TEST(PicturePaintingFit, KeepsTheProportionsAndCentres) {
    struct CCase {
        QSize picture;
        QRect frame;
        QRect expected;
    };
    const CCase cases[] = {
        {{200, 100}, {0, 0, 100, 100}, {0, 25, 100, 50}},  // wide: full width
        {{100, 200}, {0, 0, 100, 100}, {25, 0, 50, 100}},  // tall: full height
        {{10, 10}, {10, 20, 50, 30}, {20, 20, 30, 30}},    // enlarged to fit, offset frame
        {{150, 100}, {0, 0, 150, 100}, {0, 0, 150, 100}},  // same shape
        {{1000, 1}, {0, 0, 100, 100}, {0, 49, 100, 1}},    // never thinner than a pixel
        {{0, 10}, {0, 0, 100, 100}, {}},
        {{10, 10}, {0, 0, 0, 100}, {}},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(PicturePainting::FitRect(c.picture, c.frame), c.expected)
            << c.picture.width() << "x" << c.picture.height();
}

CPicture TwoPixels(EPixelOrder order, ERowOrder rows) {
    // Top pixel red, bottom pixel blue, one column.
    CPicture p;
    p.Allocate(1, 2, 24);
    p.order = order;
    p.rows = rows;
    uint8_t* top = p.RowFromTop(0);
    uint8_t* bottom = p.RowFromTop(1);
    const int r = order == EPixelOrder::kRGB ? 0 : 2;
    top[r] = 255;
    bottom[2 - r] = 255;
    return p;
}

TEST(PicturePaintingImage, ShowsTopRowFirstInEitherOrder) {
    for (EPixelOrder order : {EPixelOrder::kRGB, EPixelOrder::kBGR})
        for (ERowOrder rows : {ERowOrder::kTopDown, ERowOrder::kBottomUp}) {
            const QImage image = PicturePainting::ToImage(TwoPixels(order, rows));
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0)) << int(order) << int(rows);
            EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255)) << int(order) << int(rows);
        }
}

TEST(PicturePaintingImage, RefusesPicturesItCannotShow) {
    CPicture empty;
    EXPECT_TRUE(PicturePainting::ToImage(empty).isNull());
    CPicture shortRows = TwoPixels(EPixelOrder::kRGB, ERowOrder::kTopDown);
    shortRows.pixels.resize(4);
    EXPECT_TRUE(PicturePainting::ToImage(shortRows).isNull());
    CPicture odd = TwoPixels(EPixelOrder::kRGB, ERowOrder::kTopDown);
    odd.bitsPerPixel = 16;
    EXPECT_TRUE(PicturePainting::ToImage(odd).isNull());
}

}  // namespace
