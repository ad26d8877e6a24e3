#include "app/songs/ID3Tag.h"
#include "app/songs/PlaylistFile.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "support/Support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

/// A file that the program saves in one of two ways, the one or the other.
struct TSaveCase {
    QString FileName;
    std::function<void(const QString& path, bool longer)> Save;
};

QStringList Songs(bool longer)
{
    QStringList paths;
    for (int number = 0; number < (longer ? 5000 : 3); ++number)
        paths.append(QString("/music/Song %1.mp3").arg(number));
    return paths;
}

void SaveSettings(const QString& path, bool longer)
{
    TIniFile settings(path);
    settings.EraseSection("Main");
    for (int number = 0; number < (longer ? 5000 : 3); ++number)
        settings.WriteString("Main", QString("Key%1").arg(number), "True");
    settings.UpdateFile();
}

/// What a kill leaves beside the file, once the file itself has been taken away. Between the link of its temporary
/// file and the rename, a kill leaves that temporary file: Linux has no way to make the two one step. The file itself
/// is whole even then. The temporary file found is removed, so that each kill is judged alone.
QStringList LeftBesides(const QString& folder, const QString& fileName)
{
    QStringList left = QDir(folder).entryList(QDir::Files);
    if (!left.removeOne(fileName))
        return {"no " + fileName};
    const QRegularExpression temporary("^" + QRegularExpression::escape(fileName) + R"(\.\w{6}$)");
    if (left.size() == 1 && temporary.match(left.first()).hasMatch()) {
        QFile::remove(folder + "/" + left.first());
        left.clear();
    }
    return left;
}

void SaveTagTitled(const QString& path, bool longer)
{
    TID3Tag tag;
    tag.SetMarker("TAG");
    tag.Title.SetText(longer ? "A much longer title" : "Short");
    SaveTag(path, tag);
}

TEST(Saving, AKillAtAnyMomentLeavesTheOldFileOrTheWholeNewOne)
{
    const TSaveCase cases[] = {
        {"list.m3u", [](const QString& path, bool longer) { WritePlaylist(path, Songs(longer)); }},
        {"list.pls", [](const QString& path, bool longer) { WritePlaylist(path, Songs(longer)); }},
        {"Quor.ini", SaveSettings},
        {"Night.mph", SaveSettings},
        {"PPicture.bmp",
         [](const QString& path, bool longer) { WriteFile(path, QByteArray(longer ? 400'000 : 90, 'p')); }},
        {"song.mp3", SaveTagTitled},
    };
    for (const TSaveCase& saveCase : cases) {
        const QString folder = TempPath(saveCase.FileName + ".folder");
        const QString path = MakeFile(saveCase.FileName + ".folder/" + saveCase.FileName, QByteArray(200'000, 'm'));
        // A PLS file keeps the keys of a longer list, so it is settled only after it had one.
        saveCase.Save(path, true);
        saveCase.Save(path, false);
        const QByteArray shorter = ReadFile(path);
        saveCase.Save(path, true);
        const QByteArray longer = ReadFile(path);
        ASSERT_NE(shorter, longer);

        KillDuringSaves([&](int round) { saveCase.Save(path, round % 2 == 1); },
                        [&] {
                            const QByteArray found = ReadFile(path);
                            EXPECT_TRUE(found == shorter || found == longer)
                                << qPrintable(saveCase.FileName) << ": " << found.size() << " bytes";
                            EXPECT_EQ(LeftBesides(folder, saveCase.FileName), QStringList());
                        });
    }
}

} // namespace
