#include "platform/Files.h"
#include "support/Support.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Picture.h"

#include <QtEndian>

TEST(Bitmap, SurvivesItsFileAlsoWithOneBitPerPixel)
{
    constexpr int bitCountOffset = 28;
    QImage image(9, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(8, 1, Qt::black);
    for (const bool monochrome : {false, true}) {
        TBitmap saved;
        saved.SetImage(image);
        saved.SetMonochrome(monochrome);
        saved.SaveToFile(TempPath("a.bmp"));

        TBitmap loaded;
        loaded.LoadFromFile(TempPath("a.bmp"));
        EXPECT_EQ(loaded.Image(), image);
        EXPECT_TRUE(loaded.Modified());
        EXPECT_EQ(ReadFile(TempPath("a.bmp")).at(bitCountOffset), monochrome ? 1 : 24);
    }
}

TEST(Picture, BadFileIsNamedAndChangesNothing)
{
    constexpr int widthOffset = 18;
    TPicture picture;
    picture.Bitmap()->SetSize({2, 2});
    QByteArray huge = picture.SaveToData();
    qToLittleEndian(30'000, huge.data() + widthOffset);
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };

    for (const QByteArray& content : {huge, QByteArray("BM"), QByteArray(), QByteArray("<svg/>")}) {
        const QString file = MakeFile("bad.bmp", content);
        EXPECT_EQ(ErrorOf([&] { picture.LoadFromFile(file); }), "Bitmap image is not valid: " + file);
    }
    EXPECT_EQ(picture.Width(), 2);
    EXPECT_EQ(changes, 0);
}

TEST(Font, SizeThatWasReadLeavesTheHeight)
{
    TFont font;
    font.SetHeight(-14);
    font.SetSize(font.Size());
    EXPECT_EQ(font.Height(), -14);
    font.SetSize(8);
    EXPECT_EQ(font.Height(), -11);
}

TEST(Canvas, BottomColourOfAFrameHasThreeCorners)
{
    QImage image(3, 3, QImage::Format_RGB32);
    EXPECT_EQ(TCanvas(&image).Frame3D(image.rect(), clWhite, clBlack), QRect(1, 1, 1, 1));
    EXPECT_EQ(image.pixelColor(0, 0), Qt::white);
    for (const QPoint corner : {QPoint(2, 0), QPoint(0, 2), QPoint(2, 2)})
        EXPECT_EQ(image.pixelColor(corner), Qt::black);
}
