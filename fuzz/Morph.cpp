// A morph file and its pictures, loaded into the main window as the menu would load it. The input is the INI text,
// and then any pictures, each after a line "--- NAME" that gives its file name in the picture folder.
#include "app/Program.h"
#include "app/main/MainForm.h"
#include "fuzz/FuzzInput.h"
#include "platform/Exception.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Timer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace {

/// Whether a file can have this name. The input may give names that hold NUL bytes or are too long for any file.
bool CanBeFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains(QChar(0))
           && QFile::encodeName(name).size() <= NAME_MAX;
}

/// Gives the INI text, after writing the pictures that follow it into the morph's folder.
QByteArrayView WritePictures(QByteArrayView bytes, const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    static const QByteArray marker = "\n--- ";
    qsizetype next = bytes.indexOf(marker);
    const QByteArrayView text = next < 0 ? bytes : bytes.first(next);
    while (next >= 0) {
        const qsizetype nameStart = next + marker.size();
        const qsizetype nameEnd = bytes.indexOf('\n', nameStart);
        if (nameEnd < 0)
            break;
        next = bytes.indexOf(marker, nameEnd);
        const QString name = QFileInfo(QString::fromLatin1(bytes.sliced(nameStart, nameEnd - nameStart))).fileName();
        const QByteArrayView picture = bytes.sliced(nameEnd + 1, (next < 0 ? bytes.size() : next) - nameEnd - 1);
        if (CanBeFileName(name))
            InputFile("Fuzz.DAT/" + name, picture);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NeedApplication();
    static const bool created = [] {
        CreateWindows();
        // The level meter's pause around a load is of no interest here, and would make each input take 84 ms.
        Q1MainForm->Timer2->SetInterval(0);
        return true;
    }();
    (void)created;
    const QString morph = InputFile("Fuzz.mph", "");
    const QByteArrayView text = WritePictures(InputBytes(data, size), QFileInfo(morph).path() + "/Fuzz.DAT");
    try {
        Q1MainForm->LoadMorph(InputFile("Fuzz.mph", text));
    } catch (const Exception&) {
    }
    Application().ProcessMessages();
    if (std::max(Q1MainForm->Width(), Q1MainForm->Height()) > 16384)
        qFatal("A morph made the window %d x %d", Q1MainForm->Width(), Q1MainForm->Height());
    return 0;
}
