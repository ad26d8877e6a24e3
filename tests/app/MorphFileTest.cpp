/*
 * Checks how the pictures, frame style and time captions of a morph are stored and read back. The
 * pictures lie in a folder whose name comes from that of the morph file. Read creates the morph
 * file and collects its pictures, and ErrorOf gives the text of a refusal for comparison. The
 * refusals cover symbolic links, pipes, oversized files and masks with too much detail.
 */
#include "app/main/MorphFile.h"

#include "platform/Files.h"
#include "support/Support.h"
#include "toolkit/graphics/Images.h"

#include <QFile>

#include <algorithm>

#include <sys/stat.h>

using testing::ElementsAre;

namespace {

// One bit for each pixel keeps even the picture of 8192 by 4096 at 4 MB.
QImage Plain(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    // QImage::fill leaves the padding at the end of each row unwritten, and a bitmap file holds that padding.
    std::fill_n(image.bits(), image.sizeInBytes(), 0);
    return image;
}

// Writes the morph file anew on each call. Without content it lists no pictures, yet the mask and
// the background are still found, as they need no entry.
TMorphPictures Read(const QString& name, const QByteArray& content = {})
{
    TIniFile morph(MakeFile(name, content));
    return ReadMorphPictures(morph, "Form", {"OpenBtn", "PlayBtn", "StopBtn", "NextBtn"});
}

} // namespace

TEST(MorphFile, ThePictureFolderEndsAtTheFirstOccurrenceOfTheExtension)
{
    // The search is for the whole extension and not for a dot, so "v1.2" stays complete. It starts
    // at the front, so a folder named "a.mph" ends the path early. Without the extension, ".DAT"
    // is appended.
    const std::pair<QString, QString> cases[] = {
        {"/m/Cool.mph", "/m/Cool.DAT"},
        {"/m/v1.2.mph", "/m/v1.2.DAT"},
        {"/a.mph/b.mph", "/a.DAT"},
        {"/m.d/Cool", "/m.d/Cool.DAT"},
    };
    for (const auto& [file, folder] : cases)
        EXPECT_EQ(PictureDirectoryOf(file), folder);
}

TEST(MorphFile, TakesListedPicturesByTheirFixedNamesInAnyLetterCase)
{
    for (const QString name :
         {"cool.dat/MASK.BMP", "cool.dat/openbtn.bmp", "cool.dat/PlayBtn.bmp", "cool.dat/NextBtn.bmp", "secret.bmp"})
        MakeFile(name, EncodeBitmap(Plain(2, 2)));
    // PlayBtn has an empty value and NextBtn has no entry, so neither is taken although both files
    // exist. The value of StopBtn is not followed as a path: there is no StopBtn.bmp, and
    // secret.bmp stays unread.
    const QByteArray list =
        "[Form.MorphInfo_Strings]\nCount=3\nItem0=OPENBTN=x\nItem1=PlayBtn=\nItem2=StopBtn=../secret.bmp";
    EXPECT_THAT(Read("Cool.mph", list).keys(), ElementsAre("Mask", "OpenBtn"));
}

TEST(MorphFile, APictureIsReplacedByAnotherOfTheSameSize)
{
    QImage image(2, 2, QImage::Format_RGB32);
    // Both pictures have the same size, so a write that compared sizes alone would leave the red
    // one in place.
    for (const QRgb color : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
        image.fill(color);
        WriteMorphPictures(TempPath("Cool.mph"), {{BackgroundPicture, image}});
        EXPECT_EQ(Read("Cool.mph").value(BackgroundPicture).pixel(0, 0), color);
    }
}

