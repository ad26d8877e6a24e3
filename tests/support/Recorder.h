#pragma once

#include <QProcess>

/// What a short piece of sound is like. Peaks run from 0 to 1.
struct THeard {
    double Left = 0;
    double Right = 0;
    /// Of a pure tone on the louder channel, in hertz; 0 for silence.
    double Frequency = 0;
};

/// Listens to the private desktop's sink, after the volume. It hears only while the event loop runs, as in WaitFor.
class TRecorder {
public:
    /// Returns once the recording runs.
    TRecorder();
    ~TRecorder();

    /// The last tenth of a second.
    THeard Recent() const;
    /// Whether that was this tone, to within 5 %.
    bool Hears(double frequency) const;
    bool HearsSilence() const;

    /// For how long there has been any sound since the recording began.
    double SecondsOfSound() const;

private:
    void Receive();

    QProcess FProcess;
    /// Left and right in turn.
    QList<qint16> FRecent;
    qint64 FSoundingFrames = 0;
};
