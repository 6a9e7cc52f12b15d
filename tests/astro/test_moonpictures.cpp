// Moon phase pictures: size, lit side and the growing and shrinking of the lit part.
#include "astro/moonpictures.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPainter>

using namespace pindor;

namespace {

// Summed brightness (alpha-weighted grey) of the columns [fromX, toX).
double brightness(const QImage& image, int fromX, int toX)
{
    // Each pixel adds the mean of its red, green and blue, weighted by alpha, so a transparent
    // pixel adds nothing and an opaque white one adds 1.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            const QColor c = image.pixelColor(x, y);
            sum += c.alphaF() * (c.redF() + c.greenF() + c.blueF()) / 3;
        }
    }
    return sum;
}

double leftHalf(const QImage& image)
{
    // For the 16-pixel pictures the halves are columns 0 to 7 and 8 to 15.
    return brightness(image, 0, image.width() / 2);
}
double rightHalf(const QImage& image)
{
    return brightness(image, image.width() / 2, image.width());
}
double whole(const QImage& image)
{
    return brightness(image, 0, image.width());
}

}  // namespace

TEST(MoonPictures, TenPicturesOfSixteenPixels)
{
    for (int i = 0; i < MoonPictureCount; ++i) {
        const QImage image = moonImage(i);
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_EQ(image.size(), QSize(16, 16)) << i;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "corners stay transparent: " << i;
        EXPECT_GT(image.pixelColor(8, 8).alpha(), 0) << "the disc is painted: " << i;
    }
    // Both -1 and 10 lie outside the valid pictures and give a null image.
    EXPECT_TRUE(moonImage(-1).isNull());
    EXPECT_TRUE(moonImage(10).isNull());
}

TEST(MoonPictures, WaxingIsLitOnTheRightAndWaningOnTheLeft)
{
    for (int i = 1; i <= 4; ++i)
        EXPECT_GT(rightHalf(moonImage(i)), leftHalf(moonImage(i)) + 1) << i;
    for (int i = 6; i <= 9; ++i)
        EXPECT_GT(leftHalf(moonImage(i)), rightHalf(moonImage(i)) + 1) << i;
}

TEST(MoonPictures, LitPartGrowsToFullAndShrinksAfter)
{
    // Pictures 0 to 5 brighten step by step and 5 to 9 darken, each step by more than 1.
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(whole(moonImage(i)) + 1, whole(moonImage(i + 1))) << i << " -> " << i + 1;
    for (int i = 5; i < 9; ++i)
        EXPECT_GT(whole(moonImage(i)), whole(moonImage(i + 1)) + 1) << i << " -> " << i + 1;
    EXPECT_GT(whole(moonImage(9)), whole(moonImage(0))) << "9 is still a crescent";
}

TEST(MoonPictures, FullMoonIsSymmetricAndNewMoonDark)
{
    const QImage full = moonImage(5);
    EXPECT_NEAR(leftHalf(full), rightHalf(full), 0.5);
    // The new moon need not be fully dark, only below half the full one.
    EXPECT_LT(whole(moonImage(0)), whole(full) / 2);
}

TEST(MoonPictures, PixmapsForLabels)
{
    int argc = 1;
    char name[] = "test_moonpictures";
    char* argv[] = {name, nullptr};
    // QPixmap needs a QGuiApplication, so this test makes its own; the other tests use QImage
    // only.
    QGuiApplication app(argc, argv);
    for (int i = 0; i < MoonPictureCount; ++i) {
        const QPixmap pixmap = moonPicture(i);
        ASSERT_FALSE(pixmap.isNull()) << i;
        EXPECT_EQ(pixmap.size(), QSize(16, 16));
        // The pixmap must keep every pixel of the image it was made from.
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  moonImage(i));
    }
    EXPECT_TRUE(moonPicture(10).isNull());
}

TEST(MoonPictures, FullMoonShowsItsRoundOnAWhiteBackground)
{
    QImage onWhite(16, 16, QImage::Format_ARGB32_Premultiplied);
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, moonImage(5));
    painter.end();
    // The rim at the left and at the top, where the disc meets the background.
    for (const QPoint rim : {QPoint(0, 8), QPoint(8, 0)}) {
        const QColor c = onWhite.pixelColor(rim);
        // A mean below 0.6 means the rim is darker than the white behind it, so the disc's edge
        // stays visible.
        EXPECT_LT((c.redF() + c.greenF() + c.blueF()) / 3, 0.6) << rim.x() << "," << rim.y();
    }
}
