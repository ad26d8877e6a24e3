/*
 * Tests how icons for classes are loaded from a resource library and found again. Two drawn
 * bitmaps are linked into a real DLL under several names, and the tests load it at icon size 20.
 * They check names, fallbacks and pixels, then files that give no icons.
 */
#include "inspector/ClassIcons.h"

#include "inspector/ResourceLibrary.h"
#include "platform/Files.h"
#include "support/Support.h"
#include "toolkit/graphics/Images.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Timer.h"

namespace {

/// Red above and olive below.
void MakeBitmap(const QString& name, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    TCanvas(&image).FillRect({0, side / 2, side, side}, clOlive);
    MakeFile(name, EncodeBitmap(image));
}

QString MakeIconLibrary()
{
    MakeBitmap("small.bmp", 24);
    MakeBitmap("large.bmp", 40);
    return MakeResourceLibrary("Icons.dll", R"(
        TCONTROL BITMAP "small.bmp"
        TLABEL BITMAP "large.bmp"
        TSLIDER2 BITMAP "small.bmp"
        TUNKNOWN BITMAP "small.bmp"
        OTHER BITMAP "small.bmp"
        TTIMER RCDATA "small.bmp")");
}

} // namespace

TEST(ClassIcons, ComeFromTheLibraryAndThenFromTheProgram)
{
    TClassIcons icons;
    icons.Load(MakeIconLibrary(), 20);
    EXPECT_EQ(icons.IndexOf(u"OTHER"), -1);
    EXPECT_GT(icons.IndexOf(u"TVumeter"), icons.IndexOf(u"TUNKNOWN"));

    const TLabel label;
    const TTimer timer;
    // TLABEL is in the library, but as the 40 pixel bitmap, and the label is given the icon of
    // TCONTROL.
    EXPECT_EQ(icons.IconIndex(&label), icons.IndexOf(u"TCONTROL"));
    // TTIMER is RCDATA and not a bitmap, so the timer gets TUNKNOWN.
    EXPECT_EQ(icons.IconIndex(&timer), icons.IndexOf(u"TUNKNOWN"));

    const QImage slider = icons.Images().value(icons.IndexOf(u"TSLIDER2"));
    ASSERT_EQ(slider.size(), QSize(20, 20));
    EXPECT_EQ(slider.pixelColor(0, 0), Qt::red);
    // Row 19 lies in the olive lower half, which must come out transparent.
    EXPECT_EQ(slider.pixelColor(0, 19).alpha(), 0);
}

TEST(ClassIcons, ThereAreNoneWithoutASoundLibrary)
{
    const QByteArray library = ReadFile(MakeIconLibrary());
    for (const QString& file : {TempPath("none.dll"), MakeFile("cut.dll", library.first(library.size() * 3 / 4))}) {
        TClassIcons icons;
        icons.Load(file, 20);
        EXPECT_THAT(icons.Images(), testing::IsEmpty());
        EXPECT_EQ(icons.IndexOf(u"TCONTROL"), -1);
    }
}
