#pragma once

#include "support/Desktop.h"

#include <QProcess>

/// The real program, running on the private desktop until it ends or this object does.
class TProgram {
public:
    /// Returns once the main window is up. Unless there are settings already, it starts with those of a user who
    /// does not want to be asked about file associations.
    explicit TProgram(const QStringList& arguments = {}, const QString& program = QUOR_PROGRAM);
    ~TProgram();

    TWindowId Window() const { return FWindow; }
    QString Title() const;
    /// Where the middle of a control of the built-in look is on the screen, plus an offset.
    QPoint PointOf(const QString& control, QPoint offset = {}) const;

    /// Sends the signal and gives the exit status, which is -1 after a crash or a hang.
    int EndBy(int signal);
    int AwaitExit();
    qint64 ProcessId() const { return FProcess.processId(); }

private:
    QProcess FProcess;
    TWindowId FWindow;
};

/// The bounds that the main window's description gives a control.
QRect DescribedBounds(const QString& control);

/// The middles of the tray's icons on the screen, in the order of their arrival, once there are that many.
QList<QPoint> AwaitTrayIcons(int count);
