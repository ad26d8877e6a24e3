/*
 * Makes MP3 songs out of sine tones. The tones become raw 16-bit samples in one temporary file,
 * which lame encodes into another, and the bytes of that one are the result. MakeSong also stores
 * them under a name for the test.
 */
#include "support/Songs.h"

#include "support/Support.h"

#include <QTemporaryFile>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::vector<qint16> SamplesOf(const QList<TTone>& tones, const TEncoding& encoding)
{
    std::vector<qint16> samples;
    for (const TTone& tone : tones) {
        // Each tone starts at phase 0. Two channels take turns, left first.
        for (int i = 0; i < tone.Seconds * encoding.Rate; ++i) {
            const double value = 32767 * std::sin(2 * std::numbers::pi * tone.Frequency * i / encoding.Rate);
            samples.push_back(qint16(value * tone.Left));
            if (encoding.Channels == 2)
                samples.push_back(qint16(value * tone.Right));
        }
    }
    return samples;
}

} // namespace

QByteArray EncodeSong(const QList<TTone>& tones, const TEncoding& encoding)
{
    // lame notes the song's length in front of it only when it writes to a file.
    QTemporaryFile raw;
    QTemporaryFile song;
    if (!raw.open() || !song.open())
        throw EFileError("Cannot make a temporary file");
    const std::vector<qint16> samples = SamplesOf(tones, encoding);
    raw.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(qint16)));
    // lame opens the file by its name, so nothing may be left in this object's buffer.
    raw.flush();

    // lame takes kilohertz: 44100 becomes "44.1". Naming the same rate for the output keeps lame
    // from choosing a lower one.
    const QString kilohertz = QString::number(encoding.Rate / 1000.0);
    const QStringList format{"-r", "-s", kilohertz, "--resample", kilohertz, "-m", encoding.Channels == 1 ? "m" : "j"};
    const QStringList quick{"--quiet", "--noreplaygain", "-q", "7"};
    RunProgram("lame", format + quick + encoding.Options + QStringList{raw.fileName(), song.fileName()});
    return song.readAll();
}

QString MakeSong(const QString& name, const TTone& tone, const TEncoding& encoding)
{
    return MakeFile(name, EncodeSong({tone}, encoding));
}
