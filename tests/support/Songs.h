#pragma once

#include <QStringList>

/// A sine tone. Amplitudes run from 0 to 1.
struct TTone {
    double Frequency = 440;
    double Seconds = 1;
    double Left = 0.5;
    double Right = 0.5;
};

struct TEncoding {
    int Rate = 44100;
    /// A mono song holds the left channel.
    int Channels = 2;
    /// Further arguments for lame, such as "-V2".
    QStringList Options = {};
};

/// The tones, one after another, as an MP3 file's bytes.
QByteArray EncodeSong(const QList<TTone>& tones, const TEncoding& encoding = {});

/// Writes such a song under this name into the test's own directory, and gives its path.
QString MakeSong(const QString& name, const TTone& tone = {}, const TEncoding& encoding = {});
