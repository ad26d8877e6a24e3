#pragma once

#include <QProcess>

/// Kills the private desktop's sound server, and returns when it is gone.
void KillSoundServer();

/// A new sound server in place of the killed one, for as long as this lives.
class TSpareSoundServer {
public:
    TSpareSoundServer();
    ~TSpareSoundServer();

private:
    QProcess FProcess;
};