TEST(MorphFile, NothingOutsideThePictureFolderIsReadOrWritten)
{
    const QByteArray bytes = EncodeBitmap(Plain(2, 2));
    const QString outside = MakeFile("outside.DAT/Mask.bmp", bytes);
    MakeFile("File.DAT/other");
    // In the first morph a single picture is a link, in the second the whole folder is one.
    // Reading and writing must refuse both.
    QFile::link(outside, TempPath("File.DAT/mask.bmp"));
    QFile::link(TempPath("outside.DAT"), TempPath("Folder.DAT"));

    for (const auto& [morph, link] : {std::pair{"File.mph", "File.DAT/mask.bmp"}, {"Folder.mph", "Folder.DAT"}}) {
        const QString refusal = "A morph cannot use the symbolic link " + TempPath(link);
        EXPECT_EQ(ErrorOf([name = morph] { Read(name); }), refusal);
        EXPECT_EQ(ErrorOf([name = morph] { WriteMorphPictures(TempPath(name), {{MaskPicture, Plain(9, 9)}}); }),
                  refusal);
    }
    // The backslash has to stay part of the file name. Taken as a separator, it would lead from
    // inner up to outside.DAT, where a mask exists.
    EXPECT_TRUE(Read(R"(inner/..\outside.mph)").isEmpty());
    EXPECT_EQ(ReadFile(outside), bytes);
}

TEST(MorphFile, RefusesWhatWouldExhaustTheProgram)
{
    QImage stripes = Plain(512, 64);
    // 0x55 is 01010101 in bits, so set and unset pixels alternate and a row of 512 breaks into 256
    // separate runs.
    std::fill_n(stripes.bits(), stripes.sizeInBytes(), 0x55);
    // The second picture is a valid bitmap that is too large for a morph. The third is one pixel
    // wider and already fails as a bitmap, hence the other message.
    const std::tuple<QString, QByteArray, QString> cases[] = {
        {"Mask.bmp", EncodeBitmap(stripes), "Mask is too intricate for a window: "},
        {"PPicture.bmp", EncodeBitmap(Plain(8192, 4096)), "Picture is too large for a morph: "},
        {"PPicture.bmp", EncodeBitmap(Plain(8193, 1)), "Bitmap image is not valid: "},
    };
    for (const auto& [name, bytes, refusal] : cases) {
        // Puts a good mask back, or the intricate one of the first case would be refused again in
        // place of the picture under test.
        MakeFile("Big.DAT/Mask.bmp", EncodeBitmap(Plain(1, 1)));
        const QString path = MakeFile("Big.DAT/" + name, bytes);
        EXPECT_EQ(ErrorOf([] { Read("Big.mph"); }), refusal + path);
    }

    const QString pipe = TempPath("Big.DAT/Mask.bmp");
    QFile::remove(pipe);
    // Opening a pipe for reading normally waits for a writer. None ever comes here, so the refusal
    // has to happen without that wait.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), S_IRWXU), 0);
    EXPECT_EQ(ErrorOf([] { Read("Big.mph"); }), "Cannot open file " + pipe);
    EXPECT_EQ(ErrorOf([&] { CheckMorphFile(pipe); }), "Cannot open file " + pipe);
    const QString huge = MakeFile("Huge.mph", QByteArray(5'000'000, '\n'));
    EXPECT_EQ(ErrorOf([&] { CheckMorphFile(huge); }), "File is too large for a morph: " + huge);
}

TEST(MorphFile, BorderStylesAreNumbersAndAnUnknownOneIsSingle)
{
    TIniFile morph(TempPath("Frame.mph"));
    // Sizeable and dialog share the number 1, so the difference between them is lost in the file.
    const std::pair<TForm::TFormBorderStyle, int> written[] = {
        {TForm::bsNone, 0}, {TForm::bsSizeable, 1}, {TForm::bsDialog, 1}, {TForm::bsSizeToolWin, 4}};
    for (const auto& [style, number] : written) {
        WriteMorphFrame(morph, "Form", {style, {1, 1}});
        EXPECT_EQ(ReadMorphFrame(morph, "Form").BorderStyle, number);
    }
    // One number above the range, one below it, and a text that is no number.
    for (const QString stored : {"6", "-1", "none"}) {
        morph.WriteString("Form", "BorderStyle", stored);
        EXPECT_EQ(ReadMorphFrame(morph, "Form").BorderStyle, TForm::bsSingle);
    }
}

TEST(MorphFile, StoredTimesGetTheirBlanksBack)
{
    // Blanks are added until the colon stands in the fourth place. "-03:45" has it there already,
    // and an empty caption stays empty.
    const std::pair<QString, QString> cases[] = {{":", "   :"}, {"03:45", " 03:45"}, {"-03:45", "-03:45"}, {"", ""}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(PaddedTimeCaption(stored), shown);
}
